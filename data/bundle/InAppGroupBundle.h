#pragma once

// One bought flag per store pack.
struct InAppGroupBundle {
  static constexpr const char* TypeName = "InAppGroupBundle";

  bool InAppEventCoin1 = false;
  bool InAppEventCoin2 = false;
  bool InAppEventCoin3 = false;
  bool InAppEventCoin4 = false;
  bool InAppEventCoin5 = false;
  bool InAppEventCoin6 = false;
  bool InAppEventShopPackage = false;
  bool InAppEventPackage1 = false;
  bool InAppEventPackage2 = false;
  bool InAppEventPackage3 = false;
  bool InAppEventFeed1 = false;
  bool InAppEventFeed2 = false;
  bool InAppLevelUpPack1 = false;
  bool InAppLevelUpPack2 = false;
  bool InAppLevelUpPack3 = false;
  bool InAppStartPack = false;

  // Every field by name in declaration order: the one list the JSON and binary forms walk.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("InAppEventCoin1", self.InAppEventCoin1);
    visit("InAppEventCoin2", self.InAppEventCoin2);
    visit("InAppEventCoin3", self.InAppEventCoin3);
    visit("InAppEventCoin4", self.InAppEventCoin4);
    visit("InAppEventCoin5", self.InAppEventCoin5);
    visit("InAppEventCoin6", self.InAppEventCoin6);
    visit("InAppEventShopPackage", self.InAppEventShopPackage);
    visit("InAppEventPackage1", self.InAppEventPackage1);
    visit("InAppEventPackage2", self.InAppEventPackage2);
    visit("InAppEventPackage3", self.InAppEventPackage3);
    visit("InAppEventFeed1", self.InAppEventFeed1);
    visit("InAppEventFeed2", self.InAppEventFeed2);
    visit("InAppLevelUpPack1", self.InAppLevelUpPack1);
    visit("InAppLevelUpPack2", self.InAppLevelUpPack2);
    visit("InAppLevelUpPack3", self.InAppLevelUpPack3);
    visit("InAppStartPack", self.InAppStartPack);
  }
};
