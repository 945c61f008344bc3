/*
 * Keeps a save time as text in the encrypted preferences and measures elapsed or remaining seconds
 * from it, leaving the arithmetic to SavedTime.
 */
#include "frame/time/Time.h"

#include "data/prefs/EncryptedPlayerPrefs.h"
#include "engine/services/Log.h"
#include "frame/time/SavedTime.h"

namespace BaseFrame {

DateTime Time::GetNowDateTime(bool /*isServerTime*/) {
  _nowDateTime = SavedTime::UnbiasedNow();
  return _nowDateTime;
}

void Time::SaveSaveTime() { EncryptedPlayerPrefs::SetString(SAVE_TIME_KEY, GetNowDateTime().ToText()); }

std::string Time::LoadSaveTime() {
  _saveTime = EncryptedPlayerPrefs::GetString(SAVE_TIME_KEY);
  return _saveTime;
}

double Time::DoElapsedTime(double compareTime) {
  // An unreadable text leaves `saved` empty, so the result is 0, which a caller cannot tell from a
  // finished cool-down.
  const std::optional<DateTime> saved = DateTime::ParseText(LoadSaveTime());
  if (!saved) eng::Log::Warning(eng::LogCategory::System, "Time: no readable save time: '" + _saveTime + "'");
  return SavedTime::Elapsed(saved, GetNowDateTime(), compareTime);
}

double Time::DoElapsedTime(const DateTime& time, double coolTime) {
  return SavedTime::Elapsed(time, GetNowDateTime(), coolTime);
}

}  // namespace BaseFrame
