#pragma once
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/routine/Generator.h"
#include "frame/time/BF_AppTimers.h"
#include "frame/util/ComponentSingleton.h"
#include "frame/app/NetworkMode.h"
#include "frame/time/OnCallBack.h"
#include "platform/SystemLanguage.h"

namespace BaseFrame {

// The one application object: the app-wide container, the start-up loading steps, the interface
// language and the factory of time schedules. It lives from the first scene to the end.
class BF_App : public ComponentSingleton<BF_App> {
 public:
  // The app-wide container, through which screens, models and services find the models.
  static eng::DiContainer& Ioc() { return Instance()._ioc; }

  // The start-up steps: each resumption does one step and yields the next step's number (1 to 10);
  // the eleventh ends it. Resetting it is refused (eng::NotSupportedError).
  eng::Generator<int> LoadDataAsync();
  // Refills the container over the player bundle the data manager holds now.
  void InstallBindings();

  void SetLanguage();
  // The stored language, or -1 when none is stored.
  static int LoadLanguage();
  static void SaveLanguage(int _language);
  static bool IsKorean();
  static int LanguageFromSystem(SystemLanguage systemLanguage);

  // Prepares a restart from the title: the open screens go back to the pool and the history and
  // the container are emptied.
  void PopupRestartApp(const std::string& info);
  void GameQuit();
  void SetPlatformLoginTryCount(int /*_platformLoginTryCount*/) {}
  void AddPlatformLoginTryCount() {}
  int LoadPlatformLoginTryCount() const { return 0; }

  // The screen is taller than 9:16.
  static bool IsBigScreenHeight();

  // A time schedule on a new object of the active scene; destroy the object to cancel it.
  static eng::GameObject* CreateTimeSchedule(int nValue, eng::Object* pObject, OnCallBack pCallBack, float fTime,
                                             const std::string& szName);
  static eng::GameObject* CreateTimeScheduleLanding(int nValue, eng::Object* pObject, OnCallBack pCallBack,
                                                    float fTime);

  NetworkMode networkMode = NetworkMode::StandAlone;
  bool selectLanguageApply = false;
  int selectLanguage = -1;
  int language = -1;        // the eLanguage in use
  std::string country;      // upper-cased device country, set only when no language was stored
  eng::TimePoint suspendTime{};
  bool isRestartApp = false;
  bool isCrossPromotion = false;
  std::string isOnceAppQuit;
  bool isGameStart = false;  // the title has finished
  int platformLoginTryCount = 0;

  static inline bool isMoregame = false;  // the more-games component has initialised in this process

  // The real-time timers that survive pause and resume (needles, secret mode, ad boat and turtle,
  // lure and turtle effects, special buffs, the seven ad cool-downs): their setters, AdTimeCheck
  // and hooks.
  BF_AppTimers& timers() { return _timers; }

 protected:
  void Awake() override;
  void Update() override;
  // Only once the title has finished: the clock, vibration and every timer with its date.
  void OnApplicationPause(bool pauseStatus) override;

 private:
  eng::DiContainer _ioc;
  BF_AppTimers _timers{_ioc, *this};
};

}  // namespace BaseFrame
