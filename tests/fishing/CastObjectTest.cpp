#include "CastObjectTest.h"

#include "data/DataManager.h"
#include "engine/core/Templates.h"
#include "fishing/FishingSpotTemplates.h"

CastObjectTest::CastObjectTest() {
  DataManager::Instance()._playerBundle = player->PlayerBundle;
  FishingSpotTemplates::Register(Tables());
}

CastObjectTest::~CastObjectTest() {
  eng::Templates::Clear();
  DataManager::Instance()._playerBundle.reset();
}
