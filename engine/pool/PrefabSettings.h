#pragma once

namespace eng {

// How a pool handles one template.
struct PrefabSettings {
  int preloadAmount = 0;        // instances built in advance, inactive under the pool
  bool limitInstances = false;  // cap the number of instances (spawned and despawned together)
  int limitAmount = 0;          // the cap, at least 1 when capped
  bool limitFIFO = false;       // at the cap, despawn and reuse the oldest spawned instance instead of refusing
};

}  // namespace eng
