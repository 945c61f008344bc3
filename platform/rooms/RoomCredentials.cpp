/*
 * Loads broker logins from a small JSON file and refuses one it cannot use whole. Both Read forms
 * go through ReadObject, which checks the file itself, and then FromObject, which checks the three
 * texts; the keyed form picks one inner object in between. The first step to fail writes the
 * reason into error and yields nothing.
 */
#include "platform/rooms/RoomCredentials.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;

std::optional<nlohmann::json> ReadObject(const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) {
    error = "credentials " + file.string() + " cannot be read: " + ec.message();
    return std::nullopt;
  }
  // Tested before the file is opened, so one found too large is never loaded; exactly 65536 bytes
  // still passes.
  if (size > kMaxFileBytes) {
    error = "credentials " + file.string() + " are too large to be credentials";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions off, bad JSON comes back as a discarded value instead of throwing. An empty
  // file ends that way too.
  nlohmann::json object = nlohmann::json::parse(text.str(), nullptr, false);
  if (!in || object.is_discarded() || !object.is_object()) {
    error = "credentials " + file.string() + " are not a JSON object";
    return std::nullopt;
  }
  return object;
}

std::optional<RoomCredentials> FromObject(const nlohmann::json& object, const std::string& where, std::string& error) {
  RoomCredentials credentials;
  for (auto [key, field] : {std::pair{"url", &credentials.url}, std::pair{"user", &credentials.user},
                            std::pair{"password", &credentials.password}}) {
    const auto found = object.find(key);
    // An empty text counts as missing, and the first bad key in the order url, user, password is
    // reported. The message names the key but quotes no value.
    if (found == object.end() || !found->is_string() || found->get<std::string>().empty()) {
      error = "credentials " + where + " lack the text \"" + key + "\"";
      return std::nullopt;
    }
    *field = found->get<std::string>();
  }
  return credentials;
}

}  // namespace

std::optional<RoomCredentials> RoomCredentials::Read(const std::filesystem::path& file, std::string& error) {
  const std::optional<nlohmann::json> object = ReadObject(file, error);
  if (!object) return std::nullopt;
  return FromObject(*object, file.string(), error);
}

std::optional<RoomCredentials> RoomCredentials::Read(const std::filesystem::path& file, const std::string& key,
                                                     std::string& error) {
  const std::optional<nlohmann::json> object = ReadObject(file, error);
  if (!object) return std::nullopt;
  const auto found = object->find(key);
  if (found == object->end() || !found->is_object()) {
    error = "credentials " + file.string() + " hold no object \"" + key + "\"";
    return std::nullopt;
  }
  return FromObject(*found, file.string() + " (" + key + ")", error);
}
