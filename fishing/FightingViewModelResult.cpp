/*
 * Carries a fight from the landed fish to its paid and recorded result. OnLanding clears the
 * fight's sounds, strike state and HUD and enters phase 4; OnResult enters phase 5 and calls
 * LandingResult, which rolls the length, sets the marks, fills the result page and records the
 * catch. The figures stay in members such as m_fFishLength, m_nFishMoney and the mark flags, which
 * the reward, text and ranking methods then read. The marks are settled before RecordCatch runs,
 * so a catch is compared with earlier ones only. Where a page, the fish, the rod or the camera is
 * null, the step that needs it is skipped.
 */
#include <algorithm>
#include <cstdio>

#include "data/DataManager.h"
#include "data/bundle/PlayerBundleV1.h"
#include "data/tables/BF_Table.h"
#include "engine/anim/Animation.h"
#include "engine/core/Templates.h"
#include "engine/services/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "fishing/FightHooks.h"
#include "fishing/FightViewObjects.h"
#include "fishing/FightingViewController.h"
#include "fishing/FightingViewModel.h"
#include "fishing/FishObject.h"
#include "fishing/InGameViewController.h"
#include "fishing/LandingViewController.h"
#include "fishing/ResultViewController.h"
#include "fishing/RodObject.h"
#include "frame/localization/BF_Localization.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/sound/BF_Sound.h"
#include "frame/sound/BF_Vibration.h"
#include "frame/util/StringFormat.h"
#include "model/PlayerViewModel.h"
#include "model/QuestManager.h"
#include "model/UnbiasedDateTime.h"

using BaseFrame::BF_Localization;
using BaseFrame::BF_PopupManager;
using BaseFrame::BF_Sound;
using BaseFrame::BF_Vibration;
using BaseFrame::eSound;

namespace {

constexpr float kFeetPerCm = 0.032808f;
constexpr int kChallengeMarkLimit = 5;  // a chain shows its mark up to this count
constexpr int kChallengeButtonLimit = 4;
constexpr std::uint16_t kBookRewardGuidePhase = 13;
constexpr std::uint16_t kBookRewardGuideText = 21;
constexpr int kBookAchievementMaps = 8;
constexpr int kRankingPointsPerMap = 400;
constexpr std::array<int, 10> kBossFish{10, 21, 32, 43, 54, 65, 76, 87, 98, 109};
const eng::Color kSpecialMark{252 / 255.0f, 193 / 255.0f, 1};
const eng::Color kBossMark{1, 199 / 255.0f, 100 / 255.0f};

// Goes through an installed hook that may be empty; the event is then dropped, so callers need no
// check. ReportAchievement below works the same way.
void LogAppEvent(const std::string& name) {
  if (auto& log = FightHooks::Installed().logAppEvent) log(name);
}

void ReportAchievement(const std::string& name) {
  if (auto& report = FightHooks::Installed().reportAchievement) report(name);
}

}  // namespace

// One landed fish needs exactly one call, because the quest count, the rarity score and the map
// score are each raised on every call.
void FightingViewModel::OnLanding() {
  DataManager::Instance().IsCatchFish(true);
  BF_Sound& sound = BF_Sound::Instance();
  sound.StopEffect(eSound::FX_Rod_Spool);
  sound.StopEffect(eSound::FX_Rod_Unwind);
  const tbl_fishInfo row = CurrentFishRow();
  QuestManager::Instance().QuestCountUp(0, row.nRarity);
  // Has to follow QuestCountUp, since the label's text is built from the quest's current count.
  SetQuestLabel();
  BF_Vibration::Success();
  InGameViewController* page = _ingameVc.get();
  if (LandingViewController* landing = page ? page->_landingVc.get() : nullptr) {
    // The landing page holds the foam so that OnResult can find it there and destroy it when the
    // result begins.
    landing->m_pLandingFoamEffect = eng::Instantiate(m_pWaterFoamEffectObject);
  }
  FishObject* fish = m_pFish.get();
  if (fish) fish->PlayJumpEffect();
  OnStriking(false);
  ViewStrike(false);
  m_flagStriking = false;
  m_flagStrikingCheck = false;
  m_flagStrikingValueCheck = false;
  PlusRarityScore(static_cast<std::uint8_t>(row.nRarity));
  PlusMapScore();
  m_nPhase = 4;
  if (FightingViewController* fighting = m_pFightingVc.get()) {
    FightViewObjects::Show(fighting->m_pStrikeBuff, false);
    if (fighting->m_pUITweenRotationReelSpin) eng::Tween::Kill(fighting->m_pUITweenRotationReelSpin->transform());
    FightViewObjects::Show(fighting->m_pDanger, false);
  }
  HideFightHud();
  // Zeroes the camera's local pose before the landing clip plays; OnResult later puts back the
  // world pose kept in m_vCameraStartPos and m_vCameraStartRot.
  if (eng::Camera* camera = eng::Camera::main()) {
    camera->transform()->SetLocalPosition(eng::Vector3::zero());
    camera->transform()->SetLocalRotation(eng::Quaternion());
  }
  if (fish) fish->CatchFish();
  sound.PlayEffect(eSound::FX_UI_Landing);
  sound.PlayEffect(eSound::FX_Water_Jump);
  ShowPauseButton(false);
  PlayCameraClip("Landing");
}

void FightingViewModel::OnResult() {
  InGameViewController* page = _ingameVc.get();
  if (LandingViewController* landing = page ? page->_landingVc.get() : nullptr) {
    if (landing->m_pLandingFoamEffect) eng::Destroy(landing->m_pLandingFoamEffect.get());
  }
  if (page) page->StartLanding();
  // Works out and shows all figures before the fish is switched to its view mode and the count-up
  // sound starts.
  LandingResult();
  BF_Sound& sound = BF_Sound::Instance();
  sound.PlayEffect(eSound::FX_Sea_Ripple, true);
  if (RodObject* rod = m_pRod.get()) rod->DestroyLine();
  if (eng::Camera* camera = eng::Camera::main()) {
    camera->transform()->SetPosition(m_vCameraStartPos);
    camera->transform()->SetRotation(m_vCameraStartRot);
  }
  m_nPhase = 5;
  FishObject* fish = m_pFish.get();
  if (fish) fish->SetFishViewMode();
  FadeCatchFlashOut();
  // Everything earlier stops first, so that the count-up's ticking lasts until the length shows.
  sound.StopEverything();
  sound.PlayEffect(eSound::FX_UI_Count, true);
  sound.PlayBgm(eSound::BGM_Award);
  if (fish) {
    // DestroyLine above removed the line used in the fight, so the rod gets a landing line tied to
    // the fish's mouth dummy instead.
    if (m_pRod) m_pRod->SetLandingLine(fish->GetMouthDummy());
    fish->PlayCatchStruggle();
  }
  if (m_pWaterMoveEffect) eng::Destroy(m_pWaterMoveEffect.get());
  MoveRodAway();
}

void FightingViewModel::FadeCatchFlashOut() {
  InGameViewController* page = _ingameVc.get();
  eng::Image* flash = page && page->m_pTweenAlphaCatch ? page->m_pTweenAlphaCatch->GetComponent<eng::Image>() : nullptr;
  if (!flash) return;
  // Starts from whatever alpha the flash has at this moment and runs to 0 in 0.2 s, so a
  // half-faded flash doesn't jump back to full.
  eng::Tween::Fade(
      flash, [flash] { return flash->color.a; }, [flash](float a) { flash->color.a = a; }, 0, 0.2f);
}

std::string FightingViewModel::CatchDate() const {
  const std::string text = UnbiasedDateTime::Now().ToText();  // MM/dd/yyyy HH:mm:ss
  // Takes the year from characters 6 to 9, the month from 0 and 1 and the day from 3 and 4, giving
  // yyyy/MM/dd. The positions rely on ToText's fixed layout.
  return text.substr(6, 4) + "/" + text.substr(0, 2) + "/" + text.substr(3, 2);
}

void FightingViewModel::LandingResult() {
  const tbl_fishInfo row = CurrentFishRow();
  PlayerViewModel& player = Player();
  const int fishId = row.fishID;
  const float factor = LengthFactor(eng::Random::Range(1, 10001));  // 1..10000
  // The rates are summed first and then divided by 200, so a sum of 200 doubles the length and a
  // sum of 0 gives the neutral factor 1.
  const float bonus =
      (player.GetStrkingDamage() + Bundle().SmeltingGroup.m_wUStkDmg + MapWorkmanship() + m_wBigFishRate) / 200 + 1;
  const float length = CatchLength(factor, bonus, row.flength);
  // The table's lengths are in hundredths of a centimetre: a roll of 6000 becomes 60 cm.
  // RankingPoints takes the undivided value, as it compares it with the table's own.
  m_fFishLength = length / 100;
  m_dwRankingPoint = RankingPoints(length, row.flength, row.nRarity, MapId());
  m_flagMarkNew = IsFirstCatch(fishId);
  // A first catch counts as a record too, so on this path the new mark never appears without the
  // record mark. Merely equalling the stored length is no record.
  m_flagMarkRecord = m_flagMarkNew || StoredBestLength(fishId) < m_fFishLength;
  m_flagMarkKind = row.nRarity == 5 || m_PlayerInfo->m_isSpecialFish;
  ShowCatchFigures(row);
  // Secret mode pays the table's plain coins, with no marks, capsule or challenge factor, and
  // leaves the experience figures untouched.
  if (m_GameSystem->m_secretMode) {
    m_nFishMoney = row.wReward_Coin;
    ShowSecretResult();
  } else {
    WorkOutRewards(row);
  }
  // Comes after the marks and the money are settled: the entry stores the final coin total.
  RecordCatch(fishId, m_fFishLength, m_dwRankingPoint, CatchDate(), m_nFishMoney);
  OnCallBackLandingResult(1, nullptr);
}

bool FightingViewModel::IsFirstCatch(int wFishID) const {
  const auto& counts = Bundle().FishBookGroup.m_wFishBookCount;
  // An id of 0 wraps round to a huge index and fails the size test below, so it counts as not in
  // the book instead of reading outside the array.
  const auto i = static_cast<std::size_t>(wFishID - 1);
  const bool inBook = counts && i < counts->size() && (*counts)[i] > 0;
  // Both the bundle's count and the player's loaded count must be zero; either one alone is enough
  // to make the fish known.
  return !inBook && Player().LoadFishCount(wFishID) == 0;
}

float FightingViewModel::StoredBestLength(int wFishID) const { return Player().LoadFishBestLength(wFishID); }

void FightingViewModel::ShowCatchFigures(const tbl_fishInfo& row) {
  ResultViewController* result = m_pResultVc.get();
  if (!result) return;
  BF_Localization& texts = BF_Localization::Instance();
  FightViewObjects::SetText(result->m_pUILabelFishName, texts.GetTextTbl_fishInfo(StringFormat::Format("tbl_fishInfo_{0}", row.fishID)));
  FightViewObjects::SetText(result->m_pUILabelLength, LengthText(m_fFishLength));
  FightViewObjects::SetText(result->m_pUILabelRankingPoint, std::to_string(m_dwRankingPoint));
  FightViewObjects::ShowCentredRow(result->m_pStar, row.nRarity, FightViewObjects::kStarSpacing);
  FightViewObjects::Show(result->m_pContinuity_reward, false);
  FightViewObjects::Place(result->m_pContinuity_reward, {532, 130, 0});
  FightViewObjects::Show(result->m_pAquaButton_AddFull, false);
}

std::string FightingViewModel::LengthText(float fLengthCm) const {
  const bool feet = m_GameSystem->m_flagUSAUnit;
  // Lengths are kept in centimetres and converted only for display: 60 cm becomes 60 * 0.032808 =
  // 1.968, shown as "1.97ft".
  return FormatLength(feet ? fLengthCm * kFeetPerCm : fLengthCm, feet);
}

std::string FightingViewModel::FormatLength(float value, bool feet) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f%s", value, feet ? "ft" : "cm");
  return text;
}

void FightingViewModel::ShowSecretResult() {
  ResultViewController* result = m_pResultVc.get();
  if (!result) return;
  FightViewObjects::SetText(result->m_pUILabelCoinValue, std::to_string(m_nFishMoney));
  FightViewObjects::Show(result->m_pChallenge, false);
  for (int i = 0; i < 3; ++i) FightViewObjects::Show(result->m_pMark[static_cast<std::size_t>(i)], false);
  FightViewObjects::Show(result->m_pMark[3], true);
  for (const auto& button : result->m_pTweenScaleButton) FightViewObjects::Show(button, false);
  FightViewObjects::Show(result->m_pReward, false);
}

// Totals and their breakdown texts are stored even when there is no result page; only the display
// part is skipped then.
void FightingViewModel::WorkOutRewards(const tbl_fishInfo& row) {
  PlayerViewModel& player = Player();
  PlayerInfoGroupBundle& info = *m_PlayerInfo;
  const RewardLine exp = ExpReward(row.wReward_Exp, m_wBigFishRate, player.GetOnXpCapsule(), player.GetXpBonus());
  m_nFishExp = exp.total;
  m_pInfoExpString = exp.text;
  // Reads the challenge flag before it is set below, so the catch that starts a chain is paid the
  // plain amount and multiplying begins with a later one.
  const int coins = ChallengeCoins(row.wReward_Coin, info.m_flagChallenge, info.m_wChallengeCount);
  const bool challengeMark = row.nRarity == 4 && info.m_wChallengeCount <= kChallengeMarkLimit;
  if (challengeMark) info.m_flagChallenge = true;
  const RewardLine coin = CoinReward(coins, m_flagMarkNew, m_flagMarkRecord, m_flagMarkKind,
                                     player.GetOnCoinCapsule(), player.GetCoinBonus());
  m_nFishMoney = coin.total;
  m_pInfoCoinString = coin.text;
  ResultViewController* result = m_pResultVc.get();
  if (!result) return;
  for (const auto& button : result->m_pTweenScaleButton) FightViewObjects::Show(button, true);
  // Overrides the loop above for button 0, which disappears once the count reaches 5, while the
  // challenge mark can still show at 5.
  FightViewObjects::Show(result->m_pTweenScaleButton[0], info.m_wChallengeCount <= kChallengeButtonLimit);
  FightViewObjects::Show(result->m_pDropItem, false);
  FightViewObjects::Show(result->m_pMark[3], false);
  FightViewObjects::Show(result->m_pRandomMcion, false);
  FightViewObjects::Show(result->m_pChallenge, challengeMark);
  FightViewObjects::Show(result->m_pMark[0], m_flagMarkNew);
  FightViewObjects::Show(result->m_pMark[1], m_flagMarkRecord);
  FightViewObjects::Show(result->m_pMark[2], m_flagMarkKind);
  if (m_flagMarkKind) TintKindMark(*result);  // boss and wild share a tint
  RewardText(false);
}

void FightingViewModel::TintKindMark(ResultViewController& result) {
  eng::GameObject* mark = result.m_pMark[2].get();
  eng::Image* image = mark ? mark->GetComponent<eng::Image>() : nullptr;
  if (!image) return;
  const eng::Color to = m_PlayerInfo->m_isSpecialFish ? kSpecialMark : kBossMark;
  const eng::Color from = image->color;
  // The tween only drives a progress value from 0 to 1 in 0.7 s; the colour is blended from the
  // one the mark had when the method was called.
  eng::Tween::Float(
      image, [] { return 0.0f; },
      [image, from, to](float t) { image->color = eng::Color::Lerp(from, to, t); }, 1, 0.7f);
}

// True shows the breakdown texts, false the bare totals. Both were stored by WorkOutRewards, so
// switching between them calculates nothing again.
void FightingViewModel::RewardText(bool flag) {
  ResultViewController* result = m_pResultVc.get();
  if (!result) return;
  FightViewObjects::SetText(result->m_pUILabelExpValue, flag ? m_pInfoExpString : std::to_string(m_nFishExp));
  FightViewObjects::SetText(result->m_pUILabelCoinValue, flag ? m_pInfoCoinString : std::to_string(m_nFishMoney));
}

void FightingViewModel::RankingPointAchievement() {
  PlayerViewModel& player = Player();
  // Caps what one catch can add to the total at 400 points per map number: on map 2 a catch worth
  // 1000 adds 800.
  const std::uint32_t add =
      std::min<std::uint32_t>(m_dwRankingPoint, static_cast<std::uint32_t>(MapId() * kRankingPointsPerMap));
  // Must see the total from before AddRankingPoint, because crossing a threshold is detected from
  // the old total and the amount added.
  if (const int achievement = RankingAchievement(player.GetRankingPoint(), add)) {
    ReportAchievement("RankingPoint_" + std::to_string(achievement));
  }
  player.AddRankingPoint(add);
  player.SaveRankingPoint();
  if (auto& report = FightHooks::Installed().reportRankingScore) report(player.GetRankingPoint());
}

bool FightingViewModel::CheckFullBanner() {
  // Tested before the boss list, so a boss fish caught at challenge count 5 logs the challenge
  // event only.
  if (m_PlayerInfo->m_flagChallenge && m_PlayerInfo->m_wChallengeCount == 5) {
    LogAppEvent("AdMob_Challenge5th");
    return true;
  }
  const int fishId = m_PlayerInfo->m_wFishID;
  if (std::find(kBossFish.begin(), kBossFish.end(), fishId) != kBossFish.end()) {
    LogAppEvent("AdMob_BossFish");
    return true;
  }
  return false;
}

void FightingViewModel::FishBookReward() {
  if (BookRewardCollected()) return;
  const auto& lengths = Bundle().FishBookGroup.m_fFishBestLength;
  if (!lengths) return;
  for (const tbl_fishInfo& fish : Player().Tables().GetList(static_cast<std::uint16_t>(MapId()))) {
    const auto i = static_cast<std::size_t>(fish.fishID - 1);
    // One fish of the map without an entry, or with no recorded length, ends the check and leaves
    // the flag as it was. RecordCatch fills these lengths, so the latest catch counts once it is
    // recorded.
    if (fish.fishID < 1 || i >= lengths->size() || !((*lengths)[i] > 0)) return;
  }
  m_flagBookReward = true;
}

void FightingViewModel::GiveFishBookReward() {
  m_wTutorialPhase = kBookRewardGuidePhase;
  m_wTutorialTextID = kBookRewardGuideText;
  BF_PopupManager::OnTutorial(true, kBookRewardGuideText);
  // Cleared here so that a completed book isn't rewarded again by the same pending flag.
  m_flagBookReward = false;
  PlayerViewModel& player = Player();
  const int mapId = MapId();
  auto& collected = Bundle().FishBookGroup.m_flagBookReward;
  const auto index = static_cast<std::size_t>(mapId - 1);
  if (collected && index < collected->size()) {
    (*collected)[index] = true;
    player.SaveBookReward(mapId);
  }
  player.AddCoin(player.Tables().GetTblMap(mapId).reward);
  player.SaveCoin();
  // Fills up only when below the maximum, so a player holding more than the maximum loses none.
  if (player.GetNeedle() < player.GetMaxNeedle()) player.SetNeedle(player.GetMaxNeedle());  // saved at once
  if (mapId <= kBookAchievementMaps) ReportAchievement("FishBook_Map" + std::to_string(mapId));
}

void FightingViewModel::PopupSpecialBuffIfDue() {
  if (!m_PlayerInfo->m_isSpecialFish) return;
  PlayerViewModel& player = Player();
  // The upper bound is exclusive, so buff type 0 is never drawn here. The type is saved before the
  // notice opens.
  player.SetSpecialBuffItem(static_cast<SpecialBuff>(eng::Random::Range(1, 4)));  // 1..3
  player.SaveSpecialBuffType();
  BF_PopupManager::OpenNoticePopup(BF_Localization::Instance().GetTextPopup("Popup_17"));
  m_flagPopupSpecialBuff = true;
  m_flagPopup = true;
}

void FightingViewModel::PopupWildIfDue() {
  const tbl_fishInfo row = CurrentFishRow();
  // Rarity 5 alone isn't enough: the fish's resource path must also contain "2s9".
  if (row.nRarity != 5 || row.szResourcePath.find("2s9") == std::string::npos) return;
  BF_PopupManager::OnPopupWild();  // sets m_flagPopupWild and m_flagPopup
}
