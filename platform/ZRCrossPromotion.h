#pragma once
#include <string>

#include "frame/global/Singleton.h"

// Cross-promotion of the maker's other games. Only the start-up step is here.
class ZRCrossPromotion : public Singleton<ZRCrossPromotion> {
 public:
  static constexpr const char* kCacheFileName = "CrossPromotion.dat";

  // Start-up step: names the cache file; the platform layer adds the notice request and its fetch.
  void Init();

  std::string m_cacheFileName;
};
