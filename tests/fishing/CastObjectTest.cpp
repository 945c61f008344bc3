/*
 * Sets up the shared state that the cast objects read: the fixture's player bundle in the
 * DataManager singleton and the registered templates.
 */
#include "CastObjectTest.h"

#include "data/DataManager.h"
#include "engine/core/Templates.h"
#include "fishing/FishingSpotTemplates.h"

CastObjectTest::CastObjectTest() {
  DataManager::Instance()._playerBundle = player->PlayerBundle;
  FishingSpotTemplates::Register(Tables());
}

// Both outlive the fixture, so they are cleared for the next test.
CastObjectTest::~CastObjectTest() {
  eng::Templates::Clear();
  DataManager::Instance()._playerBundle.reset();
}

tbl_fishInfo CastObjectTest::HookedFishRow() {
  tbl_fishInfo row = Tables().GetTblFishInfo(24);
  row.level = 10;
  row.nRarity = 1;
  row.nHp = 1000;
  row.wDexterity = 10;
  row.wDP = 10;
  row.wStrength = 5;
  row.nType_Fish_Animation = 0;
  row.flength = 9000;
  return row;
}
