/*
 * Sends numbered events into a fight model and checks what a player would notice: guide popups,
 * the fish icon, the speed of game time and the count of catches in a row. Fight events go in
 * through OnCallBackResult, and the steps of the result reveal through OnCallBackLandingResult.
 * Effects that come later are reached by stepping the fixture's clock h, so the order of raising,
 * stepping and checking matters. The model, its bundle and the popup history are shared state,
 * which each test puts in the condition it needs before the first event.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/bundle/PlayerBundleV1.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/services/Random.h"
#include "fishing/FightingViewModel.h"
#include "fishing/FightViewObjects.h"
#include "fishing/FishObject.h"
#include "fishing/ResultViewController.h"
#include "model/EventMgr.h"
#include "model/PlayerViewModel.h"
#include "model/QuestManager.h"
#include "FightingViewModelPopupTest.h"

namespace {

class FightingViewModelEventsTest : public FightingViewModelPopupTest {
 protected:
  FightingViewModel& Fight() { return *fight; }
  GameSystemGroupBundle& System() { return player->PlayerBundle->GameSystemGroup; }
  // The second argument of the callback is null throughout, so these tests cover just what the
  // event number alone decides.
  void Raise(int id) { Fight().OnCallBackResult(id, nullptr); }
  // The result card as bare interface objects: every mark, slide and button hidden at scale zero, as a reset leaves them.
  ResultViewController& MakeResultView() {
    auto* view = eng::GameObject::CreateUI("Result_Ui", nullptr)->AddComponent<ResultViewController>();
    auto bare = [](const char* name) {
      eng::GameObject* object = eng::GameObject::CreateUI(name, nullptr);
      object->transform()->SetLocalScale({0, 0, 0});
      return eng::Ref<eng::GameObject>(object);
    };
    for (auto& mark : view->m_pMark) mark = bare("mark");
    // The four named marks refer to the same objects as the array, so a scale set through a name
    // can be read back through m_pMark, and the other way round.
    view->m_pTweenScaleMarkNew = view->m_pMark[0];
    view->m_pTweenScaleMarkNewRecord = view->m_pMark[1];
    view->m_pTweenScaleMarkBoss = view->m_pMark[2];
    view->m_pTweenScaleMarkSecret = view->m_pMark[3];
    for (auto& button : view->m_pTweenScaleButton) button = bare("button");
    view->m_pTweenPositionBox = bare("box");
    view->m_pTweenPositionName = bare("name");
    view->m_pTweenPositionReward = bare("reward");
    view->m_pDropItem = bare("drop");
    // The fight model reaches the card through this pointer, so the card has to be bound before
    // landing event 1 starts the reveal.
    Fight().m_pResultVc = view;
    return *view;
  }
  // Reads x alone. The bare objects start at zero on the three axes, so 0 means still hidden and 1
  // means fully shown.
  static float ScaleOf(const eng::Ref<eng::GameObject>& object) { return object->transform()->localScale().x; }

  // Makes a fish with hp out of 100 and binds it as the fight's current fish, replacing an earlier
  // one. The returned pointer lets a test change the fish afterwards, for example drop it to 0 hp.
  FishObject* HookFish(int hp) {
    FishObject* fish = eng::GameObject::Create("fish")->AddComponent<FishObject>();
    fish->m_pFishInfo.level = player->GetLevel();  // no level correction
    fish->m_nMaxHp = 100;
    fish->m_nHp = hp;
    Fight().m_pFish = fish;
    return fish;
  }

};

// One fight event with the state it meets and the guide it should bring. closeAction and text are
// compared only when opens is true, so their zeros in the other rows are never checked.
struct GuideCase {
  int id;
  bool tutorialFinished;
  bool lostByTension;
  bool opens;
  std::uint16_t closeAction;
  std::uint16_t text;
};

class FightingViewModelGuideTest : public FightingViewModelEventsTest, public testing::WithParamInterface<GuideCase> {};

TEST_P(FightingViewModelGuideTest, EventsOpenTheGuidePopupWithTheirCloseActionAndText) {
  const GuideCase c = GetParam();
  System().m_flagTutorial = c.tutorialFinished;
  Fight().m_flagTensionFail = c.lostByTension;
  Raise(c.id);
  EXPECT_EQ(FrontPopup() != nullptr, c.opens);
  // With no popup expected there is no close action or text to compare.
  if (!c.opens) return;
  EXPECT_EQ(Fight().m_wTutorialPhase, c.closeAction);
  EXPECT_EQ(Fight().m_wTutorialTextID, c.text);
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);  // the game waits while the guide talks
}

// Events 500, 503 and 504 stay silent once the tutorial is finished, while 505, 510 and 511 still
// open a guide. Event 511 picks its text by the cause of the loss: 13 with the tension flag, 14
// without. Event 101 ends in the same guide as 511, and 102 in the same as 510.
INSTANTIATE_TEST_SUITE_P(
    Ids, FightingViewModelGuideTest,
    testing::Values(GuideCase{500, false, false, true, 1, 2}, GuideCase{500, true, false, false, 0, 0},
                    GuideCase{501, false, false, true, 2, 4}, GuideCase{502, false, false, true, 3, 5},
                    GuideCase{503, false, false, true, 4, 7}, GuideCase{503, true, false, false, 0, 0},
                    GuideCase{504, false, false, true, 5, 9}, GuideCase{504, true, false, false, 0, 0},
                    GuideCase{505, true, false, true, 6, 15}, GuideCase{510, true, false, true, 7, 12},
                    GuideCase{511, true, true, true, 8, 13}, GuideCase{511, true, false, true, 8, 14},
                    GuideCase{101, true, true, true, 8, 13}, GuideCase{102, true, false, true, 7, 12}));

TEST_F(FightingViewModelEventsTest, ALossOrAMissedBiteEndsTheRunOfCatches) {
  System().m_flagTutorial = true;
  System().m_wContinuityFishing = 3;
  Raise(101);
  EXPECT_EQ(System().m_wContinuityFishing, 0);
  // Put back to 3 so that the zero after 102 is the work of 102 and not left over from 101.
  System().m_wContinuityFishing = 3;
  Raise(102);
  EXPECT_EQ(System().m_wContinuityFishing, 0);
}

TEST_F(FightingViewModelEventsTest, TheSetUpEventShowsTheFirstGuideHalfASecondLater) {
  // A value other than 0, so that the return to phase 0 can be seen.
  Fight().m_nPhase = 7;
  Raise(100);
  EXPECT_EQ(Fight().m_nPhase, 0);
  h.StepSeconds(0.4f);
  EXPECT_EQ(FrontPopup(), nullptr);
  // Now 0.6 s after the event, past the half second; at 0.4 s there was still no popup.
  h.StepSeconds(0.2f);
  EXPECT_EQ(Fight().m_wTutorialPhase, 1);
}

TEST_F(FightingViewModelEventsTest, HitsStepTheEventScoreOfTheFight) {
  FishObject* fish = HookFish(100);
  // The manager takes the fish in its constructor, so the fish is hooked first. Being new, its
  // score of 2 comes from the two events below.
  Fight().m_pEventMgr = std::make_shared<EventMgr>(&Fight(), fish, "Fighting", player);
  Raise(1000);
  Raise(1001);
  EXPECT_EQ(Fight().m_pEventMgr->m_nEventScore, 2);
}

TEST_F(FightingViewModelEventsTest, BuffsSwitchTheFishIconUnlessTheFishIsDead) {
  FishObject* fish = HookFish(50);
  Raise(1201);
  EXPECT_EQ(Fight().m_szFishIconPrefix, "IC_fish_fever");
  Raise(1200);
  EXPECT_EQ(Fight().m_szFishIconPrefix, "IC_fish_normal");
  // From here the icon must stay on the dead fish: 1200 and 1201, which switched it above, no
  // longer have an effect.
  fish->m_nHp = 0;
  Raise(1202);
  Raise(1200);
  Raise(1201);
  EXPECT_EQ(Fight().m_szFishIconPrefix, "IC_fish_death");
}

TEST_F(FightingViewModelEventsTest, EveryTensionStopEndRestartsTheAfterStopBoost) {
  HookFish(50);
  Raise(1006);
  EXPECT_EQ(Fight().m_szFishIconPrefix, "IC_fish_fever");
  Raise(1007);
  EXPECT_TRUE(Fight().m_flagBuffTensionStopEnd);
  EXPECT_TRUE(Fight().m_flagTensionStopEnd);
  EXPECT_EQ(Fight().m_fTensionAfterStopTime, 0);
  EXPECT_EQ(Fight().m_szFishIconPrefix, "IC_fish_normal");
  // Pretends that 1.2 s of the boost have run. The second 1007 must start the count again from 0,
  // although both flags are already set from the first.
  Fight().m_fTensionAfterStopTime = 1.2;
  Raise(1007);
  EXPECT_EQ(Fight().m_fTensionAfterStopTime, 0);
}

// The flash comes 0.05 s of game time after the slow motion starts: half a second at a tenth of
// the speed; 0.01 s of game time later the time runs at full speed again.
// A fish lost during a tension stop: the next fight has its own manager, and the old stop's end
// must not arm that fight's after-stop boost.
TEST_F(FightingViewModelEventsTest, TheTensionStopOfALostFishLeavesTheNextFightAlone) {
  FishObject* lost = HookFish(100);
  // Whether the event brings a tension stop depends on the random seed, so seeds from 1 to 199 are
  // tried until one does. The null check comes first in the condition because there may be no
  // manager before the first pass.
  for (unsigned seed = 1; seed < 200 && !(Fight().m_pEventMgr && Fight().m_pEventMgr->m_flagTensionStop); ++seed) {
    Fight().m_pEventMgr = std::make_shared<EventMgr>(&Fight(), lost, "Fighting", player);
    // One short of the event: PlusEventScore takes the score from 4 to 5.
    Fight().m_pEventMgr->m_nEventScore = 4;
    eng::Random::InitState(seed);
    Fight().m_pEventMgr->PlusEventScore();  // the event of 5: a tension stop for some seeds
  }
  // Without a running stop the rest of the test would pass without proving a thing, so a search
  // that found no seed has to end it here.
  ASSERT_TRUE(Fight().m_pEventMgr->m_flagTensionStop);
  // HookFish replaces the lost fish, and the assignment gives up the fight's hold on the old
  // manager while its stop is still running.
  Fight().m_pEventMgr = std::make_shared<EventMgr>(&Fight(), HookFish(100), "Fighting", player);
  // Cleared after the swap, so a true value at the end could only have been set during the 3.5 s
  // that follow.
  Fight().m_flagBuffTensionStopEnd = false;
  h.StepSeconds(3.5f);
  EXPECT_FALSE(Fight().m_flagBuffTensionStopEnd);
}

TEST_F(FightingViewModelEventsTest, TheSlowMotionOfTheLandingCountsScaledTime) {
  player->SetFishID(1);  // the result that follows needs the caught fish
  Raise(1102);
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.1f);
  // 0.55 s at a tenth of the speed is 0.055 s of game time, short of the 0.06 s at which full
  // speed returns. A count in unscaled time would be long over by now.
  h.StepSeconds(0.55f);
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.1f);
  // 0.7 s in total makes 0.07 s of game time, so the slow motion has ended.
  h.StepSeconds(0.15f);
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
}

// One catch: the run before it, whether secret mode is on, the run after it, and what the player
// gains. The three rewards are differences, not totals.
struct RunCase {
  std::uint16_t before;
  bool secret;
  std::uint16_t after;
  int xpCapsules, coinCapsules, mcoins;
};

class FightingViewModelRunTest : public FightingViewModelEventsTest, public testing::WithParamInterface<RunCase> {};

// Reveal step 101 counts the run of catches and rewards the fourth, fifth and sixth in a row.
TEST_P(FightingViewModelRunTest, TheRevealCountsTheRunOfCatchesAndRewardsIt) {
  const RunCase c = GetParam();
  System().m_flagTutorial = true;
  System().m_wContinuityFishing = c.before;
  player->IsSecretMode(c.secret);
  // The player may already own some of each, so the holdings are noted first and the gains
  // measured against them.
  const auto xp = player->GetXpCapsuleCount();
  const auto coin = player->GetCoinCapsuleCount();
  const int mcoin = player->MCoin.value();
  Fight().OnCallBackLandingResult(101, nullptr);
  EXPECT_EQ(System().m_wContinuityFishing, c.after);
  EXPECT_EQ(static_cast<int>(player->GetXpCapsuleCount() - xp), c.xpCapsules);
  EXPECT_EQ(static_cast<int>(player->GetCoinCapsuleCount() - coin), c.coinCapsules);
  EXPECT_EQ(player->MCoin.value() - mcoin, c.mcoins);
  // The flag is expected exactly when the catch earned something; the sum of the three gains
  // stands for that.
  EXPECT_EQ(Fight().m_flagContinue, c.xpCapsules + c.coinCapsules + c.mcoins > 0);
  // A model over a newly generated bundle gets its counts from the store, so the gains must have
  // been saved by the reveal step itself.
  auto restarted = ReadBack();
  EXPECT_EQ(static_cast<int>(restarted->GetXpCapsuleCount() - xp), c.xpCapsules);
  EXPECT_EQ(restarted->MCoin.value() - mcoin, c.mcoins);
}

// A run of 3 becomes 4 and earns an experience capsule, 4 becomes 5 with a coin capsule, and 5
// becomes 6 with two MCoins. After 6 the count starts over at 1. In secret mode a catch neither
// counts nor pays: 3 stays 3, but a completed 6 still drops to 0.
INSTANTIATE_TEST_SUITE_P(Counts, FightingViewModelRunTest,
                         testing::Values(RunCase{0, false, 1, 0, 0, 0}, RunCase{3, false, 4, 1, 0, 0},
                                         RunCase{4, false, 5, 0, 1, 0}, RunCase{5, false, 6, 0, 0, 2},
                                         RunCase{6, false, 1, 0, 0, 0}, RunCase{3, true, 3, 0, 0, 0},
                                         RunCase{6, true, 0, 0, 0, 0}));

// The wild popup raised as the result shows waits for step 101 and decides on the new count.
TEST_F(FightingViewModelEventsTest, TheWildPopupDecidesOnTheRunCountedByTheReveal) {
  System().m_flagTutorial = true;
  // The catch turns 2 into 3, which is too long for the popup. The old count of 2 would have let
  // it open, as the next test shows by going from 1 to 2, so the two decisions can be told apart.
  System().m_wContinuityFishing = 2;
  Fight().OnCallBackLandingResult(1, nullptr);
  Fight().OnCallBackLandingResult(103, nullptr);
  EXPECT_EQ(FrontPopup(), nullptr);
  Fight().OnCallBackLandingResult(101, nullptr);
  EXPECT_EQ(System().m_wContinuityFishing, 3);
  EXPECT_EQ(FrontPopup(), nullptr);
}

// The driver raises 200 and then 103 as the result shows; both wait for the reveal.
TEST_F(FightingViewModelEventsTest, TheWildPopupShowsAfterTheRevealOfAShortRun) {
  System().m_flagTutorial = true;
  System().m_wContinuityFishing = 1;
  Fight().OnCallBackLandingResult(1, nullptr);
  Fight().OnCallBackLandingResult(200, nullptr);
  Fight().OnCallBackLandingResult(103, nullptr);
  EXPECT_EQ(FrontPopup(), nullptr);
  Fight().OnCallBackLandingResult(101, nullptr);
  EXPECT_NE(FrontPopup(), nullptr);
}

// The run before the catch, and whether the buff popup should follow. The decision falls on
// runBefore plus one.
struct SpecialBuffCase {
  std::uint16_t runBefore;
  bool popup;
};

class FightingViewModelSpecialBuffTest : public FightingViewModelEventsTest,
                                         public testing::WithParamInterface<SpecialBuffCase> {};

// A special fish offers its buff only to a short run, counted with this catch.
TEST_P(FightingViewModelSpecialBuffTest, TheSpecialBuffPopupDecidesOnTheRunCountedByTheReveal) {
  System().m_flagTutorial = true;
  System().m_wContinuityFishing = GetParam().runBefore;
  player->PlayerBundle->PlayerInfoGroup.m_isSpecialFish = true;
  Fight().OnCallBackLandingResult(1, nullptr);
  Fight().OnCallBackLandingResult(200, nullptr);
  // Event 200 has come but the catch is not counted yet, so the flag must still be down.
  EXPECT_FALSE(Fight().m_flagPopupSpecialBuff);
  Fight().OnCallBackLandingResult(101, nullptr);
  EXPECT_EQ(Fight().m_flagPopupSpecialBuff, GetParam().popup);
}

// The run becomes 1, 2 and 3. The offer is made at 1 and 2 and no longer at 3.
INSTANTIATE_TEST_SUITE_P(Runs, FightingViewModelSpecialBuffTest,
                         testing::Values(SpecialBuffCase{0, true}, SpecialBuffCase{1, true}, SpecialBuffCase{2, false}));

TEST_F(FightingViewModelEventsTest, TheRevealPopsTheShownMarksFromTheLeftThenBringsTheButtons) {
  System().m_flagTutorial = true;
  ResultViewController& view = MakeResultView();
  view.m_pMark[1]->SetActive(false);  // new and kind, no record
  Fight().OnCallBackLandingResult(1, nullptr);
  // The places are given out as soon as event 1 is handled, before a mark becomes visible.
  EXPECT_FLOAT_EQ(FightViewObjects::Position(view.m_pMark[0]).x, 0);
  EXPECT_FLOAT_EQ(FightViewObjects::Position(view.m_pMark[2]).x, -110);
  h.StepSeconds(1.9f);
  EXPECT_FLOAT_EQ(ScaleOf(view.m_pMark[0]), 0);
  h.StepSeconds(0.7f);  // new at 2 s, kind at 2.2 s, each settling in 0.3 s
  EXPECT_FLOAT_EQ(ScaleOf(view.m_pMark[0]), 1);
  EXPECT_FLOAT_EQ(ScaleOf(view.m_pMark[2]), 1);
  EXPECT_FLOAT_EQ(ScaleOf(view.m_pMark[1]), 0);
  // At 2.6 s the marks have settled but the reward step has not come, so the catch is not counted
  // yet.
  EXPECT_EQ(System().m_wContinuityFishing, 0);
  h.StepSeconds(1.0f);  // reward at 2.7 s, buttons at 3.2 s
  // Event 1 is all that the test raises; the count shows that the timed reveal gets to the
  // counting step by itself. The clock stands at 3.6 s.
  EXPECT_EQ(System().m_wContinuityFishing, 1);
  EXPECT_FLOAT_EQ(FightViewObjects::Position(view.m_pTweenPositionBox).x, 0);
  for (int button : {0, 1, 3}) EXPECT_FLOAT_EQ(ScaleOf(view.m_pTweenScaleButton[button]), 1) << button;
  EXPECT_FLOAT_EQ(ScaleOf(view.m_pTweenScaleButton[2]), 0);
}

TEST_F(FightingViewModelEventsTest, ASecretCatchRevealsItsMarkAndThenTheDrop) {
  player->IsSecretMode(true);
  ResultViewController& view = MakeResultView();
  // Switched off beforehand so that the reveal has to switch it on: still off at 2.4 s, on by 2.9
  // s.
  view.m_pDropItem->SetActive(false);
  Fight().OnCallBackLandingResult(1, nullptr);
  h.StepSeconds(2.4f);
  EXPECT_FLOAT_EQ(ScaleOf(view.m_pMark[3]), 1);
  EXPECT_FALSE(view.m_pDropItem->activeSelf());
  h.StepSeconds(0.5f);
  EXPECT_TRUE(view.m_pDropItem->activeSelf());
  EXPECT_EQ(System().m_wContinuityFishing, 0);  // no buttons, no run in secret mode
}

}  // namespace
