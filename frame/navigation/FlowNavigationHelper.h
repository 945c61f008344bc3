#pragma once
#include <string>

#include "frame/navigation/FlowNavigation.h"
#include "frame/views/ViewController.h"
#include "frame/navigation/ePageUi.h"
#include "frame/navigation/ePopupUi.h"
#include "frame/navigation/eScene.h"

namespace BaseFrame {

// What game code calls to navigate: enum values in, their texts as template, scene and history names.
class FlowNavigationHelper {
 public:
  // The navigator, with its screens spawned from and despawned to the Ui pool.
  static FlowNavigation& Navigator();

  // Starts the scene change (single load) and returns at once; Null opens no page.
  static void ChangeScene(eScene scene, ePageUi pageUi);
  // The same with a page text; an empty text opens "InGame_Ui".
  static void ChangeScene(eScene scene, const std::string& pageUi);

  // Pages replace the whole history.
  template <class T = ViewController>
  static T* ChangePage(ePageUi pageUi) {
    return Shown(Push<T>(Request(std::string(ToString(pageUi)), UiLayer::Page).SetSingleMode()));
  }
  template <class T = ViewController>
  static T* PushPage(ePageUi pageUi) {
    return Shown(Push<T>(Request(std::string(ToString(pageUi)), UiLayer::Page)));
  }
  template <class T = ViewController>
  static T* PushPopup(ePopupUi popupUi) {
    return Shown(Push<T>(Request(std::string(ToString(popupUi)), UiLayer::Popup)));
  }
  // Not shown: the caller shows it when it is ready.
  template <class T = ViewController>
  static T* PushSystem(const std::string& name) {
    return Push<T>(Request(name, UiLayer::System));
  }
  template <class T = ViewController>
  static T* PushCustom(const std::string& name) {
    return Shown(Push<T>(Request(name, UiLayer::Custom)));
  }

  static void Pop(const FlowNavigationUiEntity* entity) { Navigator().Pop(entity); }
  static void BackKey() { Navigator().ProcessBackKey(); }
  static int GetHistoryCount() { return Navigator().GetHistoryCount(); }
  static bool HasPage(ePageUi pageUi) { return Navigator().HasHistory(std::string(ToString(pageUi))); }
  static bool HasPopup(ePopupUi popupUi) { return Navigator().HasHistory(std::string(ToString(popupUi))); }
  static bool IsForegroundPage(ePageUi pageUi) { return IsForegroundUi(std::string(ToString(pageUi))); }
  static bool IsForegroundPopup(ePopupUi popupUi) { return IsForegroundUi(std::string(ToString(popupUi))); }
  static bool IsForegroundUi(const std::string& name);
  template <class T>
  static T* GetPageViewController(ePageUi pageUi) {
    return Navigator().GetHistoryUiEntity<T>(std::string(ToString(pageUi)));
  }
  template <class T>
  static T* GetPopupViewController(ePopupUi popupUi) {
    return Navigator().GetHistoryUiEntity<T>(std::string(ToString(popupUi)));
  }

 private:
  static FlowNavigationConfiguration::Builder Request(const std::string& name, UiLayer layer) {
    return std::move(FlowNavigationConfiguration::Builder().SetName(name).SetLayer(layer));
  }
  template <class T>
  static T* Push(const FlowNavigationConfiguration::Builder& request) {
    return Navigator().PushUi<T>(request.Build());
  }
  // Shows the screen through its view's show step.
  template <class T>
  static T* Shown(T* screen) {
    if (auto* view = dynamic_cast<ViewController*>(screen))
      view->Show();
    else if (auto* onObject = screen->gameObject()->template GetComponent<ViewController>())
      onObject->Show();
    return screen;
  }
  static FlowNavigationUiEntity* SpawnScreen(const std::string& name);
  static void StartChange(FlowNavigationConfiguration configuration);
};

}  // namespace BaseFrame
