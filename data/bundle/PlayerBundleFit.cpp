#include "data/bundle/PlayerBundleFit.h"

#include "data/bundle/PlayerBundleJson.h"

namespace {

using Json = nlohmann::ordered_json;

// Walks the needed shape: every array in it must be an array in the bundle, at least as long.
std::optional<std::string> Misfit(const Json& bundle, const Json& needed, const std::string& path) {
  if (needed.is_object()) {
    for (const auto& [name, field] : needed.items()) {
      const auto it = bundle.find(name);
      const std::string fieldPath = path.empty() ? name : path + "." + name;
      if (it == bundle.end()) return fieldPath + " is missing";
      if (auto misfit = Misfit(*it, field, fieldPath)) return misfit;
    }
  } else if (needed.is_array()) {
    if (!bundle.is_array()) return path + " is missing";
    if (bundle.size() < needed.size()) {
      return path + " has " + std::to_string(bundle.size()) + " entries where the tables need " +
             std::to_string(needed.size());
    }
    for (std::size_t i = 0; i < needed.size(); ++i) {
      if (auto misfit = Misfit(bundle[i], needed[i], path + "[" + std::to_string(i) + "]")) return misfit;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> PlayerBundleFit::FirstMisfit(const PlayerBundleV1& bundle, const BF_Table& tables) {
  return Misfit(PlayerBundleJson::ToJson(bundle), PlayerBundleJson::ToJson(PlayerBundleV1::Shape(tables)), "");
}
