#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "platform/AssetBundleRef.h"

// Downloaded asset bundles by address and version, through the engine's versioned download cache.
// Nothing in the game downloads bundles yet.
class AssetBundleMgr {
 public:
  // A step routine: downloads the bundle unless it is loaded. A failed download ends the routine with
  // the error "WWW downalod:" and the error text, and loads nothing.
  static eng::Routine DownLoadAssetBundle(std::string szUrl, std::int32_t nVersion);
  // The loaded bundle, or none.
  static std::shared_ptr<const std::string> GetAssetBundle(const std::string& szUrl, std::int32_t nVersion);
  // Forgets the bundle. Its bytes are all it holds, so there are no loaded objects to drop with it.
  static void UnLoad(const std::string& szUrl, std::int32_t nVersion, bool flagAllObjects);

 private:
  static std::string Key(const std::string& szUrl, std::int32_t nVersion) { return szUrl + std::to_string(nVersion); }
  static inline std::map<std::string, AssetBundleRef> dictAssetBundleRefs;
};
