/*
 * Loads the more-games list in a chain: connect_cdn resets the state and fetches an index,
 * ReadIndex finds this app's category document, and ReadCategory takes the view rate, the six
 * decorations and the app entries from it. Pictures already cached count at once; the rest are
 * downloaded and counted by ImageArrived. When both counts are complete, package_install_check
 * decodes the files, marks installed apps and sets m_bDownloadDone, on which isMoreViewOk and
 * getIconlist depend. A document or picture that fails to load leaves that flag false.
 */
#include "platform/MoreManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

#include "data/define/Define.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/device/Device.h"
#include "engine/net/UrlEncoding.h"
#include "engine/net/WebRequestWait.h"
#include "engine/render/ImageCodec.h"
#include "engine/routine/Waits.h"
#include "engine/services/DataDirectory.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "frame/app/BF_App.h"
#include "platform/CacheFile.h"
#include "platform/CacheFileName.h"
#include "platform/DeviceLocale.h"
#include "platform/QORV_EXIST.h"

namespace {

using nlohmann::json;

eng::Ref<MoreManager> instance;

// The order sets the slot numbers: ReadCategory puts these keys in slots 1 to 5, behind the
// background in slot 0, and getIconlist hands the slots to MoreEtcImgInfo in member order.
constexpr std::array<const char*, 5> kDecorationKeys = {"GOTIT_IMG_URL", "ICONBACK_IMG_URL", "MORE_IMG_URL",
                                                        "START_IMG_URL", "X_IMG_URL"};
constexpr int kExist = static_cast<int>(QORV_EXIST::_exist);
constexpr int kNoneExist = static_cast<int>(QORV_EXIST::_none_exist);

void Say(const std::string& text) { eng::Log::Info(eng::LogCategory::Service, text); }

// A text member, or none when it is missing or not text.
const std::string* TextAt(const json& object, const char* key) {
  const auto found = object.find(key);
  return found != object.end() && found->is_string() ? found->get_ptr<const std::string*>() : nullptr;
}

// Empty fields are kept: "a||b" gives "a", "" and "b". NativeMoreSet needs this to count seven
// fields when the country is blank.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

bool IsUnrestricted(const std::string& list) { return list.empty() || list == "empty" || list == "all"; }

// A country matches a code when their first two characters agree.
bool MatchesOne(const std::string& country, const std::string& list) {
  // The comparison alone would accept "K" against "K", so the two size tests reject anything under
  // two characters. Case matters: "kr" does not match "KR".
  for (const std::string& code : Split(list, '|'))
    if (country.compare(0, 2, code, 0, 2) == 0 && country.size() >= 2 && code.size() >= 2) return true;
  return false;
}

bool IsEmptyEntry(const std::string* text) { return !text || text->empty() || *text == "empty"; }

// Accepts a whole number or a text made up of one, so 10 and "10" both give 10. A fraction, "10%"
// or an empty text gives none, and ReadCategory then ends the load.
std::optional<int> ReadRate(const json& rate) {
  if (rate.is_number_integer()) {
    const auto value = rate.get<long long>();
    if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) return static_cast<int>(value);
    return std::nullopt;
  }
  if (!rate.is_string()) return std::nullopt;
  const auto& text = rate.get_ref<const std::string&>();
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

MoreManager& MoreManager::Instance() {
  if (MoreManager* live = instance.get()) return *live;
  eng::GameObject* carrier = eng::GameObject::Create("MoreManager");
  eng::DontDestroyOnLoad(carrier);
  return *carrier->AddComponent<MoreManager>();
}

bool MoreManager::HasInstance() { return static_cast<bool>(instance); }

void MoreManager::closeInstance() { instance = nullptr; }

void MoreManager::Awake() {
  if (instance) return;
  instance = this;
  eng::DontDestroyOnLoad(gameObject());
}

void MoreManager::Start() {
  if (instance.get() == this) Init();
}

void MoreManager::OnDestroy() {
  m_IconinfoVector.clear();
  m_strInstallList.clear();
}

void MoreManager::Init() {
  // The flag is static, so a later Init from another component does not restart the load and wipe
  // a finished list.
  if (BaseFrame::BF_App::isMoregame) return;
  checkInstalledPackage();
  BaseFrame::BF_App::isMoregame = true;
  // With the feature off the load stops at once, and the device is not asked for its country.
  const std::string country = contentServerHost.empty() ? std::string() : DeviceLocale::GetCountry();
  connect_cdn(QORV_OS::_aos, QORV_IMGTYPE::_png, QORV_SCREEN::_col, Define::ANROID_ID, country, "", false);
}

// Appends to the names already noted. The dots around the maker's name make it match only as a
// whole inner segment of a package name.
void MoreManager::checkInstalledPackage() {
  for (const std::string& package : devicePackages)
    if (package.find(".velmora.") != std::string::npos) m_strInstallList.push_back(package);
}

// The name has to arrive before package_install_check runs, since the installed marks are set only
// there.
void MoreManager::NativeInstallPackage(const std::string& package) {
  if (!package.empty()) m_strInstallList.push_back(package);
}

std::filesystem::path MoreManager::CacheFolder() const {
  // A folder of its own, so an image named by a server can never replace another file of the game.
  return eng::DataDirectory::Path() / kCacheFolder;
}

void MoreManager::connect_cdn(QORV_OS p_nOs, QORV_IMGTYPE p_nImgType, QORV_SCREEN p_nScreen,
                              const std::string& p_strInfo, const std::string& p_strCountry,
                              const std::string& /*p_strConnectUrl*/, bool p_bPushStart) {
  StopAllRoutines();  // an earlier load's fetches no longer count
  // Stopped routines never reach their own decrements, so both counters are zeroed by hand;
  // otherwise isLoading would stay true and the download places would stay taken.
  pending_ = downloading_ = 0;
  m_bDownloadDone = false;
  m_bFirstIconCall = true;
  m_bPushStart = p_bPushStart;
  m_nViewRate = 10;
  m_nDownloadIconCnt = m_nDownloadEtcCnt = 0;
  m_IconinfoVector.clear();
  g_etcInfo.fill({});
  m_cOs = p_nOs;
  m_cScreen = p_nScreen;
  m_strImgFormat = p_nImgType == QORV_IMGTYPE::_png ? ".png" : ".webp";
  m_strInfo = p_strInfo;
  m_strCountry = p_strCountry == "none" ? std::string() : p_strCountry;
  if (contentServerHost.empty()) return;  // no content server set up: as with no network
  std::error_code error;
  std::filesystem::create_directories(CacheFolder(), error);
  StartRoutine(FetchDocument(contentServerHost + kIndexPath, [this](const std::string& text) { ReadIndex(text); }));
}

// The parameters are taken by value because the routine outlives the call that starts it; a
// reference to the caller's temporary address would dangle after the first wait.
eng::Routine MoreManager::FetchDocument(std::string address, std::function<void(const std::string&)> read) {
  ++pending_;
  auto www = eng::WebRequest::Get(address);
  co_await eng::UntilDone(*www);
  // Lowered before read runs, as read may start the next fetch, which counts itself.
  --pending_;
  if (!www->error().empty()) {
    Say("connection error : " + www->error());
    co_return;
  }
  read(www->text());
}

// Two lookups lead to the next document: APPS maps the app id to a category name, and CATEGORYS
// maps that name to an address. A value starting with "none" at either step ends the load.
void MoreManager::ReadIndex(const std::string& body) {
  // With exceptions switched off, broken text yields a discarded value, which is_object() rejects
  // below.
  const json index = json::parse(body, nullptr, false);
  if (!index.is_object() || index.empty()) {
    Say("json parse failed");
    return;
  }
  const auto apps = index.find("APPS");
  const auto categories = index.find("CATEGORYS");
  if (apps == index.end() || !apps->is_object() || categories == index.end() || !categories->is_object()) return;
  const std::string* category = TextAt(*apps, m_strInfo.c_str());
  if (!category || category->starts_with("none")) return;
  const std::string* categoryAddress = TextAt(*categories, category->c_str());
  if (!categoryAddress || categoryAddress->starts_with("none")) return;
  StartRoutine(FetchDocument(*categoryAddress, [this](const std::string& text) { ReadCategory(text); }));
}

void MoreManager::ReadCategory(const std::string& body) {
  const json category = json::parse(body, nullptr, false);
  if (!category.is_object() || category.empty()) {
    Say("json parse failed");
    return;
  }
  const std::string* denied = TextAt(category, "DENY_APPID");
  if (!denied) return;
  if (*denied != "empty") {
    const auto ids = Split(*denied, '|');
    if (std::find(ids.begin(), ids.end(), m_strInfo) != ids.end()) return;
  }
  const auto rate = category.find("RATE");
  const auto readRate = rate == category.end() ? std::nullopt : ReadRate(*rate);
  if (!readRate) return;
  m_nViewRate = *readRate;

  std::array<const char*, kDecorations> keys{};
  keys[0] = m_cScreen == QORV_SCREEN::_col ? "BG_IMG_URL_COL" : "BG_IMG_URL_ROW";
  std::copy(kDecorationKeys.begin(), kDecorationKeys.end(), keys.begin() + 1);
  // The addresses come without a file ending: "a/bg" becomes "a/bg.png" or "a/bg.webp". All six
  // must be there before any download starts.
  for (std::size_t slot = 0; slot < kDecorations; ++slot) {
    const std::string* address = TextAt(category, keys[slot]);
    if (!address || address->empty()) return;
    g_etcInfo[slot].strfile = *address + m_strImgFormat;
  }
  const auto packages = category.find("PACKAGE");
  if (packages == category.end() || !packages->is_array()) return;
  for (etcInfo& slot : g_etcInfo) ReuseOrDownload(slot);
  AddPackages(*packages);
}

// The allow list wins: when it is active the deny list is not consulted. Country "KR" with allow
// "KR|US" and deny "KR" gives true; with allow "all" and the same deny it gives false. An empty
// country passes only when neither list is active.
bool MoreManager::CountryAllows(const std::string& country, const std::string& allow, const std::string& deny) {
  const bool allowActive = !IsUnrestricted(allow);
  const bool denyActive = !IsUnrestricted(deny);
  if ((allowActive || denyActive) && country.empty()) return false;
  if (allowActive) return MatchesOne(country, allow);
  if (denyActive) return !MatchesOne(country, deny);
  return true;
}

void MoreManager::AddPackages(const json& packages) {
  const bool ios = m_cOs == QORV_OS::_ios;
  const char* idKey = ios ? "iOS_APPID" : "AOS_PACKAGE";
  const char* allowKey = ios ? "IOS_ALLOW_CONTRY_CODE" : "AOS_ALLOW_CONTRY_CODE";
  const char* denyKey = ios ? "IOS_DENY_CONTRY_CODE" : "AOS_DENY_CONTRY_CODE";
  for (const json& entry : packages) {
    if (!entry.is_object()) continue;
    const std::string* id = TextAt(entry, idKey);
    const std::string* icon = TextAt(entry, "IMG_URL");
    // IsEmptyEntry also covers null, so *id and *icon can be read after it. The game's own entry
    // is left out.
    if (IsEmptyEntry(id) || IsEmptyEntry(icon) || *id == m_strInfo) continue;
    const std::string* allow = TextAt(entry, allowKey);
    const std::string* deny = TextAt(entry, denyKey);
    if (!CountryAllows(m_strCountry, allow ? *allow : "", deny ? *deny : "")) continue;
    const std::string address = *icon + m_strImgFormat;
    const std::filesystem::path file = CacheFileName::ForAddress(CacheFolder(), address);
    std::error_code error;
    const bool cached = std::filesystem::is_regular_file(file, error);
    // strImgfile holds the cache path when nExist is kExist and the web address otherwise;
    // ImageArrived finds its entries by that address.
    m_IconinfoVector.push_back({cached ? kExist : kNoneExist, cached ? file.string() : address, *id});
  }
  // Downloads start only after the list is complete, because the finished count is compared with
  // the list's size.
  for (IconInfo& icon : m_IconinfoVector) {
    if (icon.nExist == kExist) {
      ++m_nDownloadIconCnt;
    } else {
      StartRoutine(DownloadImage(icon.strImgfile, CacheFileName::ForAddress(CacheFolder(), icon.strImgfile), true));
    }
  }
  if (m_nDownloadIconCnt == static_cast<int>(m_IconinfoVector.size()) && m_IconinfoVector.size() >= kShownIcons)
    package_install_check();
}

// Takes a slot whose strfile is still an address and, when the file is cached, swaps in the local
// path. The check this may trigger returns early, as ReadCategory adds the icons only afterwards.
void MoreManager::ReuseOrDownload(etcInfo& slot) {
  const std::filesystem::path file = CacheFileName::ForAddress(CacheFolder(), slot.strfile);
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) {
    StartRoutine(DownloadImage(slot.strfile, file, false));
    return;
  }
  slot = {kExist, file.string()};
  ++m_nDownloadEtcCnt;
  if (m_nDownloadEtcCnt == static_cast<int>(kDecorations)) package_install_check();
}

// Address and path are copies, since ImageArrived overwrites the strImgfile or strfile the address
// was read from.
eng::Routine MoreManager::DownloadImage(std::string address, std::filesystem::path file, bool isIcon) {
  ++pending_;
  // A few at a time: a burst of twenty connections overflows a small server's accept queue.
  if (downloading_ >= kParallelDownloads) co_await eng::WaitUntil([this] { return downloading_ < kParallelDownloads; });
  ++downloading_;
  auto www = eng::WebRequest::Get(address);
  co_await eng::UntilDone(*www);
  --downloading_;
  --pending_;
  const std::string& body = www->text();
  if (!www->error().empty() || body.empty()) co_return;  // that image stays missing for this run
  if (!CacheFile::Write(file, {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()})) co_return;
  ImageArrived(address, file, isIcon);
}

// Every entry waiting for this address is updated, as two apps may share one picture. Entries
// already at kExist are passed over, so none is counted twice.
void MoreManager::ImageArrived(const std::string& address, const std::filesystem::path& file, bool isIcon) {
  if (isIcon) {
    for (IconInfo& icon : m_IconinfoVector) {
      if (icon.nExist == kExist || icon.strImgfile != address) continue;
      icon = {kExist, file.string(), icon.strPackage};
      ++m_nDownloadIconCnt;
    }
    if (m_nDownloadIconCnt == static_cast<int>(m_IconinfoVector.size()) && m_IconinfoVector.size() >= kShownIcons)
      package_install_check();
    return;
  }
  for (etcInfo& slot : g_etcInfo) {
    if (slot.nExist == kExist || slot.strfile != address) continue;
    slot = {kExist, file.string()};
    ++m_nDownloadEtcCnt;
  }
  if (m_nDownloadEtcCnt == static_cast<int>(kDecorations)) package_install_check();
}

// Clearing the path makes a later call return false at once, and deleting the file lets the next
// load fetch the picture anew instead of reusing it.
bool MoreManager::DecodesOrIsDropped(std::string& path) {
  if (path.empty()) return false;
  const auto bytes = CacheFile::Read(path, kMaximumImageBytes);
  if (bytes && !eng::ImageCodec::Decode(*bytes).empty()) return true;
  eng::Log::Warning(eng::LogCategory::Service, "more games: " + std::filesystem::path(path).filename().string() +
                                                   " is not an image; deleted");
  CacheFile::Remove(path);
  path.clear();
  return false;
}

// Goes on only when six decorations and the whole icon list, at least twelve long, are counted: 14
// of 14 icons pass, 11 of 11 do not. One picture that does not decode ends the check without
// setting m_bDownloadDone.
void MoreManager::package_install_check() {
  const auto icons = static_cast<int>(m_IconinfoVector.size());
  if (m_nDownloadEtcCnt != static_cast<int>(kDecorations) || m_nDownloadIconCnt < static_cast<int>(kShownIcons) ||
      m_nDownloadIconCnt != icons)
    return;
  for (etcInfo& slot : g_etcInfo) {
    if (slot.strfile.empty()) return;
    if (!DecodesOrIsDropped(slot.strfile)) {
      slot.nExist = kNoneExist;
      return;
    }
  }
  int present = 0;
  for (IconInfo& icon : m_IconinfoVector) {
    const int noted = icon.nExist;
    // From here nExist changes meaning, from file on disk to app installed. The old value is
    // counted in present and the mark cleared, so the loop over m_strInstallList can set it
    // afresh.
    icon.nExist = kNoneExist;
    if (!DecodesOrIsDropped(icon.strImgfile)) return;
    if (noted == kExist) ++present;
  }
  if (present != icons) return;
  for (const etcInfo& slot : g_etcInfo)
    if (slot.nExist != kExist) return;
  for (const std::string& installed : m_strInstallList)
    for (IconInfo& icon : m_IconinfoVector)
      if (icon.strPackage == installed) icon.nExist = kExist;
  m_bDownloadDone = true;
  Say("more games: " + std::to_string(icons) + " apps ready");
}

// The first call after connect_cdn applies the push-start block and the view rate; later calls
// only report whether the load is done. With a rate of 10, rolls 0 to 9 pass and 10 fails, as 10 +
// 1 exceeds 10. Asking before the load finishes uses up the first call.
bool MoreManager::isMoreViewOk() {
  if (!m_bFirstIconCall) return m_bDownloadDone;
  m_bFirstIconCall = false;
  if (m_bPushStart || !m_bDownloadDone) return false;
  const int roll = eng::Random::Range(0, 100);
  return m_nViewRate >= roll + 1;
}

void MoreManager::getIconlist(std::array<IconInfo, kShownIcons>& p_IconInfo, MoreEtcImgInfo& p_moreEtcInfo) {
  if (!m_bDownloadDone) return;
  p_moreEtcInfo = {g_etcInfo[0].strfile, g_etcInfo[1].strfile, g_etcInfo[2].strfile,
                   g_etcInfo[3].strfile, g_etcInfo[4].strfile, g_etcInfo[5].strfile};
  m_MoreEtcImgInfo = p_moreEtcInfo;
  // Indices are drawn and removed one by one, giving a random order without repeats. With 14 icons
  // the first twelve drawn are shown and two are left out.
  std::vector<std::size_t> remaining(m_IconinfoVector.size());
  for (std::size_t i = 0; i < remaining.size(); ++i) remaining[i] = i;
  std::vector<std::size_t> order;
  while (!remaining.empty()) {
    const auto pick = static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(remaining.size())));
    order.push_back(remaining[pick]);
    remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  for (std::size_t i = 0; i < kShownIcons && i < order.size(); ++i) p_IconInfo[i] = m_IconinfoVector[order[i]];
}

void MoreManager::openMoregameUrl(const std::string& packageName) {
  eng::Device::LinkOpener().Open("market://details?id=" + eng::PercentEncode(packageName));
}

std::string MoreManager::DeveloperPageAddress() {
  if (storeWebHost.empty() || developerId.empty()) return {};
  return storeWebHost + "/store/apps/dev?id=" + eng::PercentEncode(developerId);
}

void MoreManager::openMoregameDeveloperPage() {
  // The desktop has no store app to hand the page to, so it always opens in the browser.
  const std::string page = DeveloperPageAddress();
  if (page.empty()) {
    eng::Log::Info(eng::LogCategory::Service, "more games: no store web host or developer id; nothing opened");
    return;
  }
  eng::Device::LinkOpener().Open(page);
}

// Expects seven fields split by |, with 3 and 4 not empty. "AOS_PACKAGE|png|KR|app1|x|1|0" loads
// PNG pictures for Android and app id "app1" in the column layout, without push start. A layout or
// push field that is not a number leaves 0, meaning rows and no push start.
void MoreManager::NativeMoreSet(const std::string& data) {
  const std::vector<std::string> fields = Split(data, '|');
  if (fields.size() != 7 || fields[3].empty() || fields[4].empty()) return;
  QORV_OS os;
  if (fields[0] == "AOS_PACKAGE") {
    os = QORV_OS::_aos;
  } else if (fields[0] == "iOS_APPID") {
    os = QORV_OS::_ios;
  } else {
    return;
  }
  if (fields[1] != "webp" && fields[1] != "png") return;
  const QORV_IMGTYPE type = fields[1] == "png" ? QORV_IMGTYPE::_png : QORV_IMGTYPE::_webp;
  int screen = 0, push = 0;
  std::from_chars(fields[5].data(), fields[5].data() + fields[5].size(), screen);
  std::from_chars(fields[6].data(), fields[6].data() + fields[6].size(), push);
  connect_cdn(os, type, screen != 0 ? QORV_SCREEN::_col : QORV_SCREEN::_row, fields[3], fields[2], "", push == 1);
}
