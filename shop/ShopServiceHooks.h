#pragma once

// What the shop wires into the store purchase and the ad front: the purchase backdrop (the
// first open page of shop and in-game page), the first-purchase looks after a grant, and the
// ad-offer labels the ad front and the app's resume recompute redraw, and the feed offer's reward.
class ShopServiceHooks {
 public:
  // At start, before any purchase can run.
  static void InstallStoreHooks();
  // Once the app object runs; the labels are those of the shop in the navigator's history.
  static void InstallAdHooks();
  static void PurchaseBackdrop(bool on);
};
