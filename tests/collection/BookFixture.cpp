/*
 * Resets the shared clock, hooks and user id around each book test and builds the player model the
 * tests work on. The model comes last, once the tables are loaded.
 */
#include "BookFixture.h"

#include <stdexcept>

#include "data/prefs/SecurityPlayerPrefs.h"
#include "model/PlayerModelHooks.h"
#include "platform/ZRTimeServer.h"

BookFixture::BookFixture() {
  ZRTimeServer::ResetForTests();
  PlayerModelHooks::Installed() = PlayerModelHooks();
  PlayerModelHooks::Installed().openLevelUpPopup = nullptr;  // no popup pool here
  SecurityPlayerPrefs::UserID.clear();
  BF_Table::Instance().Init();
  player = Restart();
}

BookFixture::~BookFixture() {
  PlayerModelHooks::Installed() = PlayerModelHooks();
  ZRTimeServer::ResetForTests();
}

std::shared_ptr<PlayerViewModel> BookFixture::Restart() const {
  auto bundle = std::make_shared<PlayerBundleV1>(PlayerBundleV1::GenerateNew(Tables()));
  return std::make_shared<PlayerViewModel>(bundle, Tables());
}

// Returns a reference into the shared tables, so a map without rows has to throw.
const tbl_fishBook& BookFixture::FirstRowOfMap(int map) {
  for (const auto& [key, row] : Tables().GetTblFishBook()) {
    if (row.nMap_ID == map) return row;
  }
  throw std::logic_error("no fish-book row of map " + std::to_string(map));
}
