/*
 * Runs the app's timers against a clock the tests move themselves: needle recharge, boosts, secret
 * mode and ad cool-downs, through ticks, pauses, resumes and a clock set back. A test puts timers
 * into a running state with the fixture's helpers, moves the clock, calls the timers and reads the
 * result from the shared player model. Several then build a second model with Start() to show that
 * the result was stored as well. Neighbouring services write into one list, so the order of their
 * calls can be compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "data/tables/TableMap.h"
#include "data/tables/tbl_pool.h"
#include "frame/app/BF_App.h"
#include "frame/pool/BF_PoolManager.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "frame/views/ViewController.h"
#include "engine/device/Device.h"
#include "engine/device/FakeVibrator.h"
#include "engine/services/Log.h"
#include "frame/time/BF_AppTimers.h"
#include "model/UnbiasedDateTime.h"
#include "platform/UnbiasedTime.h"
#include "platform/ZRTimeServer.h"

namespace {

using BaseFrame::BF_AppTimers;

// Keeps its cancels in the order of the other steps.
class OrderedVibrator : public eng::FakeVibrator {
 public:
  explicit OrderedVibrator(std::vector<std::string>& order) : order_(order) {}
  void Cancel() override { order_.push_back("vibration"); }

 private:
  std::vector<std::string>& order_;
};

// The helpers set a timer's values in the model and then save them, because a later model made by
// Start() reads the stored state. Tests count on repeated P() calls giving the same model.
class BF_AppTimersTest : public ModelTest {
 protected:
  void SetUp() override {
    eng::Device::SetVibrator(std::make_shared<OrderedVibrator>(calls));
    bundle = NewBundle();
    ioc.RegisterFactory<PlayerViewModel>([this] { return std::make_shared<PlayerViewModel>(bundle, Tables()); });
    // Without this reading the ad cool-downs would keep their stored seconds, however much time
    // passes.
    ZRTimeServer::m_TimeServerDateTime = ZRTimeServer::GetTimeServer();  // as the title's finishing step
  }
  PlayerViewModel& P() { return *ioc.GetInstance<PlayerViewModel>(); }
  static eng::TimePoint Now() { return UnbiasedTime::Instance().Now(); }
  static DateTime In(double seconds) { return UnbiasedDateTime::Now().AddSeconds(seconds); }
  int Max() { return P().GetMaxNeedle(); }
  GameSystemGroupBundle& System() { return bundle->GameSystemGroup; }
  TimeCheatGroupBundle& Ends() { return bundle->TimeCheatGroup; }

  // Timers as the screens that start them leave them: seconds and end time stored together.
  void StartNeedles(int needles, double periodStartedAgo, std::uint16_t storedSeconds) {
    P().Needle.SetValue(needles);
    P().SaveNeedle();
    // The stored seconds and the period start are set apart, so a case can make them disagree: 50
    // s stored with a period begun 100 s ago yields 49 with a tick, which counts the stored value
    // down, and 600 - 100 = 500 without one.
    P().SetNeedleTime(storedSeconds);
    P().SetNeedleTimeStamp(In(-periodStartedAgo));
    P().SaveNeedleTime();
  }
  void StartAdBoat(int seconds) {
    P().SetAdBoatTime(static_cast<std::uint16_t>(seconds));
    Ends().m_wAdBoatEndTimestamp = In(seconds);
    P().SaveAdBoatTime();
  }
  void StartLureEffect(int seconds) {
    P().SetLureEffect(true);
    P().SetLureEffectTime(static_cast<std::uint16_t>(seconds));
    P().SetLureEffectTimeStamp(In(seconds));
    P().SaveLureEffectTimeStamp();
  }
  void StartTurtleEffect(int seconds) {
    P().SetTurtleEffect(true);
    P().SetTurtleEffectTime(static_cast<std::uint16_t>(seconds));
    P().SetTurtleEffectTimeStamp(In(seconds));
    P().SaveTurtleEffectTimeStamp();
  }
  void StartAdTurtle(int seconds) {
    System().m_wAdTurtleTime = static_cast<std::uint16_t>(seconds);
    Ends().m_wAdTurtleEndTimestamp = In(seconds);
    P().SaveAdTurtleTime();
  }
  void OpenSecret(int seconds) {
    P().SetFlagOpenSecret(true);
    // Not zero, so a test can see the count cleared when the mode closes.
    System().m_rewardGetNum = 3;
    P().SaveRewardGetNum();
    System().m_wSecretOpenTime = static_cast<std::uint16_t>(seconds);
    P().SetSecretOpenEndTimestamp(In(seconds));
    P().SaveSecretOpenTime();
  }
  // Takes the end as raw text, so that a test can also pass text that is no date.
  void StartSpecialBuff(SpecialBuff type, const std::string& endText) {
    P().SetOnSpecialBuff(true);
    P().SetSpecialBuffItem(type);
    bundle->SaveDataGroup.m_szSpecialBuffNowDate = endText;
    P().SaveSpecialBuffAll();
  }
  void StartAdCoolDown(eAdCoolDown kind, int seconds) {
    P().SetAdTime(kind, static_cast<std::uint32_t>(seconds));
    // The checks work the remaining seconds out again from this end, so the seconds set above last
    // only until the next check.
    P().SetAdEndTimestamp(kind, In(seconds));
    P().SaveAdTime(kind);
  }
  // The pause comes first because it saves the timers; the clock then moves with nothing ticking,
  // and the resume has to make up for the whole gap.
  void ResumeAfter(double seconds) {
    timers.OnApplicationPause(true);
    Wait(seconds);
    timers.OnApplicationPause(false);
  }

  // The vibrator given to the device refers to `calls`, so the device is reset while that member
  // still exists.
  void TearDown() override { eng::Device::Reset(); }

  std::vector<std::string> calls;  // neighbouring services, in the order they were asked
  std::shared_ptr<PlayerBundleV1> bundle;
  eng::DiContainer ioc;
  BF_AppTimers timers{ioc, BaseFrame::BF_App::Instance()};  // the app object carries the delayed ad check
};

TEST_F(BF_AppTimersTest, WithoutAPlayerModelNothingHappens) {
  // With no model registered, the calls have to return quietly, and the last check shows that none
  // of them registered one along the way.
  eng::DiContainer empty;
  BF_AppTimers early(empty, BaseFrame::BF_App::Instance());
  early.SetNeedle(Now(), true);
  early.SetSpecialBuff(Now());
  early.AdTimeCheck();
  early.OnApplicationPause(true);
  early.OnApplicationPause(false);
  EXPECT_FALSE(empty.IsRegistered<PlayerViewModel>());
}

// Needles are given as a distance from the maximum, so the table holds whatever maximum the
// player's level brings.
struct NeedleCase {
  const char* name;
  int belowMax;             // needles under the level's maximum
  double periodStartedAgo;  // negative: the period start lies ahead (the clock was set back)
  std::uint16_t storedSeconds;
  bool tick;                // the top bar's once-per-second call
  int belowMaxAfter;
  std::uint16_t secondsAfter;
  bool periodRestarts;
};

TEST_F(BF_AppTimersTest, NeedleRecharge) {
  // A period is 600 s. In the first case 1500 s hold two full periods and 300 s more, so two
  // needles come and 600 - 300 = 300 s remain. In the last, 65536 periods would become 0 in a
  // 16-bit count and give no needle at all.
  const std::vector<NeedleCase> cases = {
      {"25 minutes: two needles, the rest carried in the seconds", 7, 1500, 600, false, 5, 300, true},
      {"two hours one short: capped", 1, 7200, 600, false, 0, 600, true},
      {"at the maximum: nothing counted, seconds kept", 0, 7200, 123, false, 0, 123, true},
      {"a tick at 1 brings a needle", 3, 100, 1, true, 2, 600, true},
      {"a tick at 0 does not wrap", 3, 100, 0, true, 2, 600, true},
      {"a tick counts down", 3, 100, 50, true, 3, 49, false},
      {"no tick: the seconds follow the period", 3, 100, 50, false, 3, 500, false},
      {"period start ahead: no time passed", 3, -3600, 250, false, 3, 600, false},
      {"period start ahead, ticking", 3, -3600, 250, true, 3, 249, false},
      {"more than 65535 periods away: full, not wrapped", 20, 65536.0 * 600 + 5, 600, false, 0, 600, true},
  };
  for (const NeedleCase& c : cases) {
    SCOPED_TRACE(c.name);
    StartNeedles(Max() - c.belowMax, c.periodStartedAgo, c.storedSeconds);
    // Read before the call, which may overwrite it; a period that goes on must keep its start.
    const DateTime start = P().GetNeedleTimeStamp();
    timers.SetNeedle(Now(), c.tick);
    EXPECT_EQ(P().GetNeedle(), Max() - c.belowMaxAfter);
    EXPECT_EQ(P().GetNeedleTime(), c.secondsAfter);
    EXPECT_EQ(P().GetNeedleTimeStamp(), c.periodRestarts ? UnbiasedDateTime::Now() : start);
    // What the model shows is what the next start reads.
    auto again = Start();
    EXPECT_EQ(again->GetNeedle(), P().GetNeedle());
    EXPECT_EQ(again->GetNeedleTime(), c.secondsAfter);
  }
}

TEST_F(BF_AppTimersTest, TheTopBarsTickGivesOneNeedleEveryTenMinutes) {
  StartNeedles(Max() - 2, 0, 600);
  std::vector<int> needlesAt;
  for (int second = 1; second <= 1210; ++second) {
    Wait(1);
    timers.SetNeedle(Now(), true);
    // At second 600 the countdown and the time since the period start run out together, and still
    // just one needle may come. The pairs 599/600 and 1199/1200 would show one that comes early,
    // late or twice.
    if (second == 599 || second == 600 || second == 1199 || second == 1200 || second == 1210) {
      needlesAt.push_back(Max() - P().GetNeedle());
    }
  }
  EXPECT_EQ(needlesAt, (std::vector<int>{2, 1, 1, 0, 0}));
}

TEST_F(BF_AppTimersTest, ANeedleSpentAfterIdlingFullIsNotRefundedAtTheNextTick) {
  StartNeedles(Max(), 0, 600);
  Wait(3 * 3600);
  // This tick at the maximum moves the period start to now. Otherwise the tick after SubNeedle
  // would find three hours gone, which is 18 periods, and give the spent needle back at once.
  timers.SetNeedle(Now(), true);
  P().SubNeedle(1);
  Wait(1);
  timers.SetNeedle(Now(), true);
  EXPECT_EQ(P().GetNeedle(), Max() - 1);
  EXPECT_EQ(P().GetNeedleTime(), 599);
}

TEST_F(BF_AppTimersTest, APauseOfAnHour) {
  StartNeedles(Max() - 10, 0, 600);
  StartAdBoat(600);
  StartAdTurtle(600);
  StartLureEffect(1800);
  StartTurtleEffect(7200);
  OpenSecret(600);
  StartSpecialBuff(SpecialBuff::Rod, In(300).ToText());
  StartAdCoolDown(eAdCoolDown::Coin, 10);
  StartAdCoolDown(eAdCoolDown::Needle, 70000);
  StartAdCoolDown(eAdCoolDown::Mcoin, 5400);

  // 3600 s are exactly six periods, so Max() - 10 becomes Max() - 4 and the countdown stands at
  // 600 again. The turtle effect outlasts the pause with 7200 - 3600 = 3600 s left.
  ResumeAfter(3600);
  EXPECT_EQ(P().GetNeedle(), Max() - 4);
  EXPECT_EQ(P().GetNeedleTime(), 600);
  EXPECT_EQ(P().GetAdBoatTime(), 0);
  EXPECT_TRUE(P().GetFlagAdBoat());
  EXPECT_EQ(System().m_wAdTurtleTime, 0);
  EXPECT_TRUE(System().m_wflagAdTurtle);
  EXPECT_FALSE(P().GetLureEffect());
  EXPECT_EQ(P().GetLureEffectTime(), 0);
  EXPECT_TRUE(P().GetTurtleEffect());
  EXPECT_EQ(P().GetTurtleEffectTime(), 3600);
  EXPECT_FALSE(P().GetFlagOpenSecret());
  EXPECT_EQ(System().m_rewardGetNum, 0);
  EXPECT_EQ(System().m_wSecretOpenTime, 600);
  EXPECT_FALSE(P().GetOnSpecialBuff());
  EXPECT_EQ(P().GetSpecialBuffType(), SpecialBuff::Max);
  EXPECT_FLOAT_EQ(P().GetAttackBuffValue(), 0);

  // The ad cool-downs follow 0.3 s of game time after the resume.
  EXPECT_EQ(P().GetAdTime(eAdCoolDown::Coin), 10u);
  // 0.25 s falls short of the delay and 0.25 + 0.1 = 0.35 s goes past it, so the value has to
  // change between the two steps.
  h.StepSeconds(0.25f);
  EXPECT_EQ(P().GetAdTime(eAdCoolDown::Coin), 10u);
  h.StepSeconds(0.1f);
  EXPECT_EQ(P().GetAdTime(eAdCoolDown::Coin), 0u);
  EXPECT_NEAR(P().GetAdTime(eAdCoolDown::Needle), 70000 - 3600, 1);  // past 16 bits, not wrapped
  EXPECT_NEAR(P().GetAdTime(eAdCoolDown::Mcoin), 1800, 1);

  auto again = Start();  // all of it was stored
  EXPECT_FALSE(again->GetLureEffect());
  EXPECT_TRUE(again->GetFlagAdBoat());
  EXPECT_EQ(again->GetTurtleEffectTime(), 3600);
  EXPECT_EQ(again->GetAdTime(eAdCoolDown::Coin), 0u);
}

TEST_F(BF_AppTimersTest, AClockSetBackAnHourEndsNothingEarlyAndGivesNoNeedles) {
  StartNeedles(Max() - 10, 300, 300);
  StartAdBoat(600);
  StartLureEffect(1800);
  OpenSecret(600);
  StartSpecialBuff(SpecialBuff::Line, In(100).ToText());
  StartAdCoolDown(eAdCoolDown::Feed, 10);
  timers.OnApplicationPause(true);
  // The ends now lie 3600 s further off: the boat's 600 becomes 4200, the lure's 1800 becomes 5400
  // and the buff's 100 becomes 3700. The needle period, begun 300 s ago, now starts 3300 s ahead.
  SetClockBack(3600);
  timers.OnApplicationPause(false);
  h.StepSeconds(0.4f);
  EXPECT_EQ(P().GetNeedle(), Max() - 10);  // a period start ahead of now is no time passed
  EXPECT_EQ(P().GetNeedleTime(), 600);
  EXPECT_EQ(P().GetAdBoatTime(), 4200);
  EXPECT_FALSE(P().GetFlagAdBoat());
  EXPECT_EQ(P().GetLureEffectTime(), 5400);
  EXPECT_TRUE(P().GetLureEffect());
  EXPECT_TRUE(P().GetFlagOpenSecret());
  EXPECT_EQ(System().m_wSecretOpenTime, 4200);
  EXPECT_TRUE(P().GetOnSpecialBuff());
  EXPECT_EQ(P().GetSpecialBuffTime(), 3700);
  EXPECT_NEAR(P().GetAdTime(eAdCoolDown::Feed), 3610, 1);
  // Put right again, the running period counts from where it started.
  Wait(3600 + 400);
  // The period start was left alone, so 4000 s after lying 3300 s ahead it is about 700 s ago: one
  // full period, one needle.
  timers.SetNeedle(Now(), false);
  EXPECT_EQ(P().GetNeedle(), Max() - 9);
}

TEST_F(BF_AppTimersTest, SpecialBuffRunsUntilTheEndItsDateTextHolds) {
  struct Case {
    const char* name;
    std::string endText;
    bool stillOn;
    std::uint16_t seconds;
  };
  eng::Log::ScopedCapture log;
  for (const Case& c : {Case{"100 s ahead", In(100).ToText(), true, 100}, Case{"10 s past", In(-10).ToText(), false, 300},
                        Case{"not a date", "next tuesday", false, 300}}) {
    SCOPED_TRACE(c.name);
    StartSpecialBuff(SpecialBuff::Reel, c.endText);
    P().SetSpecialBuffItem(SpecialBuff::Max);  // the items are not stored; a running buff gets them back
    timers.SetSpecialBuff(Now());
    EXPECT_EQ(P().GetOnSpecialBuff(), c.stillOn);
    // A buff that has ended leaves 300 s in the model, not 0, and text that cannot be read as a
    // date ends it in the same way.
    EXPECT_EQ(P().GetSpecialBuffTime(), c.seconds);
    EXPECT_EQ(P().GetSpecialBuffType(), c.stillOn ? SpecialBuff::Reel : SpecialBuff::Max);
    EXPECT_EQ(P().GetSpecialBuffItem(2), c.stillOn ? 10 : 0);
  }
  EXPECT_TRUE(log.Contains(eng::Log::Level::Warning, {"next tuesday"}));
}

TEST_F(BF_AppTimersTest, SecretModeNotOpenStaysClosedButIsSaved) {
  System().m_wSecretOpenTime = 77;
  // The end passed 50 s ago, yet the 77 must survive because the mode is not open. The date in
  // m_szNowDate is the sign that the save took place all the same.
  P().SetSecretOpenEndTimestamp(In(-50));
  P().SaveSecretOpenTime();
  timers.SetSecretModeTime(Now());
  EXPECT_FALSE(P().GetFlagOpenSecret());
  EXPECT_EQ(System().m_wSecretOpenTime, 77);
  EXPECT_EQ(bundle->SaveDataGroup.m_szNowDate,
            UnbiasedDateTime::FromLocalTimePoint(ZRTimeServer::m_TimeServerDateTime).ToText());
}

TEST_F(BF_AppTimersTest, AdCoolDownsWaitForTheFirstClockReading) {
  // Drops the reading made in SetUp, so the check has no clock to go by and leaves the 10 s in
  // place although 60 s have passed.
  ZRTimeServer::ResetForTests();
  StartAdCoolDown(eAdCoolDown::XpCapsule, 10);
  Wait(60);
  timers.AdTimeCheck();
  EXPECT_EQ(P().GetAdTime(eAdCoolDown::XpCapsule), 10u);
  ZRTimeServer::GetTimeServer();
  timers.SetAdXpCapsuleAfterTime(Now());
  EXPECT_EQ(P().GetAdTime(eAdCoolDown::XpCapsule), 0u);
  StartAdCoolDown(eAdCoolDown::StimeCapsule, 600);
  Wait(100);
  timers.SetAdStimeCapsuleAfterTime(Now());
  EXPECT_EQ(P().GetAdTime(eAdCoolDown::StimeCapsule), 500u);
}

TEST_F(BF_AppTimersTest, AdCoolDownsPast16BitsStayLongInsteadOfWrapping) {
  // An end stamped while the device clock ran far ahead: more is left than 16 bits hold.
  StartAdCoolDown(eAdCoolDown::Feed, 70000);
  StartAdCoolDown(eAdCoolDown::Needle, 70000);  // the needle kind keeps 32 bits
  Wait(100);
  timers.AdTimeCheck();
  // 70000 - 100 = 69900 does not fit in 16 bits. Wrapped, it would read 69900 - 65536 = 4364, a
  // far shorter wait.
  EXPECT_EQ(P().GetAdTime(eAdCoolDown::Feed), 65535u);
  EXPECT_EQ(P().GetAdTime(eAdCoolDown::Needle), 69900u);
  EXPECT_EQ(Start()->GetAdTime(eAdCoolDown::Feed), 65535u);
}

TEST_F(BF_AppTimersTest, PauseSavesTheTimersWithTheTimeServerDate) {
  timers.hooks.saveAquarium = [&] { calls.push_back("aquarium"); };
  timers.hooks.hideBandBannerIfShown = [&] { calls.push_back("banner"); };
  P().SetAdTime(eAdCoolDown::Coin, 33);
  P().SetAdBoatTime(44);
  // Moves the clock past the date read in SetUp, so a matching stamp shows that the pause takes a
  // fresh reading.
  Wait(5);
  timers.OnApplicationPause(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"vibration", "aquarium", "banner"}));
  const std::string stamp = UnbiasedDateTime::Now().ToText();
  EXPECT_EQ(bundle->SaveDataGroup.m_szFreeCoinNowDate, stamp);
  auto again = Start();
  EXPECT_EQ(again->GetAdTime(eAdCoolDown::Coin), 33u);
  EXPECT_EQ(again->GetAdNowDate(eAdCoolDown::Mcoin), stamp);
  EXPECT_EQ(again->GetAdBoatTime(), 44);
  EXPECT_EQ(again->PlayerBundle->SaveDataGroup.m_szNowDate, stamp);
}

TEST_F(BF_AppTimersTest, TheAdCheckAfterAResumeSurvivesASceneChange) {
  eng::SceneManager::RegisterScene("Next", [] { eng::GameObject::Create("Content"); });
  StartAdCoolDown(eAdCoolDown::Coin, 10);
  Wait(60);
  timers.OnApplicationPause(false);
  eng::SceneManager::LoadScene("Next");
  ASSERT_TRUE(h.StepUntil([] { return eng::SceneManager::GetActiveScene()->name() == "Next"; }, 5));
  // Long enough for the 0.3 s delay by itself, however few frames the scene change took.
  h.StepSeconds(0.35f);
  EXPECT_EQ(P().GetAdTime(eAdCoolDown::Coin), 0u);
}

TEST_F(BF_AppTimersTest, PauseWithFewNeedlesClearsTheActiveFlag) {
  // The two values sit on either side of the limit: 5 needles keep the flag, 4 clear it.
  for (int needles : {5, 4}) {
    System().m_flagActive = true;
    P().Needle.SetValue(needles);
    timers.OnApplicationPause(true);
    EXPECT_EQ(System().m_flagActive, needles > 4) << needles;
  }
}

TEST_F(BF_AppTimersTest, ResumeSettlesTheAdAndEndsAMatchInFront) {
  timers.hooks.completePendingAd = [&] { calls.push_back("ad"); };
  timers.hooks.pauseMatch = [&](eng::GameObject* page) { calls.push_back("match " + page->name()); };
  timers.hooks.clearBannerFlags = [&] { calls.push_back("banners"); };
  // No match is on screen yet, so the match hook stays silent; the ad is settled before the banner
  // flags are cleared.
  timers.OnApplicationPause(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"ad", "banners"}));

  eng::SceneManager::RegisterScene("ZR_04_Multi", [] {
    auto* canvas = eng::GameObject::Create("Canvas");
    auto* gameUi = eng::GameObject::Create("GameUi", canvas->transform());
    eng::GameObject::Create("Multi_Ui", gameUi->transform());
  });
  eng::SceneManager::LoadScene("ZR_04_Multi");
  ASSERT_TRUE(h.StepUntil([] { return eng::SceneManager::GetActiveScene()->name() == "ZR_04_Multi"; }));
  calls.clear();
  timers.OnApplicationPause(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"ad", "match Multi_Ui", "banners"}));

  // With the common popup open the match goes on.
  eng::Templates::Register("Popup_Ui", [](eng::Transform* parent) {
    eng::GameObject* popup = eng::GameObject::CreateUI("Popup_Ui", parent);
    popup->AddComponent<BaseFrame::ViewController>();
    return popup;
  });
  tbl_pool row;
  row.hasValue = true;
  row.index = 1;
  row.category = "Ui";
  row.path = "Prefabs/UI/";
  row.template_Name = "Popup_Ui";
  row.parentName = "PoolRoot";
  TableMap<tbl_pool> rows;
  rows.Add(1, row);
  // The pool manager is shared by the whole process, so it is emptied before this table goes in
  // and again at the end, leaving no popup behind for other tests.
  BaseFrame::BF_PoolManager::Instance().UnloadPool();
  BaseFrame::BF_PoolManager::Instance().Init(rows);
  BaseFrame::BF_App::Instance().InstallBindings();  // the navigator tells the fight model about popups
  ASSERT_TRUE(BaseFrame::FlowNavigationHelper::PushPopup(BaseFrame::ePopupUi::Popup_Ui));
  calls.clear();
  timers.OnApplicationPause(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"ad", "banners"}));
  BaseFrame::BF_PoolManager::Instance().UnloadPool();
}

}  // namespace
