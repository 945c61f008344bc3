#pragma once

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

// The language page "Language_Ui" drawn in code: the title, a back button and a scrolling
// two-column grid of the 16 languages, each named in its own script; wired into
// BaseFrame::LanguageViewController.
class LanguagePageLayout {
 public:
  static constexpr const char* kTemplateName = "Language_Ui";

  static void Register();
  static eng::GameObject* Build(eng::Transform* parent);
};
