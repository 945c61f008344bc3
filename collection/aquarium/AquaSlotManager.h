#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "collection/aquarium/AquaSaveData.h"
#include "collection/aquarium/AquaSlot.h"
#include "data/define/Define.h"
#include "data/tables/tbl_aquarium.h"
#include "frame/util/ComponentSingleton.h"

class BF_Table;

// The aquarium's model: seven tanks, the fish kept in them, the feed stock, the full marks and
// the four buffs owned tanks add to the player's stats. The whole model is one ';'-joined text
// in the secure store under "AquaSlotData"; the cloud record carries the same text.
//
// A text that does not read is never taken in part: it is read into a copy, the copy is taken
// only when the whole text has read, and an unreadable text is kept under "AquaSlotDataBackup".
class AquaSlotManager : public BaseFrame::ComponentSingleton<AquaSlotManager>, public AquaSaveData {
 public:
  std::string m_szSaveAqua = Define::KEY_AQUA_SLOT_DATA;
  std::string m_szBackupAqua = Define::KEY_AQUA_SLOT_DATA_BACKUP;  // the last text that did not read whole
  bool m_flagDataLoad = false;   // the save has been read in this run
  int m_MaxAqua = kTankCount;
  int m_SelectAquaID = 0;        // the tank the player is looking at
  bool m_buyAqua = false;        // a tank was just bought; the open tank pages rebuild and clear it
  bool m_PreviewAqua = false;    // the aquarium scene previews a tank not yet owned
  std::array<std::uint16_t, 4> m_AquaBuff{};  // attack, reel speed %, striking damage %, line m
  std::array<std::uint32_t, kTankCount> m_AquaFishTouchEvent{};  // drawn at start-up; not saved

  // Shows a notice with the popup text of this key; the common popup unless a test replaces it.
  std::function<void(const std::string& key)> openNotice;
  // The full marks changed outside the aquarium's pages (a tank bought): the lobby redraws its marks.
  std::function<void()> onTanksChanged;
  // Plays a rewarded video that pays feed (AquaFeeding::RequestFeedVideo); the ad front installs it.
  std::function<void()> showFeedVideo;

  // A fresh aquarium; the kept fish stay.
  void Init();
  // Reads the save once per start-up pass.
  void OnDataLoad();
  // The cloud record's aquarium text, split on ';'. False, with the model as it was, when it
  // does not read.
  bool OnCloudeDataLoad(std::span<const std::string> fields, std::size_t start);
  // Writes the whole model to the secure store and returns the text.
  std::string OnDataSave();

  void AddTemplate(AquaSlot slot);
  // The first owned tank with a free slot; -1 when every owned tank is full.
  int SelectEmptySlot() const;
  void SetFullMark();
  bool CheckMaxMark() const;
  bool CheckMaxMarkAquaList(int tank) const;
  std::vector<AquaSlot> GetAquaList(int tank) const;
  // The n-th fish of the tank, or null.
  AquaSlot* GetTemplate(int tank, int n);
  // The aquarium table's row of that id; the all-zero row when absent.
  tbl_aquarium GetTemplate(std::uint16_t rowId) const;

  int SlotMax() const { return SlotMax(m_SelectAquaID); }
  int SlotMax(int tank) const;
  int GetCurSlot(int tank) const { return SlotMax(tank); }
  int SlotUsed() const { return SlotUsed(m_SelectAquaID); }
  int SlotUsed(int tank) const;
  int SlotRemain() const { return SlotRemain(m_SelectAquaID); }
  int SlotRemain(int tank) const { return SlotMax(tank) - SlotUsed(tank); }
  // A tank bought in the store: owned from now on, its buff on the stats, the full marks
  // recomputed and the aquarium saved.
  void OpenBoughtTank(int tank);
  // Two more slots in the selected tank; the caller saves.
  void BuyMaxSlot();
  // Recomputes the tank buffs and hands them to the player's stats.
  void SetAquaBuff();
  // Feed earned outside the page (the feed video's reward): added to the stock and saved. The ad
  // front rewrites the open page's stock label itself.
  void AddFishFood(int units);
  // The longest remaining growth over every kept fish, clearing m_GrowTime of each whose
  // growth has run out.
  std::uint32_t GetMaximumGrowthTime();

  // The selected tank's free-feeding date, cool-down and touch count.
  const std::string& FeedBtnCoolTimeDate() const { return m_FeedBtnCoolTimeDate[Selected()]; }
  void FeedBtnCoolTimeDate(std::string value) { m_FeedBtnCoolTimeDate[Selected()] = std::move(value); }
  std::uint32_t FeedBtnCoolTime() const { return m_FeedBtnCoolTime[Selected()]; }
  void FeedBtnCoolTime(std::uint32_t value) { m_FeedBtnCoolTime[Selected()] = value; }
  std::uint32_t AquaFishTouchEvent() const { return m_AquaFishTouchEvent[Selected()]; }
  void AquaFishTouchEvent(std::uint32_t value) { m_AquaFishTouchEvent[Selected()] = value; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::size_t Selected() const;
  static bool IsTank(int tank) { return tank >= 0 && tank < kTankCount; }
  const BF_Table& Tables() const;
  // `base` with the text read over it; nothing when it does not read. Logs and keeps the
  // text whenever it did not read as it stands.
  std::optional<AquaSaveData> ReadSave(std::span<const std::string> fields, std::size_t start, AquaSaveData base,
                                       const char* source);
  void KeepUnreadable(const std::string& text);
  void InstallHooks();
};
