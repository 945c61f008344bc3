// A stored entry of the encrypted stores: the raw Base64 text as the database holds it, and the
// same bytes as a value that decrypted and passed its check.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/prefs/PrefsScheme.h"
#include "data/prefs/PrefsTextForm.h"
#include "data/prefs/SecurityPlayerPrefs.h"
#include "engine/services/PlayerPrefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool opened = eng::PlayerPrefs::OpenInMemory();
  (void)opened;
  const std::string text(reinterpret_cast<const char*>(data), size);

  eng::PlayerPrefs::SetString(PrefsScheme::EntryName("", "raw"), text);
  (void)SecurityPlayerPrefs::GetInt("raw", 0);
  (void)SecurityPlayerPrefs::GetString("raw", "");

  SecurityPlayerPrefs::SetString("sealed", text);
  (void)SecurityPlayerPrefs::GetInt("sealed", 0);
  (void)SecurityPlayerPrefs::GetLong("sealed", 0);
  (void)SecurityPlayerPrefs::GetULong("sealed", 0);
  (void)SecurityPlayerPrefs::GetFloat("sealed", 0.0f);
  (void)SecurityPlayerPrefs::GetBool("sealed", false);
  (void)PrefsTextForm::ParseInt(text);
  return 0;
}
