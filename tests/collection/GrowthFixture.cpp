/*
 * Sets up kept fish, a movable clock and player models for aquarium growth tests. Keep writes a
 * landing time relative to Now, Advance and SetBack shift the harness clock, and Frame then runs
 * one growth pass at the current time.
 */
#include "GrowthFixture.h"

#include <chrono>

#include "collection/aquarium/AquaDateText.h"
#include "collection/aquarium/AquaGrowth.h"
#include "data/bundle/PlayerBundleV1.h"
#include "data/tables/BF_Table.h"
#include "frame/app/BF_App.h"
#include "model/PlayerModelHooks.h"
#include "model/PlayerViewModel.h"

DateTime GrowthFixture::Now() { return DateTime::UnbiasedNow(); }

AquaSlot& GrowthFixture::Keep(int tank, double secondsAgo, std::uint32_t feed) {
  aqua->m_SelectAquaID = tank;
  AquaSlot fish;
  fish.SetUp(tank, false, kFishId, 3, 1, "2026/12/31", AquaDateText::Write(Now().AddSeconds(-secondsAgo)), 30.5f,
             kCatchCoins);
  fish.m_GetFeed = feed;
  aqua->_slotList.push_back(fish);
  // Refers to the stored slot, not the local one, so edits made by a test reach the aquarium.
  return aqua->_slotList.back();
}

// Tanks count from 0 and table rows from 1, so tank 0 reads row 1.
tbl_aquarium GrowthFixture::Row(int tank) { return BF_Table::Instance().GetTblAquarium(tank + 1); }

void GrowthFixture::Frame() { AquaGrowth::UpdateGrowTime(*aqua, Now()); }

void GrowthFixture::Advance(double seconds) { h.clock().Advance(std::chrono::duration<double>(seconds)); }

void GrowthFixture::SetBack(double seconds) {
  h.clock().SetUtc(h.clock().UtcNow() - std::chrono::duration_cast<eng::TimePoint::duration>(
                                            std::chrono::duration<double>(seconds)));
}

std::shared_ptr<PlayerViewModel> GrowthFixture::Player(int coins) {
  // The hook captures this fixture, so it must not be called after the fixture is gone.
  PlayerModelHooks::Installed().openLevelUpPopup = [this] { ++levelUps; };
  auto player = std::make_shared<PlayerViewModel>(
      std::make_shared<PlayerBundleV1>(PlayerBundleV1::GenerateNew(BF_Table::Instance())), BF_Table::Instance());
  player->SetCoin(coins);
  player->SaveCoin();
  BaseFrame::BF_App::Ioc().RegisterInstance<PlayerViewModel>(player);
  return player;
}

// Unlike Player, this neither sets coins nor registers the model.
std::shared_ptr<PlayerViewModel> GrowthFixture::PlayerAfterRestart() {
  return std::make_shared<PlayerViewModel>(
      std::make_shared<PlayerBundleV1>(PlayerBundleV1::GenerateNew(BF_Table::Instance())), BF_Table::Instance());
}
