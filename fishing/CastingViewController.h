#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "frame/views/ViewController.h"

class InGameSceneController;
class InGameViewController;
class IFsmGetter;

// The casting view: the pin gauge of the cast and the hook marks of the bite.
class CastingViewController : public BaseFrame::ViewController {
 public:
  void Construct();
  void Show() override;
  void Hide() override;

  eng::Ref<eng::GameObject> _casting_TensionUI;  // the gauge group
  eng::Ref<eng::GameObject> _casting_Pin;        // the swinging pin (turns about z)
  eng::Ref<eng::GameObject> _casting_Bar;        // the target bar
  eng::Ref<eng::GameObject> _casting_Perfect;
  eng::Ref<eng::GameObject> _casting_Buff;
  eng::Ref<eng::GameObject> _casting_Cool;
  eng::Ref<eng::GameObject> _casting_Hook;       // the bite banner
  eng::Ref<eng::Text> _casting_buffText1;
  eng::Ref<eng::GameObject> _casting_buff2;
  eng::Ref<eng::Text> _casting_buffText2;
  eng::Ref<eng::GameObject> m_pHookEvent;
  eng::Ref<eng::GameObject> m_pHookChallenge;
  eng::Ref<eng::GameObject> m_pHookBoss;
  eng::Ref<eng::GameObject> m_pHookSpecial;
  eng::Ref<eng::GameObject> m_pHookWild;

  eng::Ref<InGameSceneController> _sceneController;
  eng::Ref<InGameViewController> _mainVc;
  IFsmGetter* _fsmGetter = nullptr;  // the in-game page, which outlives its views
};
