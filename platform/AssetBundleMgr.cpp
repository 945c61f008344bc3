/*
 * Downloads assets in a coroutine and keeps their text by address and version; GetAssetBundle
 * hands out shared pointers to it until UnLoad drops the entry.
 */
#include "platform/AssetBundleMgr.h"

#include <stdexcept>

#include "engine/net/WebRequest.h"
#include "engine/routine/Waits.h"

eng::Routine AssetBundleMgr::DownLoadAssetBundle(std::string szUrl, std::int32_t nVersion) {
  const std::string key = Key(szUrl, nVersion);
  if (dictAssetBundleRefs.count(key)) {
    co_await eng::NextFrame();
    co_return;
  }
  // The download cache is a folder of the data directory, ready from the start.
  std::unique_ptr<eng::WebRequest> www = eng::WebRequest::GetAsset(szUrl, nVersion, 0);
  for (www->Poll(); !www->isDone(); www->Poll()) co_await eng::NextFrame();
  // Thrown before anything is stored, so a failed download leaves no entry and a later call tries
  // again.
  if (!www->error().empty()) throw std::runtime_error("WWW downalod:" + www->error());
  dictAssetBundleRefs[key] = {std::make_shared<const std::string>(www->text()), nVersion, szUrl};
}

std::shared_ptr<const std::string> AssetBundleMgr::GetAssetBundle(const std::string& szUrl, std::int32_t nVersion) {
  auto found = dictAssetBundleRefs.find(Key(szUrl, nVersion));
  return found == dictAssetBundleRefs.end() ? nullptr : found->second.m_pBundle;
}

void AssetBundleMgr::UnLoad(const std::string& szUrl, std::int32_t nVersion, bool /*flagAllObjects*/) {
  auto found = dictAssetBundleRefs.find(Key(szUrl, nVersion));
  if (found == dictAssetBundleRefs.end()) return;
  // This gives up only the manager's share: a caller still holding the pointer keeps the text
  // alive.
  found->second.m_pBundle.reset();
  dictAssetBundleRefs.erase(found);
}
