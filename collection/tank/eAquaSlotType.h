#pragma once

// What a cell of the aquarium's slot list shows.
enum class eAquaSlotType { FishSlot = 0, EmptySlot = 1, AddSlot = 2, Max = 3 };
