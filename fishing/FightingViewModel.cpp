#include "fishing/FightingViewModel.h"

#include <utility>

#include "data/bundle/PlayerBundleV1.h"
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

FightingViewModel::FightingViewModel() : FightingViewModel(BF_App::Ioc().GetInstance<PlayerViewModel>()) {}

FightingViewModel::FightingViewModel(std::shared_ptr<PlayerViewModel> playerVm) : _playerVm(std::move(playerVm)) {
  PlayerBundleV1& bundle = *_playerVm->PlayerBundle;
  m_GameSystem = &bundle.GameSystemGroup;
  m_PlayerInfo = &bundle.PlayerInfoGroup;
  m_TimeGroup = &bundle.TimeCheatGroup;
  m_MapInfo = &bundle.MapInfoGroup;
  m_pWaterMoveEffectObject = kWaterMove;
  m_pWaterJumpingEffectObject = kWaterJumping;
  m_pWaterPlopEffectObject = kWaterPlop;
  m_pWaterSplashEffectObject = kWaterSplash;
  m_pWaterFoamEffectObject = kWaterFoam;
}

FightingViewModel::~FightingViewModel() = default;

PlayerBundleV1& FightingViewModel::Bundle() const { return *_playerVm->PlayerBundle; }

void FightingViewModel::ScheduleEvent(int nValue, float fSeconds) {
  std::weak_ptr<FightingViewModel> owner = weak_from_this();
  BF_App::CreateTimeSchedule(
      nValue, nullptr,
      [owner](int id, eng::Object* object) {
        if (auto model = owner.lock()) model->OnCallBackResult(id, object);
      },
      fSeconds, "TimeScheduleDelegate");
}

void FightingViewModel::ScheduleLandingEvent(int nValue, float fSeconds) {
  std::weak_ptr<FightingViewModel> owner = weak_from_this();
  BF_App::CreateTimeScheduleLanding(
      nValue, nullptr,
      [owner](int id, eng::Object* object) {
        if (auto model = owner.lock()) model->OnCallBackLandingResult(id, object);
      },
      fSeconds);
}
