/*
 * Runs the equipment offer: decides when it appears, works out its content and price, and carries
 * out the purchase. LevelCheck starts a new round at a ten-level milestone, and OneChanceInit
 * reopens the offer when a stored flag asks for it. Both go through OpenOneChancePopup, which
 * counts the show, compares the four equipped pieces with a target level and stores the gaps and
 * the price in members. OneChanceBuy charges and applies those stored values, so the offer must be
 * worked out before a purchase.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "data/DataManager.h"
#include "data/bundle/PlayerBundleV1.h"
#include "data/tables/BF_Table.h"
#include "engine/services/Log.h"
#include "fishing/FightViewObjects.h"
#include "fishing/FightingViewModel.h"
#include "fishing/InGameViewController.h"
#include "frame/localization/BF_Localization.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/navigation/BF_SceneManager.h"
#include "frame/util/StringFormat.h"
#include "model/PlayerViewModel.h"

using BaseFrame::BF_Localization;
using BaseFrame::BF_PopupManager;
using BaseFrame::BF_SceneManager;

namespace {

constexpr int kOfferShows = 5;       // per milestone
constexpr int kFirstMilestoneLevel = 10;
constexpr int kLastMilestoneLevel = 90;
constexpr int kMCoinGift = 100;
constexpr double kPriceShare = 0.7;

// Equipment ids are kind x 1000 + level: rod 1, reel 2, lure 3, line 4.
struct Piece {
  int kind;
  int id;
};

// "{0:n0}": whole number with thousands separators.
std::string Thousands(std::uint32_t value) {
  std::string digits = std::to_string(value);
  // Works from the right, so the places still to come do not shift: 1234567 becomes 1234,567 and
  // then 1,234,567. Three digits or fewer get no comma.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
  return digits;
}

struct UpgradeFlag {
  int id;
  bool* flag;
  void (PlayerViewModel::*save)();
};

}  // namespace

const char* FightingViewModel::OneChanceSubtitle(int nLevel) {
  if (nLevel >= 110) return "";
  if (nLevel < 20) return "For Beginner";
  if (nLevel < 40) return "For Middle Level Player";
  return "For High Level Player";
}

// Levels below 20 share target 3. From 110 the target is 0, so no piece has a gap and the offer
// closes itself.
int FightingViewModel::OneChanceTarget(int nLevel) {
  if (nLevel >= 110) return 0;
  if (nLevel < 20) return 3;
  return (nLevel / 10) * 3;  // 20..29 gives 6, ..., 100..109 gives 30
}

// A piece above the target gives 0, not a negative number that would wrap in the unsigned
// counters: level 8 against target 6 gives 0.
int FightingViewModel::UpgradeGap(int now, int upgrade) { return std::max(0, upgrade - now); }

// Sums the prices of the levels still to climb, without the current one: id 1004 with 2 steps adds
// rows 1005 and 1006. A missing row or a negative price adds nothing.
std::uint32_t FightingViewModel::TypeCell(std::uint16_t now, std::uint16_t upgrade) {
  const BF_Table& tables = Player().Tables();
  std::uint32_t total = 0;
  for (int id = now + 1; id <= now + upgrade; ++id) {
    if (const tbl_item* row = tables.GetTblItem().Find(id)) total += static_cast<std::uint32_t>(std::max(0, row->nPrice_Cost));
  }
  return total;
}

void FightingViewModel::LevelCheck() {
  GameInfoGroupBundle& info = Bundle().GameInfo;
  if (info.InAppBuy == 1) return;
  const int level = Player().GetLevel();
  if (level < kFirstMilestoneLevel || level > kLastMilestoneLevel || level % 10 != 0) return;
  // The first milestone is matched by a stored 0, later ones by the level itself. At level 10 the
  // stored 0 becomes 20, and at level 20 it becomes 30, so one milestone does not start two
  // rounds.
  const int milestone = level == kFirstMilestoneLevel ? 0 : level;
  if (info.OneChanceOpenLevel != milestone) return;
  info.OneChanceOpenLevel = static_cast<std::uint16_t>(level + 10);
  Player().SaveOneChanceOpenLevel();
  // Must be reset before the offer opens, or OpenOneChancePopup would refuse it once the last
  // round had used its five shows.
  info.OneChanceOpenCount = 0;
  Player().SaveOneChanceOpenCount();
  OpenOneChancePopup();
}

void FightingViewModel::OpenOneChancePopup() {
  GameInfoGroupBundle& info = Bundle().GameInfo;
  PlayerViewModel& player = Player();
  if (info.OneChanceOpenCount > kOfferShows - 1 || player.GetLevel() < kFirstMilestoneLevel) return;
  ShowOneChancePanel(true);
  // Counted before the labels are filled, since FillOneChanceLabels expects the number to include
  // this show.
  info.OneChanceOpenCount = static_cast<std::uint16_t>(info.OneChanceOpenCount + 1);
  player.SaveOneChanceOpenCount();
  const int target = OneChanceTarget(player.GetLevel());
  const std::array<Piece, 4> pieces{Piece{1, player.GetEquipRod()}, Piece{2, player.GetEquipReel()},
                                    Piece{3, player.GetEquipLure()}, Piece{4, player.GetEquipLine()}};
  std::array<std::uint16_t*, 4> counts{&UpgradeRodNum, &UpgradeReelNum, &UpgradeLureNum, &UpgradeLineNum};
  std::uint32_t total = 0;
  bool anyGap = false;
  std::array<int, 4> levels{};
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const int level = EquipmentLevel(pieces[i].kind, pieces[i].id);
    levels[i] = std::max(level, 0);
    *counts[i] = static_cast<std::uint16_t>(level < 0 ? 0 : UpgradeGap(level, target));
    anyGap = anyGap || *counts[i] > 0;
    // A piece whose id is not of its kind has a count of 0, so it adds nothing to the price and
    // the purchase leaves its id unchanged.
    total += TypeCell(static_cast<std::uint16_t>(pieces[i].id), *counts[i]);
  }
  if (!anyGap) {
    ShowOneChancePanel(false);
    return;
  }
  // The fraction is dropped: a total of 12345 gives 8641.5, stored as 8641.
  ChanceBuyPrice = static_cast<std::uint32_t>(std::trunc(total * kPriceShare));
  FillOneChanceLabels(levels, target, total);
}

void FightingViewModel::FillOneChanceLabels(const std::array<int, 4>& levels, int nTarget, std::uint32_t dwTotal) {
  OneChanceLabels& labels = m_OneChanceLabels;
  const int shown = Bundle().GameInfo.OneChanceOpenCount;  // already counted
  // The current show counts as still left: the first reads 5/5 and the fifth 1/5.
  FightViewObjects::SetText(labels.tries, BF_Localization::Instance().GetTextCommon("Common_Title_Tries_Left_M") +
                             StringFormat::Format("{0}/{1}", kOfferShows - (shown - 1), kOfferShows));
  const std::string subtitle = OneChanceSubtitle(Player().GetLevel());
  if (!subtitle.empty()) FightViewObjects::SetText(labels.subtitle, subtitle);
  const std::array<std::uint16_t, 4> gaps{UpgradeRodNum, UpgradeReelNum, UpgradeLureNum, UpgradeLineNum};
  for (std::size_t i = 0; i < gaps.size(); ++i) {
    FightViewObjects::SetText(labels.now[i], std::to_string(levels[i]));
    FightViewObjects::SetText(labels.target[i], std::to_string(nTarget));
    FightViewObjects::SetText(labels.gap[i], StringFormat::Format("\u25B2{0}", gaps[i]));
  }
  FightViewObjects::SetText(labels.total, Thousands(dwTotal));
  FightViewObjects::SetText(labels.sale, Thousands(ChanceBuyPrice));
}

int FightingViewModel::EquipmentLevel(int nKind, int nId) {
  // Id 2007 as kind 2 gives level 7. Id 3007 as kind 2 gives 1007, which is out of range and
  // returns -1.
  const int level = nId - nKind * 1000;
  if (level >= 0 && level < 1000) return level;  // a new player starts at level 0
  eng::Log::Warning(eng::LogCategory::Contents, "Saved equipment id " + std::to_string(nId) +
                                                    " is not of its kind; the offer leaves that piece alone");
  return -1;
}

void FightingViewModel::ShowOneChancePanel(bool shown) {
  DataManager::g_OneChancePopup = shown;
  if (InGameViewController* page = _ingameVc.get()) FightViewObjects::Show(page->OneChancePopup, shown);
}

void FightingViewModel::OneChanceInit() {
  InGameViewController* page = _ingameVc.get();
  if (!page || !page->OneChancePopup) return;
  ShowOneChancePanel(false);
  ChanceBuyPrice = 0;
  UpgradeRodNum = UpgradeReelNum = UpgradeLureNum = UpgradeLineNum = 0;
  GameInfoGroupBundle& info = Bundle().GameInfo;
  if (info.OneChanceBuyCoin) {
    OpenOneChancePopup();
    info.OneChanceBuyCoin = false;
  }
}

void FightingViewModel::OneChanceBuy() {
  PlayerViewModel& player = Player();
  // As the offer has always been: the coins must exceed the price, equal is not enough.
  if (static_cast<long long>(ChanceBuyPrice) >= player.GetCoin()) {
    BF_PopupManager::OpenNoMoneyPopup();
    return;
  }
  player.SubCoin(static_cast<int>(ChanceBuyPrice));
  player.SaveCoin();
  // The gap is added to the id itself, which works because levels are consecutive within a kind:
  // 1004 plus 2 becomes 1006.
  player.SetEquipRod(player.GetEquipRod() + UpgradeRodNum);
  player.SetEquipReel(player.GetEquipReel() + UpgradeReelNum);
  player.SetEquipLure(player.GetEquipLure() + UpgradeLureNum);
  player.SetEquipLine(player.GetEquipLine() + UpgradeLineNum);
  player.AddMCoin(kMCoinGift);
  player.SaveMCoin();
  player.SaveRod();
  player.SaveReel();
  player.SaveLure();
  player.SaveLine();
  // A piece that reaches a multiple of 5 can be smelted up.
  SmeltingGroupBundle& smelting = Bundle().SmeltingGroup;
  // Built after the ids have been raised, so the test below sees the new levels.
  const std::array<UpgradeFlag, 4> flags{UpgradeFlag{player.GetEquipRod(), &smelting.m_flagUpgradeRod, &PlayerViewModel::SaveUpgradeRod},
                                         UpgradeFlag{player.GetEquipReel(), &smelting.m_flagUpgradeReel, &PlayerViewModel::SaveUpgradeReel},
                                         UpgradeFlag{player.GetEquipLure(), &smelting.m_flagUpgradeLure, &PlayerViewModel::SaveUpgradeLure},
                                         UpgradeFlag{player.GetEquipLine(), &smelting.m_flagUpgradeLine, &PlayerViewModel::SaveUpgradeLine}};
  for (const UpgradeFlag& piece : flags) {
    // As 1000 is a multiple of 5, the id can be tested in place of the level: 1005 passes and 1006
    // does not.
    if (piece.id % 5 != 0) continue;
    *piece.flag = true;
    (player.*piece.save)();
  }
  // Closing a shown panel also clears g_OneChancePopup, a static that would otherwise stay set
  // across the scene change.
  CloseOpenOneChancePopup();
  BF_SceneManager::Instance().ChangeScene(BaseFrame::eGameScene::ZR_02_InGame);
}

void FightingViewModel::CloseOpenOneChancePopup() {
  InGameViewController* page = _ingameVc.get();
  if (page && FightViewObjects::Shown(page->OneChancePopup)) ShowOneChancePanel(false);
}
