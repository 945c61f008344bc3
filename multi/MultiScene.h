#pragma once

// The match scene "ZR_04_Multi": the fishing spot's cameras, the canvas "Canvas" with the match
// page at "GameUi/Multi_Ui", and its root controller; and the multiplayer pages of the game scene
// (the lobby "MultiReady_Ui" and the result "MultiResult_Ui"). Registered with the engine so that
// the room service's scene change, a test or the debug start can load it.
class MultiScene {
 public:
  static void Register();
  static void Build();
};
