#pragma once
#include <cstdint>
#include <memory>
#include <string>

// One downloaded asset bundle kept by AssetBundleMgr: its bytes, version and address.
struct AssetBundleRef {
  std::shared_ptr<const std::string> m_pBundle;
  std::int32_t m_nVersion = 0;
  std::string m_szUrl;
};
