/*
 * Stops game time in Show and starts it again in Hide; both buttons leave through Hide, so neither
 * way out keeps the clock frozen.
 */
#include "lobby/PauseViewController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "fishing/InGameViewController.h"

void PauseViewController::Awake() {
  ViewController::Awake();
  if (!_mainVc) _mainVc = eng::GameObject::FindFirst<InGameViewController>();
}

void PauseViewController::Show() {
  ViewController::Show();
  eng::Time::SetTimeScale(0);
}

void PauseViewController::Hide() {
  ViewController::Hide();
  eng::Time::SetTimeScale(1);
}

void PauseViewController::OnClickPlay() { Hide(); }

void PauseViewController::OnClickGiveUp() {
  // If Awake found no fishing page, giving up only closes this one.
  if (_mainVc) {
    _mainVc->SetDefault();
    _mainVc->ResetGame();
  }
  Hide();
}
