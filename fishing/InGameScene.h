#pragma once

// The game scene "ZR_02_InGame": its cameras and its root controller, and the template of the
// in-game page. Registered with the engine so that the navigator, a test or the debug start can
// load it.
class InGameScene {
 public:
  static constexpr const char* kMainCamera = "Main Camera";
  static constexpr const char* kUiCamera = "BF_Canvas_Camera";
  static constexpr const char* kCameraRig = "MainCameraAni";  // carries the camera clips

  // Registers the scene builder and the page template (before the pools are made).
  static void Register();
  static void Build();
  // The camera rig with the cast's clips, the world camera and the interface camera; the match
  // scene sees the spot through the same ones.
  static void BuildCameras();
};
