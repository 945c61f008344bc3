#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/define/DefineSettings.h"
#include "engine/core/Behaviour.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Sprite.h"
#include "platform/AppInfomation.h"

class HttpClient;

// The start-up fetch of the maker's notice of which other app to promote. Banners already fetched
// are kept with a list of their apps in the cache, and a notice that still names a cached app is
// shown from the cache; otherwise the first app's banner is fetched and added. The carrier object
// belongs to the current scene, so a fetch still running stops with it.
class ZRCrossPromotion : public eng::Behaviour {
 public:
  static constexpr const char* kCarrierName = "ZRShareScreenShot";
  static constexpr const char* kCacheFolder = "CrossPromotion";
  static constexpr const char* kNoticePath = "/QorvExtNotify/ExtNotify.aspx?";
  static constexpr std::size_t kMaximumBannerBytes = 4 * 1024 * 1024;

  // The notice server ("http://host:port"), the store's web host and this app's iOS store id are
  // settings; an empty notice host leaves the feature off.
  static inline std::string noticeServerHost = TARNWICK_CROSS_PROMOTION_HOST;
  static inline std::string storeWebHost = TARNWICK_STORE_WEB_HOST;
  static inline std::string iosStoreId = TARNWICK_IOS_ID;

  static ZRCrossPromotion& Instance();

  void Init();
  // Picks the banner to show once the server's list is in: false when the list is empty.
  bool Data_Compare();
  // Opens the store page of the promoted app.
  static void FreeDownLoad();
  static std::shared_ptr<const eng::Sprite> Get_Texture() { return StaticTexture; }
  static void TextureReset() { StaticTexture.reset(); }
  static std::filesystem::path pathForDocumentsFile(const std::string& filename);
  // Apps of a notice reply, at most notilistcnt of them, leaving out those whose id is not a package name.
  static std::vector<AppInfomation> ParseNotilist(const std::string& reply);

  std::vector<AppInfomation> Local_Data;
  std::vector<AppInfomation> Server_Data;
  std::string Velmora_Android, Velmora_Iphone, Velmora_Host;
  std::string Save_Data_Name = "CrossPromotion.dat";
  std::filesystem::path Save_Data_Path;
  std::string Select_ID;
  std::shared_ptr<const eng::Sprite> Return_Texture;
  bool isFetching() const { return fetching_; }

  static inline std::shared_ptr<const eng::Sprite> StaticTexture;
  static inline std::string UrlId;

 private:
  void StartServerFetch();
  void LocalLoad(const AppInfomation& app);
  void ServerLoad(const AppInfomation& app);
  void SaveBanner(const AppInfomation& app, const eng::PixelBuffer& banner);
  HttpClient& Client();

  HttpClient* client_ = nullptr;
  bool fetching_ = false;
};
