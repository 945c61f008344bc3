#pragma once

// The multiplayer lobby's side of a room being left; the lobby registers itself in the app
// container under this type while the navigator holds it.
class IMultiRoomExit {
 public:
  virtual ~IMultiRoomExit() = default;
  virtual void OnMultiRoomExit() = 0;
};
