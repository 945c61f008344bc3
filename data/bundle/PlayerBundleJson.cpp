#include "data/bundle/PlayerBundleJson.h"

#include "data/bundle/PlayerBundleJsonFields.h"

namespace {

nlohmann::ordered_json Parse(std::string_view text) {
  try {
    return nlohmann::ordered_json::parse(text);
  } catch (const nlohmann::json::exception& error) {
    throw std::runtime_error(std::string("stored bundle is not JSON: ") + error.what());
  }
}

}  // namespace

nlohmann::ordered_json PlayerBundleJson::ToJson(const PlayerBundleV1& bundle) {
  return PlayerBundleJsonFields::Write(bundle);
}

std::string PlayerBundleJson::ToText(const PlayerBundleV1& bundle) {
  return PlayerBundleJsonFields::Text(ToJson(bundle));
}

PlayerBundleHeader PlayerBundleJson::ReadHeader(std::string_view text) {
  const nlohmann::ordered_json json = Parse(text);
  PlayerBundleHeader header;
  if (json.is_object() && json.contains("version")) {
    PlayerBundleJsonFields::Read(json["version"], header.version, "version");
  } else if (!json.is_object()) {
    throw std::runtime_error("stored bundle is not a JSON object");
  }
  return header;
}

void PlayerBundleJson::Read(std::string_view text, PlayerBundleV1& bundle) {
  PlayerBundleJsonFields::Read(Parse(text), bundle, "bundle");
}
