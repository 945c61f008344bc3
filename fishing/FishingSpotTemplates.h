#pragma once
#include <string>

#include "data/tables/tbl_fishInfo.h"
#include "engine/math/Color.h"

class BF_Table;

// The models of the fishing spot, drawn in code and registered as templates under their resource
// names: the rods "Prefabs/D00A" and "Prefabs/D00B" (with their RodObject and "LandingLine"), the
// lure "Prefabs/L00A", a fish model "Fish_New/<resource>" for every fish of the tables, the boats,
// maps, skies and map lights, the ad boat and turtle, the landing anchor "FishPosAni" and the water
// effects. The world frame they are made for: water at y -0.5 reaching from the boat at z 0 to z 40
// and beyond, the sky behind it at z 60, seen from a camera near (0, 1.6, -2) looking down the +z axis.
class FishingSpotTemplates {
 public:
  static void Register(const BF_Table& tables);

  // The fish's silhouette colour: by rarity, the whale grey-blue.
  static eng::Color FishColor(const tbl_fishInfo& fish);

 private:
  static void RegisterRods();
  static void RegisterFish(const tbl_fishInfo& fish);
  static void RegisterScenery();
  static void RegisterVisitors();
  static void RegisterEffects();
};
