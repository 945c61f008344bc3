/*
 * Drives scene changes through the navigator and checks the history, the loaded scenes and the
 * calls the root controllers receive. Each registered scene builds a controller that pushes the
 * page named by its URI, so one scene change runs through loading, opening the URI and pushing a
 * pooled page. Loading needs frames to finish, so a test settles before it looks at the result.
 * The last test covers the older scene changer, which has a history of its own.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/services/Log.h"
#include "frame/navigation/BF_SceneManager.h"
#include "NavigationFixture.h"

namespace {

using namespace BaseFrame;
using navtest::TestSceneController;
using Lines = std::vector<std::string>;

// Scenes whose root controller pushes the page its URI names, as the game's scene controllers do.
class SceneNavigationTest : public navtest::NavigationFixture {
 protected:
  SceneNavigationTest() {
    for (const char* scene : {"ZR_00_EntryPoint", "ZR_01_Title", "ZR_02_InGame", "ZR_03_Aqua", "ZR_04_Multi"})
      eng::SceneManager::RegisterScene(scene, [this, scene] {
        auto* controller = eng::GameObject::Create(std::string(scene) + "Root")->AddComponent<TestSceneController>(log, scene);
        // The name alone is set, so the page lands on the default page layer.
        controller->onOpenUri = [](const std::string& uri) {
          Navigator().PushUi(FlowNavigationConfiguration::Builder().SetName(uri).Build());
        };
      });
    eng::SceneManager::RegisterScene(SceneController::kBootstrapScene, [this] {
      // Counts loads for the test that expects the bootstrap scene once.
      ++bootstrapLoads;
      eng::GameObject::Create("BootstrapContent");
    });
  }
  static FlowNavigation& Navigator() { return FlowNavigationHelper::Navigator(); }
  bool SceneIs(const std::string& name) { return eng::SceneManager::GetActiveScene()->name() == name; }
  void Settle() { h.StepFrames(20); }

  int bootstrapLoads = 0;
};

TEST_F(SceneNavigationTest, SingleChangeEmptiesTheHistoryForTheNewScenesPages) {
  auto* shop = FlowNavigationHelper::PushPage(ePageUi::Shop_Ui);
  // No page is named, yet InGame_Ui is opened for this scene; ePageUi::Null in the next test opens
  // nothing.
  FlowNavigationHelper::ChangeScene(eScene::ZR_02_InGame, std::string());
  EXPECT_EQ(HistoryNames(), (Lines{"Shop_Ui", "ZR_02_InGame"}));  // loading
  Settle();
  EXPECT_TRUE(SceneIs("ZR_02_InGame"));
  EXPECT_EQ(HistoryNames(), (Lines{"InGame_Ui"}));
  EXPECT_FALSE(shop->gameObject()->activeSelf());  // back in the pool
  // The URI is opened before Initialize runs, so a controller's OpenUri can't rely on what
  // Initialize sets up.
  EXPECT_EQ(log.lines, (Lines{"ZR_02_InGame.OpenUri(InGame_Ui)", "ZR_02_InGame.Initialize"}));
}

TEST_F(SceneNavigationTest, NoPageMeansNoUri) {
  FlowNavigationHelper::ChangeScene(eScene::ZR_03_Aqua, ePageUi::Null);
  Settle();
  EXPECT_EQ(log.lines, (Lines{"ZR_03_Aqua.Initialize"}));
  EXPECT_TRUE(HistoryNames().empty());
  FlowNavigationHelper::ChangeScene(eScene::ZR_02_InGame, ePageUi::Shop_Ui);
  Settle();
  EXPECT_EQ(HistoryNames(), (Lines{"Shop_Ui"}));
}

TEST_F(SceneNavigationTest, AdditiveSceneStaysInTheHistoryUntilPopped) {
  FlowNavigationHelper::ChangeScene(eScene::ZR_02_InGame, ePageUi::InGame_Ui);
  Settle();
  // Drops the lines of the first scene, so the comparison below holds the additive scene's calls
  // only.
  log.Clear();
  // Without single mode the scene is loaded beside the current one, and the history grows instead
  // of being emptied.
  Navigator().PushScene(FlowNavigationConfiguration::Builder().SetName("ZR_04_Multi").Build());
  Settle();
  EXPECT_EQ(HistoryNames(), (Lines{"InGame_Ui", "ZR_04_Multi"}));
  EXPECT_NE(eng::SceneManager::GetSceneByName("ZR_04_Multi"), nullptr);
  EXPECT_NE(eng::SceneManager::GetSceneByName("ZR_02_InGame"), nullptr);
  // The scene is the newest entry, so the pop finalizes its controller and unloads it, while the
  // page below stays.
  Navigator().Pop();
  Settle();
  EXPECT_EQ(log.lines, (Lines{"ZR_04_Multi.Initialize", "ZR_04_Multi.Finalized"}));
  EXPECT_EQ(eng::SceneManager::GetSceneByName("ZR_04_Multi"), nullptr);
  EXPECT_EQ(HistoryNames(), (Lines{"InGame_Ui"}));
}

TEST_F(SceneNavigationTest, UnknownSceneLeavesNoEntry) {
  eng::Log::ScopedCapture quiet;
  FlowNavigationHelper::PushPage(ePageUi::Shop_Ui);
  Navigator().ChangeScene(FlowNavigationConfiguration::Builder().SetName("NoSuchScene").Build());
  Settle();
  // The failed load takes its own entry back out and leaves the earlier page, although a
  // successful single change would have removed it.
  EXPECT_EQ(HistoryNames(), (Lines{"Shop_Ui"}));
  EXPECT_TRUE(quiet.Contains(eng::Log::Level::Error, {"NoSuchScene"}));
}

TEST_F(SceneNavigationTest, PopupLayerMovesNearerInTheAquariumAndTheGameScene) {
  // Reads the layer each time it is called, so every check sees the depth after the latest change.
  auto depth = [&] { return Navigator().GetLayerGroup(UiLayer::Popup)->localPosition().z; };
  FlowNavigationHelper::ChangeScene(eScene::ZR_03_Aqua, ePageUi::Null);
  Settle();
  EXPECT_EQ(depth(), -1000);
  FlowNavigationHelper::ChangeScene(eScene::ZR_02_InGame, ePageUi::Null);
  Settle();
  EXPECT_EQ(depth(), -500);
  FlowNavigationHelper::ChangeScene(eScene::ZR_01_Title, ePageUi::Null);
  Settle();
  // After the title has loaded, the layer is still at the depth the game scene gave it.
  EXPECT_EQ(depth(), -500);
}

TEST_F(SceneNavigationTest, BootstrapIsLoadedOnceByTheFirstController) {
  FlowNavigationHelper::ChangeScene(eScene::ZR_01_Title, ePageUi::Null);
  Settle();
  FlowNavigationHelper::ChangeScene(eScene::ZR_02_InGame, ePageUi::Null);
  Settle();
  FlowNavigationHelper::ChangeScene(eScene::ZR_03_Aqua, ePageUi::Null);
  Settle();
  // Three scenes have come up, each with its own controller, and the bootstrap was loaded for the
  // first alone.
  EXPECT_EQ(bootstrapLoads, 1);
  EXPECT_TRUE(SceneController::IsLoadedBootstrap());
}

TEST_F(SceneNavigationTest, OlderSceneChangerKeepsItsOwnHistory) {
  auto* shop = FlowNavigationHelper::PushPage(ePageUi::Shop_Ui);
  BF_SceneManager& scenes = BF_SceneManager::Instance();
  scenes.ChangeScene(eGameScene::ZR_00_EntryPoint);
  // Follows the first change without a frame between them; both are recorded, and the later scene
  // ends up active.
  scenes.ChangeScene(eGameScene::ZR_01_Title);
  Settle();
  EXPECT_TRUE(SceneIs("ZR_01_Title"));
  // Asking for the current scene again adds no second entry.
  scenes.ChangeScene(eGameScene::ZR_01_Title);
  EXPECT_EQ(scenes.SceneHistory(), (std::vector<eGameScene>{eGameScene::ZR_00_EntryPoint, eGameScene::ZR_01_Title}));
  scenes.ChangeScene(eGameScene::ZR_02_InGame);
  Settle();
  // Going to the game scene drops the two earlier entries and leaves it as the only one.
  EXPECT_EQ(scenes.SceneHistory(), (std::vector<eGameScene>{eGameScene::ZR_02_InGame}));
  EXPECT_TRUE(SceneIs("ZR_02_InGame"));
  // The navigator's history is not touched, and no scene controller is opened.
  EXPECT_EQ(HistoryNames(), (Lines{"Shop_Ui"}));
  EXPECT_TRUE(shop->gameObject()->activeSelf());
  EXPECT_TRUE(log.lines.empty());
}

}  // namespace
