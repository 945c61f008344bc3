/*
 * Runs the application's start-up, language choice, restart and exit. LoadDataAsync brings up the
 * tables, pools and platform services in steps, and InstallBindings fills the container from which
 * the rest of the program takes its models. SetLanguage settles one language index from the stored
 * setting or the device and passes it to the localization. PopupRestartApp empties the screens and
 * the container again, after which InstallBindings must run before models can be resolved.
 */
#include "frame/app/BF_App.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <cctype>

#include "data/tables/BF_Table.h"
#include "data/DataManager.h"
#include "data/bundle/DeviceViewModel.h"
#include "data/define/Define.h"
#include "data/prefs/EncryptedPlayerPrefs.h"
#include "data/define/eLanguage.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/services/Log.h"
#include "fishing/FightingViewModel.h"
#include "fishing/FishViewModel.h"
#include "frame/localization/BF_Localization.h"
#include "frame/pool/BF_PoolManager.h"
#include "frame/util/BF_Util.h"
#include "frame/time/DelegateObject.h"
#include "frame/localization/DeviceLocale.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "frame/util/Log.h"
#include "frame/global/ZRShaderManager.h"
#include "model/PlayerViewModel.h"
#include "multi/FightingMultiViewModel.h"
#include "multi/IMultiPacketReceiver.h"
#include "platform/PlatformService.h"
#include "platform/SystemInfomation.h"
#include "platform/ZRCrossPromotion.h"
#include "platform/ZRPlatform.h"
#include "platform/ZRTimeServer.h"

namespace BaseFrame {

namespace {

constexpr int kLanguageCount = 16;

// The eLanguage names, for the log line.
constexpr std::array<std::string_view, kLanguageCount> kLanguageNames = {
    "Korean",  "English", "Chinese_Simplified", "Chinese_Traditional", "Japanese", "Russian",
    "French",  "German",  "Spanish",            "Portuguese",          "Italian",  "Turkish",
    "Hindi",   "Thai",    "Indonesian",         "Vietnamese"};

std::string Upper(std::string text) {
  // The lambda takes unsigned char because toupper is undefined for negative char values.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

}  // namespace

void BF_App::Awake() {
  ComponentSingleton::Awake();
  // An instance that isn't the registered one stops here, before it touches the process-wide
  // settings below.
  if (!IsRegisteredInstance()) return;
  // Multi-touch is off already.
  eng::Time::targetFrameRate = 60;
  eng::Log::SetOutputEnabled(true);
  BF_Util::InitRandom();
}

// The per-second tick of the clock service; the countdowns read what it leaves there.
void BF_App::Update() { ZRTimeServer::GetDeltaTime(); }

void BF_App::OnApplicationPause(bool pauseStatus) {
  if (isGameStart) _timers.OnApplicationPause(pauseStatus);
}

// The work between two yields runs on the resumption after the first of them: the tenth resumption
// loads the atlas data and yields 10, the eleventh loads the shaders and ends. A caller that stops
// at 10 leaves the shaders unloaded.
eng::Generator<int> BF_App::LoadDataAsync() {
  co_yield 1;
  selectLanguageApply = false;
  co_yield 2;
  co_yield 3;
  BF_Table::Instance().Init();
  co_yield 4;
  // The old pool is unloaded before Init, so loading again starts from an emptied pool.
  BF_PoolManager::Instance().UnloadPool();
  BF_PoolManager::Instance().Init();
  co_yield 5;
  ZRPlatform::Instance().Init();
  co_yield 6;
  co_yield 7;
  ZRCrossPromotion::Instance().Init();
  co_yield 8;
  PlatformService::Instance().Init();
  co_yield 9;
  DataManager::Instance().LoadAtlasData();
  co_yield 10;
  ZRShaderManager::Instance().LoadShaderFiles();
}

void BF_App::InstallBindings() {
  isRestartApp = false;
  // Earlier registrations go first, as their factories hold the previous bundle. Each new factory
  // captures its own shared pointer, which keeps the bundle alive as long as the factory. After
  // the data manager takes another bundle, this method must run again for the models to see it.
  _ioc.Reset();
  // The models are built on first use, over the bundle held now, whatever the data manager holds later.
  const std::shared_ptr<PlayerBundleV1> bundle = DataManager::Instance()._playerBundle;
  _ioc.RegisterFactory<PlayerViewModel>([bundle] { return std::make_shared<PlayerViewModel>(bundle); });
  _ioc.Register<FightingViewModel>();
  _ioc.RegisterFactory<FishViewModel>([bundle] { return std::make_shared<FishViewModel>(bundle); });
  _ioc.Register<FightingMultiViewModel>();
  // The room service hands the match's packets to the same model.
  _ioc.RegisterFactory<IMultiPacketReceiver>([this] { return _ioc.GetInstance<FightingMultiViewModel>(); });
  // The settings screen's view of the same bundle's device group.
  if (bundle) _ioc.RegisterFactory<DeviceViewModel>([bundle] { return std::make_shared<DeviceViewModel>(bundle); });
  ZRPlatform::Instance().CloudInit();
}

// Both plain and simplified Chinese give Chinese_Simplified, and a language without a case gives
// English. Hindi has no case here; SetLanguage reaches it through the country.
int BF_App::LanguageFromSystem(SystemLanguage systemLanguage) {
  switch (systemLanguage) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified: return static_cast<int>(eLanguage::Chinese_Simplified);
    case SystemLanguage::ChineseTraditional: return static_cast<int>(eLanguage::Chinese_Traditional);
    case SystemLanguage::French: return static_cast<int>(eLanguage::French);
    case SystemLanguage::German: return static_cast<int>(eLanguage::German);
    case SystemLanguage::Indonesian: return static_cast<int>(eLanguage::Indonesian);
    case SystemLanguage::Italian: return static_cast<int>(eLanguage::Italian);
    case SystemLanguage::Japanese: return static_cast<int>(eLanguage::Japanese);
    case SystemLanguage::Korean: return static_cast<int>(eLanguage::Korean);
    case SystemLanguage::Portuguese: return static_cast<int>(eLanguage::Portuguese);
    case SystemLanguage::Russian: return static_cast<int>(eLanguage::Russian);
    case SystemLanguage::Spanish: return static_cast<int>(eLanguage::Spanish);
    case SystemLanguage::Thai: return static_cast<int>(eLanguage::Thai);
    case SystemLanguage::Turkish: return static_cast<int>(eLanguage::Turkish);
    case SystemLanguage::Vietnamese: return static_cast<int>(eLanguage::Vietnamese);
    default: return static_cast<int>(eLanguage::English);
  }
}

void BF_App::SetLanguage() {
  language = LoadLanguage();
  // The value later indexes two language tables, so it must lie within 0 to 15. A stored 16 is
  // logged and chosen afresh, while -1 only means that nothing is stored and passes without a
  // warning.
  if (language != -1 && (language < 0 || language >= kLanguageCount)) {
    // Only 0 to 15 are ever written; anything else is a damaged entry and is chosen afresh.
    eng::Log::Warning(eng::LogCategory::System,
                      "Stored language " + std::to_string(language) + " is not a language; choosing from the device");
    language = -1;
  }
  // A stored choice stands: the device is asked only while nothing is stored.
  if (language == -1) {
    language = LanguageFromSystem(SystemInfomation::Language());
    // The country outranks the device language: a device set to English gets Hindi in "IN" and
    // Indonesian in "ID". Upper-casing lets "in" match as well.
    country = Upper(DeviceLocale::GetCountry());
    if (country == "ID")
      language = static_cast<int>(eLanguage::Indonesian);
    else if (country == "IN")
      language = static_cast<int>(eLanguage::Hindi);
    // Saving makes the choice permanent, so the next start reads it back and doesn't ask the
    // device.
    SaveLanguage(language);
  }
  const auto index = static_cast<std::size_t>(language);
  BF_Localization::Instance().SetCurrentLanguage(Define::aLanguage[index]);
  ::Log::Verbose(LogCategory::System, "Language : " + std::string(kLanguageNames[index]));
}

int BF_App::LoadLanguage() { return EncryptedPlayerPrefs::GetInt(Define::KEY_SETTING_LANGUAGE, -1); }

void BF_App::SaveLanguage(int _language) { EncryptedPlayerPrefs::SetInt(Define::KEY_SETTING_LANGUAGE, _language); }

// This reads the stored setting, not the language member, so it is false while nothing is stored,
// even on a Korean device.
bool BF_App::IsKorean() { return LoadLanguage() == static_cast<int>(eLanguage::Korean); }

void BF_App::PopupRestartApp(const std::string& /*info*/) {
  // The flag stays up until InstallBindings clears it.
  isRestartApp = true;
  FlowNavigation& navigator = FlowNavigationHelper::Navigator();
  // The open screens go back to the pool while the container still serves them, so that none is
  // left on screen outside the history.
  navigator.PopAll();
  // The container is emptied only after PopAll, because closing screens may still resolve models
  // from it.
  _ioc.Reset();
  eng::RectTransform* baseUi = navigator.GetBaseUiGroup();
  // The base group may be absent or empty, so both are checked before its first child goes back to
  // the pool.
  if (baseUi && baseUi->childCount() > 0) BF_PoolManager::Instance().DespawnUi(baseUi->GetChild(0));
  navigator.Clear();
}

void BF_App::GameQuit() {
  // Push registration comes before the quit request, so it has been called by the time shutdown
  // begins.
  PlatformService::Push().RegisterAll();
  eng::Engine::Get().RequestQuit();
}

bool BF_App::IsBigScreenHeight() {
  // The casts matter: in integers, a portrait width divided by its height would be 0. A 1080 by
  // 2400 screen gives 0.45, below 0.5625, and counts as tall; 1080 by 1920 is exactly 9:16 and
  // doesn't.
  const float aspect = static_cast<float>(eng::Screen::width()) / static_cast<float>(eng::Screen::height());
  return aspect < Define::DEFAULT_RESOLUTION_WIDTH / Define::DEFAULT_RESOLUTION_HEIGHT;
}

eng::GameObject* BF_App::CreateTimeSchedule(int nValue, eng::Object* pObject, OnCallBack pCallBack, float fTime,
                                            const std::string& szName) {
  eng::GameObject* schedule = eng::GameObject::Create(szName);
  // The callback is moved into the component, so pCallBack must not be used after this line.
  schedule->AddComponent<DelegateObject>()->SetUp(nValue, pObject, std::move(pCallBack), fTime);
  return schedule;
}

eng::GameObject* BF_App::CreateTimeScheduleLanding(int nValue, eng::Object* pObject, OnCallBack pCallBack,
                                                   float fTime) {
  // Landing schedules share one fixed object name, so a search by name can't tell two of them
  // apart; keep the returned pointer to cancel a particular one.
  return CreateTimeSchedule(nValue, pObject, std::move(pCallBack), fTime, "TimeScheduleDelegate_Landing");
}

}  // namespace BaseFrame
