/*
 * Binds the fight model to the player's saved data and, for a game scene, to the page's views,
 * then delivers its timed events. The constructor points the group pointers into the player
 * bundle; Setting needs them, takes the views, and only then prepares the scenery, schedules the
 * first event and loads resources. Timers reach the model through weak references: one to the
 * model itself and, for events of a cast, another to the m_pCastOwner token. EndCast replaces that
 * token, which silences the old cast's timers without touching the scheduler.
 */
#include "fishing/FightingViewModel.h"

#include <utility>

#include "data/bundle/PlayerBundleV1.h"
#include "engine/anim/Animation.h"
#include "engine/services/Log.h"
#include "fishing/FightViewObjects.h"
#include "fishing/FightingViewController.h"
#include "engine/ui/Image.h"
#include "engine/world/Camera.h"
#include "engine/world/Renderer.h"
#include "fishing/IFsmGetter.h"
#include "fishing/InGameSceneController.h"
#include "fishing/InGameViewController.h"
#include "frame/sound/BF_Sound.h"
#include "fishing/InGameFsm.h"
#include "frame/app/BF_App.h"
#include "model/EventMgr.h"
#include "model/PlayerViewModel.h"

using BaseFrame::BF_App;

namespace {

// Templates of the water effects every cast makes (an unknown one is logged when made); the foam path is lower case as the resources have it.
constexpr const char* kWaterMove = "Effect/Prefabs/Water_Move";
constexpr const char* kWaterJumping = "Effect/Prefabs/Water_Jumping";
constexpr const char* kWaterPlop = "Effect/Prefabs/Water_Plop";
constexpr const char* kWaterSplash = "Effect/Prefabs/Water_Splash";
constexpr const char* kWaterFoam = "effect/Prefabs/Water_Foam";

}  // namespace

namespace {

// The container's player model; screens that only keep the model's flags (the navigator before a
// player is loaded) get a model without one, and the reason is logged.
std::shared_ptr<PlayerViewModel> ContainerPlayer() {
  try {
    return BF_App::Ioc().GetInstance<PlayerViewModel>();
  } catch (const std::exception& error) {
    eng::Log::Warning(eng::LogCategory::System, std::string("The fight model has no player yet: ") + error.what());
    return nullptr;
  }
}

}  // namespace

FightingViewModel::FightingViewModel() : FightingViewModel(ContainerPlayer()) {}

FightingViewModel::FightingViewModel(std::shared_ptr<PlayerViewModel> playerVm) : _playerVm(std::move(playerVm)) {
  // Without a player or bundle the group pointers stay null. Such a model can hold flags, but
  // Setting, MapId, Bundle and GiveUp dereference them and need a loaded player.
  if (_playerVm && _playerVm->PlayerBundle) {
    PlayerBundleV1& bundle = *_playerVm->PlayerBundle;
    m_GameSystem = &bundle.GameSystemGroup;
    m_PlayerInfo = &bundle.PlayerInfoGroup;
    m_TimeGroup = &bundle.TimeCheatGroup;
    m_MapInfo = &bundle.MapInfoGroup;
  }
  m_pWaterMoveEffectObject = kWaterMove;
  m_pWaterJumpingEffectObject = kWaterJumping;
  m_pWaterPlopEffectObject = kWaterPlop;
  m_pWaterSplashEffectObject = kWaterSplash;
  m_pWaterFoamEffectObject = kWaterFoam;
}

FightingViewModel::~FightingViewModel() = default;

PlayerBundleV1& FightingViewModel::Bundle() const { return *_playerVm->PlayerBundle; }

bool FightingViewModel::IsCastEvent(int nValue) {
  // Ids listed here end with their cast; others, such as the opening events 100 and 200, still
  // arrive after EndCast.
  switch (nValue) {
    case 0:     // the bite
    case 2:     // the casting gauge hides
    case 3:     // the fight starts
    case 101:   // the lost-fish guide
    case 102:   // the missed-bite guide
    case 505:   // the first-catch guide
    case 1102:  // the landing's slow motion and flash
    case 1103:
    case 1104: return true;
    default: return false;
  }
}

// Only m_pCastOwner holds the token strongly, so replacing it expires the weak copies at once. An
// event 3 set for 2 s is dropped if this runs after 1 s, while one scheduled afterwards is tied to
// the new token.
void FightingViewModel::EndCast() { m_pCastOwner = std::make_shared<int>(0); }

void FightingViewModel::ScheduleEvent(int nValue, float fSeconds) {
  // Empty until a shared_ptr owns the model, so an event scheduled from the constructor would do
  // nothing when it fired.
  std::weak_ptr<FightingViewModel> owner = weak_from_this();
  std::weak_ptr<int> cast = IsCastEvent(nValue) ? std::weak_ptr<int>(m_pCastOwner) : std::weak_ptr<int>();
  // Kept apart from the token because an empty weak_ptr also reports expired: without this flag,
  // event 100 would be dropped like one from a finished cast.
  const bool ofCast = IsCastEvent(nValue);
  BF_App::CreateTimeSchedule(
      nValue, nullptr,
      [owner, cast, ofCast](int id, eng::Object* object) {
        if (ofCast && cast.expired()) return;  // the cast it belongs to has ended
        if (auto model = owner.lock()) model->OnCallBackResult(id, object);
      },
      fSeconds, "TimeScheduleDelegate");
}

void FightingViewModel::ScheduleLandingEvent(int nValue, float fSeconds) {
  std::weak_ptr<FightingViewModel> owner = weak_from_this();
  // Landing ids form their own series, so IsCastEvent is not asked: 101 here goes to
  // OnCallBackLandingResult and is not the lost-fish guide.
  std::weak_ptr<int> cast = m_pCastOwner;
  BF_App::CreateTimeScheduleLanding(
      nValue, nullptr,
      [owner, cast](int id, eng::Object* object) {
        if (cast.expired()) return;
        if (auto model = owner.lock()) model->OnCallBackLandingResult(id, object);
      },
      fSeconds);
}

int FightingViewModel::MapId() const {
  const int mapId = m_MapInfo->m_wMapID;
  // Ids count from 1 and must fit all three per-map tables: with sizes 12, 10 and 12, ids 1 to 10
  // pass, while 0 and 11 fall through to map 1.
  if (mapId >= 1 && mapId <= static_cast<int>(m_MapInfo->m_wRarityScore.size()) &&
      mapId <= static_cast<int>(m_MapInfo->m_wMapWorkmanship.size()) &&
      mapId <= static_cast<int>(m_MapInfo->m_wSuccessCount.size())) {
    return mapId;
  }
  eng::Log::Warning(eng::LogCategory::Contents,
                    "Saved map id " + std::to_string(mapId) + " is not a map; the cast fishes map 1");
  // The correction goes into the bundle itself, so code reading m_wMapID directly sees the same
  // map.
  m_MapInfo->m_wMapID = 1;
  return 1;
}

InGameFsm* FightingViewModel::Fsm() const { return m_pFsmGetter ? m_pFsmGetter->GetFsm() : nullptr; }

void FightingViewModel::EndChallenge() {
  m_PlayerInfo->m_flagChallenge = false;
  m_PlayerInfo->m_wChallengeCount = 1;
}

void FightingViewModel::GiveUp() {
  m_PlayerInfo->m_flagRetry = false;
  m_bFlagCheck = false;  // the card's retry works again on the next loss
  EndChallenge();
  if (FightingViewController* fighting = m_pFightingVc.get()) FightViewObjects::Show(fighting->m_pFailFish, false);
  if (InGameFsm* fsm = Fsm()) fsm->ChangeState(InGameState::Ready);
}

void FightingViewModel::OnStrikeFinished() {
  if (FightingViewController* fighting = m_pFightingVc.get()) FightViewObjects::Show(fighting->m_pStrike, false);
}

void FightingViewModel::PlayCameraClip(const std::string& clip) {
  if (eng::Animation* camera = m_pCameraAni.get()) camera->Play(clip);
}

InGameSceneController* FightingViewModel::pMain() const { return m_pMain.get(); }

void FightingViewModel::ShowPauseButton(bool shown) {
  if (InGameViewController* page = _ingameVc.get()) FightViewObjects::Show(page->m_pPauseButton, shown);
}

void FightingViewModel::Setting(IFsmGetter& fsm) {
  if (m_pRod) return;  // the rod of an earlier game scene went with that scene
  m_pFsmGetter = &fsm;
  // Must precede the steps below: HideAurora works on the page and FillReelBlur on the fight view
  // taken here.
  TakeViews(fsm);
  HideAurora();
  FillReelBlur();
  m_PlayerInfo->m_wFishID = 0;
  m_wMapID = MapId();
  if (eng::GameObject* cameraAni = eng::GameObject::Find("MainCameraAni")) {
    m_pCameraAni = cameraAni->GetComponent<eng::Animation>();
  }
  if (eng::Camera* camera = eng::Camera::main()) {
    m_vCameraStartPos = camera->transform()->position();
    m_vCameraStartRot = camera->transform()->rotation();
  }
  if (FightingViewController* fighting = m_pFightingVc.get()) FightViewObjects::Show(fighting->_RealButton, false);
  ScheduleStartEvent();
  OnLoadResource();
  SetSky();
  BaseFrame::BF_Sound::Instance().PlayEffect(BaseFrame::eSound::FX_Sea_Ripple, true);
}

void FightingViewModel::TakeViews(IFsmGetter& fsm) {
  InGameViewController* page = InGameSceneController::Resolve<InGameViewController>();
  // When the scene cannot resolve the page, the state machine's owner stands in, provided it is
  // the page itself.
  if (!page) page = dynamic_cast<InGameViewController*>(&fsm);
  _ingameVc = page;
  m_pMain = InGameSceneController::Resolve<InGameSceneController>();
  if (!page) return;
  m_pCastingVc = page->_castingVc;
  m_pFightingVc = page->_fightingVc;
  m_pResultVc = page->_resultVc;
}

void FightingViewModel::HideAurora() {
  InGameViewController* page = _ingameVc.get();
  if (!page) return;
  if (!page->m_pAurora) page->m_pAurora = eng::GameObject::Find("aurora 1");
  if (!page->m_pAurora2) page->m_pAurora2 = eng::GameObject::Find("aurora 2");
  for (eng::GameObject* aurora : {page->m_pAurora.get(), page->m_pAurora2.get()}) {
    if (!aurora) continue;
    for (eng::Renderer* renderer : aurora->GetComponentsInChildren<eng::Renderer>(true)) renderer->SetEnabled(false);
  }
}

void FightingViewModel::FillReelBlur() {
  FightingViewController* fighting = m_pFightingVc.get();
  eng::Image* spin = fighting ? fighting->m_pRealSpin.get() : nullptr;
  if (!spin) return;
  // A later scene's set-up fills the list again, so earlier entries must not stay in front of the
  // new ones.
  fighting->m_pReelSpinBlur.clear();
  for (eng::Transform* child : spin->gameObject()->transform()->children()) {
    child->gameObject()->SetActive(false);
    fighting->m_pReelSpinBlur.emplace_back(child->gameObject());
  }
}

void FightingViewModel::ScheduleStartEvent() {
  GameSystemGroupBundle& system = *m_GameSystem;
  // Event 200 after 0.5 s needs all three flags. With the camera and start flags but no tutorial
  // it is 100 after 1 s; with the camera flag down it is also 100, and m_flagFishingStart keeps
  // its value for a later set-up.
  if (system.m_flagFightingCameraAni && system.m_flagFishingStart) {
    if (system.m_flagTutorial) {
      ScheduleEvent(200, 0.5f);
    } else {
      ScheduleEvent(100, 1);
    }
    system.m_flagFishingStart = false;
  } else {
    ScheduleEvent(100, 1);
  }
  // Cleared on every path, so the next set-up takes the plain branch unless the flag is raised
  // again.
  system.m_flagFightingCameraAni = false;
}
