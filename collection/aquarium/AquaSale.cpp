/*
 * Prices and sells fish from the aquarium's list. The three sell methods differ only in the
 * predicate they hand to Sell, which splits the list into sold and kept, then pays the player and
 * swaps in the kept list inside one PlayerPrefs group. Pricing and selling both run the growth
 * pass first, so PriceOf also changes the fish's growth state.
 */
#include "collection/aquarium/AquaSale.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "collection/aquarium/AquaGrowth.h"
#include "collection/aquarium/AquaSlotManager.h"
#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"
#include "frame/app/BF_App.h"
#include "model/Narrow.h"
#include "model/PlayerViewModel.h"

namespace {

int Clamped(std::int64_t value) { return Narrow::TruncToInt(static_cast<double>(value)); }

std::shared_ptr<PlayerViewModel> Player() {
  // HasInstance is asked first, so the container is not reached without an app. Sell turns the
  // null into a refusal.
  if (!BaseFrame::BF_App::HasInstance() || !BaseFrame::BF_App::Ioc().IsRegistered<PlayerViewModel>()) return nullptr;
  return BaseFrame::BF_App::Ioc().GetInstance<PlayerViewModel>();
}

}  // namespace

AquaSale::Price AquaSale::PriceOf(AquaSlotManager& aquarium, int tank, const DateTime& now) {
  AquaGrowth::UpdateGrowTime(aquarium, now);
  Price price;
  for (AquaSlot& fish : aquarium._slotList) {
    if (fish.m_AquaID != tank) continue;
    const int value = fish.m_CurrentSellMoney();
    ++price.count;
    price.coins += value;
    // Grown fish count in both totals: a growing fish worth 100 and a grown one worth 250 give 350
    // coins, 250 of them fully grown.
    if (!fish.m_MaxMark) continue;
    ++price.fullyGrown;
    price.fullyGrownCoins += value;
  }
  return price;
}

std::optional<AquaSale::Outcome> AquaSale::SellOne(AquaSlotManager& aquarium, const AquaSlot& fish,
                                                   const DateTime& now) {
  // Matches by address, so a copy of a kept fish is refused even when its fields are equal. The
  // reference must point into _slotList, and it is no longer valid after a sale.
  const bool kept = std::any_of(aquarium._slotList.begin(), aquarium._slotList.end(),
                                [&fish](const AquaSlot& slot) { return &slot == &fish; });
  if (!kept) {
    eng::Log::Error(eng::LogCategory::Contents, "The fish to sell is not in the aquarium; nothing is sold");
    return std::nullopt;
  }
  return Sell(aquarium, now, [&fish](const AquaSlot& slot) { return &slot == &fish; });
}

std::optional<AquaSale::Outcome> AquaSale::SellAll(AquaSlotManager& aquarium, int tank, const DateTime& now) {
  return Sell(aquarium, now, [tank](const AquaSlot& slot) { return slot.m_AquaID == tank; });
}

std::optional<AquaSale::Outcome> AquaSale::SellAllFullyGrown(AquaSlotManager& aquarium, int tank,
                                                             const DateTime& now) {
  // The mark is read inside Sell after the growth pass, so a fish that finishes growing at `now`
  // is sold too.
  return Sell(aquarium, now, [tank](const AquaSlot& slot) { return slot.m_AquaID == tank && slot.m_MaxMark; });
}

std::optional<AquaSale::Outcome> AquaSale::Sell(AquaSlotManager& aquarium, const DateTime& now,
                                                const std::function<bool(const AquaSlot&)>& picked) {
  const auto player = Player();
  if (!player) {
    eng::Log::Error(eng::LogCategory::Contents, "No player is loaded to take the coins; no fish is sold");
    return std::nullopt;
  }
  // The values of the moment; the growth pass may mark a fish fully grown, so it runs first.
  AquaGrowth::UpdateGrowTime(aquarium, now);
  Outcome outcome;
  std::int64_t coins = 0;
  std::int64_t exp = 0;
  // Collected on the side, so the aquarium's list stays whole while the predicate compares
  // addresses in it.
  std::vector<AquaSlot> kept;
  for (AquaSlot& fish : aquarium._slotList) {
    if (!picked(fish)) {
      kept.push_back(fish);
      continue;
    }
    const int value = fish.m_CurrentSellMoney();
    ++outcome.sold;
    coins += value;
    if (!fish.m_MaxMark) continue;
    ++outcome.fullyGrownSold;
    exp += value;
  }
  // Nothing picked is a sale of zero, not a failure: no coins move and nothing is written.
  if (outcome.sold == 0) return outcome;
  outcome.coins = Clamped(coins);
  outcome.exp = Clamped(exp);
  const bool stored = eng::PlayerPrefs::WriteTogether([&] {
    player->AddCoin(outcome.coins);
    player->SaveCoin();
    if (outcome.exp > 0) outcome.levelUp = player->AddExp(outcome.exp, false);
    // The list is replaced before OnDataSave, which would otherwise save the sold fish along with
    // the new coins.
    aquarium._slotList = std::move(kept);
    aquarium.SetFullMark();
    aquarium.OnDataSave();
  });
  // The model in memory has already changed by now, so the outcome is still returned and not
  // nullopt.
  if (!stored) {
    eng::Log::Error(eng::LogCategory::Contents, "The sale of " + std::to_string(outcome.sold) +
                                                    " fish could not be stored; the store keeps the aquarium and coins"
                                                    " from before it until the next save");
  }
  return outcome;
}
