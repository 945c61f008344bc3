/*
 * Answers questions about the device from a locale, a stored id and the screen. The constructor
 * settles the id once: it reads the one kept in the data directory, or makes a random one and
 * tries to store it, so even a run that cannot write has an id. Screen sizes come from Screen
 * until SetScreenSize is called, and from the told pair from then on.
 */
#include "engine/device/DesktopDeviceInfo.h"

#include "engine/core/Screen.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <utility>

#include "engine/services/Log.h"

namespace eng {

namespace {

constexpr const char* kIdFileName = "device_id";

// Lowercases as well as trims, so an id saved with capital hex digits still passes IsWellFormedId,
// which accepts lowercase only.
std::string Trimmed(std::string text) {
  auto isSpace = [](unsigned char c) { return std::isspace(c); };
  text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), isSpace));
  text.erase(std::find_if_not(text.rbegin(), text.rend(), isSpace).base(), text.end());
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

DesktopDeviceInfo::DesktopDeviceInfo(const std::filesystem::path& dataDir, LocaleName locale)
    : locale_(std::move(locale)), uniqueId_(LoadOrCreateId(dataDir)) {}

// Negative sizes become 0. A told 0 still replaces the engine's screen size, because the getters
// test whether a pair is present, not its value.
void DesktopDeviceInfo::SetScreenSize(int width, int height) { toldSize_ = {std::max(0, width), std::max(0, height)}; }

int DesktopDeviceInfo::ScreenWidth() const { return toldSize_ ? toldSize_->first : Screen::width(); }

int DesktopDeviceInfo::ScreenHeight() const { return toldSize_ ? toldSize_->second : Screen::height(); }

// Must keep accepting what NewId produces, or each start would set the stored id aside and make
// another.
bool DesktopDeviceInfo::IsWellFormedId(const std::string& id) {
  return id.size() == 32 && std::all_of(id.begin(), id.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

// An id file that exists but cannot be read is never overwritten: the id it holds names the
// guest's data. Such a run uses a new id for this session only.
std::string DesktopDeviceInfo::LoadOrCreateId(const std::filesystem::path& dataDir) {
  std::filesystem::path file = dataDir / kIdFileName;
  std::error_code code;
  if (std::filesystem::exists(file, code)) {
    std::ifstream in(file);
    std::stringstream content;
    // Opening a directory for reading can succeed on Linux, so the file type is checked besides
    // the stream.
    if (in.is_open() && std::filesystem::is_regular_file(file, code)) content << in.rdbuf();
    if (!in.is_open() || !std::filesystem::is_regular_file(file, code) || in.bad()) {
      Log::Info(LogCategory::System, "Cannot read the device id in " + file.string() + ": using a new id for this run only");
      return NewId();
    }
    std::string id = Trimmed(content.str());
    if (IsWellFormedId(id)) return id;
    auto aside = file;
    aside += ".malformed";
    std::filesystem::rename(file, aside, code);
    Log::Info(LogCategory::System, "Device id file " + file.string() + " is malformed; kept as " + aside.string() +
                    " and replaced with a new id");
  }
  std::string id = NewId();
  std::string error;
  // A failed store is only logged; the new id still serves this run.
  if (!Store(file, id, error)) Log::Info(LogCategory::System, "Device id not kept (" + error + "): it changes on the next start");
  return id;
}

std::string DesktopDeviceInfo::NewId() {
  std::random_device entropy;
  std::string id;
  char digits[9];
  for (int i = 0; i < 4; ++i) {
    // The zero padding keeps each 32-bit draw at eight digits: 0x2f becomes "0000002f". Without it
    // an id could fall short of 32 characters and be rejected on the next start.
    std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(entropy()));
    id += digits;
  }
  return id;
}

// Written to a side file and renamed, so a crash mid-write never leaves a half id behind.
bool DesktopDeviceInfo::Store(const std::filesystem::path& file, const std::string& id, std::string& error) {
  std::error_code code;
  std::filesystem::create_directories(file.parent_path(), code);
  auto temporary = file;
  temporary += ".tmp";
  {
    // The enclosing block closes the stream before the file is renamed.
    std::ofstream out(temporary, std::ios::trunc);
    out << id << '\n';
    // Pushes buffered data out now, so that a full disk shows in the stream state tested next.
    out.flush();
    if (!out) {
      error = "cannot write " + temporary.string();
      return false;
    }
  }
  // The side file sits in the same directory, so the rename stays within one file system and
  // replaces an existing target in one step.
  std::filesystem::rename(temporary, file, code);
  if (code) {
    error = "cannot rename to " + file.string() + ": " + code.message();
    // The message is built before this call because remove overwrites `code`.
    std::filesystem::remove(temporary, code);
    return false;
  }
  return true;
}

}  // namespace eng
