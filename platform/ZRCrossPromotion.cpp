/*
 * Fetches a notice list from a server, picks one app from it and turns that app's banner into a
 * texture that screens read through static members. Init loads the cached list and requests the
 * notice; the answer fills Server_Data, and Data_Compare then goes either to LocalLoad, which
 * decodes a cached file, or to ServerLoad, which downloads the image and has SaveBanner store it.
 * StaticTexture and UrlId are static, so they outlive the component, and FreeDownLoad works from
 * UrlId alone. One HttpClient on the carrier object runs both requests.
 */
#include "platform/ZRCrossPromotion.h"

#include <nlohmann/json.hpp>

#include "data/define/Define.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/device/Device.h"
#include "engine/net/UrlEncoding.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageCodec.h"
#include "engine/services/DataDirectory.h"
#include "engine/services/Log.h"
#include "platform/CacheFile.h"
#include "platform/CacheFileName.h"
#include "platform/CrossPromotionCache.h"
#include "platform/DeviceLocale.h"
#include "platform/HttpClient.h"

namespace {

eng::Ref<ZRCrossPromotion> instance;

// A missing key and a value that is not a string both give an empty string; without the type check
// the json library would throw on a number or null.
std::string TextOf(const nlohmann::json& entry, const char* key) {
  const auto found = entry.find(key);
  return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
}

void Say(const std::string& text) { eng::Log::Info(eng::LogCategory::Service, text); }
void Warn(const std::string& text) { eng::Log::Warning(eng::LogCategory::Service, "cross promotion: " + text); }

std::shared_ptr<const eng::Sprite> MakeTexture(const std::string& name, const eng::PixelBuffer& pixels) {
  const eng::Vector2 size{static_cast<float>(pixels.width()), static_cast<float>(pixels.height())};
  return std::make_shared<eng::Sprite>(name, eng::Graphics::renderer().CreateTexture(pixels), size, false);
}

// The reply text holds the image's raw bytes; they are only viewed here, not copied, so the string
// has to live through the decode.
eng::PixelBuffer DecodeText(const std::string& bytes) {
  return eng::ImageCodec::Decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

}  // namespace

// A new carrier is made whenever the reference yields no component. Its lists start empty, while
// the static texture and id carry over from the previous one.
ZRCrossPromotion& ZRCrossPromotion::Instance() {
  if (ZRCrossPromotion* live = instance.get()) return *live;
  ZRCrossPromotion* made = eng::GameObject::Create(kCarrierName)->AddComponent<ZRCrossPromotion>();
  instance = made;
  return *made;
}

std::filesystem::path ZRCrossPromotion::pathForDocumentsFile(const std::string& filename) {
  // The data folder's parent on the phones; the desktop keeps a folder of its own in the data folder,
  // so a banner named by a server's id can never replace another file of the game.
  const std::filesystem::path folder = eng::DataDirectory::Path() / kCacheFolder;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  return folder / filename;
}

void ZRCrossPromotion::Init() {
  // Both lists are emptied first because the fetch appends to Server_Data; a second Init would
  // otherwise keep the entries of the first.
  Local_Data.clear();
  Server_Data.clear();
  Return_Texture.reset();
  StaticTexture.reset();
  if (noticeServerHost.empty()) return;  // no notice server set up: the feature is off
  const std::string country = eng::PercentEncode(DeviceLocale::GetCountry());
  Velmora_Iphone = "os=ios&id=" + eng::PercentEncode(iosStoreId) + "&country=" + country + "&screen=col";
  Velmora_Android = "os=aos&id=" + eng::PercentEncode(Define::ANROID_ID) + "&country=" + country + "&screen=col";
  Velmora_Host = noticeServerHost + kNoticePath;
  // Set before the fetch starts, since LocalLoad and SaveBanner find the banner folder as the
  // parent of this path.
  Save_Data_Path = pathForDocumentsFile(Save_Data_Name);
  Local_Data = CrossPromotionCache::Load(Save_Data_Path);
  if (eng::Device::Reachability().IsReachable()) StartServerFetch();
}

std::vector<AppInfomation> ZRCrossPromotion::ParseNotilist(const std::string& reply) {
  // With exceptions switched off, malformed text gives a discarded value, which fails the object
  // check and ends as an empty list.
  const auto notice = nlohmann::json::parse(reply, nullptr, false);
  if (!notice.is_object()) return {};
  const auto count = notice.find("notilistcnt");
  const auto list = notice.find("notilist");
  if (count == notice.end() || !count->is_number_integer() || list == notice.end() || !list->is_array()) return {};
  // A negative count becomes 0 here, as a plain cast to size_t would turn it into a huge number.
  // With a count of 2 and three entries the first two are read; with a count of 5 and three
  // entries, all three. An entry that is left out still uses up one of the count.
  const std::size_t wanted = count->get<long long>() > 0 ? static_cast<std::size_t>(count->get<long long>()) : 0;
  std::vector<AppInfomation> apps;
  for (std::size_t i = 0; i < wanted && i < list->size(); ++i) {
    const auto& entry = (*list)[i];
    if (!entry.is_object()) continue;
    AppInfomation app{TextOf(entry, "id"), TextOf(entry, "url")};
    // The id later names the banner's file in the cache, so an entry with any other kind of text
    // is dropped here.
    if (!CacheFileName::IsPackageName(app.id)) {
      Warn("entry " + std::to_string(i) + " has an id that is not a package name; left out");
      continue;
    }
    apps.push_back(std::move(app));
  }
  return apps;
}

void ZRCrossPromotion::StartServerFetch() {
  fetching_ = true;
  auto request = std::make_shared<HttpRequest>();
  request->Get(Velmora_Host + Velmora_Android)
      .OnComplete([this](eng::WebRequest* www, HttpRequest&) {
        // Cleared before Data_Compare, which may start the banner download and set the flag again;
        // the other way round, a running download would look finished.
        fetching_ = false;
        for (AppInfomation& app : ParseNotilist(www->text())) Server_Data.push_back(std::move(app));
        Data_Compare();
      })
      .OnError([this](eng::WebRequest*, HttpRequest&) { fetching_ = false; })
      .OnTimeOut([this](eng::WebRequest*, HttpRequest&) { fetching_ = false; });
  Client().Request(std::move(request));
}

// The server's order decides among cached apps: with A and B listed and B and C cached, B is shown
// from the cache and A is not downloaded. The match is on url, not id, so a known app with a new
// url counts as not cached.
bool ZRCrossPromotion::Data_Compare() {
  if (Server_Data.empty()) return false;
  for (const AppInfomation& listed : Server_Data) {
    for (const AppInfomation& cached : Local_Data) {
      if (cached.url == listed.url) {
        LocalLoad(cached);
        return true;
      }
    }
  }
  ServerLoad(Server_Data.front());
  return true;
}

void ZRCrossPromotion::LocalLoad(const AppInfomation& app) {
  Say("Local Load");
  // The id is set before the banner is decoded, so the store link leads to this app even when its
  // picture cannot be read.
  Select_ID = UrlId = app.id;
  Return_Texture.reset();
  const auto file = CacheFileName::ForId(Save_Data_Path.parent_path(), app.id, ".png");
  // A refused file name, a failed read and undecodable bytes all end as an empty buffer, so the
  // one check below covers the three cases.
  const auto bytes = file ? CacheFile::Read(*file, kMaximumBannerBytes) : std::nullopt;
  const eng::PixelBuffer banner = bytes ? eng::ImageCodec::Decode(*bytes) : eng::PixelBuffer();
  if (banner.empty()) {
    Warn("the cached banner of " + app.id + " cannot be read");
    return;
  }
  Return_Texture = StaticTexture = MakeTexture(app.id, banner);
}

void ZRCrossPromotion::ServerLoad(const AppInfomation& app) {
  Say("Server Load");
  // Added in memory only; SaveBanner writes the list to disk once the banner has been decoded, so
  // a failed download leaves the stored list as it was.
  Local_Data.push_back(app);
  fetching_ = true;
  auto request = std::make_shared<HttpRequest>();
  // The notice gives the address without its extension. The completion callback keeps its own copy
  // of app, because the argument refers to an element of Server_Data, which Init may clear before
  // the answer comes.
  request->Get(app.url + ".png")
      .OnComplete([this, app](eng::WebRequest* www, HttpRequest&) {
        fetching_ = false;
        const eng::PixelBuffer banner = DecodeText(www->text());
        if (banner.empty()) {
          Warn("the banner of " + app.id + " is not an image");
          Return_Texture.reset();
          return;
        }
        Return_Texture = StaticTexture = MakeTexture(app.id, banner);
        // Set only after a successful decode, unlike in LocalLoad, so a failed download leaves the
        // earlier id in place.
        Select_ID = UrlId = app.id;
        SaveBanner(app, banner);
      })
      .OnError([this](eng::WebRequest*, HttpRequest&) {
        fetching_ = false;
        Return_Texture.reset();
      })
      .OnTimeOut([this](eng::WebRequest*, HttpRequest&) {
        fetching_ = false;
        Return_Texture.reset();
      });
  Client().Request(std::move(request));
}

void ZRCrossPromotion::SaveBanner(const AppInfomation& app, const eng::PixelBuffer& banner) {
  CrossPromotionCache::Save(Save_Data_Path, Local_Data);
  const auto file = CacheFileName::ForId(Save_Data_Path.parent_path(), app.id, ".png");
  // The decoded pixels are encoded anew, so the file is a PNG whatever format the server sent.
  const std::vector<std::uint8_t> png = eng::ImageCodec::EncodePng(banner);
  if (!file || png.empty()) return;
  Say("cross promotion: banner of " + app.id + " encoded, " + std::to_string(png.size()) + " bytes");
  CacheFile::Write(*file, png);
}

void ZRCrossPromotion::FreeDownLoad() {
  if (storeWebHost.empty() || UrlId.empty()) {
    Warn("no store web host or no promoted app; nothing opened");
    return;
  }
  eng::Device::LinkOpener().Open(storeWebHost + "/store/apps/details?id=" + eng::PercentEncode(UrlId));
}

HttpClient& ZRCrossPromotion::Client() {
  if (!client_) client_ = gameObject()->AddComponent<HttpClient>();
  return *client_;
}
