#include "data/DataManager.h"

// TODO: atlases come with the data layer and the sprite bank; there is nothing to load before then.
void DataManager::LoadAtlasData() {}
