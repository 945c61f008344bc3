#pragma once
#include <memory>
#include <string>

#include "data/prefs/EncryptedPlayerPrefs.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlatformEvent.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Device.h"
#include "engine/device/FakeDeviceInfo.h"
#include "engine/device/FakeLinkOpener.h"
#include "engine/device/FakeLocale.h"
#include "engine/device/FakeReachability.h"
#include "engine/device/FakeTelephony.h"
#include "engine/device/FakeVibrator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
#include "frame/app/BF_App.h"
#include "lobby/StartUpRoad.h"
#include "platform/GDPRManager.h"
#include "support/Harness.h"

namespace test {

// The game started on its road, headless, with a phone of the given network country and the
// stored language; a later start in the same test keeps the store, as a restart of the app does.
class RoadFixture {
 public:
  explicit RoadFixture(std::string country = "us") {
    telephony->networkCountry = std::move(country);
    eng::Device::SetInfo(std::make_shared<eng::FakeDeviceInfo>());
    eng::Device::SetVibrator(std::make_shared<eng::FakeVibrator>());
    eng::Device::SetTelephony(telephony);
    eng::Device::SetLocale(std::make_shared<eng::FakeLocale>());
    eng::Device::SetLinkOpener(std::make_shared<eng::FakeLinkOpener>());
    eng::Device::SetReachability(std::make_shared<eng::FakeReachability>());
  }

  void Start(int language = 1) {
    GDPRManager::m_bAgree = GDPRManager::m_bEU = GDPRManager::m_OnGdpr = false;
    BaseFrame::BF_App::SaveLanguage(language);
    StartUpRoad::Register();
    eng::SceneManager::LoadScene(StartUpRoad::kFirstScene);
  }
  // Ends this run of the engine, as the app's process ends, keeping the store.
  void Restart(int language = 1) {
    eng::Engine::Shutdown();
    Start(language);
  }

  std::string ActiveScene() const {
    eng::Scene* scene = eng::SceneManager::GetActiveScene();
    return scene ? scene->name() : "";
  }
  bool ReachesScene(const std::string& name, int limit = 900) {
    return harness.StepUntil([&] { return ActiveScene() == name; }, limit);
  }
  static bool Shown(const char* name) {
    eng::GameObject* go = eng::GameObject::Find(name);
    return go && go->activeInHierarchy();
  }
  // Taps the middle of the button of that path under the named object, where it is drawn, as the
  // finger does: false when there is no such button.
  bool Press(const char* object, const char* path) {
    eng::GameObject* go = eng::GameObject::Find(object);
    eng::Transform* found = go ? go->transform()->Find(path) : nullptr;
    if (!found || !found->gameObject()->GetComponent<eng::Button>()) return false;
    const eng::RectF rect = eng::RectLayout::ScreenRect(*found);
    const eng::Vector2 at = eng::RectLayout::ScreenToInput({rect.x + rect.w / 2, rect.y + rect.h / 2});
    eng::Engine::Get().PushEvent(eng::PlatformEvent::Pointer(eng::PlatformEvent::Type::PointerDown, at));
    harness.StepFrames(1);
    eng::Engine::Get().PushEvent(eng::PlatformEvent::Pointer(eng::PlatformEvent::Type::PointerUp, at));
    harness.StepFrames(1);
    return true;
  }
  void BackKey(eng::PlatformEvent::Type type) {
    eng::Engine::Get().PushEvent(eng::PlatformEvent::KeyEvent(type, eng::Key::Escape));
    harness.StepFrames(1);
  }
  void PressBackKey() {
    BackKey(eng::PlatformEvent::Type::KeyDown);
    BackKey(eng::PlatformEvent::Type::KeyUp);
  }

  Harness harness;
  std::shared_ptr<eng::FakeTelephony> telephony = std::make_shared<eng::FakeTelephony>();
};

}  // namespace test
