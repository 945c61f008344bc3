/*
 * Checks the set-up that Setting does when a fishing scene begins: it takes over the map, clears
 * the last fish and, on a first visit, starts the guide by timers. A live rod marks a scene as
 * already set up, so a repeated call changes nothing until that rod is gone.
 */
#include "FightingViewModelTest.h"
#include "fishing/FishingSpotTemplates.h"
#include "fishing/IFsmGetter.h"
#include "engine/core/Templates.h"
#include "fishing/RodObject.h"

namespace {

// Returns no state machine, so these cases also show that Setting gets along without one.
class NoFsm : public IFsmGetter {
 public:
  InGameFsm* GetFsm() override { return nullptr; }
};

class SettingTest : public FightingViewModelTest {
 protected:
  SettingTest() {
    UsePopups();
    FishingSpotTemplates::Register(Tables());
  }
  GameSystemGroupBundle& system() { return fight->Bundle().GameSystemGroup; }
  NoFsm fsm;
};

TEST_F(SettingTest, TheFirstFishingBeforeTheTutorialStartsWithEvent100AndItsGuide) {
  system().m_flagFightingCameraAni = true;
  system().m_flagFishingStart = true;
  system().m_flagTutorial = false;
  fight->Bundle().MapInfoGroup.m_wMapID = 4;
  fight->Bundle().PlayerInfoGroup.m_wFishID = 12;
  // A value that event 100 will replace, so the moment it runs can be seen: after 0.9 s the 7
  // still stands, after 1.1 s it is 0.
  fight->m_nPhase = 7;
  fight->Setting(fsm);
  EXPECT_EQ(fight->m_wMapID, 4);
  EXPECT_EQ(fight->Bundle().PlayerInfoGroup.m_wFishID, 0);
  EXPECT_FALSE(system().m_flagFishingStart);
  EXPECT_FALSE(system().m_flagFightingCameraAni);
  h.StepSeconds(0.9f);
  EXPECT_EQ(fight->m_nPhase, 7);
  h.StepSeconds(0.2f);
  EXPECT_EQ(fight->m_nPhase, 0);  // event 100 after 1 s
  h.StepSeconds(0.6f);
  EXPECT_EQ(fight->m_wTutorialPhase, 1);  // its guide, 0.5 s later
}

// The new map number must be ignored, because the rod from the first call is still alive.
TEST_F(SettingTest, TheSetUpRunsOncePerLiveRod) {
  fight->Setting(fsm);
  ASSERT_TRUE(fight->m_pRod);
  fight->Bundle().MapInfoGroup.m_wMapID = 5;
  fight->Setting(fsm);
  EXPECT_NE(fight->m_wMapID, 5);
}

TEST_F(SettingTest, ANewGameSceneSetsUpAgainWithTheMapOfThatMoment) {
  fight->Setting(fsm);
  ASSERT_TRUE(fight->m_pRod);
  eng::Destroy(fight->m_pRod->gameObject());  // the scene and its rod go
  // The rod's reference turns empty only once a frame has passed. Without this step the call below
  // would still find a live rod and keep the old map.
  h.StepFrames(1);
  fight->Bundle().MapInfoGroup.m_wMapID = 6;
  fight->Setting(fsm);
  EXPECT_EQ(fight->m_wMapID, 6);
}

}  // namespace
