/*
 * Works out the app's timers from stored end times, so that time spent away counts as well. The
 * setters share one path: load the stored values, compare the end with the unbiased clock, write
 * either the expired state or the seconds left, and save. Pause takes a clock reading, stamps the
 * dates with it and stores the timers. Resume takes a new reading before it runs the setters,
 * because they write that reading out as the current date, and leaves the ad cool-downs to a
 * delayed check.
 */
#include "frame/time/BF_AppTimers.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/services/Log.h"
#include "frame/sound/BF_Vibration.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "frame/navigation/eScene.h"
#include "model/Narrow.h"
#include "model/PlayerViewModel.h"
#include "model/UnbiasedDateTime.h"
#include "platform/UnbiasedTime.h"
#include "platform/ZRTimeServer.h"

namespace BaseFrame {

namespace {

constexpr std::uint16_t kNeedleCoolTime = PlayerNeedles::kNeedleCoolTime;
constexpr std::uint16_t kSecretOpenTime = 600;
constexpr int kFewNeedles = 4;  // at or below, the game-system active flag is cleared on pause

// Cheat-resistant now minus `end`: 0 or more once the end has passed.
double SecondsSince(const DateTime& end) { return UnbiasedDateTime::SecondsBetween(end, UnbiasedDateTime::Now()); }

// What is left of a running timer: the span's magnitude in whole seconds, taken through a float.
template <class Unsigned = std::uint16_t>
Unsigned Remaining(double span) {
  // Callers come here only with a negative span, so the sign is dropped: an end 90 s ahead gives
  // -90 and returns 90. Sixteen bits hold at most 65535 s, about 18 hours; the ad cool-downs ask
  // for 32 bits.
  return Narrow::Seconds<Unsigned>(std::fabs(static_cast<float>(span)));
}

std::string TimeServerText() {
  // Formats the reading held in m_TimeServerDateTime and takes no new one, so Pause and Resume
  // refresh that field before anything calls this.
  return UnbiasedDateTime::FromLocalTimePoint(ZRTimeServer::m_TimeServerDateTime).ToText();
}

}  // namespace

// Looked up anew on each call, and null while no model is registered; each caller must test the
// result.
std::shared_ptr<PlayerViewModel> BF_AppTimers::Player() const {
  if (!ioc_.IsRegistered<PlayerViewModel>()) return nullptr;
  return ioc_.GetInstance<PlayerViewModel>();
}

void BF_AppTimers::SetNeedle(eng::TimePoint, bool _bUpdate) {
  const auto player = Player();
  if (!player) return;
  PlayerInfoGroupBundle& info = player->PlayerBundle->PlayerInfoGroup;
  // Despite its name the field holds the start of the running period, so the span from it to now
  // is the time already waited.
  DateTime& periodStart = player->PlayerBundle->TimeCheatGroup.m_wNeedleEndTimestamp;
  info.m_wNeedleTime = player->LoadNeedleTime();
  player->PlayerBundle->SaveDataGroup.m_szNowDate = player->LoadNowDate();
  const DateTime now = UnbiasedDateTime::Now();
  const int maximum = player->GetMaxNeedle();
  if (player->GetNeedle() >= maximum) {
    // While full no period runs; its start follows now, so the first needle spent waits a whole period.
    periodStart = now;
  } else {
    // A period start after now (the clock was set back) counts as no time passed.
    const double span = SecondsSince(periodStart);
    const float elapsed = span > 0 ? std::fabs(static_cast<float>(span)) : 0.0f;
    // With a cool time of 600 s, 1450 s away make 1450 / 600 = 2 whole needles, and 600 - 250 =
    // 350 s remain to the next one.
    const std::int64_t periods = Narrow::Trunc(elapsed) / kNeedleCoolTime;
    const auto gained = static_cast<int>(std::min<std::int64_t>(periods, 0xFFFF));  // a long absence fills, never wraps
    const auto restOfPeriod = static_cast<std::uint16_t>(kNeedleCoolTime - static_cast<int>(std::fmod(elapsed, 600.0f)));
    player->Needle.SetValue(player->GetNeedle() + gained);
    // Only going past the maximum is cut back and restarts a whole period; landing exactly on it
    // takes the next branch and keeps the rest.
    if (player->GetNeedle() > maximum) {
      player->Needle.SetValue(maximum);
      info.m_wNeedleTime = kNeedleCoolTime;
      periodStart = now;
    } else if (gained != 0) {
      info.m_wNeedleTime = restOfPeriod;
      periodStart = now;
    } else if (_bUpdate) {
      // The countdown stops at 0: that second brings the needle and a new period.
      if (info.m_wNeedleTime <= 1) {
        player->Needle.SetValue(player->GetNeedle() + 1);
        info.m_wNeedleTime = kNeedleCoolTime;
        periodStart = now;
      } else {
        // The value is at least 2 here, so the unsigned field cannot wrap below 0. One update call
        // counts as one second, whatever time really passed.
        info.m_wNeedleTime = static_cast<std::uint16_t>(info.m_wNeedleTime - 1);
      }
    } else {
      // No whole period has passed, so the start stays put and the rest is derived from it again:
      // after 250 s of 600, 350 remain.
      info.m_wNeedleTime = restOfPeriod;
    }
  }
  player->PlayerBundle->SaveDataGroup.m_szNowDate = TimeServerText();
  player->SaveNeedleTime();
  player->SaveNeedle();
}

void BF_AppTimers::SetSecretModeTime(eng::TimePoint) {
  const auto player = Player();
  if (!player) return;
  GameSystemGroupBundle& system = player->PlayerBundle->GameSystemGroup;
  system.m_wSecretOpenTime = player->LoadSecretOpenTime();
  player->PlayerBundle->SaveDataGroup.m_szNowDate = player->LoadNowDate();
  const double span = SecondsSince(player->GetSecretOpenTime());
  if (span >= 0) {
    // Expiry acts only on an open secret mode: it closes it, clears the reward count and refills
    // the time to 600 s for the next opening. When already closed, the loaded time stands.
    if (system.m_flagOpenSecret) {
      system.m_flagOpenSecret = false;
      system.m_rewardGetNum = 0;
      system.m_wSecretOpenTime = kSecretOpenTime;
    }
  } else {
    system.m_wSecretOpenTime = Remaining(span);
  }
  player->PlayerBundle->SaveDataGroup.m_szNowDate = TimeServerText();
  player->SaveSecretOpenTime();
  player->SaveFlagOpenSecret();
  player->SaveRewardGetNum();
}

void BF_AppTimers::SetAdBoatTime(eng::TimePoint) {
  const auto player = Player();
  if (!player) return;
  GameSystemGroupBundle& system = player->PlayerBundle->GameSystemGroup;
  system.m_wAdBoatTime = player->LoadAdBoatTime();
  player->PlayerBundle->SaveDataGroup.m_szNowDate = player->LoadNowDate();
  const double span = SecondsSince(player->PlayerBundle->TimeCheatGroup.m_wAdBoatEndTimestamp);
  // Expiry here turns the flag on, unlike the effect timers, where it turns the effect off. While
  // time is left the flag is not touched.
  if (span >= 0) {
    system.m_wAdBoatTime = 0;
    player->SetFlagAdBoat(true);
  } else {
    system.m_wAdBoatTime = Remaining(span);
  }
  player->PlayerBundle->SaveDataGroup.m_szNowDate = TimeServerText();
  player->SaveAdBoatTime();
  player->SaveFlagAdBoat();
}

void BF_AppTimers::SetAdTurtleTime(eng::TimePoint) {
  const auto player = Player();
  if (!player) return;
  GameSystemGroupBundle& system = player->PlayerBundle->GameSystemGroup;
  system.m_wAdTurtleTime = player->LoadAdTurtleTime();
  player->PlayerBundle->SaveDataGroup.m_szNowDate = player->LoadNowDate();
  const double span = SecondsSince(player->PlayerBundle->TimeCheatGroup.m_wAdTurtleEndTimestamp);
  // Same rule as the ad boat: a span of exactly 0 already counts as expired, so a remaining time
  // of 0 and the raised flag come together.
  if (span >= 0) {
    system.m_wAdTurtleTime = 0;
    system.m_wflagAdTurtle = true;
  } else {
    system.m_wAdTurtleTime = Remaining(span);
  }
  player->PlayerBundle->SaveDataGroup.m_szNowDate = TimeServerText();
  player->SaveAdTurtleTime();
  player->SaveFlagAdTurtle();
}

void BF_AppTimers::SetLureEffectTime(eng::TimePoint) {
  const auto player = Player();
  if (!player) return;
  player->SetLureEffectTime(player->LoadLureEffectTime());
  player->PlayerBundle->SaveDataGroup.m_szNowDate = player->LoadNowDate();
  const double span = SecondsSince(player->PlayerBundle->TimeCheatGroup.m_wLureEffectEndTimestamp);
  // The end of the span switches the effect off. A running span only refreshes the seconds and
  // does not switch the effect on.
  if (span >= 0) {
    player->SetLureEffectTime(0);
    player->SetLureEffect(false);
  } else {
    player->SetLureEffectTime(Remaining(span));
  }
  player->PlayerBundle->SaveDataGroup.m_szNowDate = TimeServerText();
  player->SaveLureEffectTimeStamp();
  player->SaveLureEffect();
}

void BF_AppTimers::SetTurtleEffectTime(eng::TimePoint) {
  const auto player = Player();
  if (!player) return;
  player->SetTurtleEffectTime(player->LoadTurtleEffectTime());
  player->PlayerBundle->SaveDataGroup.m_szNowDate = player->LoadNowDate();
  const double span = SecondsSince(player->PlayerBundle->TimeCheatGroup.m_wTurtleEffectEndTimestamp);
  // Follows the lure effect, with its own end time: 30 s before the end the span is -30 and 30 is
  // stored; from the end onward the time is 0 and the effect is off.
  if (span >= 0) {
    player->SetTurtleEffectTime(0);
    player->SetTurtleEffect(false);
  } else {
    player->SetTurtleEffectTime(Remaining(span));
  }
  player->PlayerBundle->SaveDataGroup.m_szNowDate = TimeServerText();
  player->SaveTurtleEffectTimeStamp();
  player->SaveTurtleEffect();
}

void BF_AppTimers::SetSpecialBuff(eng::TimePoint) {
  const auto player = Player();
  if (!player) return;
  player->LoadSpecialBuffAll();
  // With no buff on, the end text is not parsed, so an empty or stale one raises no warning.
  if (player->GetOnSpecialBuff()) {
    const std::string& endText = player->PlayerBundle->SaveDataGroup.m_szSpecialBuffNowDate;
    const std::optional<DateTime> end = DateTime::ParseText(endText);
    if (!end) {
      eng::Log::Warning(eng::LogCategory::Contents,
                        "Special buff end '" + endText + "' is not a date; the buff counts as ended");
    }
    // A missing end gives a span of 0, which falls into the ended branch below.
    const double span = end ? SecondsSince(*end) : 0.0;
    if (span >= 0) {
      player->EndSpecialBuff();
    } else {
      player->SetSpecialBuffTime(Remaining(span));
      // The item is set again from the buff's type, along with the time left.
      player->SetSpecialBuffItem(player->GetSpecialBuffType());
    }
  }
  player->SaveSpecialBuffTime();
  player->SaveSpecialBuffAll();
}

void BF_AppTimers::SetAdAfterTime(eAdCoolDown kind) {
  const auto player = Player();
  if (!player) return;
  player->SetAdTime(kind, player->LoadAdTime(kind));
  player->SetAdNowDate(kind, player->LoadAdNowDate(kind));
  // Only once the clock has been read since start; until then the stored seconds stand.
  if (ZRTimeServer::m_isGetTimeServer) {
    const double span = SecondsSince(player->GetAdEndTimestamp(kind));
    // An end 3600 s ahead stores 3600; one that has passed stores 0, never a negative number.
    player->SetAdTime(kind, span >= 0 ? 0 : Remaining<std::uint32_t>(span));
    player->SaveAdTime(kind);
  }
  // Runs even when the clock has not been read, so an open shop then shows the stored seconds.
  if (hooks.refreshShopAdLabel && FlowNavigationHelper::HasPage(ePageUi::Shop_Ui)) hooks.refreshShopAdLabel(kind);
}

void BF_AppTimers::AdTimeCheck() {
  for (eAdCoolDown kind : kAdCoolDowns) SetAdAfterTime(kind);
}

void BF_AppTimers::OnApplicationPause(bool pauseStatus) {
  if (pauseStatus) {
    Pause();
  } else {
    Resume();
  }
}

void BF_AppTimers::Pause() {
  UnbiasedTime::Instance().SessionEnd();
  BF_Vibration::Cancel();
  // The reading must be refreshed before the stamp below is made from it, or the saved dates would
  // carry an older time. The two hooks that follow come before the player test, so they run
  // without a player model too.
  ZRTimeServer::m_TimeServerDateTime = ZRTimeServer::GetTimeServer();
  if (hooks.saveAquarium) hooks.saveAquarium();
  if (hooks.hideBandBannerIfShown) hooks.hideBandBannerIfShown();
  const auto player = Player();
  if (!player) return;
  const std::string stamp = TimeServerText();
  SaveDataGroupBundle& dates = player->PlayerBundle->SaveDataGroup;
  dates.m_szNowDate = stamp;
  // The remaining seconds are stored as last computed; nothing is subtracted here for the time
  // since.
  player->SaveNeedleTime();
  player->SaveNowDate();
  player->SaveSecretOpenTime();
  player->SaveAdBoatTime();
  player->SaveLureEffectTimeStamp();
  player->SaveSpecialBuffAll();
  dates.m_szFreeCoinNowDate = stamp;  // kept in memory; the shop saves it
  for (eAdCoolDown kind : kAdCoolDowns) {
    // The date is set before the save calls, so the stored cool-down carries the moment of this
    // pause.
    player->SetAdNowDate(kind, stamp);
    player->SaveAdTime(kind);
    player->SaveAdNowDate(kind);
  }
  GameSystemGroupBundle& system = player->PlayerBundle->GameSystemGroup;
  if (system.m_flagActive && player->GetNeedle() <= kFewNeedles) system.m_flagActive = false;
}

void BF_AppTimers::Resume() {
  UnbiasedTime::Instance().SessionStart();
  if (hooks.completePendingAd) hooks.completePendingAd();
  PauseMatchInFront();
  // Refreshed before the setters, which write this reading into the save data as the current date.
  ZRTimeServer::m_TimeServerDateTime = ZRTimeServer::GetTimeServer();
  const eng::TimePoint now = ZRTimeServer::m_TimeServerDateTime;
  // False makes the needles follow the elapsed time instead of counting down a single second.
  SetNeedle(now, false);
  SetSecretModeTime(now);
  SetAdBoatTime(now);
  SetAdTurtleTime(now);
  SetLureEffectTime(now);
  SetTurtleEffectTime(now);
  SetSpecialBuff(now);
  carrier_.Invoke(
      [this, alive = std::weak_ptr<int>(alive_)] {
        // The carrier may outlive this object. The weak pointer does not extend the life of
        // alive_, so once it is gone the lock fails and the captured this is not used.
        if (alive.lock()) AdTimeCheck();
      },
      kAdTimeCheckDelay);
  if (hooks.clearBannerFlags) hooks.clearBannerFlags();
}

// A match cannot go on after the app was away: it ends as lost, unless a common popup is open.
void BF_AppTimers::PauseMatchInFront() {
  eng::Scene* scene = eng::SceneManager::GetActiveScene();
  if (!hooks.pauseMatch || !scene || scene->name() != ToString(eScene::ZR_04_Multi)) return;
  for (eng::GameObject* root : scene->GetRootGameObjects()) {
    // The popup test does not depend on the root, so one open common popup holds back the pause
    // for every Canvas.
    if (root->name() != "Canvas" || FlowNavigationHelper::HasPopup(ePopupUi::Popup_Ui)) continue;
    if (eng::Transform* page = root->transform()->Find("GameUi/Multi_Ui")) hooks.pauseMatch(page->gameObject());
  }
}

}  // namespace BaseFrame
