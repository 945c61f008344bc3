/*
 * Shows a notice with one OK, or a question with OK and cancel, on the navigation's system layer.
 * Both Popup overloads call Spawn, which may give null, and then Fill, which sets the texts,
 * stores the callbacks and shows the popup. Either button or the back key ends in Close, which
 * runs the matching callback and gives the popup back. Since objects are reused, Fill has to set
 * everything an earlier use may have changed.
 */
#include "lobby/SystemPopupViewController.h"

#include <stdexcept>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/navigation/FlowNavigation.h"
#include "frame/navigation/FlowNavigationHelper.h"

SystemPopupViewController* SystemPopupViewController::Spawn() {
  if (!BaseFrame::FlowNavigation::HasInstance() || !eng::Templates::Has(kTemplateName)) {
    eng::Log::Warning(eng::LogCategory::Navigation, "System popup: no navigator or template to show it on");
    return nullptr;
  }
  // A failed push is logged and turned into null, so a popup that cannot be shown does not break
  // its caller.
  try {
    return BaseFrame::FlowNavigationHelper::PushSystem<SystemPopupViewController>(kTemplateName);
  } catch (const std::exception& error) {
    eng::Log::Error(eng::LogCategory::Navigation, std::string("System popup: cannot be shown (") + error.what() + ")");
    return nullptr;
  }
}

void SystemPopupViewController::Despawn(SystemPopupViewController* popup) {
  if (popup) BaseFrame::FlowNavigationHelper::Pop(popup);
}

std::shared_ptr<BaseFrame::WaitForTask> SystemPopupViewController::Popup(const std::string& title,
                                                                         const std::string& explain,
                                                                         std::function<void()> okCallback) {
  SystemPopupViewController* popup = Spawn();
  // The finished task keeps a waiting caller from being held up; okCallback is not run in this
  // case.
  if (!popup) return BaseFrame::WaitForTask::FinishedTask;
  popup->Fill(title, explain, std::move(okCallback), nullptr, false);
  return popup->WaitFor();
}

SystemPopupViewController* SystemPopupViewController::Popup(const std::string& title, const std::string& explain,
                                                            std::function<void()> okCallback,
                                                            std::function<void()> cancelCallback) {
  SystemPopupViewController* popup = Spawn();
  // On failure neither callback runs, and the null result is the caller's only sign of it.
  if (popup) popup->Fill(title, explain, std::move(okCallback), std::move(cancelCallback), true);
  return popup;
}

void SystemPopupViewController::Fill(const std::string& title, const std::string& explain,
                                     std::function<void()> okCallback, std::function<void()> cancelCallback,
                                     bool question) {
  if (_title) _title->text = title;
  if (_explain) _explain->text = explain;
  _okCallback = std::move(okCallback);
  _cancelCallback = std::move(cancelCallback);
  // OnBackKey reads this active state to tell a question from a notice, so it must be set in both
  // cases.
  if (_cancel) _cancel->gameObject()->SetActive(question);
  // A notice's lone OK sits in the middle.
  if (auto* ok = _ok ? dynamic_cast<eng::RectTransform*>(_ok->gameObject()->transform()) : nullptr)
    ok->anchoredPosition.x = question ? -kButtonOffset : 0;
  Show();
}

// Once per popup object: the pool hands the same object back with its buttons bound.
void SystemPopupViewController::Start() {
  if (_ok) _ok->onClick.AddListener([this] { OnClickOk(); });
  if (_cancel) _cancel->onClick.AddListener([this] { OnClickCancel(); });
}

void SystemPopupViewController::Show() { ViewController::Show(); }

void SystemPopupViewController::Hide() { ViewController::Hide(); }

void SystemPopupViewController::OnClickOk() { Close(_okCallback); }

void SystemPopupViewController::OnClickCancel() { Close(_cancelCallback); }

void SystemPopupViewController::OnBackKey() {
  if (_cancel && _cancel->gameObject()->activeSelf())
    OnClickCancel();
  else
    OnClickOk();
}

void SystemPopupViewController::Close(std::function<void()>& callback) {
  // Taken first: the pooled popup may be filled again by what the callback opens.
  std::function<void()> call = std::move(callback);
  // A moved-from std::function has an unspecified state, so the fields are emptied explicitly. A
  // second tap then finds nothing to run.
  _okCallback = nullptr;
  _cancelCallback = nullptr;
  // A notice may come without a callback. Otherwise the popup is still up while the callback runs,
  // and is hidden and popped after it returns.
  if (call) call();
  Hide();
  Despawn(this);
}
