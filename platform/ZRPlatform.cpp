#include "platform/ZRPlatform.h"

void ZRPlatform::Init() {
  isNowLogin = false;
  mAutoSaveName = kAutoSaveName;
}

// TODO: reading the cloud record needs the data layer's record type; until then only counted.
void ZRPlatform::CloudInit() { ++cloudInitCount; }
