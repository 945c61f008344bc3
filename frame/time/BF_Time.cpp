/*
 * Stores a save time as text and measures the seconds since then; each reading of the clock is
 * also kept in nowDateTime.
 */
#include "frame/time/BF_Time.h"

#include "data/prefs/BF_PlayerPrefs.h"
#include "engine/services/Log.h"
#include "frame/time/SavedTime.h"

namespace BaseFrame {

DateTime BF_Time::GetNowDateTime(bool /*isServerTime*/) {
  nowDateTime = SavedTime::UnbiasedNow();
  return nowDateTime;
}

void BF_Time::SaveSaveTime() { BF_PlayerPrefs::SetString(_saveTimeName, GetNowDateTime().ToText()); }

std::string BF_Time::LoadSaveTime() {
  _saveTime = BF_PlayerPrefs::GetString(_saveTimeName);
  return _saveTime;
}

double BF_Time::DoElapsedTime(double _CompareTime) {
  // LoadSaveTime also fills _saveTime, which the warning prints, so it has to run first. An
  // unparsable text is passed on as an empty optional.
  const std::optional<DateTime> saved = DateTime::ParseText(LoadSaveTime());
  if (!saved) eng::Log::Warning(eng::LogCategory::System, "BF_Time: no readable save time: '" + _saveTime + "'");
  return SavedTime::Elapsed(saved, GetNowDateTime(), _CompareTime);
}

double BF_Time::DoElapsedTime(const DateTime& _time, double _coolTime) {
  return SavedTime::Elapsed(_time, GetNowDateTime(), _coolTime);
}

}  // namespace BaseFrame
