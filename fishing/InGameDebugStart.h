#pragma once
#include "engine/routine/Routine.h"
#include "frame/navigation/ePageUi.h"
#include "frame/views/SceneController.h"

// The debug start straight into the game scene (`--scene ZR_02_InGame`, and whole-game tests):
// does at its least what the entry and title scenes hand over — the app object's start-up steps,
// the player bundle of this device (a new one when none is stored), the models' bindings — then
// opens the game scene through the navigator. The lobby's start-up road replaces it.
class InGameDebugStart : public BaseFrame::SceneController {
 public:
  static constexpr const char* kSceneName = "InGameDebugStart";
  // A page pushed over the in-game page once it is up (Null: none).
  static inline BaseFrame::ePageUi frontPage = BaseFrame::ePageUi::Null;

  // Registers this scene, the bootstrap scene and the game scene.
  static void Register();
  // The title's hand-over, without screens: start-up steps, bundle, bindings.
  static void PrepareGame();
  // The common popup's controller without its layout, unless a layout is registered already.
  static void RegisterCommonPopup();

 protected:
  void Start() override;

 private:
  eng::Routine OpenGameScene();
  static eng::Routine PushWhenInGame(BaseFrame::ePageUi page, eng::GameObject* carrier);
};
