#pragma once
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/define/DefineSettings.h"
#include "engine/core/Behaviour.h"
#include "platform/IconInfo.h"
#include "platform/MoreEtcImgInfo.h"
#include "platform/QORV_IMGTYPE.h"
#include "platform/QORV_OS.h"
#include "platform/QORV_SCREEN.h"
#include "platform/etcInfo.h"

// The maker's other apps for the more-games screen: fetches this app's list from the content server
// (an index, then its category), filters it by the player's country, downloads and caches the icons
// and the six decoration images, marks the apps installed on the device, and answers whether the
// screen may be shown. Lives on its own object across scene changes.
class MoreManager : public eng::Behaviour {
 public:
  static constexpr std::size_t kShownIcons = 12;
  static constexpr std::size_t kDecorations = 6;
  static constexpr const char* kIndexPath = "/moregame/main.json";
  static constexpr const char* kCacheFolder = "MoreGames";
  static constexpr std::size_t kMaximumImageBytes = 4 * 1024 * 1024;

  // Settings; an empty content host leaves the feature off (the gate always says no).
  static inline std::string contentServerHost = TARNWICK_MORE_GAMES_HOST;
  static inline std::string developerId = TARNWICK_STORE_DEVELOPER_ID;
  static inline std::string storeWebHost = TARNWICK_STORE_WEB_HOST;
  // What the device's package manager lists; the desktop has none of the maker's apps installed.
  static inline std::vector<std::string> devicePackages;

  static MoreManager& Instance();
  static bool HasInstance();
  static void closeInstance();

  void Init();
  void connect_cdn(QORV_OS p_nOs, QORV_IMGTYPE p_nImgType, QORV_SCREEN p_nScreen, const std::string& p_strInfo,
                   const std::string& p_strCountry, const std::string& p_strConnectUrl, bool p_bPushStart);
  bool isMoreViewOk();
  void getIconlist(std::array<IconInfo, kShownIcons>& p_IconInfo, MoreEtcImgInfo& p_moreEtcInfo);
  static void openMoregameUrl(const std::string& packageName);
  static void openMoregameDeveloperPage();
  // The store's web page of the maker's developer account; empty when a setting is missing.
  static std::string DeveloperPageAddress();
  void NativeInstallPackage(const std::string& package);
  void setPackagename(const std::string& p_strPackage) { m_strInstallList.push_back(p_strPackage); }
  void NativeMoreSet(const std::string& data);
  void checkInstalledPackage();

  // Whether a list entry's country rules let a player from this country see it.
  static bool CountryAllows(const std::string& country, const std::string& allow, const std::string& deny);
  std::filesystem::path CacheFolder() const;
  bool isLoading() const { return pending_ > 0; }

  static inline bool _ingameMoreGame = false;
  static inline bool _nogame = false;

  QORV_OS m_cOs = QORV_OS::_aos;
  QORV_SCREEN m_cScreen = QORV_SCREEN::_col;
  std::string m_strImgFormat = ".png";
  int m_nViewRate = 10;
  bool m_bDownloadDone = false;
  bool m_bFirstIconCall = true;
  bool m_bPushStart = false;
  int m_nDownloadIconCnt = 0;
  int m_nDownloadEtcCnt = 0;
  std::string m_strInfo;
  std::string m_strCountry;
  std::vector<IconInfo> m_IconinfoVector;
  std::vector<std::string> m_strInstallList;
  std::array<etcInfo, kDecorations> g_etcInfo;
  MoreEtcImgInfo m_MoreEtcImgInfo;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // Fetches a JSON document and hands its text to read; a transport error is logged and ends the load.
  eng::Routine FetchDocument(std::string address, std::function<void(const std::string&)> read);
  void ReadIndex(const std::string& body);
  eng::Routine DownloadImage(std::string address, std::filesystem::path file, bool isIcon);
  void ReadCategory(const std::string& body);
  void AddPackages(const nlohmann::json& packages);
  void ReuseOrDownload(etcInfo& slot);
  void ImageArrived(const std::string& address, const std::filesystem::path& file, bool isIcon);
  void package_install_check();
  bool DecodesOrIsDropped(std::string& path);

  static constexpr int kParallelDownloads = 4;
  int pending_ = 0;      // fetches of this load still running or waiting
  int downloading_ = 0;  // image transfers running
};
