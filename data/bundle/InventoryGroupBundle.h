#pragma once

// No fields; its JSON form is an empty object.
struct InventoryGroupBundle {
  static constexpr const char* TypeName = "InventoryGroupBundle";

  // Every field by name in declaration order: the one list the JSON and binary forms walk.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    static_cast<void>(self);
    static_cast<void>(visit);
  }
};
