/*
 * Turns a bite into a running fight: it spawns the chosen fish, hands it the HUD widgets and water
 * effects it will drive, and shows the hook banner and event mark that match its rarity. OnBite
 * moves the phase to 2, and OnFightStart moves it to 3 and picks the music. The view controllers
 * are fetched in each method that uses them and tested for null, so an absent page skips its
 * widgets while the fight goes on. The fish model is required, and without it OnBite ends in
 * CastingFail.
 */
#include "data/bundle/PlayerBundleV1.h"
#include "data/tables/BF_Table.h"
#include "engine/anim/Animation.h"
#include "engine/core/Templates.h"
#include "engine/services/Log.h"
#include "fishing/CastingViewController.h"
#include "fishing/FightViewObjects.h"
#include "fishing/FightingViewController.h"
#include "fishing/FightingViewModel.h"
#include "fishing/FishObject.h"
#include "fishing/RodObject.h"
#include "frame/sound/BF_Sound.h"
#include "frame/sound/BF_Vibration.h"
#include "model/EventMgr.h"
#include "model/PlayerViewModel.h"

using BaseFrame::BF_Sound;
using BaseFrame::BF_Vibration;
using BaseFrame::eSound;

namespace {

constexpr float kFishStartY = -0.5f;
const eng::Vector3 kMarkPosition{-508, 142, 0};

bool IsWild(const tbl_fishInfo& row) { return row.szResourcePath.find("2s9") != std::string::npos; }

}  // namespace

// Returns a copy. Once a fish object is held its own row wins; before that the row is looked up by
// the id in m_PlayerInfo.
tbl_fishInfo FightingViewModel::CurrentFishRow() const {
  if (const FishObject* fish = m_pFish.get()) return fish->m_pFishInfo;
  return Player().Tables().GetTblFishInfo(m_PlayerInfo->m_wFishID);
}

void FightingViewModel::OnBite() {
  BF_Vibration::Bite();
  m_nPhase = 2;
  m_pCurrentFishRow = Player().Tables().GetTblFishInfo(m_PlayerInfo->m_wFishID);
  eng::GameObject* model = eng::Instantiate(m_pFishObject);
  if (!model) {
    eng::Log::Error(eng::LogCategory::Contents, "Fish template '" + m_pFishObject + "' is missing; the bite is lost");
    CastingFail();
    return;
  }
  model->SetName(m_pFishObject);
  FishObject* fish = model->AddComponent<FishObject>(Player().PlayerBundle);
  // shared_from_this needs this view model to be owned by a shared_ptr already.
  fish->m_pUI = shared_from_this();
  fish->playerVM = _playerVm;
  m_pFish = fish;
  // The fish takes only x and z from the lure, while its height is fixed: a lure at (4, 2, 9) puts
  // it at (4, -0.5, 9). Without a rod it starts at x and z of 0.
  const eng::Vector3 lure = m_pRod ? m_pRod->GetLurePos() : eng::Vector3::zero();
  model->transform()->SetPosition({lure.x, kFishStartY, lure.z});
  model->transform()->SetRotation(eng::Quaternion::Euler(0, 180, 0));
  // Has to exist before FishSetting runs, which copies m_pWaterMoveEffect into the fish's data.
  m_pWaterMoveEffect = eng::Instantiate(m_pWaterMoveEffectObject, model->transform());
  FightViewObjects::Place(m_pWaterMoveEffect, {0, 0, 3});
  fish->LoadData(FishSetting());
  if (m_pRod) m_pRod->CatchLure(fish->GetMouthDummy());
  BF_Sound::Instance().PlayEffect(eSound::FX_Water_Jump, true);
  BF_Table::DressFishMaterial(*model, m_pCurrentFishRow, m_PlayerInfo->m_isSpecialFish);
  m_nRodAniNum = 2;
  if (m_pRod) m_pRod->ChangeAnimation(2);
  m_pEventMgr = std::make_shared<EventMgr>(this, fish, "Fighting");
  fish->SetEventMgr(m_pEventMgr);
  PlayCameraClip("Shake_LR");
  ViewHook(true);
}

SettingFishData FightingViewModel::FishSetting() const {
  SettingFishData data;
  data.pFishTable = m_pCurrentFishRow;
  if (FightingViewController* fighting = m_pFightingVc.get()) {
    data.pLabelDistance = fighting->m_pUILabelDistance;
    data.pSpriteFishIcon = fighting->m_pUISpriteFishIcon;
    data.pSpriteHP = fighting->m_pUISpriteHP;
    data.pLabelDamage = fighting->m_pUILabelDamage;
    data.pDanger = fighting->m_pDanger;
    data.pDangerEffect = fighting->m_pDangerEffect;
  }
  data.pMoveEffect = m_pWaterMoveEffect;
  data.pJumpEffect = m_pWaterJumpingEffectObject;
  data.pSplashEffect = m_pWaterSplashEffectObject;
  return data;
}

void FightingViewModel::OnFightStart() {
  BF_Sound& sound = BF_Sound::Instance();
  sound.PlayEffect(eSound::FX_Sea_Ripple, true);
  // Rarity 4 and 5 get the boss music, 3 and below the ordinary one.
  sound.PlayBgm(CurrentFishRow().nRarity > 3 ? eSound::BGM_Fighting_Boss : eSound::BGM_Fighting);
  m_nPhase = 3;
  OnCallBackResult(502, nullptr);
}

// Hiding touches only the hook itself. Showing sets each banner and mark on or off explicitly, so
// nothing from an earlier fish stays visible.
void FightingViewModel::ViewHook(bool flagView) {
  CastingViewController* casting = m_pCastingVc.get();
  FightingViewController* fighting = m_pFightingVc.get();
  if (!flagView) {
    if (casting) FightViewObjects::Show(casting->_casting_Hook, false);
    return;
  }
  if (m_GameSystem->m_secretMode) {
    if (casting) FightViewObjects::Show(casting->m_pHookEvent, false);
    if (fighting) ShowEventMark(*fighting, nullptr);
    if (casting) FightViewObjects::Show(casting->_casting_Hook, true);
    BF_Sound::Instance().PlayEffect(eSound::FX_UI_Event);
    return;
  }
  const tbl_fishInfo row = CurrentFishRow();
  const bool wild = row.nRarity == 5 && IsWild(row);
  // Rarity is tested before the special flag, so a special fish of rarity 4 still shows as a
  // challenge. Rarity 5 splits on IsWild into 3 or 2, and an ordinary fish of rarity 2 keeps 0,
  // which shows the plain hook without an event banner.
  int kind = 0;  // 1 challenge, 2 boss, 3 wild, 4 special
  if (row.nRarity == 4) kind = 1;
  else if (row.nRarity == 5) kind = wild ? 3 : 2;
  else if (m_PlayerInfo->m_isSpecialFish) kind = 4;
  if (casting) {
    FightViewObjects::Show(casting->m_pHookEvent, kind != 0);
    FightViewObjects::Show(casting->m_pHookChallenge, kind == 1);
    FightViewObjects::Show(casting->m_pHookBoss, kind == 2);
    FightViewObjects::Show(casting->m_pHookWild, kind == 3);
    FightViewObjects::Show(casting->m_pHookSpecial, kind == 4);
    FightViewObjects::Show(casting->_casting_Hook, true);
  }
  if (!fighting) return;
  // Indexed by kind, so the order must follow the numbering above. Entry 0 is null, which makes
  // ShowEventMark hide all four marks.
  const eng::Ref<eng::GameObject>* marks[] = {nullptr, &fighting->m_pEventMarkChallenge, &fighting->m_pEventMarkBoss,
                                              &fighting->m_pEventMarkWild, &fighting->m_pEventMarkSpecial};
  for (int i = 1; i <= 4; ++i) FightViewObjects::Place(*marks[i], kMarkPosition);
  ShowEventMark(*fighting, marks[kind]);
}

// Compares addresses, not objects: shown must point at one of this controller's own mark members,
// and a pointer to a copy would match none. Null hides the four marks but leaves m_pEventMark as
// it was.
void FightingViewModel::ShowEventMark(FightingViewController& fighting, const eng::Ref<eng::GameObject>* shown) {
  for (const auto* mark : {&fighting.m_pEventMarkChallenge, &fighting.m_pEventMarkBoss, &fighting.m_pEventMarkSpecial,
                           &fighting.m_pEventMarkWild}) {
    FightViewObjects::Show(*mark, mark == shown);
  }
  if (shown) FightViewObjects::Show(fighting.m_pEventMark, true);
}

void FightingViewModel::HideFightHud() {
  FightingViewController* fighting = m_pFightingVc.get();
  if (!fighting) return;
  for (const auto* object : {&fighting->m_pFishIcon, &fighting->m_pTensionUI, &fighting->m_pBuffIconGroup,
                             &fighting->m_pReel, &fighting->m_pDangerEffect, &fighting->m_pEventMark}) {
    FightViewObjects::Show(*object, false);
  }
}
