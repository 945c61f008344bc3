#pragma once
#include <memory>

#include "data/bundle/PlayerBundleV1.h"
#include "frame/Singleton.h"

// Holds the live player bundle. Only what the frame reads is here; the data layer adds the rest.
class DataManager : public BaseFrame::Singleton<DataManager> {
 public:
  // Start-up step: the sprite atlases under "UI/Atlas".
  void LoadAtlasData();

  std::shared_ptr<PlayerBundleV1> _playerBundle;  // absent until the title makes one
};
