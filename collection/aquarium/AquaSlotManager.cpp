/*
 * Keeps the live aquarium and moves it between memory, the secure store and the cloud text. A
 * loaded text is read over a separate copy, which replaces the saved part of the model only if it
 * was not refused. Changes to fish, slots or tanks recompute the full marks before saving, because
 * the marks are part of the saved text. Other parts of the program reach the model through hooks
 * that Awake installs and OnDestroy clears. The owned tanks also decide the player's buffs, so
 * these are worked out again after each load and each bought tank.
 */
#include "collection/aquarium/AquaSlotManager.h"

#include <algorithm>
#include <stdexcept>

#include "collection/aquarium/AquaSaveReader.h"
#include "collection/aquarium/AquaTankBuffs.h"
#include "data/prefs/SecurityPlayerPrefs.h"
#include "data/tables/BF_Table.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "frame/app/BF_App.h"
#include "frame/localization/BF_Localization.h"
#include "frame/navigation/BF_PopupManager.h"
#include "model/Narrow.h"
#include "model/PlayerModelHooks.h"
#include "model/PlayerViewModel.h"
#include "platform/StorePurchaseHooks.h"
#include "platform/ZRADs.h"

namespace {

constexpr int kFirstTouchCount = 10;
constexpr int kTouchCountEnd = 20;  // exclusive
constexpr int kSlotsPerPurchase = 2;

// Keeps empty fields: "a;;b" gives three, a trailing ';' adds an empty last one, and an empty text
// gives one empty field. Field positions therefore match the written text.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> fields;
  std::size_t from = 0;
  for (std::size_t at = text.find(';'); at != std::string::npos; at = text.find(';', from)) {
    fields.push_back(text.substr(from, at - from));
    from = at + 1;
  }
  fields.push_back(text.substr(from));
  return fields;
}

// The reverse of Split from `start` on, so what is kept or measured is the aquarium's part and not
// the fields in front of it.
std::string JoinedFields(std::span<const std::string> fields, std::size_t start) {
  std::string text;
  for (std::size_t at = start; at < fields.size(); ++at) text += (at == start ? "" : ";") + fields[at];
  return text;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "; ") + line;
  return text;
}

}  // namespace

void AquaSlotManager::Awake() {
  ComponentSingleton::Awake();
  // A second instance stops here, before it can start a model or point the hooks anywhere.
  if (!IsRegisteredInstance()) return;
  openNotice = [](const std::string& key) {
    BaseFrame::BF_PopupManager::OpenNoticePopup(BaseFrame::BF_Localization::Instance().GetTextPopup(key));
  };
  Init();
  InstallHooks();
}

void AquaSlotManager::OnDestroy() {
  // Only the registered instance clears the hooks; a duplicate being destroyed would otherwise cut
  // off the one still in use.
  if (!IsRegisteredInstance()) return;
  PlayerModelHooks& hooks = PlayerModelHooks::Installed();
  hooks.addFishFood = nullptr;
  hooks.saveAquarium = nullptr;
  StorePurchaseHooks::Installed().openAquariumTank = nullptr;
  ZRADs::Instance().m_AdCombine->hooks.addFishFood = nullptr;
  // The app object may already be gone at shutdown, so it is asked for only if it exists.
  if (BaseFrame::BF_App::HasInstance()) BaseFrame::BF_App::Instance().timers().hooks.saveAquarium = nullptr;
}

// The player model and the app object's pause step reach the feed stock and the save through these.
void AquaSlotManager::InstallHooks() {
  PlayerModelHooks& hooks = PlayerModelHooks::Installed();
  // Adds to the stock without saving, unlike the ad hook below, which goes through AddFishFood.
  // The hooks look up Instance() when called and hold no pointer to this object.
  hooks.addFishFood = [](int gain) { Instance().m_FishFood += gain; };
  hooks.saveAquarium = [] { Instance().OnDataSave(); };
  StorePurchaseHooks::Installed().openAquariumTank = [](int tank) { Instance().OpenBoughtTank(tank); };
  // The feed video's reward, paid by the ad front, is added and saved here.
  ZRADs::Instance().m_AdCombine->hooks.addFishFood = [](int units) { Instance().AddFishFood(units); };
  if (BaseFrame::BF_App::HasInstance()) {
    BaseFrame::BF_App::Instance().timers().hooks.saveAquarium = [] { Instance().OnDataSave(); };
  }
}

const BF_Table& AquaSlotManager::Tables() const { return BF_Table::Instance(); }

std::size_t AquaSlotManager::Selected() const {
  // The header's feeding accessors index their arrays with this result, so a tank number outside
  // 0..6 throws here instead of reaching an array.
  if (!IsTank(m_SelectAquaID)) {
    throw std::out_of_range("AquaSlotManager: the selected tank " + std::to_string(m_SelectAquaID) +
                            " is not one of the seven tanks");
  }
  return static_cast<std::size_t>(m_SelectAquaID);
}

void AquaSlotManager::Init() {
  // The fish are moved out first because assigning Fresh() replaces the whole saved part, the fish
  // list included.
  std::vector<AquaSlot> kept = std::move(_slotList);
  static_cast<AquaSaveData&>(*this) = Fresh();
  _slotList = std::move(kept);
  // Lets the next OnDataLoad read the store again.
  m_flagDataLoad = false;
  m_MaxAqua = kTankCount;
  m_szSaveAqua = Define::KEY_AQUA_SLOT_DATA;
  for (std::uint32_t& touches : m_AquaFishTouchEvent) {
    // The end is exclusive, so each tank draws 10 to 19 touches.
    touches = static_cast<std::uint32_t>(eng::Random::Range(kFirstTouchCount, kTouchCountEnd));
  }
  m_AquaBuff.fill(0);
  m_SelectAquaID = 0;
  m_buyAqua = false;
  m_PreviewAqua = false;
}

void AquaSlotManager::OnDataLoad() {
  if (m_flagDataLoad) return;
  const std::string text = SecurityPlayerPrefs::GetString(m_szSaveAqua, "");
  // Only the length: the text is the player's whole aquarium.
  eng::Log::Info(eng::LogCategory::Contents, "s Data : " + std::to_string(text.size()) + " characters");
  // With nothing saved, the fish are cleared separately because Init would keep them. The loaded
  // flag stays false, so a later call looks in the store again.
  if (text.empty()) {
    _slotList.clear();
    Init();
    return;
  }
  AquaSaveData base = *this;  // a tank an older save lacks keeps what it has
  base._slotList.clear();
  auto read = ReadSave(Split(text), 0, std::move(base), "save");
  // After a refusal the model is untouched and the flag stays false, so the next call tries the
  // text again.
  if (!read) return;
  static_cast<AquaSaveData&>(*this) = std::move(*read);
  SetAquaBuff();
  m_flagDataLoad = true;
}

bool AquaSlotManager::OnCloudeDataLoad(std::span<const std::string> fields, std::size_t start) {
  auto read = ReadSave(fields, start, Fresh(), "cloud copy");
  if (!read) return false;
  // Init has to come before the copy is taken, since it resets the tanks and the feed stock that
  // the copy then fills.
  Init();
  static_cast<AquaSaveData&>(*this) = std::move(*read);
  SetAquaBuff();
  return true;
}

std::optional<AquaSaveData> AquaSlotManager::ReadSave(std::span<const std::string> fields, std::size_t start,
                                                      AquaSaveData base, const char* source) {
  const AquaSaveReader::Outcome outcome = AquaSaveReader::Read(fields, start, Tables(), base);
  // Every refusal adds a problem line, so an empty list means the text read exactly as it stands
  // and no backup is needed.
  if (outcome.problems.empty()) return base;
  const std::string text = JoinedFields(fields, start);
  const std::string what = std::string("The aquarium ") + source + " (" + std::to_string(text.size()) + " characters)";
  // Done for mended texts too, because the next save writes the mended model over the original.
  // There is one backup key, so a newer text replaces the one kept before.
  KeepUnreadable(text);
  if (outcome.refused) {
    eng::Log::Error(eng::LogCategory::Contents, what + " does not read: " + Joined(outcome.problems) +
                                                    ". It is kept under \"" + m_szBackupAqua +
                                                    "\" and the aquarium stays as it was");
    return std::nullopt;
  }
  eng::Log::Warning(eng::LogCategory::Contents, what + " was mended while reading: " + Joined(outcome.problems) +
                                                    ". The text as it was is kept under \"" + m_szBackupAqua + "\"");
  return base;
}

void AquaSlotManager::KeepUnreadable(const std::string& text) {
  if (!SecurityPlayerPrefs::SetString(m_szBackupAqua, text)) {
    eng::Log::Error(eng::LogCategory::Contents, "The unreadable aquarium text could not be kept under \"" +
                                                    m_szBackupAqua + "\"");
  }
}

std::string AquaSlotManager::OnDataSave() {
  m_ActiveAqua[0] = true;
  std::string text = ToText();
  if (!SecurityPlayerPrefs::SetString(m_szSaveAqua, text)) {
    eng::Log::Error(eng::LogCategory::Contents, "The aquarium could not be saved (" + std::to_string(text.size()) +
                                                    " characters)");
  }
  // Returned even when the store refused the write, so the caller still gets the current text.
  return text;
}

// The caller chooses the tank beforehand, for instance with SelectEmptySlot; free room is not
// checked here. The marks are recomputed before the save so that the text carries them.
void AquaSlotManager::AddTemplate(AquaSlot slot) {
  _slotList.push_back(std::move(slot));
  SetFullMark();
  OnDataSave();
}

int AquaSlotManager::SelectEmptySlot() const {
  for (int tank = 0; tank < kTankCount; ++tank) {
    if (m_ActiveAqua[static_cast<std::size_t>(tank)] && SlotRemain(tank) > 0) return tank;
  }
  return -1;
}

// A tank is closed when it is full or not owned, and the lobby mark needs all seven closed. With
// tank 0 full, tank 1 owned with room and the rest not owned, six are closed and the mark stays
// off.
void AquaSlotManager::SetFullMark() {
  int closed = 0;
  for (int tank = 0; tank < kTankCount; ++tank) {
    const auto t = static_cast<std::size_t>(tank);
    m_SelectSceneFullMark[t] = SlotRemain(tank) <= 0;
    if (m_SelectSceneFullMark[t] || !m_ActiveAqua[t]) ++closed;
  }
  m_FishingSceneFullMark = closed == kTankCount;
}

// Looks at the stored marks only; it does not work out whether a fish has finished growing.
bool AquaSlotManager::CheckMaxMark() const {
  return std::any_of(_slotList.begin(), _slotList.end(), [](const AquaSlot& fish) { return fish.m_MaxMark; });
}

bool AquaSlotManager::CheckMaxMarkAquaList(int tank) const {
  return std::any_of(_slotList.begin(), _slotList.end(),
                     [tank](const AquaSlot& fish) { return fish.m_AquaID == tank && fish.m_MaxMark; });
}

// Returns copies, so changing them does not change the kept fish; use GetTemplate(tank, n) for
// that.
std::vector<AquaSlot> AquaSlotManager::GetAquaList(int tank) const {
  std::vector<AquaSlot> fish;
  std::copy_if(_slotList.begin(), _slotList.end(), std::back_inserter(fish),
               [tank](const AquaSlot& slot) { return slot.m_AquaID == tank; });
  return fish;
}

AquaSlot* AquaSlotManager::GetTemplate(int tank, int n) {
  for (AquaSlot& fish : _slotList) {
    // `n` counts down only on fish of this tank, because the tank test comes first. For n = 1 the
    // tank's first fish lowers it to 0 and the second is returned. The pointer leads into
    // _slotList, so adding a fish or loading a save can leave it dangling.
    if (fish.m_AquaID == tank && n-- == 0) return &fish;
  }
  return nullptr;
}

tbl_aquarium AquaSlotManager::GetTemplate(std::uint16_t rowId) const { return Tables().GetTblAquarium(rowId); }

// An unknown tank has 0 slots, so SlotRemain is never above zero for it.
int AquaSlotManager::SlotMax(int tank) const { return IsTank(tank) ? m_MaxSlotNum[static_cast<std::size_t>(tank)] : 0; }

int AquaSlotManager::SlotUsed(int tank) const {
  return static_cast<int>(
      std::count_if(_slotList.begin(), _slotList.end(), [tank](const AquaSlot& fish) { return fish.m_AquaID == tank; }));
}

void AquaSlotManager::BuyMaxSlot() {
  m_MaxSlotNum[Selected()] += kSlotsPerPurchase;
  // Must follow the increase: a tank with 10 of 10 slots used now has 2 free and loses its full
  // mark.
  SetFullMark();
  if (openNotice) openNotice("Popup_96");  // the tank has two more slots
}

void AquaSlotManager::OpenBoughtTank(int tank) {
  if (!IsTank(tank)) {
    eng::Log::Error(eng::LogCategory::Contents, "A bought tank " + std::to_string(tank) + " is not one of the seven tanks");
    return;
  }
  // Must come before the tank is marked as owned, since a load replaces the owned flags.
  OnDataLoad();  // a save not read yet in this run is never written over
  m_ActiveAqua[static_cast<std::size_t>(tank)] = true;
  m_buyAqua = true;
  SetAquaBuff();
  // The new tank has room: the lobby's full mark goes with it.
  SetFullMark();
  OnDataSave();
  // Called last, so the listener sees the new marks and an aquarium already handed to the store.
  if (onTanksChanged) onTanksChanged();
}

// The buffs are always worked out and held here, even before a player exists. With a player, they
// are copied into its bundle before LoadStats runs, so the stats are loaded with the new values in
// place.
void AquaSlotManager::SetAquaBuff() {
  m_AquaBuff = AquaTankBuffs::Of(Tables(), m_ActiveAqua);
  if (!BaseFrame::BF_App::HasInstance() || !BaseFrame::BF_App::Ioc().IsRegistered<PlayerViewModel>()) {
    eng::Log::Info(eng::LogCategory::Contents, "No player yet: the aquarium buffs reach the stats with the player");
    return;
  }
  const auto player = BaseFrame::BF_App::Ioc().GetInstance<PlayerViewModel>();
  player->PlayerBundle->AquaGroup.m_AquariumBuff.assign(m_AquaBuff.begin(), m_AquaBuff.end());
  player->LoadStats();
}

void AquaSlotManager::AddFishFood(int units) {
  if (units <= 0) {
    eng::Log::Warning(eng::LogCategory::Contents,
                      "A feed reward of " + std::to_string(units) + " units is not added to the stock");
    return;
  }
  // Added as double, so a stock near the int limit does not overflow in the sum; the result is
  // then narrowed to int.
  m_FishFood = Narrow::TruncToInt(static_cast<double>(m_FishFood) + units);
  OnDataSave();
}

std::uint32_t AquaSlotManager::GetMaximumGrowthTime() {
  std::uint32_t longest = 0;
  // Needs the fish by reference, because GrowTime clears run-out counters in the kept fish
  // themselves. An empty aquarium gives 0.
  for (AquaSlot& fish : _slotList) longest = std::max(longest, fish.GrowTime());
  return longest;
}
