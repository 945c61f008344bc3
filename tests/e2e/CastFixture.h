#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlatformEvent.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/FakeDeviceInfo.h"
#include "engine/device/FakeLinkOpener.h"
#include "engine/device/FakeLocale.h"
#include "engine/device/FakeReachability.h"
#include "engine/device/FakeTelephony.h"
#include "engine/device/FakeVibrator.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/Random.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/CanvasGroup.h"
#include "fishing/FightingViewController.h"
#include "fishing/FightingViewModel.h"
#include "fishing/InGameDebugStart.h"
#include "fishing/InGameFsm.h"
#include "fishing/InGameSceneController.h"
#include "fishing/InGameViewController.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "frame/app/BF_App.h"
#include "lobby/StartUpRoad.h"
#include "model/PlayerViewModel.h"
#include "platform/GDPRManager.h"
#include "support/Harness.h"

namespace test {

// The game scene entered the debug way or along the app's road, headless, with the finger driven through the engine's input
// as the window would: the reel button pressed, pulled down, held and let go.
class CastFixture {
 public:
  // dressTemplates runs after the game's templates are registered and before the scene loads.
  explicit CastFixture(unsigned seed = Harness::kSeed, const std::function<void()>& dressTemplates = {},
                       const std::filesystem::path& store = {}) {
    Prepare(seed, store);
    InGameDebugStart::Register();
    if (dressTemplates) dressTemplates();
    eng::SceneManager::LoadScene(InGameDebugStart::kSceneName);
    WaitForReady(600);
  }

  // The game started as the app starts it: consent, entry, title, then the game scene.
  struct ThroughTheRoad {};
  CastFixture(ThroughTheRoad, const std::filesystem::path& store, unsigned seed = Harness::kSeed) {
    Prepare(seed, store);
    GDPRManager::m_bAgree = GDPRManager::m_bEU = GDPRManager::m_OnGdpr = false;
    BaseFrame::BF_App::SaveLanguage(1);
    StartUpRoad::Register();
    eng::SceneManager::LoadScene(StartUpRoad::kFirstScene);
    WaitForReady(1500);
  }

  bool ReelButtonUp() const {
    FightingViewController* fight = Page()->_fightingVc.get();
    return fight && fight->_RealButton && fight->_RealButton->activeInHierarchy() &&
           Page()->gameObject()->GetComponent<eng::CanvasGroup>()->blocksRaycasts;
  }

  InGameViewController* Page() const { return InGameSceneController::Resolve<InGameViewController>(); }
  InGameFsm* Fsm() const { return Page() ? Page()->GetFsm() : nullptr; }
  FightingViewModel& Fight() const { return *BaseFrame::BF_App::Ioc().GetInstance<FightingViewModel>(); }
  PlayerViewModel& Player() const { return *BaseFrame::BF_App::Ioc().GetInstance<PlayerViewModel>(); }
  bool InState(InGameState state) const { return Fsm() && Fsm()->IsInState(state); }

  // The finger: pressed on the reel button, then pulled below its threshold; and let go.
  void Pull() {
    holdStart = eng::Time::frameCount() + 1;
    Post(eng::PlatformEvent::Type::PointerDown, kButtonHeight);
    harness.StepFrames(1);
    Post(eng::PlatformEvent::Type::PointerMove, kPulledHeight);
    harness.StepFrames(1);
    pulled = true;
  }
  void Release() {
    const int end = eng::Time::frameCount() + 1;
    pattern += (pattern.empty() ? "" : ",") + std::to_string(holdStart) + "+" + std::to_string(end - holdStart);
    Post(eng::PlatformEvent::Type::PointerUp, kPulledHeight);
    harness.StepFrames(1);
    pulled = false;
  }
  // Holds the reel (pulled) for the given frames, or lets it go for them.
  void Reel(bool on, int frames) {
    if (on && !pulled) Pull(), frames -= 2;
    if (!on && pulled) Release(), frames -= 1;
    if (frames > 0) harness.StepFrames(frames);
  }
  bool StepUntil(const std::function<bool()>& condition, int limit) { return harness.StepUntil(condition, limit); }
  void Tap(float xFraction, float yFraction) {
    Post(eng::PlatformEvent::Type::PointerDown, yFraction, xFraction);
    harness.StepFrames(1);
    Post(eng::PlatformEvent::Type::PointerUp, yFraction, xFraction);
    harness.StepFrames(1);
  }

  // The back key (Escape): closes the popup in front, as a player closes a guide.
  void BackKey() {
    eng::Engine::Get().PushEvent(eng::PlatformEvent::KeyEvent(eng::PlatformEvent::Type::KeyDown, eng::Key::Escape));
    harness.StepFrames(1);
    eng::Engine::Get().PushEvent(eng::PlatformEvent::KeyEvent(eng::PlatformEvent::Type::KeyUp, eng::Key::Escape));
    harness.StepFrames(1);
  }
  // Taps the middle of an interface object where it is drawn.
  void TapObject(eng::GameObject* object) {
    const eng::RectF rect = eng::RectLayout::ScreenRect(*object->transform());
    const eng::Vector2 at = eng::RectLayout::ScreenToInput({rect.x + rect.w / 2, rect.y + rect.h / 2});
    Tap(at.x / static_cast<float>(eng::Screen::width()), at.y / static_cast<float>(eng::Screen::height()));
  }

  // Keeps the gauge in the safe band the way a player does: reels until it is high, lets go until
  // it is low, for at most `frames` frames or until the fight ends.
  void FightByGauge(int frames, float high = 0.68f, float low = 0.35f) {
    bool on = true;
    for (int i = 0; i < frames && Fight().m_nPhase == 3; ++i) {
      if (on && Fight().m_fTensionGauge >= high) on = false;
      if (!on && Fight().m_fTensionGauge <= low) on = true;
      Reel(on, 1);
    }
  }
  // Answers the bite and holds until the fight has begun (the hook-set clip has played).
  bool Hook() {
    Reel(true, 2);
    return StepUntil([this] { return Fight().m_nPhase != 2; }, 120) && Fight().m_nPhase == 3;
  }

  // From Ready to a fish on the line: the cast, the bite answered, the fight begun.
  bool StartFight() { return CastToBite(30) && Hook(); }
  // Holds the reel until the fight ends (by tension, when nothing else ends it first).
  bool HoldUntilTheFightEnds() {
    Reel(true, 1);
    return StepUntil([this] { return Fight().m_nPhase != 3; }, 60 * 30);
  }

  // A whole cast to the result card, its buttons live (the fight kept in the safe band).
  bool LandAFish() {
    if (!StartFight()) return false;
    FightByGauge(60 * 120);
    if (Fight().m_nPhase != 4) return false;
    Reel(false, 1);
    return StepUntil([this] { return Fight().m_nPhase == 7; }, 60 * 10);
  }
  // A fish lost by tension and its loss guide closed, so that the fail card is up.
  bool LoseAFish() {
    if (!StartFight() || !HoldUntilTheFightEnds() || Fight().m_nPhase != -1) return false;
    Release();
    auto cardUp = [this] { return Page()->_fightingVc->m_pFailFish->activeSelf(); };
    for (int i = 0; i < 3 && !cardUp(); ++i) {
      StepUntil([&] { return !BaseFrame::FlowNavigationHelper::IsForegroundPage(BaseFrame::ePageUi::InGame_Ui) || cardUp(); }, 300);
      if (!cardUp()) BackKey();
    }
    if (!StepUntil(cardUp, 300)) return false;
    harness.StepFrames(30);
    return true;
  }

  // One cast from Ready to the bite: pull, hold the pin for `pinFrames`, let go, wait for the bite.
  bool CastToBite(int pinFrames) {
    Pull();
    harness.StepFrames(pinFrames);
    Release();
    return StepUntil([this] { return Fight().m_nPhase == 2; }, 60 * 12);
  }

  Harness harness;
  bool ready = false;
  bool pulled = false;
  std::string pattern;  // the holds so far, as the executable's --reel takes them
  int holdStart = 0;

 private:
  // With a store file, the game keeps its saves there (a later fixture over it is the next start).
  static void Prepare(unsigned seed, const std::filesystem::path& store) {
    if (!store.empty()) eng::PlayerPrefs::Open(store);
    eng::Device::SetInfo(std::make_shared<eng::FakeDeviceInfo>());
    eng::Device::SetVibrator(std::make_shared<eng::FakeVibrator>());
    eng::Device::SetTelephony(std::make_shared<eng::FakeTelephony>());
    eng::Device::SetLocale(std::make_shared<eng::FakeLocale>());
    eng::Device::SetLinkOpener(std::make_shared<eng::FakeLinkOpener>());
    eng::Device::SetReachability(std::make_shared<eng::FakeReachability>());
    eng::Random::InitState(seed);
  }
  // Ready once the page has faded in and the reel button has come up.
  void WaitForReady(int limit) {
    ready = harness.StepUntil([this] { return Page() && Fsm() && Fsm()->IsInState(InGameState::Ready) && ReelButtonUp(); },
                              limit);
  }

  // The reel button hangs from 375 of 1280 canvas units up: pressed at 340 (its upper part), a pull
  // ends below 275.
  static constexpr float kButtonHeight = 340.0f / 1280.0f;
  static constexpr float kPulledHeight = 150.0f / 1280.0f;

  static void Post(eng::PlatformEvent::Type type, float yFraction, float xFraction = 0.5f) {
    eng::Engine::Get().PushEvent(eng::PlatformEvent::Pointer(
        type, {static_cast<float>(eng::Screen::width()) * xFraction, static_cast<float>(eng::Screen::height()) * yFraction}));
  }
};

}  // namespace test
