#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/reactive/ReactiveProperty.h"
#include "frame/navigation/BackEvent.h"
#include "frame/navigation/GameUiDesc.h"
#include "frame/navigation/UiNavigationEntity.h"
#include "frame/navigation/ViewDesc.h"
#include "frame/util/ComponentSingleton.h"

namespace BaseFrame {

// The older navigator: one full screen at a time from a stack of eGameUi screens, popups and
// back handlers over it in a list, and the back key closing the top one or going back a screen.
class UiNavigation : public ComponentSingleton<UiNavigation> {
 public:
  eng::Ref<eng::Transform> _contentGroup;       // parent of the screens
  eng::Ref<eng::Transform> _contentPopupGroup;  // parent of content popups
  eng::ReactiveProperty<eGameUi> CurrentGameUi{eGameUi::Null};

  eng::Transform* PushGameUi(eGameUi screen, const std::string& uri = {}, const UriParameters& parameters = {});
  template <class T>
  T* PushGameUi(eGameUi screen, const std::string& uri = {}, const UriParameters& parameters = {}) {
    eng::Transform* view = PushGameUi(screen, uri, parameters);
    return view ? view->gameObject()->GetComponent<T>() : nullptr;
  }
  // Forgets the whole stack; the new screen is kept without its uri and parameters.
  void ChangeGameUi(eGameUi screen, const std::string& uri = {}, const UriParameters& parameters = {});
  eng::Transform* SpawnGameUi(eGameUi screen, const std::string& uri, const UriParameters& parameters);
  void RestoreGameUi();

  eng::RectTransform* PushPopup(const std::string& templateName, eng::Transform* parent, const std::string& uri = {},
                                const UriParameters& parameters = {});
  eng::RectTransform* PushContentPopup(const std::string& templateName, const std::string& uri = {},
                                       const UriParameters& parameters = {});
  template <class T>
  T* PushContentPopup(const std::string& templateName, const std::string& uri = {},
                      const UriParameters& parameters = {}) {
    eng::RectTransform* view = PushContentPopup(templateName, uri, parameters);
    return view ? view->gameObject()->GetComponent<T>() : nullptr;
  }

  template <class T>
  T* GetCurrentBaseUi() const {
    return dynamic_cast<T*>(_currentEntity.get());
  }
  eGameUi GetPrevGameUi() const { return _prevUi; }
  void SetUriInCurrentGameUi(const std::string& uri);

  void RegisterBackEvent(BackEvent backEvent, eng::Transform* view = nullptr);
  void UnregisterBackEvent(const BackEvent& backEvent);
  void PopBackEvent();
  // Takes a closed view off the list and back to the pool.
  void CloseView(eng::Transform* view);
  // Calls every back event, first to last.
  void AllClearPopup();
  // Despawns every popup, then the screen.
  void ClearAllView();
  void ProcessBackKey();

  const std::vector<GameUiDesc>& gameUiStack() const { return _gameUiStack; }
  const std::vector<ViewDesc>& subViews() const { return _subViews; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  eng::Transform* SpawnScreen(eGameUi screen);
  UiNavigationEntity* Adopt(eng::Transform* view);
  void LogViewCount(const std::string& prefix) const;

  eng::Ref<UiNavigationEntity> _currentEntity;
  std::vector<GameUiDesc> _gameUiStack;  // back = top, the current screen
  std::vector<ViewDesc> _subViews;       // back = top
  eGameUi _prevUi = eGameUi::Null;
};

}  // namespace BaseFrame
