/*
 * Sets up a multiplayer fishing match and carries it through to the player's leaving. Start
 * fetches the two view models, resets the match state, picks the fish and map, announces the
 * player to the room and only then loads the scene. Update moves the clock on, does the network
 * upkeep, pauses game time for popups, starts the countdowns and hands the rest of the frame to
 * FightFrame. Match state lives in the bundle returned by Multi(), while the update flags on
 * fightingVm ask the next frame for a redraw or a new ranking. Leaving the page unregisters it,
 * which stops the frame steps.
 */
#include "multi/MultiViewController.h"

#include <cctype>
#include <cmath>
#include <string>

#include "data/bundle/PlayerBundleV1.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/tween/Tween.h"
#include "engine/world/Camera.h"
#include "fishing/FightViewObjects.h"
#include "fishing/FishObject.h"
#include "fishing/RodObject.h"
#include "frame/app/BF_App.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "frame/sound/BF_Sound.h"
#include "frame/sound/BF_Vibration.h"
#include "frame/util/Log.h"
#include "lobby/BaseUIViewController.h"
#include "model/NumberText.h"
#include "model/PlayerViewModel.h"
#include "model/QuestManager.h"
#include "multi/FightingMultiViewModel.h"
#include "multi/MultiPages.h"
#include "multi/MultiPeerText.h"
#include "multi/ZRMultiPlay.h"
#include "multi/ZRMultiRanking.h"
#include "multi/eEmoticonType.h"
#include "multi/packet/ePacketType.h"
#include "multi/room/RoomService.h"
#include "engine/render/Graphics.h"
#include "multi/MultiFlag.h"
#include "platform/DeviceLocale.h"
#include "platform/ZRPlatform.h"
#include "platform/ZRTimeServer.h"

using BaseFrame::BF_App;
using BaseFrame::BF_Sound;
using BaseFrame::eSound;

namespace {

constexpr float kTickPerSecond = 60;          // the clock's tick on a frame a second passed
constexpr int kMultiQuestEvent = 8;
constexpr int kMultiMapOffset = 1000;
constexpr float kStartClipSeconds = 1.7f;

}  // namespace

void MultiViewController::Awake() { ViewController::Awake(); }

void MultiViewController::Start() {
  RegisterPage();
  // Both view models must be fetched before anything calls Multi(), which reads through playerVm
  // without a check.
  fightingVm = BF_App::Ioc().GetInstance<FightingMultiViewModel>();
  playerVm = BF_App::Ioc().GetInstance<PlayerViewModel>();
  fightingVm->Setting();
  baseVC = MultiPages::Get<BaseUIViewController>();
  if (BaseUIViewController* bar = baseVC.get()) bar->Up();
  MultiGroupBundle& multi = Multi();
  multi.m_isMultiGameOver = false;
  multi.m_MultiTotalDamage = 0;
  multi.m_PreMultiTotalDamage = 0;
  multi.m_MultiGameState = eMultiGameState::Init;
  // A popup sets the time scale to 0, so a match begins with it back at 1; otherwise
  // deltaTime-driven steps would stand still.
  eng::Time::SetTimeScale(1);
  ResetFightModel();
  ResetFightView();
  m_pCameraAni = nullptr;
  if (eng::GameObject* rig = eng::GameObject::Find("MainCameraAni")) m_pCameraAni = rig->GetComponent<eng::Animation>();
  if (eng::GameObject* camera = eng::GameObject::Find("BF_Canvas_Camera")) m_pUiCamera = camera->GetComponent<eng::Camera>();
  ZRMultiPlay::Instance().Init();
  // The fish comes before InitMulti, which sends its id from slot 0, and before OnLoadResource,
  // which builds the map's name from the map id set here.
  ChooseFish();
  PrepareFightView();
  playerVm->SetChallengeCount(1);
  playerVm->PlayerBundle->PlayerInfoGroup.m_flagChallenge = false;
  playerVm->SetFlagRetry(false);
  QuestManager::Instance().QuestCountUp(kMultiQuestEvent, 1);
  InitMulti();
  if (!m_isRegistered) return;  // the set-up went back to the lobby
  playerVm->LoadMapData();
  StartCameraOrReady();
  // The map has to exist before SetSky, which tints it to suit the chosen sky.
  OnLoadResource();
  SetSky();
  BF_Sound& sound = BF_Sound::Instance();
  // Silence first, then the looping ripple; the other way round the ripple would be stopped too.
  sound.StopEverything();
  sound.PlayEffect(eSound::FX_Sea_Ripple, true);
  // The label shows the rod's damage with the fraction cut off, so 250.9 counts as 250 before
  // "ATK" is appended.
  FightViewObjects::SetText(fight.maxDistance, NumberText::N0(static_cast<long long>(playerVm->GetRodDamage())) + "ATK");
  playerVm->PlayerBundle->GameInfo.m_isauthenticated = ZRPlatform::Instance().Authenticated();
  playerVm->SavePlatfromLogin();
  playerVm->LoadStats();
  ZRPlatform::Instance().AnalyticsLogScreen("Multi Game Start");
  // Update does nothing until this is set, so a set-up that returned early above never runs a
  // frame of the match.
  m_flagSetUp = true;
}

void MultiViewController::Show() { ViewController::Show(); }

void MultiViewController::Hide() {
  ViewController::Hide();
  if (BaseUIViewController* bar = MultiPages::Get<BaseUIViewController>()) bar->Down();
}

// The key reaches the base class only while the match is being aborted; during play it is
// swallowed.
void MultiViewController::OnBackKey() {
  if (m_MultiPause) ViewController::OnBackKey();
}

// The hook belongs to the app and outlives the page, so it is cleared here. HasInstance covers a
// shutdown in which the app is already gone.
void MultiViewController::OnDestroy() {
  UnregisterPage();
  if (BF_App::HasInstance()) BF_App::Instance().timers().hooks.pauseMatch = nullptr;
}

void MultiViewController::RegisterPage() {
  MultiPages::Register(this);
  m_isRegistered = true;
  // The app's resume ends a running match as aborted (unless a popup is open).
  if (BF_App::HasInstance()) {
    // The callback captures nothing and finds the view through the object it is given, so it holds
    // no pointer to this page. The registered check keeps a page that is already leaving from
    // being aborted.
    BF_App::Instance().timers().hooks.pauseMatch = [](eng::GameObject* page) {
      if (auto* view = page->GetComponent<MultiViewController>(); view && view->m_isRegistered) view->OnPause();
    };
  }
}

// Clearing the flag makes Update return at its first line and the app's pause hook ignore this
// page, even while the object still exists.
void MultiViewController::UnregisterPage() {
  MultiPages::Unregister(this);
  m_isRegistered = false;
}

// Returns a reference into the shared player bundle, so a write through it is seen by whatever
// else reads that bundle.
MultiGroupBundle& MultiViewController::Multi() const { return playerVm->PlayerBundle->MultiGroup; }

// With the emoticon count back at 0, the first emoticon of the match goes to the slot ending in
// 01.
void MultiViewController::ResetFightModel() {
  fightingVm->ResetForMatch();
  m_MultiPause = false;
  m_UsedEmoticonSlotCount = 0;
}

// The map follows from the fish: fish 1004 gives map 4. The subtraction relies on ids from 1000
// up, since the result is unsigned. Both ids are written to the fight model and to the bundle,
// which must agree.
void MultiViewController::ChooseFish() {
  const std::uint16_t fishId = fightingVm->GetFishID(true);
  playerVm->PlayerBundle->PlayerInfoGroup.m_wFishID = fishId;
  fightingVm->m_wFishID = fishId;
  const auto mapId = static_cast<std::uint16_t>(fishId - kMultiMapOffset);
  fightingVm->m_wMapID = mapId;
  playerVm->PlayerBundle->MapInfoGroup.m_wMultiMapID = mapId;
}

// Event 100 comes either way: after 1.7 seconds when the start clip plays, at once when it does
// not. Clearing the flag afterwards keeps the clip from playing again until something sets it.
void MultiViewController::StartCameraOrReady() {
  if (playerVm->GetFlagFightingCameraAni()) {
    PlayCamera("Start");
    fightingVm->ScheduleEvent(100, kStartClipSeconds);
  } else {
    fightingVm->OnCallBackResult(100, nullptr);
  }
  playerVm->SetFlagFightingCameraAni(false);
}

// ---- players ----

std::string MultiViewController::ShortName(const std::string& name) { return MultiPeerText::ShortenName(name); }

// Guards each use of a slot as an index: with two records only 0 and 1 pass, and a negative slot
// fails.
bool MultiViewController::HasOwnSlot(int slot) const {
  return slot >= 0 && static_cast<std::size_t>(slot) < Multi().m_MultiPlayerInfoList.size();
}

// Fills the match state, then talks to the room, then takes the fee. The two failing paths leave
// through BackToLobby before anything is sent or paid, and Start notices them by m_isRegistered
// being false.
void MultiViewController::InitMulti() {
  MultiGroupBundle& multi = Multi();
  ZRMultiPlay& room = ZRMultiPlay::Instance();
  multi.m_isMultiGameSuccess = false;
  // Replaces the records of an earlier match. A negative player count becomes 0, as the unsigned
  // cast would turn it into a huge size.
  multi.m_MultiPlayerInfoList.assign(static_cast<std::size_t>(std::max(room.PlayerNum, 0)), NewRecord());
  multi.m_MyCountry = OwnCountry(DeviceLocale::GetCountry());
  multi.m_wMultiTime = kMatchSeconds;
  FightViewObjects::SetText(m_pUILabelMultileTime, std::to_string(multi.m_wMultiTime));
  const std::optional<RoomParticipant> self = room.GetSelf();
  if (!self) {
    Log::Warning(LogCategory::Service, "The match has no own participant; back to the multiplayer lobby");
    BackToLobby();
    return;
  }
  multi.m_MultiMyName = ShortName(self->DisplayName);
  multi.m_MultiMyParticipantId = self->ParticipantId;
  multi.m_MultiMySlotIndex = room.GetSlotIndex(self->ParticipantId);
  multi.m_MultiMyAtk = static_cast<int>(playerVm->GetRodDamage());
  const int slot = multi.m_MultiMySlotIndex;
  // The slot is checked before it is sent to the room and before it indexes the record list below.
  if (!HasOwnSlot(slot)) {
    Log::Warning(LogCategory::Service, "The own slot " + std::to_string(slot) + " is outside the room; back to the lobby");
    BackToLobby();
    return;
  }
  const std::string name = multi.m_MultiMyName.value_or("");
  const std::string id = multi.m_MultiMyParticipantId.value_or("");
  LogSetUp(room, slot);
  room.OnMatchSetUp();
  room.SendMessagePlayerInfo(slot, name, id, multi.m_flagMultiBuff1, multi.m_flagMultiBuff2, multi.m_MyCountry,
                             multi.m_MultiMyAtk, multi.m_MultiMyBadge);
  room.SendMessageRequestPlayerInfo(slot);
  // The own record has gone out and the others' have been asked for; only the device in slot 0
  // also sends its fish.
  if (slot == 0) room.SendMessageFishID(0, playerVm->PlayerBundle->PlayerInfoGroup.m_wFishID);
  for (int row = 0; row < kRows; ++row) {
    // Rows without a player are hidden: with two records rows 0 and 1 show, rows 2 and 3 do not.
    if (eng::GameObject* go = Row(row)) go->SetActive(static_cast<std::size_t>(row) < multi.m_MultiPlayerInfoList.size());
  }
  // The own record still holds the "Unknown" defaults from NewRecord, so it is filled from the
  // same values that were just sent.
  ZRMultiPlayerInfo& own = multi.m_MultiPlayerInfoList[static_cast<std::size_t>(slot)];
  own.SlotIndex = slot;
  own.Name = name;
  own.ParticipantId = id;
  own.Onbuff1 = multi.m_flagMultiBuff1;
  own.Onbuff2 = multi.m_flagMultiBuff2;
  own.Country = multi.m_MyCountry;
  own.Atk = multi.m_MultiMyAtk;
  own.Badge = multi.m_MultiMyBadge;
  // Makes the next Upkeep write the names, flags and buffs into the rows.
  fightingVm->isUpdateMultiPlayerInfo = true;
  // The fee is taken only once the set-up has succeeded, and setting it to 0 keeps a later set-up
  // from charging the same amount again.
  if (fightingVm->NeedMoney > 0) {
    playerVm->SubCoin(fightingVm->NeedMoney);
    playerVm->SaveCoin();
    fightingVm->NeedMoney = 0;
  }
}

void MultiViewController::LogSetUp(const ZRMultiPlay& room, int slot) {
  std::string order;
  for (const RoomParticipant& p : room.GetParticipants()) order += (order.empty() ? "" : ", ") + p.ParticipantId;
  Log::Verbose(LogCategory::Service, "Match set up in slot " + std::to_string(slot) + " of " + order + "; fish " +
                                         std::to_string(playerVm->PlayerBundle->PlayerInfoGroup.m_wFishID));
}

// The flag's name the other devices accept: lower case; a device that reports no country flies the
// default flag, as a record without player info does.
std::string MultiViewController::OwnCountry(std::string code) {
  // The cast to unsigned char is required: std::tolower is undefined for a negative char, which
  // bytes above 127 can be.
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::string checked = MultiPeerText::CheckedCountry(code);
  return checked.empty() ? MultiPeerText::kDefaultCountry : checked;
}

ZRMultiPlayerInfo MultiViewController::NewRecord() {
  ZRMultiPlayerInfo record;
  record.Name = "Unknown";
  record.Country = MultiPeerText::kDefaultCountry;
  record.EmoticonType = static_cast<int>(eEmoticonType::NotSelect);
  return record;
}

// A set-up that cannot go on leaves the room too: nothing else would, and the room would keep
// this device in a match it never plays.
void MultiViewController::BackToLobby() {
  // Unregistering comes first, because Start reads that flag as soon as InitMulti returns and must
  // not go on loading the match.
  UnregisterPage();
  ZRMultiPlay& room = ZRMultiPlay::Instance();
  room.IsGameStart = false;
  room.LeaveRoom();
  BaseFrame::FlowNavigationHelper::ChangeScene(BaseFrame::eScene::ZR_02_InGame, BaseFrame::ePageUi::MultiReady_Ui);
}

// ---- every frame ----

void MultiViewController::Update() {
  if (!m_isRegistered || !m_flagSetUp) return;
  MatchClock();
  Upkeep();
  // Upkeep may have aborted the match and asked for another scene, in which case the rest of the
  // frame must not run.
  if (!m_isRegistered) return;
  PauseWhilePopup();
  MultiGroupBundle& multi = Multi();
  // A hold lets go of the reel: with the button flag cleared, ReelButtonFrame returns the button
  // to rest, and a finger still down has no effect until OnRealButtonDown sets the flag again.
  if (multi.m_MultiGameState == eMultiGameState::Holding) {
    fightingVm->m_flagCheckButtonReel = false;
    fightingVm->m_flagDragReel = false;
  }
  // The clock stays at 5 for a whole second of frames. Moving on to FinishCount makes this
  // condition false, so the countdown starts once, and it also starts out of a hold.
  if (multi.m_wMultiTime == 5 &&
      (multi.m_MultiGameState == eMultiGameState::Playing || multi.m_MultiGameState == eMultiGameState::Holding)) {
    multi.m_MultiGameState = eMultiGameState::FinishCount;
    // One handle serves both countdowns, so a ready countdown still running is stopped before its
    // handle is overwritten.
    StopRoutine(m_CountRoutine);
    m_CountRoutine = StartRoutine(OnCount(false));
  }
  UpdateChangeSky();
  if (fightingVm->m_nPhase == FightingMultiViewModel::kPhaseOver) return;
  // The phase changes before the routine starts, so the next frame does not start a second
  // countdown.
  if (fightingVm->m_nPhase == FightingMultiViewModel::kPhaseReady) {
    multi.m_MultiGameState = eMultiGameState::RadyCount;
    fightingVm->m_nPhase = FightingMultiViewModel::kPhaseCountdown;
    m_CountRoutine = StartRoutine(OnCount(true));
    return;
  }
  FightFrame();
}

// The clock runs while playing, during a hold and during the finish countdown, so a hold costs
// match time.
void MultiViewController::MatchClock() {
  MultiGroupBundle& multi = Multi();
  const eMultiGameState state = multi.m_MultiGameState;
  if (state != eMultiGameState::Playing && state != eMultiGameState::Holding && state != eMultiGameState::FinishCount) return;
  m_fMultieDeltaTime += static_cast<float>(ZRTimeServer::ZRDeltatime);
  // Going over 60 takes one second off and drops the excess. From 80, eighty ticks bring the clock
  // to 0 and the next one ends the match, so 0 stays on show for a full tick before the loss.
  if (m_fMultieDeltaTime >= kTickPerSecond) {
    if (multi.m_wMultiTime > 0) {
      --multi.m_wMultiTime;
      m_fMultieDeltaTime = 0;
    } else {
      multi.m_isMultiGameOver = true;
      multi.m_MultiGameState = eMultiGameState::FinishFail;
    }
  }
  FightViewObjects::SetText(m_pUILabelMultileTime, std::to_string(multi.m_wMultiTime));
}

// Handles what the frame owes the room: the periodic broadcast, the redraws asked for by flags,
// and leaving when the match was aborted or the connection is gone.
void MultiViewController::Upkeep() {
  MultiGroupBundle& multi = Multi();
  if (multi.m_MultiGameState == eMultiGameState::Playing) {
    fightingVm->m_fMultiTime += eng::Time::deltaTime();
    // The timer runs on game time and only in the Playing state, so neither a popup nor a hold
    // brings the next broadcast nearer.
    if (fightingVm->m_fMultiTime > kBroadcastPeriod) BroadcastDamage();
  }
  // Several changes between two frames raise the same flag and cost one pass; ReRank and
  // RedrawRows clear their own flags.
  if (fightingVm->isUpdateMultiInGame) ReRank();
  if (fightingVm->isUpdateMultiPlayerInfo) RedrawRows();
  fightingVm->isUpdateMultiEmoticon = false;
  // The abort waits for its popup to close, then leaves the room and the scene.
  if (m_MultiPause && !PopupOpen()) {
    ZRMultiPlay::Instance().IsGameStart = false;
    m_MultiPause = false;
    BF_Sound::Instance().PlayEffect(eSound::FX_UI_Pop);
    UnregisterPage();
    BaseFrame::BF_Vibration::Cancel();
    // Update returns right after this, before PauseWhilePopup could undo its pause, so the time
    // scale has to be restored here or the next scene would start frozen.
    eng::Time::SetTimeScale(1);
    // An aborted match leaves its room: the others see this player go, and no packet of a
    // match no longer played reaches the lobby.
    ZRMultiPlay::Instance().LeaveRoom();
    BaseFrame::FlowNavigationHelper::ChangeScene(BaseFrame::eScene::ZR_02_InGame, BaseFrame::ePageUi::MultiReady_Ui);
    return;
  }
  // A broker that went away mid-match ends it as a lost network does: no packet comes any more.
  const bool online = eng::Device::Reachability().IsReachable() && RoomService::Get().IsReachable();
  // Without the first two conditions OnPause would be called again on every offline frame.
  if (!m_MultiPause && !PopupOpen() && !online) OnPause();
}

// Refreshes the own row's share and sends the running total. A negative slot turns into a huge
// unsigned number and fails the bounds check, so the label is skipped.
void MultiViewController::BroadcastDamage() {
  MultiGroupBundle& multi = Multi();
  const auto slot = static_cast<std::size_t>(multi.m_MultiMySlotIndex);
  if (slot < multi.m_MultiPlayerInfoList.size()) {
    const ZRMultiPlayerInfo& own = multi.m_MultiPlayerInfoList[slot];
    SetMultiPlayerDamage(own.SlotIndex, own.Damage);
  }
  ZRMultiPlay::Instance().SendMessageInGame(multi.m_MultiMySlotIndex, multi.m_MultiTotalDamage);
  fightingVm->m_fMultiTime = 0;
}

void MultiViewController::SendFinalDamage() {
  const MultiGroupBundle& multi = Multi();
  ZRMultiPlay::Instance().SendMessageInGame(multi.m_MultiMySlotIndex, multi.m_MultiTotalDamage);
}

// A row always belongs to one slot; a change of rank only moves the row to another place.
void MultiViewController::ReRank() {
  const std::vector<ZRMultiPlayerInfo>& list = Multi().m_MultiPlayerInfoList;
  for (std::size_t p = 0; p < list.size(); ++p) RankPositionMove(static_cast<int>(p), GetRanking(static_cast<int>(p), list[p].Damage));
  fightingVm->isUpdateMultiInGame = false;
}

void MultiViewController::RedrawRows() {
  const std::vector<ZRMultiPlayerInfo>& list = Multi().m_MultiPlayerInfoList;
  // Takes the smaller of the two counts, so neither a room larger than the list nor a list larger
  // than the room is read past its end.
  const int players = std::min(ZRMultiPlay::Instance().PlayerNum, static_cast<int>(list.size()));
  for (int i = 0; i < players; ++i) {
    const ZRMultiPlayerInfo& record = list[static_cast<std::size_t>(i)];
    InitMultiPlayer(i, record.Onbuff1, record.Onbuff2, record.Country.value_or(MultiPeerText::kDefaultCountry),
                    record.Name.value_or("Unknown"));
  }
  fightingVm->isUpdateMultiPlayerInfo = false;
}

bool MultiViewController::PopupOpen() const { return BaseFrame::BF_PopupManager::ActivePopup(); }

// Game time stands still while a popup is open, and runs again once none is: a popup that
// closed (or was dropped by a scene change) must not leave the match frozen.
void MultiViewController::PauseWhilePopup() {
  if (PopupOpen()) {
    eng::Time::SetTimeScale(0);
    m_flagPopupPaused = true;
  } else if (m_flagPopupPaused) {
    // Only a pause set by this method is undone; on other frames the time scale is left as it is.
    eng::Time::SetTimeScale(1);
    m_flagPopupPaused = false;
  }
}

void MultiViewController::LeaveForResult() { UnregisterPage(); }

// ---- rank rows ----

eng::GameObject* MultiViewController::Row(int row) const {
  eng::Transform* t = transform()->Find("multi_rank/multi_ranking_" + std::to_string(row + 1));
  return t ? t->gameObject() : nullptr;
}

eng::GameObject* MultiViewController::RowChild(int row, const char* child) const {
  eng::GameObject* go = Row(row);
  eng::Transform* t = go ? go->transform()->Find(child) : nullptr;
  return t ? t->gameObject() : nullptr;
}

// Each widget is looked up on its own, so a row lacking one still gets the others.
void MultiViewController::InitMultiPlayer(int row, bool buff1, bool buff2, const std::string& country,
                                          const std::string& name) {
  if (eng::GameObject* label = RowChild(row, "nick_name_Label")) label->GetComponent<eng::Text>()->text = name;
  if (eng::GameObject* icon = RowChild(row, "user_buff_01")) icon->SetActive(buff1);
  if (eng::GameObject* icon = RowChild(row, "user_buff_02")) icon->SetActive(buff2);
  if (eng::GameObject* flag = RowChild(row, "user_flag_img")) MultiFlag::Show(*flag, country);
  if (eng::GameObject* mine = RowChild(row, "multi_my_rank")) mine->SetActive(row == Multi().m_MultiMySlotIndex);
}

// The fraction is cut, not rounded: 1 of 3 is 33.3 and gives "33%", so three equal players add up
// to 99. A total of 0 is answered first to avoid dividing by it.
std::string MultiViewController::DamageShare(std::int64_t damage, std::int64_t total) {
  if (total <= 0) return "0%";
  const float share = static_cast<float>(damage) / static_cast<float>(total) * 100.0f;
  return std::to_string(static_cast<long long>(std::trunc(share))) + "%";
}

void MultiViewController::SetMultiPlayerDamage(int row, std::int64_t damage) {
  eng::GameObject* label = RowChild(row, "user_deal_Label");
  if (!label) return;
  label->GetComponent<eng::Text>()->text = DamageShare(damage, Multi().MultiAllPlayerTotalDamage());
}

// The rank comes from the whole record list; the damage argument is not used. A negative position
// is read as 0.
int MultiViewController::GetRanking(int position, int /*damage*/) const {
  return ZRMultiRanking::GetRank(Multi().m_MultiPlayerInfoList, static_cast<std::size_t>(std::max(position, 0)));
}

// Rank 1 sits at -95 and every further rank 35 lower, so rank 4 is at -200. Ranks outside 1 to 4
// are pulled to the nearest end.
eng::Vector3 MultiViewController::RankPosition(int rank) {
  constexpr float kTop = -95;
  constexpr float kStep = 35;
  return {4, kTop - kStep * static_cast<float>(std::clamp(rank, 1, kRows) - 1), 0};
}

void MultiViewController::RankPositionMove(int row, int rank) {
  eng::GameObject* go = Row(row);
  if (!go) return;
  FightViewObjects::Slide(eng::Ref<eng::GameObject>(go), RankPosition(rank), 1, eng::Ease::Linear);
}

// ---- emoticons ----

void MultiViewController::Emoticon_btnAction(int type) {
  const MultiGroupBundle& multi = Multi();
  ZRPacketEmoticon packet;
  packet.PacketType = static_cast<int>(ePacketType::Emoticon);
  packet.PlayerSlotIndex = multi.m_MultiMySlotIndex;
  packet.EmoticonType = type;
  fightingVm->SetMultiEmoticon(packet);
  FightViewObjects::Show(m_pEmotionBtn, false);
  ZRMultiPlay::Instance().SendMessageEmoticon(multi.m_MultiMySlotIndex, type);
}

// Takes the next free slot object, counted by m_UsedEmoticonSlotCount: after two emoticons the
// third looks for the one ending in 03. The count rises only when a slot was found and filled.
void MultiViewController::ShowEmoticon(int slot) {
  const std::vector<ZRMultiPlayerInfo>& list = Multi().m_MultiPlayerInfoList;
  if (slot < 0 || static_cast<std::size_t>(slot) >= list.size() || !m_pEmotionView) return;
  eng::Transform* view = m_pEmotionView->transform();
  eng::Transform* next = view->Find("user_emoticon_slot_0" + std::to_string(m_UsedEmoticonSlotCount + 1));
  if (!next) return;  // every slot of this match is taken
  const ZRMultiPlayerInfo& record = list[static_cast<std::size_t>(slot)];
  next->gameObject()->SetActive(true);
  if (eng::Transform* img = next->Find("user_emoticon_img")) {
    img->gameObject()->GetComponent<eng::Image>()->SetSprite(eng::Graphics::GetSprite(EmoticonSprite(record.EmoticonType)));
  }
  if (eng::Transform* name = next->Find("nick_name_Label")) name->gameObject()->GetComponent<eng::Text>()->text = record.Name.value_or("Unknown");
  ++m_UsedEmoticonSlotCount;
}

// Any other value, including NotSelect or a number outside the enum, gets the "hi" picture, so the
// result is never null.
const char* MultiViewController::EmoticonSprite(int type) {
  switch (static_cast<eEmoticonType>(type)) {
    case eEmoticonType::Smile: return "IC_emoticon_smile";
    case eEmoticonType::Good: return "IC_emoticon_good";
    case eEmoticonType::Sad: return "IC_emoticon_sad";
    default: return "IC_emoticon_hi";
  }
}

void MultiViewController::OnPurchase(bool flag) { FightViewObjects::Show(m_pPurchaseBack, flag); }
