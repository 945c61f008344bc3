#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "data/bundle/DateTime.h"
#include "data/bundle/PlayerBundleV1.h"
#include "frame/util/Singleton.h"

namespace eng {
class GameObject;
}

// Holds the run's player data (the live bundle and the id its JSON is stored under) and
// the process-wide values through which screens hand pending ad requests and small
// facts to one another. The class values are not persisted.
class DataManager : public BaseFrame::Singleton<DataManager> {
 public:
  // Start-up step: the interface's sprite atlases under "UI/Atlas".
  void LoadAtlasData();

  std::shared_ptr<PlayerBundleV1> _playerBundle;  // absent until the title makes one
  std::string platformID;                         // games-service user id, or the device id for a guest
  DateTime CloudSynTime;                          // when a bundle was last taken from the cloud
  bool IsLoadedFromCloud = false;

  bool IsCatchFish() const { return isCatchFish_; }
  void IsCatchFish(bool value) { isCatchFish_ = value; }

  // Stores the live bundle as JSON in the encrypted store under platformID.
  void SavePlayerLocalData();
  std::shared_ptr<PlayerBundleV1> GetPlayerBundle() const { return _playerBundle; }
  // A fresh bundle for the user, replacing the live one whole.
  void LoadFromLocal(std::string_view userId, std::string_view nickName);
  void LoadFromCloud(std::string_view data);
  // A stored bundle of another version or text that does not parse gives a fresh bundle
  // and a warning; the game never stops on it. One whose arrays do not fit the tables is
  // refused with a warning and changes nothing (false); a cloud load then stops there.
  bool LoadPlayerBundle(std::string_view jsonData);
  std::string GetStringPlayerLocalData() const;
  bool CheckEqualPlatformID(std::string_view newPlatformId) const { return platformID == newPlatformId; }

  // Unregisters every scheduled local notification (the title calls it when it finishes).
  static void GlobalDataApply();
  static bool IsEmptySaveData(std::string_view platformID);
  static void SaveGuestLogin(bool loggedIn);
  static bool IsGuestLoggedIn();
  // The first object named strName in obj's hierarchy (obj first, then depth first);
  // inactive objects count only with HideFind.
  static eng::GameObject* FindObject(eng::GameObject* obj, std::string_view strName, bool HideFind);

  // Shared values (names as the screens use them).
  static inline int g_APILevel = 0;
  static inline int g_SuccessFish = 0;
  static inline std::string USER_UUID = "1234123412341234";
  static inline bool isplay = false;
  static inline std::string AdMsg;
  static inline bool ADLureEffect = false;
  static inline bool ADTurtleEffect = false;
  static inline bool ADStart = false;
  static inline bool ADRetry = false;
  static inline bool ADRetry_complete = false;
  static inline bool ADGift = false;
  static inline bool ADGift_complete = false;
  static inline int ADFailCount = 0;
  static inline bool isADView = false;
  static inline bool isAdShopCoin = false;
  static inline bool isAdShopNeedle = false;
  static inline bool isAdShopStimeCapsule = false;
  static inline bool isAdShopXpCapsule = false;
  static inline bool isAdShopCoinCapsule = false;
  static inline bool isAdShopMcoin = false;
  static inline bool isAdShopFeed = false;
  static inline bool isAdRandomMcoin = false;
  static inline bool isAdSecret = false;
  static inline bool isAdBoat = false;
  static inline bool isAdTurtle = false;
  static inline bool isAdInit = false;
  static inline bool isinstallInit = false;
  static inline bool isAdRewarded = false;
  static inline bool isAdmob_FishRelease = false;
  static inline bool isAdmob_FishSell = false;
  static inline bool isAdmob_Continued = false;
  static inline bool isAdmob_DataSave = false;
  static inline bool isAdmob_DataLoad = false;
  static inline bool isAdmob_ShopExit = false;
  static inline bool isAdmob_SecretExit = false;
  static inline bool isAdmob_Retry = false;
  static inline bool isAdmob_Get5Fish = false;
  static inline bool isAdmob_Quest = false;
  static inline bool isAdmob_FishBook = false;
  static inline bool isCoinAdButtonClick = false;
  static inline bool isNeedleAdButtonClick = false;
  static inline std::uint32_t g_AdBonusCoin = 0;
  static inline std::uint16_t g_AdBonusNeedle = 0;
  static inline int g_SecretRewardCoin = 0;
  static inline bool g_AquaSlotCheck = false;
  static inline bool IsPrevPageAqua = false;
  static inline bool g_OneChancePopup = false;
  static inline bool isShopBackAqua = false;
  static inline bool googlePlayUpdatePopupOpen = true;

 private:
  bool isCatchFish_ = false;
};
