/*
 * Checks how the fishing spot is dressed: rod, boat, map, sky, aurora, visiting ad boat and
 * turtle, lure effect, buff and quest label. The view model reads gear, mode and wait times from
 * the player's bundle and puts the objects it creates on the page, where the cases look them up.
 * OnLoadResource builds the scene and SetSky follows it. Movements and fades advance one frame per
 * call, so time passes only through Frames or StepFrames.
 */
#include "CastObjectTest.h"

#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/world/Renderer.h"
#include "fishing/FishingSpotTemplates.h"
#include "fishing/InGameViewController.h"
#include "fishing/RodObject.h"
#include "model/QuestManager.h"

namespace {

class FightingViewModelSceneryTest : public CastObjectTest {
 protected:
  // The view model reaches sky, map and visitors through _ingameVc, so the page has to be attached
  // before any scenery call.
  FightingViewModelSceneryTest() {
    page = eng::GameObject::Create("InGame_Ui")->AddComponent<InGameViewController>();
    fight->_ingameVc = page;
  }
  GameSystemGroupBundle& System() { return player->PlayerBundle->GameSystemGroup; }
  // Frames of the driver's calls.
  void Frames(int n, void (FightingViewModel::*step)()) {
    // The frame is stepped before the call, so each call sees the time of a frame that has just
    // passed. At 60 frames a second, 60 rounds make one second.
    for (int i = 0; i < n; ++i) {
      h.StepFrames(1);
      ((*fight).*step)();
    }
  }

  InGameViewController* page = nullptr;
};

// The rows stand at both edges of the range: reels 2018 to 2023 take D00B, and the neighbours 2017
// and 2024 take D00A. Reloading must also leave a live, initialised rod that shares the spot's
// plop effect.
TEST_F(FightingViewModelSceneryTest, TheRodModelFollowsTheEquippedReel) {
  struct Case {
    int reel;
    const char* rod;
  };
  for (const Case& c : {Case{2017, "Prefabs/D00A"}, Case{2018, "Prefabs/D00B"}, Case{2023, "Prefabs/D00B"},
                        Case{2024, "Prefabs/D00A"}}) {
    player->SetEquipReel(c.reel);
    fight->OnLoadResource();
    EXPECT_EQ(fight->m_pRodObject, c.rod) << c.reel;
    ASSERT_TRUE(fight->m_pRod);
    EXPECT_TRUE(fight->m_pRod->m_bInit);
    EXPECT_EQ(fight->m_pRod->m_pPlopEffect, fight->m_pWaterPlopEffectObject);
  }
}

// The boat's number follows the gear number, 5003 giving B04A and 5000 giving B01A. Secret mode
// replaces the map by its own, whatever m_wMapID says, but keeps the player's boat.
TEST_F(FightingViewModelSceneryTest, TheBoatAndTheMapComeFromTheGearAndTheMode) {
  player->SetEquipBoat(5003);
  fight->OnLoadResource();
  EXPECT_EQ(fight->m_pBoatObject, "Boat/B04A");
  ASSERT_TRUE(page->m_pMapObject);
  EXPECT_EQ(page->m_pMapObject->name(), "map_" + std::to_string(fight->m_wMapID));
  player->SetEquipBoat(5000);
  System().m_secretMode = true;
  fight->OnLoadResource();
  EXPECT_EQ(fight->m_pBoatObject, "Boat/B01A");
  EXPECT_EQ(page->m_pMapObject->name(), "scmap01");
}

TEST_F(FightingViewModelSceneryTest, TheNightSkyTurnsToDawnInFiveSecondsAndTakesTheMapLight) {
  fight->OnLoadResource();
  fight->SetSky();
  ASSERT_TRUE(page->m_pSkyObject);
  // SetSky draws a sky, so the number itself is unknown here; only its successor is fixed, with 3
  // followed by 0.
  EXPECT_EQ(fight->m_nNextSkyNum, (fight->m_nSkyNum + 1) % 4);
  // Force the night: sky 3, its map light, the next sky 0.
  fight->m_nSkyNum = 3;
  fight->m_nNextSkyNum = 0;
  page->m_pMapLightObject = eng::Instantiate("Effect/Prefabs/MapLight00_m1");
  // The page gets a new sky during the change, so this reference is kept to see what becomes of
  // the old one.
  eng::Ref<eng::GameObject> oldSky = page->m_pSkyObject;
  fight->m_flagSkyChange = true;
  // 299 frames are just short of the 5 seconds and 301 are just past them, which allows for
  // rounding in the summed frame times.
  Frames(299, &FightingViewModel::UpdateChangeSky);
  EXPECT_TRUE(fight->m_flagSkyChange);
  Frames(2, &FightingViewModel::UpdateChangeSky);
  EXPECT_FALSE(fight->m_flagSkyChange);
  EXPECT_EQ(fight->m_nSkyNum, 0);
  EXPECT_EQ(fight->m_nNextSkyNum, 1);
  EXPECT_EQ(fight->m_fSkyChangeTime, 0);
  // Destroyed objects go when a frame passes, so the references turn empty only after this step.
  h.StepFrames(1);
  EXPECT_FALSE(oldSky);
  EXPECT_FALSE(page->m_pMapLightObject);
  EXPECT_EQ(page->m_pSky->name(), "sky_02");
}

// The spot always has its aurora; a night sky switches it on only on the aurora's map.
TEST_F(FightingViewModelSceneryTest, TheAuroraShowsOnlyInTheNightSkyOfItsMap) {
  // The aurora has to exist before the lookups below, which find its two parts by name.
  eng::Instantiate("Sky/aurora");
  fight->OnLoadResource();
  page->m_pAurora = eng::GameObject::Find("aurora 1");  // as the driver finds them
  page->m_pAurora2 = eng::GameObject::Find("aurora 2");
  ASSERT_TRUE(page->m_pAurora);
  ASSERT_TRUE(page->m_pAurora2);
  auto shown = [&] {
    return page->m_pAurora->GetComponent<eng::Renderer>()->enabled() &&
           page->m_pAurora2->GetComponent<eng::Renderer>()->enabled();
  };
  EXPECT_FALSE(shown());
  for (int map : {4, 1}) {
    fight->m_wMapID = map;
    // Each map needs at least one SetSky of its own. After map 4 the sky number is already 3, so a
    // loop that tested first would end at once and map 1 would be judged by the old aurora.
    do fight->SetSky();  // until the sky drawn is the night's
    while (fight->m_nSkyNum != 3);
    EXPECT_EQ(shown(), map == 4) << map;
  }
}

// Each of the first three rows breaks exactly one condition: mode, phase or wait. The row that
// lets the boat come has to stay last, because the checks after the loop go on with its boat.
TEST_F(FightingViewModelSceneryTest, TheAdBoatComesOnlyInTheLobbyOutsideSecretModeOnceItsWaitIsOver) {
  struct Case {
    const char* name;
    bool secret;
    int phase;
    std::uint16_t wait;
    bool comes;
  };
  for (const Case& c : {Case{"secret mode", true, 0, 0, false}, Case{"during a cast", false, 3, 0, false},
                        Case{"still waiting", false, 0, 10, false}, Case{"free", false, 0, 0, true}}) {
    System().m_secretMode = c.secret;
    System().m_wAdBoatTime = c.wait;
    System().m_wflagAdBoat = false;
    fight->m_nPhase = c.phase;
    // Drops the boat reference of the row before, so that a boat found afterwards was made by this
    // call.
    page->m_pAdBoat.reset();
    fight->AdBoat();
    EXPECT_EQ(static_cast<bool>(page->m_pAdBoat), c.comes) << c.name;
    EXPECT_EQ(System().m_wflagAdBoat, c.comes) << c.name;
  }
  EXPECT_EQ(page->m_pAdBoat->name(), "ADBoat");
  const eng::Vector3 start = page->m_pAdBoat->transform()->position();  // it set out in the same frame
  EXPECT_NEAR(start.x, 3, 0.02f);
  EXPECT_FLOAT_EQ(start.y, 0.83f);
  EXPECT_FLOAT_EQ(start.z, 11);
  // It sails in at 0.7 a second and stops at x 1.
  Frames(60, &FightingViewModel::AdBoat);
  EXPECT_NEAR(page->m_pAdBoat->transform()->position().x, 3 - 0.7f, 0.02f);
  // The way from x 3 to 1 takes 2 / 0.7 = 2.86 s, about 172 frames. After 60 + 200 the boat has
  // long arrived, which shows that it does not sail past.
  Frames(200, &FightingViewModel::AdBoat);
  EXPECT_NEAR(page->m_pAdBoat->transform()->position().x, 1, 0.02f);
}

// The flags say that both visitors are out while a newly built scene has no objects for them yet.
// Dressing it has to create them from the flags alone, without a new wait. The turtle starts below
// the water at y -1, where its rise begins.
TEST_F(FightingViewModelSceneryTest, AVisitorStillOutComesBackWhenTheSceneIsDressed) {
  System().m_wflagAdBoat = true;
  System().m_wflagAdTurtle = true;
  fight->OnLoadResource();
  fight->SetSky();
  ASSERT_TRUE(page->m_pAdBoat);
  ASSERT_TRUE(page->m_pAdTurtle);
  EXPECT_EQ(page->m_pAdBoat->name(), "ADBoat");
  EXPECT_EQ(page->m_pAdBoat->GetComponentInChildren<eng::Renderer>()->sortingOrder, 3001);
  EXPECT_EQ(page->m_pAdTurtle->transform()->position(), (eng::Vector3{-1.5f, -1, 11}));
}

TEST_F(FightingViewModelSceneryTest, ASecondLureEffectRewardMakesNoSecondEffect) {
  fight->OnLoadResource();
  System().m_wflagAdBoat = true;
  fight->SetLureEffect();
  ASSERT_TRUE(fight->m_pEffect);
  // Kept so that the second call can be checked for the very same object and not just for one that
  // looks alike.
  eng::Ref<eng::GameObject> first = fight->m_pEffect;
  fight->SetLureEffect();
  EXPECT_EQ(fight->m_pEffect, first);
  EXPECT_EQ(first->transform()->parent()->gameObject()->name(), "L00A");
  // Taking the reward sends the boat away and starts its next wait of 1800, so it cannot return at
  // once.
  EXPECT_FALSE(System().m_wflagAdBoat);
  EXPECT_EQ(System().m_wAdBoatTime, 1800);
  EXPECT_TRUE(fight->boatHide);
}

// Rising from y -1 to 0 takes 1 / 0.7 = 1.43 s, about 86 frames, so 120 frames also show that it
// stops at the surface. Secret mode only deactivates the turtle; the object stays, and the page's
// reference remains usable.
TEST_F(FightingViewModelSceneryTest, TheTurtleRisesInTheLobbyAndHidesInSecretMode) {
  fight->m_nPhase = 0;
  System().m_wAdTurtleTime = 0;
  System().m_wflagAdTurtle = false;
  fight->ADTurtle();
  ASSERT_TRUE(page->m_pAdTurtle);
  EXPECT_EQ(page->m_pAdTurtle->name(), "ADTurtle");
  Frames(120, &FightingViewModel::ADTurtle);  // up from -1 at 0.7 a second, then it stays
  EXPECT_NEAR(page->m_pAdTurtle->transform()->position().y, 0, 0.02f);
  System().m_secretMode = true;
  fight->ADTurtle();
  EXPECT_FALSE(page->m_pAdTurtle->activeSelf());
}

TEST_F(FightingViewModelSceneryTest, TheSpecialBuffStartsOnceWithItsItemsAndFiveMinutes) {
  player->SetSpecialBuffType(SpecialBuff::Rod);
  fight->SetBuffActive(true);
  EXPECT_TRUE(player->GetOnSpecialBuff());
  EXPECT_EQ(player->GetSpecialBuffTime(), 300);
  EXPECT_EQ(player->GetSpecialBuffItem(1), 200);
  // A value other than 300 tells the two outcomes apart: a restart would put the time back to 300,
  // and a buff left running keeps 120.
  player->SetSpecialBuffTime(120);
  fight->SetBuffActive(true);  // already on: shown, not restarted
  EXPECT_EQ(player->GetSpecialBuffTime(), 120);
}

TEST_F(FightingViewModelSceneryTest, TheQuestLabelSkipsTheQuestsTheLobbyNeverShows) {
  // The manager is one shared instance, so it has to be bound to this case's player and view model
  // before quest numbers go through it.
  QuestManager::Instance().Init(player, fight);
  for (auto [id, shown] : {std::pair{1, 2}, {10, 11}, {2, 2}, {11, 11}}) {
    QuestManager::Instance().QuestID(id);
    fight->CheckQuestID();
    EXPECT_EQ(QuestManager::Instance().QuestID(), shown) << id;
  }
}

// Maps 1, 2, 9 and 10 need three ads, 3 and 5 need two, 6 and 13 need one. The count does not
// simply fall with the map number, as 9 and 10 are back at three.
TEST_F(FightingViewModelSceneryTest, MapAdsByMap) {
  for (auto [map, ads] : {std::pair{1, 3}, {2, 3}, {9, 3}, {10, 3}, {3, 2}, {5, 2}, {6, 1}, {13, 1}}) {
    EXPECT_EQ(fight->Map_Ads(static_cast<std::uint16_t>(map)), ads) << map;
  }
}

}  // namespace
