/*
 * Exercises the fishing ground list, from what it shows to what a choice changes. Opening the page
 * reads the player's tutorial flag, current map and book rewards; choosing a ground writes the
 * map, resets the challenge if the ground is a new one, asks for an interstitial and requests the
 * game scene after a delay. Tests detect the reload through the scene entry in the navigation
 * history. Arrays on the page count from 0 while ground numbers count from 1, so index 4 is ground
 * 5.
 */
#include <string>

#include "MenuFixture.h"
#include "engine/core/SceneManager.h"
#include "frame/navigation/PathType.h"

namespace {

using BaseFrame::FlowNavigationHelper;
using BaseFrame::ePageUi;

class MapSelectViewControllerTest : public MenuFixture {
 protected:
  MapSelectViewControllerTest() {
    // An empty scene under this name is enough for the reload to have a target.
    eng::SceneManager::RegisterScene("ZR_02_InGame", [] {});
    // A player past the level the interstitials start at.
    ZRADs::Instance().m_AdCombine->_playerVM = BaseFrame::BF_PopupManager::playerVm();
    Player().SetLevel(20);
  }

  MapSelectViewController* OpenPage() {
    return FlowNavigationHelper::PushPage<MapSelectViewController>(ePageUi::MapSelect_Ui);
  }
  static bool Shown(const eng::Ref<eng::GameObject>& part) { return part && part->activeSelf(); }
  // A button without the marker child counts as unmarked, the same as one whose marker is switched
  // off.
  static bool Marked(const MapSelectViewController& page, std::size_t i) {
    eng::Transform* marker = page.m_pUIButtonMap[i]->gameObject()->transform()->Find(MapSelectViewController::kMarkerName);
    return marker && marker->gameObject()->activeSelf();
  }
  // Gives the first scene entry as "name/uri", or an empty string while no scene has been
  // requested.
  static std::string RequestedScene() {
    for (const auto& entry : FlowNavigationHelper::Navigator().History())
      if (entry->type == BaseFrame::PathType::Scene) return entry->name + "/" + entry->uri;
    return {};
  }
};

TEST_F(MapSelectViewControllerTest, BeforeTheTutorialEndsOnlyTheFirstGroundIsOpen) {
  for (bool tutorialDone : {false, true}) {
    Player().PlayerBundle->GameSystemGroup.m_flagTutorial = tutorialDone;
    MapSelectViewController* page = OpenPage();
    for (std::size_t i = 0; i < MapSelectViewController::kMaps; ++i) {
      // Before the tutorial ends only index 0 is open; afterwards each index is. The button and
      // its lock cover must always show opposite states.
      const bool open = tutorialDone || i == 0;
      EXPECT_EQ(page->m_pUIButtonMap[i]->interactable(), open) << "ground " << i + 1 << ", tutorial " << tutorialDone;
      EXPECT_EQ(Shown(page->m_pLock[i]), !open) << "ground " << i + 1 << ", tutorial " << tutorialDone;
    }
    EXPECT_EQ(page->m_pUILabelMapLevel[1]->text, "Common_Title_Recomment_M  Lv.10");
    EXPECT_EQ(page->m_pUILabelMapLevel[12]->text, "Common_Title_Recomment_M  Lv.100");
    // Closes the page so that the second round opens it anew and reads the changed tutorial flag.
    page->OnBackKey();
  }
}

TEST_F(MapSelectViewControllerTest, TheListMarksTheCurrentGroundAndCollectedBookRewards) {
  Player().SetMapID(4);
  // Index 6 is ground 7, whereas map ID 4 above marks index 3. Different grounds keep the two
  // kinds of mark from being mistaken for each other.
  Player().GetFlagBookReward()[6] = true;
  Player().SetFlagMapNew(true);
  MapSelectViewController* page = OpenPage();
  for (std::size_t i = 0; i < MapSelectViewController::kMaps; ++i) {
    EXPECT_EQ(Marked(*page, i), i == 3) << "ground " << i + 1;
    EXPECT_EQ(Shown(page->m_pUIWildFishMark[i]), i == 6) << "ground " << i + 1;
  }
  // Opening the list is enough to clear the new-map flag, both in the model and in what is stored.
  EXPECT_FALSE(Player().GetFlagMapNew());
  EXPECT_FALSE(Player().LoadMapNew()) << "the lobby's map mark is gone at its next show";
}

TEST_F(MapSelectViewControllerTest, ChoosingAGroundMovesThePlayerThereAndReloadsTheGame) {
  // Ground 5 is locked until the tutorial is done.
  Player().PlayerBundle->GameSystemGroup.m_flagTutorial = true;
  Player().SetFlagChallenge(true);
  // Values other than the reset ones, so that the return to 1 and, for the streak below, to 0 can
  // be seen.
  Player().SetChallengeCount(3);
  Player().PlayerBundle->GameSystemGroup.m_wContinuityFishing = 7;
  OpenMenu()->MapSelectBtnAction();
  MapSelectViewController* page = FlowNavigationHelper::GetPageViewController<MapSelectViewController>(ePageUi::MapSelect_Ui);
  ASSERT_NE(page, nullptr);
  harness_.StepFrames(1);  // the page binds its buttons when it starts
  page->m_pUIButtonMap[4]->onClick.Invoke();
  EXPECT_EQ(Player().GetMapID(), 5);
  EXPECT_EQ(Player().LoadMapID(), 5) << "stored";
  EXPECT_FALSE(Player().GetFlagChallenge());
  EXPECT_EQ(Player().GetChallengeCount(), 1);
  EXPECT_EQ(Player().PlayerBundle->GameSystemGroup.m_wContinuityFishing, 0);
  EXPECT_TRUE(Player().GetFlagFightingCameraAni());
  EXPECT_TRUE(ZRADs::Instance().m_AdCombine->m_isShowFullBanner) << "an interstitial on every choice";
  EXPECT_EQ(RequestedScene(), "") << "the reload waits a tenth of a second";
  harness_.StepSeconds(MapSelectViewController::kReloadDelay + 0.05f);
  EXPECT_FALSE(MenuOpen());
  EXPECT_EQ(RequestedScene(), "ZR_02_InGame/InGame_Ui");

  // The next cast draws its fish on the new ground.
  Player().PlayerBundle->PlayerInfoGroup.m_wFishID = 0;
  // One draw could hit the right ground by chance, so twenty are checked.
  for (int cast = 0; cast < 20; ++cast) {
    EXPECT_EQ(Player().Tables().GetTblFishInfo(Fight().GetFishID()).nMap_ID, 5);
  }
}

TEST_F(MapSelectViewControllerTest, ChoosingTheCurrentGroundKeepsTheChallengeButStillReloads) {
  Player().SetMapID(1);
  Player().SetFlagChallenge(true);
  Player().SetChallengeCount(3);
  // Takes the ground number, not the button index: 1 is the ground the player is already on.
  OpenPage()->MapSelect_Event(1);
  EXPECT_TRUE(Player().GetFlagChallenge());
  EXPECT_EQ(Player().GetChallengeCount(), 3);
  EXPECT_TRUE(ZRADs::Instance().m_AdCombine->m_isShowFullBanner);
  harness_.StepSeconds(MapSelectViewController::kReloadDelay + 0.05f);
  EXPECT_EQ(RequestedScene(), "ZR_02_InGame/InGame_Ui");
}

TEST_F(MapSelectViewControllerTest, ALockedGroundRefusesWithItsNoticeAndAnUnknownOneWithALogLine) {
  Player().PlayerBundle->GameSystemGroup.m_flagTutorial = false;
  Player().SetMapID(1);
  MapSelectViewController* page = OpenPage();
  // A tap on the lock cover of ground 3.
  page->m_pLock[2]->GetComponent<eng::Button>()->onClick.Invoke();
  ASSERT_NE(Front(), nullptr);
  EXPECT_EQ(Front()->_noticeTxt, "Popup_MapLocked");
  Front()->OnBackKey();
  // The values just outside the range 1 to 13, and a negative one. None of them may open a notice.
  for (int map : {0, 14, -1}) page->MapSelect_Event(map);
  EXPECT_EQ(Front(), nullptr);
  // Longer than the reload delay, so a reload queued by mistake would have shown up by now.
  harness_.StepSeconds(0.2f);
  EXPECT_EQ(Player().GetMapID(), 1);
  EXPECT_FALSE(ZRADs::Instance().m_AdCombine->m_isShowFullBanner);
  EXPECT_EQ(RequestedScene(), "");
}

TEST_F(MapSelectViewControllerTest, ThirteenGroundsInTwoColumnsFillSevenRows) {
  // 13 grounds in 2 columns round up to 7 rows. Each row counts its spacing, the last one too: 7 *
  // 214 + 24 = 1522.
  EXPECT_FLOAT_EQ(MapSelectViewController::ContentHeight(196, 18, 13, 2, 12, 12), 7 * (196 + 18) + 24);
  MapSelectViewController* page = OpenPage();
  harness_.StepFrames(1);
  EXPECT_FLOAT_EQ(page->_scrollRect->content->sizeDelta.y,
                  7 * (page->_grid->cellSize.y + page->_grid->spacing.y) + page->_grid->padding.top +
                      page->_grid->padding.bottom);
}

}  // namespace
