/*
 * Drives the event manager of a fight with a hand-set fish and a recorder in place of the fight
 * model. A step of the score looks up an event, which either moves the score elsewhere or sets
 * factors and flags, sends a message and ends later through a delayed callback. The tests go
 * straight to a score, let the harness step game time, and compare the manager's fields and the
 * recorded messages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "ModelTest.h"
#include "engine/core/GameObject.h"
#include "engine/services/Random.h"
#include "fishing/BaseViewModel.h"
#include "fishing/FishObject.h"
#include "model/EventMgr.h"

namespace {

// The fight model's side of the manager: records the messages it is sent.
class MessageRecorder : public BaseViewModel {
 public:
  void OnCallBackResult(int nValue, eng::Object* /*pObject*/) override { messages.push_back(nValue); }
  int Count(int nValue) const { return static_cast<int>(std::count(messages.begin(), messages.end(), nValue)); }
  std::vector<int> messages;
};

// The fish starts at the player's level, which makes the correction 0, and with 1000 hit points,
// so that five percent is 50. Tests that need another level set it before Make(), since the
// correction is ready once the manager is built.
class EventMgrTest : public ModelTest {
 protected:
  void SetUp() override {
    player = Start();
    fish.m_pFishInfo.level = player->GetLevel();
    fish.m_pFishInfo.nMap_ID = 1;
    fish.m_pFishInfo.nRarity = 1;
    fish.m_nMaxHp = fish.m_nHp = 1000;
  }

  std::unique_ptr<EventMgr> Make() { return std::make_unique<EventMgr>(&ui, &fish, "Fighting", player); }

  // Steps the score from just below `score` so the event of `score` is looked up.
  static void StepTo(EventMgr& mgr, int score) {
    // The look-up uses the score less the correction. For event 18 with a correction of 1 the
    // score is set to 18, steps to 19, and 19 - 1 = 18 is looked up. Nothing happens if an event
    // is still running, as the score then stands still.
    mgr.m_nEventScore = score - 1 + mgr.m_nCorrection;
    mgr.PlusEventScore();
  }

  // The first seed from which the event of `score` starts a tension stop.
  static void StartTensionStop(EventMgr& mgr, int score) {
    for (unsigned seed = 1; seed < 200; ++seed) {
      // Clears whatever event the last seed started, which would otherwise block the next step.
      // Messages of the seeds tried before stay in `ui`, so callers count one kind of message
      // instead of comparing the whole list.
      mgr.EventReset();
      eng::Random::InitState(seed);
      StepTo(mgr, score);
      if (mgr.m_flagTensionStop) return;
    }
    FAIL() << "no seed starts a tension stop";
  }

  std::shared_ptr<PlayerViewModel> player;
  MessageRecorder ui;
  FishObject& fish = *eng::GameObject::Create("fish")->AddComponent<FishObject>();  // no bundle: it stays still
};

struct CorrectionCase {
  int fishLevelOverPlayer;
  int correction;
  int scoreAtStrike;  // the score at which the strike of event 18 opens
};

class EventMgrCorrectionTest : public EventMgrTest, public testing::WithParamInterface<CorrectionCase> {};

TEST_P(EventMgrCorrectionTest, TheFishLevelShiftsTheEventLookUp) {
  const CorrectionCase c = GetParam();
  fish.m_pFishInfo.level = player->GetLevel() + c.fishLevelOverPlayer;
  auto mgr = Make();
  EXPECT_EQ(mgr->m_nCorrection, c.correction);
  // The strike opens where score less correction is 18: at 19 for a correction of 1, at 17 for -1.
  // The bound of 20 ends the loop if no strike comes.
  mgr->m_nEventScore = 15;
  while (!mgr->m_flagStriking && mgr->m_nEventScore < 20) mgr->PlusEventScore();
  EXPECT_TRUE(mgr->m_flagStriking);
  EXPECT_EQ(mgr->m_nEventScore, c.scoreAtStrike);
}

INSTANTIATE_TEST_SUITE_P(Levels, EventMgrCorrectionTest,
                         testing::Values(CorrectionCase{1, 1, 19}, CorrectionCase{0, 0, 18},
                                         CorrectionCase{-1, -1, 17}));

TEST_F(EventMgrTest, AFishBelowFivePercentHitPointsAddsNoScore) {
  auto mgr = Make();
  fish.m_nHp = 49;
  mgr->PlusEventScore();
  EXPECT_EQ(mgr->m_nEventScore, 0);
  fish.m_nHp = 50;
  mgr->PlusEventScore();
  EXPECT_EQ(mgr->m_nEventScore, 1);
}

TEST_F(EventMgrTest, NoScoreIsAddedWhileAnEventRuns) {
  auto mgr = Make();
  StepTo(*mgr, 18);
  ASSERT_TRUE(mgr->m_flagEvent);
  mgr->PlusEventScore();
  EXPECT_EQ(mgr->m_nEventScore, 18);
}

struct JumpCase {
  int score;
  int jumpsTo;
};

class EventMgrNearMapJumpTest : public EventMgrTest, public testing::WithParamInterface<JumpCase> {};

TEST_P(EventMgrNearMapJumpTest, ReversalScoresOnANearMapJumpWithoutAnEvent) {
  fish.m_pFishInfo.nMap_ID = 2;
  // Reeled in, so that a missing reversal is due to the map and not to this condition.
  fish.m_flagTug = true;
  auto mgr = Make();
  StepTo(*mgr, GetParam().score);
  EXPECT_EQ(mgr->m_nEventScore, GetParam().jumpsTo);
  EXPECT_FALSE(mgr->m_flagEvent);
  EXPECT_TRUE(ui.messages.empty());
}

// 124 is the one score here that leads back, to 20, so a long fight runs through the events again.
INSTANTIATE_TEST_SUITE_P(Scores, EventMgrNearMapJumpTest,
                         testing::Values(JumpCase{15, 17}, JumpCase{30, 34}, JumpCase{44, 46}, JumpCase{60, 65},
                                         JumpCase{62, 65}, JumpCase{77, 79}, JumpCase{99, 105}, JumpCase{101, 105},
                                         JumpCase{117, 121}, JumpCase{119, 121}, JumpCase{124, 20}));

TEST_F(EventMgrTest, AReversalNeedsTheFishToBeReeledIn) {
  fish.m_pFishInfo.nMap_ID = 3;
  auto mgr = Make();
  StepTo(*mgr, 15);
  EXPECT_FALSE(mgr->m_flagEvent);
  EXPECT_EQ(mgr->m_nEventScore, 15);
  // A reversal that did not start must not hold up the score, which simply moves on to 16.
  mgr->PlusEventScore();
  EXPECT_EQ(mgr->m_nEventScore, 16);

  fish.m_flagTug = true;
  StepTo(*mgr, 15);
  EXPECT_TRUE(mgr->m_flagEvent);
  EXPECT_FLOAT_EQ(mgr->m_fReverseA, -3.5f);
  EXPECT_EQ(ui.messages, std::vector<int>{EventMgr::kMsgBuffStart});
  h.StepSeconds(0.4f);
  EXPECT_FLOAT_EQ(mgr->m_fReverseA, 1);
  EXPECT_FALSE(mgr->m_flagEvent);
  EXPECT_EQ(ui.messages, (std::vector<int>{EventMgr::kMsgBuffStart, EventMgr::kMsgBuffEnd}));
}

TEST_F(EventMgrTest, AWeakFishOnAFarMapGoesBackFromTwentyTwoToSeven) {
  fish.m_pFishInfo.nMap_ID = 3;
  auto mgr = Make();
  StepTo(*mgr, 22);
  EXPECT_EQ(mgr->m_nEventScore, 7);
  EXPECT_FALSE(mgr->m_flagEvent);
}

TEST_F(EventMgrTest, RarerFishSkipTheLoopsOfWeakerOnes) {
  fish.m_pFishInfo.nRarity = 2;
  auto mgr = Make();
  StepTo(*mgr, 47);
  EXPECT_EQ(mgr->m_nEventScore, 20);
  // Changed on the living manager: rarity is looked at on each step, unlike the level, which
  // counts when the manager is built.
  fish.m_pFishInfo.nRarity = 3;
  StepTo(*mgr, 86);
  EXPECT_EQ(mgr->m_nEventScore, 45);
}

TEST_F(EventMgrTest, AStrikeOpensAndClosesAfterItsTimeTimesTheDurationFactor) {
  auto mgr = Make();
  StepTo(*mgr, 18);
  EXPECT_TRUE(mgr->m_flagStriking);
  EXPECT_EQ(ui.messages, std::vector<int>{EventMgr::kMsgStrikeOpen});
  h.StepSeconds(2.9f);
  EXPECT_TRUE(mgr->m_flagStriking);
  h.StepSeconds(0.2f);
  EXPECT_FALSE(mgr->m_flagStriking);
  EXPECT_FALSE(mgr->m_flagEvent);
  EXPECT_EQ(ui.messages, (std::vector<int>{EventMgr::kMsgStrikeOpen, EventMgr::kMsgStrikeClose}));
}

TEST_F(EventMgrTest, TheStrikeTimeCapsuleAndBonusLengthenStrikes) {
  player->PlayerBundle->PlayerGroup.m_isApplyCapsuleItemSTime = true;
  player->PlayerBundle->PlayerGroup.m_wStkTime = 10;  // percent: B = 1.2 + 0.1
  auto mgr = Make();
  StepTo(*mgr, 18);
  // 3 s times 1.3 is 3.9 s, so the strike is still open at 3.85 s and closed at 3.95 s.
  h.StepSeconds(3.85f);
  EXPECT_TRUE(mgr->m_flagStriking);
  h.StepSeconds(0.1f);
  EXPECT_FALSE(mgr->m_flagStriking);
}

TEST_F(EventMgrTest, APowerStrikeNeedsTheLineFarOutAndEndsBackAtOne) {
  fish.m_pFishInfo.nMap_ID = 6;
  fish.m_fDistance = 0;
  auto mgr = Make();
  StepTo(*mgr, 25);
  EXPECT_FALSE(mgr->m_flagEvent);

  // Just over 0.71 of the full line, the smelting bonus included. The first try started no event,
  // so the same manager can step to 25 again.
  fish.m_fDistance = 0.71f * (player->GetLineLength() + player->PlayerBundle->SmeltingGroup.m_wULine) + 1;
  StepTo(*mgr, 25);
  EXPECT_TRUE(mgr->m_flagStriking);
  EXPECT_FLOAT_EQ(mgr->m_fPowerStrike, -1);
  h.StepSeconds(3.6f);
  EXPECT_FALSE(mgr->m_flagStriking);
  EXPECT_FLOAT_EQ(mgr->m_fPowerStrike, 1);
}

TEST_F(EventMgrTest, GroupBOnMapOneDrawsOnlyFishPowerOrTensionUp) {
  for (unsigned seed = 1; seed <= 60; ++seed) {
    eng::Random::InitState(seed);
    // A new manager for each seed starts from the resting factors, so a changed value can only
    // come from this one draw.
    auto mgr = Make();
    mgr->GroupB(41);
    EXPECT_FLOAT_EQ(mgr->m_fDistanceUp, 0) << seed;
    EXPECT_FLOAT_EQ(mgr->m_fFishHpRecovery, 1) << seed;
    EXPECT_TRUE(mgr->m_fFishPower > 2 || mgr->m_fTensionUp < 0) << seed;
  }
}

TEST_F(EventMgrTest, GroupHitPointRegainIsCappedAtTheMaximum) {
  fish.m_pFishInfo.nMap_ID = 3;
  fish.m_nHp = 900;
  // The draw does not always pick the regain, so seeds are tried until the hit points change. If
  // none did, they would still be 900 and the check below would fail.
  for (unsigned seed = 1; seed < 400 && fish.m_nHp == 900; ++seed) {
    eng::Random::InitState(seed);
    Make()->GroupD(113);
  }
  EXPECT_EQ(fish.m_nHp, 1000);
}

class EventMgrGroupEndTest : public EventMgrTest, public testing::WithParamInterface<int> {};

// A group's end puts every factor back to its resting value, the distance factor too: the fish
// must not go on at twice its speed after its first buff.
TEST_P(EventMgrGroupEndTest, AGroupEndRestoresTheRestingFactors) {
  fish.m_pFishInfo.nMap_ID = 3;
  auto mgr = Make();
  // The factors are moved off their resting values by hand and the end is called directly, so the
  // test depends on neither a draw nor a delay.
  mgr->m_fFishPower = 2;
  mgr->m_fTensionUp = 1;
  mgr->m_fDistanceUp = 1.5f;
  mgr->m_flagEvent = true;
  mgr->OnCallBackResult(GetParam(), nullptr);
  EXPECT_FLOAT_EQ(mgr->m_fFishPower, 1);
  EXPECT_FLOAT_EQ(mgr->m_fTensionUp, 0);
  EXPECT_FLOAT_EQ(mgr->m_fDistanceUp, 0);
  EXPECT_FALSE(mgr->m_flagEvent);
  EXPECT_EQ(ui.messages, std::vector<int>{EventMgr::kMsgBuffEnd});
}

INSTANTIATE_TEST_SUITE_P(Groups, EventMgrGroupEndTest, testing::Values(9, 22, 41, 67, 80, 113));

TEST_F(EventMgrTest, GroupsAAndCAlsoEndTheTensionDownButBAndDKeepIt) {
  auto mgr = Make();
  mgr->m_fTensionDown = -0.3f;
  // Group B's end goes first, because the end called with 9 clears the value.
  mgr->OnCallBackResult(41, nullptr);
  EXPECT_FLOAT_EQ(mgr->m_fTensionDown, -0.3f);
  mgr->OnCallBackResult(9, nullptr);
  EXPECT_FLOAT_EQ(mgr->m_fTensionDown, 0);
}

TEST_F(EventMgrTest, AGroupBuffStartsEndsOnTimeAndLeavesTheFishAtItsBaseSpeed) {
  auto mgr = Make();
  // Fixes the draw, so that a buff starts on every run; its size is checked only as a range.
  eng::Random::InitState(test::Harness::kSeed);
  StepTo(*mgr, 9);
  ASSERT_TRUE(mgr->m_flagEvent);
  EXPECT_GE(mgr->fGroupValue, 0.1f);
  EXPECT_LE(mgr->fGroupValue, 0.5f);
  EXPECT_EQ(ui.messages, std::vector<int>{EventMgr::kMsgBuffStart});
  h.StepSeconds(5.1f);
  EXPECT_FALSE(mgr->m_flagEvent);
  EXPECT_FLOAT_EQ(mgr->m_fDistanceUp, 0);
  EXPECT_EQ(ui.messages, (std::vector<int>{EventMgr::kMsgBuffStart, EventMgr::kMsgBuffEnd}));
}

TEST_F(EventMgrTest, ATensionStopEndsWithItsMessage) {
  auto mgr = Make();
  StartTensionStop(*mgr, 5);
  EXPECT_EQ(ui.Count(EventMgr::kMsgTensionStopStart), 1);
  h.StepSeconds(3.1f);
  EXPECT_FALSE(mgr->m_flagTensionStop);
  EXPECT_FALSE(mgr->m_flagEvent);
  EXPECT_EQ(ui.Count(EventMgr::kMsgTensionStopEnd), 1);
}

// The lost fish's tension stop must not end inside the next fight and arm its after-stop boost.
TEST_F(EventMgrTest, TheTensionStopOfAFightThatHasEndedIsDropped) {
  auto lost = Make();
  StartTensionStop(*lost, 5);
  // The manager goes while its tension stop is pending. Both managers report to the same `ui`, so
  // a late end would show up in the count after 3.5 s.
  lost.reset();
  auto next = Make();
  h.StepSeconds(3.5f);
  EXPECT_EQ(ui.Count(EventMgr::kMsgTensionStopEnd), 0);
  EXPECT_FALSE(next->m_flagEvent);
}

TEST_F(EventMgrTest, AResetDropsTheEndsStillPending) {
  auto mgr = Make();
  StartTensionStop(*mgr, 5);
  mgr->EventReset();
  StepTo(*mgr, 18);  // a new strike of 3 s
  // By now the old tension stop would have run out too, so a single strike close and no tension
  // end show that only the new event was still pending.
  h.StepSeconds(3.05f);
  EXPECT_EQ(ui.Count(EventMgr::kMsgTensionStopEnd), 0);
  EXPECT_EQ(ui.Count(EventMgr::kMsgStrikeClose), 1);
}

TEST_F(EventMgrTest, AResetReturnsToTheCreationValuesWithCorrectionZero) {
  fish.m_pFishInfo.level = player->GetLevel() + 3;
  auto mgr = Make();
  mgr->m_nEventScore = 40;
  mgr->m_fFishPower = 3;
  mgr->m_fReverseA = -4;
  mgr->m_fStrikingDistance = 6;
  mgr->m_flagStriking = mgr->m_flagEvent = true;
  mgr->EventReset();
  EXPECT_EQ(mgr->m_nEventScore, 0);
  EXPECT_EQ(mgr->m_nCorrection, 0);
  EXPECT_FLOAT_EQ(mgr->m_fFishPower, 1);
  EXPECT_FLOAT_EQ(mgr->m_fReverseA, 1);
  EXPECT_FLOAT_EQ(mgr->m_fStrikingDistance, 0);
  EXPECT_FALSE(mgr->m_flagStriking);
  EXPECT_FALSE(mgr->m_flagEvent);
}

// At the fixed step the tick lands on frame 90 and then every 90 frames, however long the fight.
TEST_F(EventMgrTest, TheScoreTickStepsOnFixedFramesAccumulatedInDouble) {
  auto mgr = Make();
  double fightingTime = 0;
  // The division is done in float, which rounds 1/60 slightly up. Ninety such steps come to just
  // over 1.5 s, so the tick falls on frame 90 and not on 91.
  const double dt = 1.0f / 60.0f;
  std::vector<int> stepFrames;
  for (int frame = 1; frame <= 90 * 200; ++frame) {
    const int before = mgr->m_nEventScore;
    mgr->AdvanceFightTime(fightingTime, dt);
    // A running event would stop the score and hide the ticks that follow.
    mgr->m_flagEvent = false;
    if (mgr->m_nEventScore != before) stepFrames.push_back(frame);
    mgr->m_nEventScore = 0;  // stay clear of the events and their jumps
  }
  ASSERT_EQ(stepFrames.size(), 200u);
  for (std::size_t i = 0; i < stepFrames.size(); ++i) EXPECT_EQ(stepFrames[i], 90 * static_cast<int>(i + 1));
}

}  // namespace
