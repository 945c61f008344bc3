/*
 * Shows how a multiplayer match ended and pays the player's own reward. Show fetches the models,
 * prepares the rows, fills in the fish, ranks the players and then pays out from the ranks it has
 * just stored. The leaderboard answer arrives in a callback that stores the rank and raises
 * mMyInfoLoad; Update picks that flag up and compares the badge. These steps share the match data
 * in the player bundle, where a record's ResultRank picks the row for its rewards, badge and
 * emoticon. Hide and OnDestroy both withdraw the page from the registries.
 */
#include "multi/MultiResultViewController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/bundle/PlayerBundleV1.h"
#include "data/define/DefineSettings.h"
#include "data/tables/BF_Table.h"
#include "engine/core/Input.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/routine/Waits.h"
#include "engine/services/Random.h"
#include "engine/tween/Tween.h"
#include "engine/world/Layers.h"
#include "fishing/FightViewObjects.h"
#include "fishing/FightingViewModel.h"
#include "fishing/FishObject.h"
#include "fishing/FishingClips.h"
#include "frame/app/BF_App.h"
#include "frame/localization/BF_Localization.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "frame/sound/BF_Sound.h"
#include "frame/util/BF_Util.h"
#include "frame/util/Log.h"
#include "lobby/BaseUIViewController.h"
#include "model/NumberText.h"
#include "model/PlayerViewModel.h"
#include "multi/FightingMultiViewModel.h"
#include "multi/MultiFlag.h"
#include "multi/MultiLeaderboard.h"
#include "multi/MultiPages.h"
#include "multi/MultiPeerText.h"
#include "multi/MultiServiceIds.h"
#include "multi/MultiViewController.h"
#include "multi/ZRMultiPlay.h"
#include "multi/ZRMultiRanking.h"
#include "multi/eEmoticonType.h"
#include "multi/packet/ePacketType.h"
#include "platform/ZRPlatform.h"

using BaseFrame::BF_App;
using BaseFrame::BF_Localization;
using BaseFrame::BF_Sound;
using BaseFrame::eSound;

namespace {

// Used when the match fish id is 0, so the page still has a table row to draw from.
constexpr int kDefaultFish = 1001;
constexpr int kBetterBadgeMessage = 37;
constexpr int kWorseBadgeMessage = 38;
// Indexed by the result of MultiRankReward::AchievementReached, so the order here has to match the
// steps that method counts.
constexpr const char* kAchievements[] = {TARNWICK_ACHIEVEMENT_MULTI_50, TARNWICK_ACHIEVEMENT_MULTI_500,
                                         TARNWICK_ACHIEVEMENT_MULTI_5000, TARNWICK_ACHIEVEMENT_MULTI_50000};

// Two digits with a leading zero: 7 gives "07". Values are clamped first, so -3 gives "00" and 120
// gives "99", and the text never grows past two characters.
std::string D2(int value) {
  std::string text = std::to_string(std::clamp(value, 0, 99));
  return text.size() < 2 ? "0" + text : text;
}

// A null object or one without a Text is skipped, which lets callers pass the result of RowChild
// unchecked.
void SetText(eng::GameObject* go, const std::string& text) {
  if (auto* label = go ? go->GetComponent<eng::Text>() : nullptr) label->text = text;
}

}  // namespace

void MultiResultViewController::Awake() { ViewController::Awake(); }

// Dereferences playerVm, so it is valid only after Show has fetched the model. The reference is to
// the shared bundle, so a write through it is visible to other holders of the player model.
MultiGroupBundle& MultiResultViewController::Multi() const { return playerVm->PlayerBundle->MultiGroup; }

// An hp of 0 or less gives 0 and avoids the division. The subtraction is done in 64 bits. With hp
// 2000, damage 500 leaves 1500 / 2000 = 0.75; damage 2500 would give -0.25 and is clamped to 0.
float MultiResultViewController::FishHealth(int hp, std::int64_t damage) {
  if (hp <= 0) return 0;
  return std::clamp(static_cast<float>(static_cast<double>(hp - damage) / hp), 0.0f, 1.0f);
}

// Rounds to the nearest percent: 0.756 gives "76%", while 0.004 gives "0%" although a little
// health is left.
std::string MultiResultViewController::Percent(float share) {
  return std::to_string(static_cast<int>(std::lround(share * 100))) + "%";
}

void MultiResultViewController::Show() {
  ViewController::Show();
  m_isShown = true;
  MultiPages::Register(this);
  eng::DiContainer& ioc = BF_App::Ioc();
  if (!ioc.IsRegistered<IMultiEmoticonReceiver>()) {
    // The empty deleter keeps the container from destroying the page, which it does not own. The
    // entry is therefore a plain pointer to this page, and Unregister has to remove it before the
    // page goes away.
    ioc.RegisterInstance(std::shared_ptr<IMultiEmoticonReceiver>(this, [](IMultiEmoticonReceiver*) {}));
  }
  playerVm = ioc.GetInstance<PlayerViewModel>();
  fightingVm = ioc.GetInstance<FightingViewModel>();
  multiVm = ioc.GetInstance<FightingMultiViewModel>();
  baseVC = MultiPages::Get<BaseUIViewController>();
  if (BaseUIViewController* bar = baseVC.get()) bar->m_isShowBCoin = true;
  ZRMultiPlay::Instance().Init();
  // Comes before anything that writes to a row: it fills m_pMultiRankSlot, through which RowChild
  // finds its objects.
  ShowRows();
  PresetRewards();
  for (const auto& star : m_pStars) FightViewObjects::Show(star, false);
  FightViewObjects::Show(m_pScreenShotLogo, false);
  FightViewObjects::Show(m_pBadgePopup, false);
  // Clears display times left in the records, so EmoticonClock does not count down an emoticon
  // that this page never showed.
  for (ZRMultiPlayerInfo& record : Multi().m_MultiPlayerInfoList) record.EmoticonViewTime = 0;
  FishSlot(multiVm->m_wFishID);
  std::vector<ZRMultiPlayerInfo>& list = Multi().m_MultiPlayerInfoList;
  for (std::size_t p = 0; p < list.size(); ++p) {
    // The rank is stored as well as shown: SendResult, SetMyInfo and the emoticon methods later
    // read ResultRank to find the reward or the row.
    list[p].ResultRank = ZRMultiRanking::GetRank(list, p);
    ShowRank(p, list[p].ResultRank);
  }
  LogRanking();
  // Has to follow the loop above, since the reward is chosen by the own record's ResultRank.
  SendResult();
  if (!ZRMultiPlay::GetNullCheck()) {
    ZRMultiPlay::Instance().IsGameStart = false;
    ZRMultiPlay::Instance().IsGameEnd = false;
  }
  eng::Ref<MultiResultViewController> self(this);
  std::weak_ptr<PlayerViewModel> player = playerVm;
  // The answer may come after the page or the player model has gone, so each is checked by itself.
  // The rank and score are stored as long as the model lives; the page only gets a flag, and
  // Update does the work on its labels.
  MultiLeaderboard::LoadPlayerCentred([self, player](int rank, std::int64_t score) {
    if (auto model = player.lock()) {
      model->PlayerBundle->MultiGroup.m_MultiLeaderboardRank = rank;
      model->PlayerBundle->MultiGroup.m_MultiLeaderboardRankPoint = score;
    }
    if (self) self->mMyInfoLoad = true;
  });
}

void MultiResultViewController::LogRanking() const {
  std::string ranks;
  for (const ZRMultiPlayerInfo& r : Multi().m_MultiPlayerInfoList) {
    ranks += (ranks.empty() ? "" : ", ") + r.ParticipantId.value_or("?") + " rank " +
             std::to_string(r.ResultRank) + " damage " + std::to_string(r.Damage);
  }
  Log::Verbose(LogCategory::Service, "Match result with fish " + std::to_string(multiVm->m_wFishID) + ": " + ranks);
}

void MultiResultViewController::Hide() {
  if (BaseUIViewController* bar = MultiPages::Get<BaseUIViewController>()) bar->m_isShowBCoin = false;
  Unregister();
  // Removes the model so that the next Show builds one for its own fish; FishSlot does nothing
  // while the holder still has a child.
  if (m_Fish) {
    for (eng::Transform* child : m_Fish->transform()->children()) eng::Destroy(child->gameObject());
  }
  ViewController::Hide();
}

void MultiResultViewController::OnDestroy() { Unregister(); }

// Reached from both Hide and OnDestroy, so it has to bear being called twice. The receiver is
// removed only if it is this page, which leaves another receiver's registration alone.
void MultiResultViewController::Unregister() {
  m_isShown = false;
  MultiPages::Unregister(this);
  eng::DiContainer& ioc = BF_App::Ioc();
  if (ioc.IsRegistered<IMultiEmoticonReceiver>() && ioc.GetInstance<IMultiEmoticonReceiver>().get() == this) {
    ioc.Unregister<IMultiEmoticonReceiver>();
  }
}

// Only hides objects, never shows them. A row and its "_off" picture exclude each other for places
// 3 and 4: with three players the third "_off" picture and the fourth row are hidden, so the
// fourth place keeps its "_off" picture. Other list sizes than 2 to 4 change nothing.
void MultiResultViewController::ShowRows() {
  m_pMultiRankSlot = {m_pMulti_result_1st, m_pMulti_result_2nd, m_pMulti_result_3rd, m_pMulti_result_4th};
  switch (Multi().m_MultiPlayerInfoList.size()) {
    case 4:
      FightViewObjects::Show(m_pMulti_result_3rd_off, false);
      FightViewObjects::Show(m_pMulti_result_4th_off, false);
      break;
    case 3:
      FightViewObjects::Show(m_pMulti_result_3rd_off, false);
      FightViewObjects::Show(m_pMulti_result_4th, false);
      break;
    case 2:
      FightViewObjects::Show(m_pMulti_result_3rd, false);
      FightViewObjects::Show(m_pMulti_result_4th, false);
      break;
    default: break;
  }
}

// Ranks are 1-based and rows 0-based. A rank outside 1 to kRows, an unset row or an unknown child
// name gives null, which the callers take as nothing to draw.
eng::GameObject* MultiResultViewController::RowChild(int rank, const char* child) const {
  if (rank < 1 || rank > kRows) return nullptr;
  eng::GameObject* row = m_pMultiRankSlot[static_cast<std::size_t>(rank - 1)].get();
  eng::Transform* t = row ? row->transform()->Find(child) : nullptr;
  return t ? t->gameObject() : nullptr;
}

// Fills all four rows with the amounts for a fish that was not landed. ShowRank then overwrites
// them for the ranks in use, so this has to run first.
void MultiResultViewController::PresetRewards() {
  for (int rank = 1; rank <= kRows; ++rank) {
    const MultiRankReward reward = MultiRankReward::Of(rank, false);
    SetText(RowChild(rank, "multi_reward_Label"), std::to_string(reward.rankingPoints));
    SetText(RowChild(rank, "multi_damage_reward_Label"), std::to_string(reward.premiumCoins));
    SetText(RowChild(rank, "multi_atk_reward_Label"), std::to_string(reward.experience));
  }
}

void MultiResultViewController::FishSlot(int fishId) {
  eng::GameObject* holder = m_Fish.get();
  // Returns before any drawing, so with a model already in the holder the name, stars, health,
  // marks and music are left as they are too.
  if (!holder || !holder->transform()->children().empty()) return;
  const tbl_fishInfo row = playerVm->Tables().GetTblFishInfo(fishId == 0 ? kDefaultFish : fishId);
  const std::string name = "Fish_New/" + row.szResourcePath;
  if (eng::GameObject* model = eng::Instantiate(name)) {
    BaseFrame::BF_Util::ObjectLayerChange(model, eng::Layers::NameToLayer("UI"));
    eng::Transform* t = model->transform();
    t->SetParent(holder->transform(), false);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalRotation(eng::Quaternion::Euler(0, 180, 0));
    t->SetLocalScale({1, 1, 1});
    auto* clips = model->GetComponent<eng::Animation>();
    if (!clips) clips = model->AddComponent<eng::Animation>();
    // A whale swims its own way, under the general clip's name.
    const char* swim = row.nType_Fish_Animation == 2 ? "FishAni/f_whale_swim" : "FishAni_new/f_general_swim_1";
    if (auto clip = FishingClips::Load(swim)) clips->AddClip(clip, "f_general_swim_1");
    clips->Play("f_general_swim_1");
    FightViewObjects::Place(m_Fish, {static_cast<float>(row.fBook_Pop_Position_X), static_cast<float>(row.fBook_Pop_Position_Y), -100});
    holder->transform()->SetLocalRotation(eng::Quaternion::Euler(0, 90, 0));
    const auto scale = static_cast<float>(row.fBook_Pop_Scale);
    holder->transform()->SetLocalScale({scale, scale, scale});
  } else {
    Log::Error(LogCategory::Contents, "Fish template '" + name + "' is missing; the result shows no fish");
  }
  // Uses the id of the row, not the argument, so the name also fits when the default fish stands
  // in for id 0.
  FightViewObjects::SetText(m_FishName, BF_Localization::Instance().GetTextTbl_fishInfo("tbl_fishInfo_" + std::to_string(row.fishID)));
  // A rarity of 3 shows stars 0, 1 and 2 and hides the other two; Show has hidden them all
  // beforehand.
  for (int i = 0; i < static_cast<int>(m_pStars.size()); ++i) FightViewObjects::Show(m_pStars[static_cast<std::size_t>(i)], i < row.nRarity);
  // Counts the damage of all players together, not only the own share.
  const float health = FishHealth(row.nHp, Multi().MultiAllPlayerTotalDamage());
  if (eng::Image* bar = m_pFishHpGague.get()) bar->SetFillAmount(health);
  FightViewObjects::SetText(m_pFishHpGagueLabel, Percent(health));
  BF_Sound& sound = BF_Sound::Instance();
  const bool landed = Multi().m_isMultiGameSuccess;
  sound.PlayBgm(landed ? eSound::BGM_Multi_Success : eSound::BGM_Multi_Failure);
  FightViewObjects::Show(m_pSuccessMarkImg, landed);
  FightViewObjects::Show(m_pFailMarkImg, !landed);
  if (landed) {
    // The bundle's time is subtracted from the match length, so the label shows the time used: 20
    // left of the match reads as kMatchSeconds - 20.
    FightViewObjects::SetText(m_pPlayTimeLabel, D2(MultiViewController::kMatchSeconds - Multi().m_wMultiTime));
    // The two digits after the point are drawn at random from 0 to 99, not measured.
    FightViewObjects::SetText(m_pPlayTimeMlLabel, "." + D2(eng::Random::Range(0, 100)));
  } else {
    FightViewObjects::SetText(m_pPlayTimeLabel, std::to_string(MultiViewController::kMatchSeconds));
    FightViewObjects::SetText(m_pPlayTimeMlLabel, ".00");
  }
}

// The position is the index in the player list and the rank selects the row, so the two usually
// differ. Ranks have to be distinct, because a second player with the same rank would write over
// the first one's row.
void MultiResultViewController::ShowRank(std::size_t position, int rank) {
  const ZRMultiPlayerInfo& record = Multi().m_MultiPlayerInfoList[position];
  // Landing the fish changes only the coins and experience shown here; the ranking points stay as
  // PresetRewards wrote them.
  if (Multi().m_isMultiGameSuccess) {
    const MultiRankReward landed = MultiRankReward::Of(rank, true);
    SetText(RowChild(rank, "multi_damage_reward_Label"), std::to_string(landed.premiumCoins));
    SetText(RowChild(rank, "multi_atk_reward_Label"), std::to_string(landed.experience));
  }
  if (eng::GameObject* flag = RowChild(rank, "multi_flag_img")) MultiFlag::Show(*flag, record.Country.value_or(MultiPeerText::kDefaultCountry));
  SetText(RowChild(rank, "multi_player_name"), record.Name.value_or("Unknown"));
  SetText(RowChild(rank, "multi_damage_Label"), NumberText::N0(record.Damage));
  SetText(RowChild(rank, "multi_atk_value_Label"), NumberText::N0(record.Atk));
  if (eng::GameObject* slot = RowChild(rank, "emoticon_slot")) slot->SetActive(false);
  eng::GameObject* badge = RowChild(rank, "multi_badge_img");
  eng::GameObject* grade = RowChild(rank, "badge_grade_Label");
  std::string unused;
  playerVm->ShowRankBadge(record.Badge, badge ? badge->GetComponent<eng::Image>() : nullptr,
                          grade ? grade->GetComponent<eng::Text>() : nullptr, unused);
  // Must come after the landed amounts are written, or they would replace these zeros.
  if (record.Damage < MultiRankReward::kMinimumDamage) {
    for (const char* label : {"multi_reward_Label", "multi_damage_reward_Label", "multi_atk_reward_Label"}) SetText(RowChild(rank, label), "0");
  }
  if (eng::GameObject* mine = RowChild(rank, "my_multi_result_rank")) {
    mine->SetActive(static_cast<int>(position) == Multi().m_MultiMySlotIndex);
  }
}

// Pays the own reward: coins and ranking points are added and saved here, while experience goes
// into a reserve that AddExpReserve pays out. Each call pays again, so it belongs to one Show per
// match.
void MultiResultViewController::SendResult() {
  MultiGroupBundle& multi = Multi();
  // A negative slot index turns into a huge unsigned number, so the single comparison below
  // rejects it as well.
  const auto slot = static_cast<std::size_t>(multi.m_MultiMySlotIndex);
  if (slot >= multi.m_MultiPlayerInfoList.size()) return;
  const ZRMultiPlayerInfo& own = multi.m_MultiPlayerInfoList[slot];
  const MultiRankReward reward = MultiRankReward::For(own.ResultRank, multi.m_isMultiGameSuccess, own.Damage);
  // Zero ranking points means no reward at all: coins and experience are not paid either.
  if (reward.rankingPoints == 0) return;
  fightingVm->m_nFishExpReserve = reward.experience;
  playerVm->AddMCoin(std::min(reward.premiumCoins, MultiRankReward::kMaxPremiumCoins));
  playerVm->SaveMCoin();
  // Read before the points are added, because AchievementReached takes the old total and the gain
  // as separate values.
  const std::uint32_t total = playerVm->GetMultiRankingPoint();
  const auto points = static_cast<std::uint32_t>(reward.rankingPoints);
  if (const int achievement = MultiRankReward::AchievementReached(total, points); achievement >= 0) {
    ZRPlatform::Instance().ReportProgress(kAchievements[achievement], 100.0, [](bool) {});
  }
  playerVm->AddMultiRankingPoint(points);
  playerVm->SaveMultiRankingPoint();
  // Sends the new total, not the gain, so it has to come after AddMultiRankingPoint.
  ZRPlatform::Instance().ReportScore(playerVm->GetMultiRankingPoint(), TARNWICK_LEADERBOARD_MULTI, [](bool) {});
}

void MultiResultViewController::SetMyInfo() {
  MultiGroupBundle& multi = Multi();
  // The stored badge is read before the save at the end replaces it; otherwise no change could be
  // noticed.
  const int stored = playerVm->LoadMultiMyBadge();
  multi.m_MultiMyBadge = playerVm->GetRankBadge(multi.m_MultiLeaderboardRank);
  if (multi.m_MultiMyBadge != stored) {
    const auto slot = static_cast<std::size_t>(multi.m_MultiMySlotIndex);
    if (slot < multi.m_MultiPlayerInfoList.size()) {
      const int rank = multi.m_MultiPlayerInfoList[slot].ResultRank;
      eng::GameObject* badge = RowChild(rank, "multi_badge_img");
      eng::GameObject* grade = RowChild(rank, "badge_grade_Label");
      std::string unused;
      playerVm->ShowRankBadge(multi.m_MultiMyBadge, badge ? badge->GetComponent<eng::Image>() : nullptr,
                              grade ? grade->GetComponent<eng::Text>() : nullptr, unused);
    }
    // A smaller badge number is the better one: going from 5 to 3 shows message 37, going from 3
    // to 5 shows message 38.
    ShowBadgePopup(multi.m_MultiMyBadge < stored ? kBetterBadgeMessage : kWorseBadgeMessage);
  }
  playerVm->SaveMultiMyBadge();
}

void MultiResultViewController::ShowBadgePopup(int message) {
  FightViewObjects::Show(m_pBadgePopup, true);
  FightViewObjects::SetText(m_pUILabelPopupMessage, BF_Localization::Instance().GetTextPopup("Popup_" + std::to_string(message)));
  std::string unused;
  playerVm->ShowRankBadge(Multi().m_MultiMyBadge, m_pUISpritePopupItemImg.get(), m_pUILabelPopupBadgeGrade.get(), unused);
}

// Zeroing the reserve after paying makes repeated calls harmless, which Update relies on: it calls
// this on every frame without a badge popup.
void MultiResultViewController::AddExpReserve() {
  if (!fightingVm || fightingVm->m_nFishExpReserve == 0) return;
  playerVm->AddExp(fightingVm->m_nFishExpReserve, false);
  fightingVm->m_nFishExpReserve = 0;
}

// SetMyInfo comes last, so the reserve set by Show is paid in the first update, before that method
// can open the badge popup. A press anywhere closes the popup, not only one on a button.
void MultiResultViewController::Update() {
  if (!m_isShown) return;
  if (FightViewObjects::Shown(m_pScreenShotLogo) && !m_flagScreenShot) {
    m_fScreenShotTime += eng::Time::deltaTime();
    if (m_fScreenShotTime > 0.1f) {
      m_flagScreenShot = true;
      m_fScreenShotTime = 0;
    }
  }
  const bool pressed = eng::Input::GetMouseButtonDown(0);
  if (!FightViewObjects::Shown(m_pBadgePopup)) {
    AddExpReserve();
  } else if (pressed) {
    FightViewObjects::Show(m_pBadgePopup, false);
    AddExpReserve();
  }
  EmoticonClock();
  if (mMyInfoLoad) {
    mMyInfoLoad = false;
    SetMyInfo();
  }
}

void MultiResultViewController::EmoticonClock() {
  m_fEmoticonTime += eng::Time::deltaTime();
  if (m_fEmoticonTime < 1) return;
  // Subtracting 1 instead of resetting keeps the remainder: 1.02 s leaves 0.02 s. After a long
  // frame of 2.5 s, the remaining 1.5 s is worked off by the next call.
  m_fEmoticonTime -= 1;
  for (ZRMultiPlayerInfo& record : Multi().m_MultiPlayerInfoList) {
    if (record.EmoticonViewTime <= 0) continue;
    // The view time counts ticks of this shared clock. An emoticon starting at 3 is hidden on the
    // third tick, and as the first tick may come at once, it stays for about 2 to 3 seconds.
    if (--record.EmoticonViewTime < 1) {
      if (eng::GameObject* slot = RowChild(record.ResultRank, "emoticon_slot")) slot->SetActive(false);
    }
  }
}

// Takes emoticons from other players and, through SendEmoticon, the own ones. Packets for a hidden
// page or a slot outside the player list are dropped; the sign is tested before the cast to an
// unsigned index.
void MultiResultViewController::SetMultiEmoticon(const ZRPacketEmoticon& packet) {
  std::vector<ZRMultiPlayerInfo>& list = Multi().m_MultiPlayerInfoList;
  if (!m_isShown || packet.PlayerSlotIndex < 0 || static_cast<std::size_t>(packet.PlayerSlotIndex) >= list.size()) return;
  ZRMultiPlayerInfo& record = list[static_cast<std::size_t>(packet.PlayerSlotIndex)];
  record.EmoticonType = packet.EmoticonType;
  record.EmoticonViewTime = kResultEmoticonViewTime;
  eng::GameObject* slot = RowChild(record.ResultRank, "emoticon_slot");
  if (!slot) return;
  slot->SetActive(true);
  // Ends a punch still running on this slot, so that two quick emoticons do not scale it at the
  // same time.
  eng::Tween::Kill(slot->transform(), true);
  eng::Tween::PunchScale(slot->transform(), {0.3f, 0.3f, 0}, 0.4f);
  if (eng::Transform* icon = slot->transform()->Find("emoticon_icon")) {
    icon->gameObject()->GetComponent<eng::Image>()->SetSprite(eng::Graphics::GetSprite(MultiViewController::EmoticonSprite(packet.EmoticonType)));
  }
}

void MultiResultViewController::SendEmoticon(int type) {
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Count);
  TempPacketEmoticon = {};
  TempPacketEmoticon.PacketType = static_cast<int>(ePacketType::Emoticon);
  TempPacketEmoticon.PlayerSlotIndex = Multi().m_MultiMySlotIndex;
  TempPacketEmoticon.EmoticonType = type;
  // Shows the own emoticon at once through the same path as a received one, without waiting for
  // the room; sending is a separate step that may be skipped.
  SetMultiEmoticon(TempPacketEmoticon);
  if (!ZRMultiPlay::GetNullCheck()) ZRMultiPlay::Instance().SendMessageEmoticon(Multi().m_MultiMySlotIndex, type);
}

void MultiResultViewController::OnEmoticon01() { SendEmoticon(static_cast<int>(eEmoticonType::HI)); }
void MultiResultViewController::OnEmoticon02() { SendEmoticon(static_cast<int>(eEmoticonType::Smile)); }
void MultiResultViewController::OnEmoticon03() { SendEmoticon(static_cast<int>(eEmoticonType::Good)); }
void MultiResultViewController::OnEmoticon04() { SendEmoticon(static_cast<int>(eEmoticonType::Sad)); }

void MultiResultViewController::OnMultiStartBtn() {
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Count);
  OnBackKey();
}

void MultiResultViewController::OnHelpBtn() {
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Count);
  BaseFrame::BF_PopupManager::OpenNoticePopup(BF_Localization::Instance().GetTextPopup("Popup_42"));
}

// With the badge popup open, the key only closes it and the page stays. Otherwise the room is left
// before the page is popped, and the lobby follows. OnMultiStartBtn takes the same path.
void MultiResultViewController::OnBackKey() {
  if (FightViewObjects::Shown(m_pBadgePopup)) {
    FightViewObjects::Show(m_pBadgePopup, false);
    AddExpReserve();
    return;
  }
  BF_Sound::Instance().StopEverything();
  ZRMultiPlay::Instance().LeaveRoom();
  BaseFrame::FlowNavigationHelper::Pop(this);
  ViewController::OnBackKey();
  using BaseFrame::FlowNavigationHelper;
  // Reuses a lobby page that already exists and pushes a new one only if there is none.
  if (auto* lobby = FlowNavigationHelper::GetPageViewController<BaseFrame::ViewController>(BaseFrame::ePageUi::MultiReady_Ui)) {
    lobby->Show();
  } else {
    FlowNavigationHelper::PushPage(BaseFrame::ePageUi::MultiReady_Ui);
  }
}

void MultiResultViewController::OnForeground(const std::string& closedEntityName) {
  ViewController::OnForeground(closedEntityName);
  FightViewObjects::Show(m_Fish, true);
  HideScreenShotLogo();
}

// The fish is a model of its own, so it is switched off while the page is in the background and
// back on in OnForeground.
void MultiResultViewController::OnBackground() {
  ViewController::OnBackground();
  FightViewObjects::Show(m_Fish, false);
}

void MultiResultViewController::ViewScreenShotLogo() { FightViewObjects::Show(m_pScreenShotLogo, true); }

void MultiResultViewController::HideScreenShotLogo() { FightViewObjects::Show(m_pScreenShotLogo, false); }

// Clears the flag together with hiding the logo; were the logo still visible, Update would start
// timing it again.
eng::Routine MultiResultViewController::IPHONE_ScreenShot() {
  co_await eng::WaitForSeconds(1);
  HideScreenShotLogo();
  m_flagScreenShot = false;
}
