// The application frame end to end: the app object, the bootstrap scene with the navigator, two
// scenes changed by name, pages and popups on their layers, the back key.
#include <gtest/gtest.h>

#include "data/tables/TableMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlatformEvent.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "frame/app/BF_App.h"
#include "frame/pool/BF_PoolManager.h"
#include "frame/app/BootstrapScene.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "frame/views/SceneController.h"
#include "frame/views/ViewController.h"
#include "frame/views/ViewControllerEffector.h"
#include "support/Harness.h"

namespace {

using namespace BaseFrame;

// A page or popup that closes itself on the back key, as the game's screens do.
class GameScreen : public ViewController {
 public:
  void OnBackKey() override {
    FlowNavigationHelper::Pop(this);
    ViewController::OnBackKey();
  }
};

// Opens the page its URI names.
class OpeningController : public SceneController {
 public:
  void OpenUri(const std::string& uri, const UriParameters&) override {
    page = FlowNavigationHelper::PushPage<GameScreen>(uri == "InGame_Ui" ? ePageUi::InGame_Ui : ePageUi::Aqua_Ui);
  }
  GameScreen* page = nullptr;
};

void RegisterScreenTemplate(const std::string& name) {
  eng::Templates::Register(name, [name](eng::Transform* parent) {
    eng::GameObject* go = eng::GameObject::CreateUI(name, parent);
    go->AddComponent<eng::CanvasGroup>();
    go->AddComponent<ViewControllerEffector>();
    go->AddComponent<GameScreen>();
    return go;
  });
}

tbl_pool UiRow(int index, const std::string& name) {
  tbl_pool row;
  row.hasValue = true;
  row.index = index;
  row.category = "Ui";
  row.path = "Prefabs/UI/";
  row.template_Name = name;
  row.preloadAmount = 1;
  row.parentName = "BF_PoolManager";
  return row;
}

class AppFrameTest : public ::testing::Test {
 protected:
  AppFrameTest() {
    BootstrapScene::Register();
    eng::SceneManager::RegisterScene("ZR_01_Title", [] {
      // The title's copy of the app object: the one made at launch stays, this one goes.
      eng::GameObject::Create("BF_App")->AddComponent<BF_App>();
      eng::GameObject::Create("TitleRoot")->AddComponent<OpeningController>();
    });
    eng::SceneManager::RegisterScene("ZR_02_InGame", [] { eng::GameObject::Create("InGameRoot")->AddComponent<OpeningController>(); });
    eng::SceneManager::RegisterScene("ZR_03_Aqua", [] { eng::GameObject::Create("AquaRoot")->AddComponent<OpeningController>(); });
    TableMap<tbl_pool> rows;
    int index = 1;
    for (const char* name : {"InGame_Ui", "Aqua_Ui", "Menu_Popup", "Setting_Popup"}) {
      RegisterScreenTemplate(name);
      rows.Add(index, UiRow(index, name));
      ++index;
    }
    BF_PoolManager::Instance().UnloadPool();
    BF_PoolManager::Instance().Init(rows);
  }

  bool Settled() {
    h.StepFrames(30);
    return true;
  }
  static eng::Transform* Layer(UiLayer layer) { return FlowNavigation::Instance().GetLayerGroup(layer); }

  test::Harness h;
};

TEST_F(AppFrameTest, StartsTheFrameAndNavigatesBetweenTwoScenes) {
  // Launch: the app object wakes once, installs its bindings; the title scene comes up.
  BF_App& app = BF_App::Instance();
  eng::Ref<BF_App> launched = &app;
  app.InstallBindings();
  eng::SceneManager::LoadScene("ZR_01_Title");
  h.StepFrames(3);
  auto* title = eng::GameObject::Find("TitleRoot")->GetComponent<OpeningController>();
  title->Initialize();  // the first controller to initialise brings the bootstrap scene
  ASSERT_TRUE(Settled());
  ASSERT_TRUE(launched);
  EXPECT_EQ(&BF_App::Instance(), launched.get());
  EXPECT_EQ(eng::GameObject::Find("BF_App"), launched->gameObject());
  FlowNavigation& navigator = FlowNavigation::Instance();
  EXPECT_EQ(navigator.gameObject()->name(), "FlowNavigation");  // the bootstrap's, with its canvas
  EXPECT_NE(navigator.gameObject()->GetComponent<eng::Canvas>(), nullptr);

  // The title hands over to the game scene by name; the game scene opens its page.
  FlowNavigationHelper::ChangeScene(eScene::ZR_02_InGame, std::string());
  ASSERT_TRUE(Settled());
  EXPECT_EQ(eng::SceneManager::GetActiveScene()->name(), "ZR_02_InGame");
  auto* inGame = FlowNavigationHelper::GetPageViewController<GameScreen>(ePageUi::InGame_Ui);
  ASSERT_NE(inGame, nullptr);
  EXPECT_EQ(inGame->transform()->parent(), Layer(UiLayer::Page));
  EXPECT_TRUE(FlowNavigationHelper::IsForegroundPage(ePageUi::InGame_Ui));
  EXPECT_EQ(inGame->gameObject()->GetComponent<eng::CanvasGroup>()->alpha, 1);

  // A popup over the page, closed by the back key.
  auto* menu = FlowNavigationHelper::PushPopup<GameScreen>(ePopupUi::Menu_Popup);
  EXPECT_EQ(menu->transform()->parent(), Layer(UiLayer::Popup));
  EXPECT_EQ(Layer(UiLayer::Popup)->localPosition().z, -500);
  eng::Engine::Get().PushEvent({eng::PlatformEvent::Type::KeyDown, {}, eng::Key::Escape});
  ASSERT_TRUE(Settled());
  EXPECT_FALSE(FlowNavigationHelper::HasPopup(ePopupUi::Menu_Popup));
  EXPECT_FALSE(menu->gameObject()->activeSelf());
  EXPECT_EQ(FlowNavigationHelper::GetHistoryCount(), 1);

  // On to the aquarium: the in-game page goes back to the pool, the aquarium page opens.
  FlowNavigationHelper::ChangeScene(eScene::ZR_03_Aqua, ePageUi::Aqua_Ui);
  ASSERT_TRUE(Settled());
  EXPECT_EQ(eng::SceneManager::GetActiveScene()->name(), "ZR_03_Aqua");
  EXPECT_FALSE(inGame->gameObject()->activeSelf());
  EXPECT_TRUE(FlowNavigationHelper::IsForegroundPage(ePageUi::Aqua_Ui));
  EXPECT_EQ(FlowNavigationHelper::GetHistoryCount(), 1);
  EXPECT_EQ(Layer(UiLayer::Popup)->localPosition().z, -1000);
  EXPECT_TRUE(launched);
}

}  // namespace
