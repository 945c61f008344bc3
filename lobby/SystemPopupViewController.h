#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "frame/views/ViewController.h"
#include "frame/views/WaitForTask.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

// The framework's own notice (title, text, OK) and question (OK and cancel), on the navigator's
// system layer above every popup. It stays until a button or the back key closes it, then goes
// back to its pool.
class SystemPopupViewController : public BaseFrame::ViewController {
 public:
  static constexpr const char* kTemplateName = "System_Popup";
  static constexpr float kButtonOffset = 135;  // OK left and cancel right of the middle in a question

  // The notice form; the wait is released when the popup hides. Without the screen (no navigator
  // or no template) nothing shows and the wait is already over.
  static std::shared_ptr<BaseFrame::WaitForTask> Popup(const std::string& title, const std::string& explain,
                                                      std::function<void()> okCallback);
  // The question form; the popup shown, or null when it could not be.
  static SystemPopupViewController* Popup(const std::string& title, const std::string& explain,
                                          std::function<void()> okCallback, std::function<void()> cancelCallback);
  static SystemPopupViewController* Spawn();
  static void Despawn(SystemPopupViewController* popup);

  // With cancel shown the back key cancels; otherwise it is OK.
  void OnBackKey() override;
  void Show() override;
  void Hide() override;
  void OnClickOk();
  void OnClickCancel();

  eng::Ref<eng::Text> _title;
  eng::Ref<eng::Text> _explain;
  eng::Ref<eng::Button> _ok;
  eng::Ref<eng::Button> _cancel;
  std::function<void()> _okCallback;
  std::function<void()> _cancelCallback;

 protected:
  void Start() override;

 private:
  void Fill(const std::string& title, const std::string& explain, std::function<void()> okCallback,
            std::function<void()> cancelCallback, bool question);
  void Close(std::function<void()>& callback);
};
