/*
 * Moves the player bundle between memory, the local store and cloud text, with platformID as the
 * storage key. Incoming text passes through LoadPlayerBundle, which parses it, checks it against
 * the tables and only then replaces the live bundle; LoadFromCloud adds the cloud stamp and a
 * local save. A save needs platformID set and a bundle live.
 */
#include "data/DataManager.h"

#include <stdexcept>

#include "data/bundle/PlayerBundleFit.h"
#include "data/bundle/PlayerBundleJson.h"
#include "data/tables/BF_Table.h"
#include "data/define/Define.h"
#include "data/prefs/EncryptedPlayerPrefs.h"
#include "data/save/SaveHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/services/Log.h"
#include "frame/time/Time.h"
#include "platform/PlatformService.h"

// The engine has no sprite atlases yet and resources/ holds no "UI/Atlas";
// the atlas map comes with them.
void DataManager::LoadAtlasData() {}

void DataManager::SavePlayerLocalData() {
  eng::Log::Info(eng::LogCategory::System, "Save LocalData");
  if (!_playerBundle) {
    eng::Log::Warning(eng::LogCategory::System, "Save LocalData: no player bundle is live yet; nothing stored");
    return;
  }
  SaveHelper::SaveToPlayerPrefs(platformID, *_playerBundle, true);
}

void DataManager::LoadFromLocal(std::string_view userId, std::string_view nickName) {
  // Only memory changes here; the stored entry stays as it was until SavePlayerLocalData runs.
  platformID = std::string(userId);
  _playerBundle = std::make_shared<PlayerBundleV1>(PlayerBundleV1::GenerateNew());
  _playerBundle->PlayerGroup.m_nickName = std::string(nickName);
}

void DataManager::LoadFromCloud(std::string_view data) {
  if (!LoadPlayerBundle(data)) return;
  IsLoadedFromCloud = true;
  CloudSynTime = BaseFrame::Time::GetNowDateTime();
  SavePlayerLocalData();
}

bool DataManager::LoadPlayerBundle(std::string_view jsonData) {
  std::shared_ptr<PlayerBundleV1> bundle;
  try {
    const PlayerBundleHeader header = PlayerBundleJson::ReadHeader(jsonData);
    if (header.version != PlayerBundleV1::BundleVersion) {
      throw std::runtime_error("저장된 PlayerBundle 버전이 올바르지 않다. Version : " + std::to_string(header.version));
    }
    // Filled apart from _playerBundle, so the early return below leaves the live bundle untouched.
    bundle = std::make_shared<PlayerBundleV1>();
    PlayerBundleJson::Read(jsonData, *bundle);
    if (const auto misfit = PlayerBundleFit::FirstMisfit(*bundle, BF_Table::Instance())) {
      eng::Log::Warning(eng::LogCategory::System,
                        "Stored player bundle refused: " + *misfit + "; the bundle in use is kept");
      return false;
    }
  } catch (const std::runtime_error& error) {
    // The version mismatch thrown above lands here too. Exceptions not derived from runtime_error
    // leave the method before the live bundle is replaced.
    eng::Log::Warning(eng::LogCategory::System, std::string("Player데이터 로드 실패 : ") + error.what());
    bundle = std::make_shared<PlayerBundleV1>(PlayerBundleV1::GenerateNew());
  }
  // This swaps the pointer, not the contents: whoever still holds the earlier shared_ptr keeps
  // working on the old bundle.
  _playerBundle = std::move(bundle);
  _playerBundle->CleanUp();
  return true;
}

std::string DataManager::GetStringPlayerLocalData() const {
  return SaveHelper::LoadJsonFromPlayerPrefs(platformID, true);
}

void DataManager::GlobalDataApply() { PlatformService::Push().UnregisterAll(); }

bool DataManager::IsEmptySaveData(std::string_view platformID) {
  // An absent entry and a stored empty text give the same answer.
  return EncryptedPlayerPrefs::GetString(platformID, "").empty();
}

void DataManager::SaveGuestLogin(bool loggedIn) { EncryptedPlayerPrefs::SetBool(Define::KEY_CHECK_GUEST_LOGIN, loggedIn); }

bool DataManager::IsGuestLoggedIn() { return EncryptedPlayerPrefs::GetBool(Define::KEY_CHECK_GUEST_LOGIN, false); }

eng::GameObject* DataManager::FindObject(eng::GameObject* obj, std::string_view strName, bool HideFind) {
  // Without HideFind an inactive object ends the search of its whole branch, since nothing below
  // it can be active in the hierarchy.
  if (!obj || (!HideFind && !obj->activeInHierarchy())) return nullptr;
  if (obj->name() == strName) return obj;
  for (eng::Transform* child : obj->transform()->children()) {
    if (eng::GameObject* found = FindObject(child->gameObject(), strName, HideFind)) return found;
  }
  return nullptr;
}
