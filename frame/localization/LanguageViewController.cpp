/*
 * Runs the language page, from the button clicks to the stored choice. Start wires the buttons,
 * gathers the labels and selects the current language again. A selection goes through
 * OnChangeLanguage, which updates the app, the localisation and the player model, and then
 * MarkSelected, which recolours the labels.
 */
#include "frame/localization/LanguageViewController.h"

#include <stdexcept>
#include <string>

#include "data/define/Define.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/services/Log.h"
#include "fishing/FightingViewModel.h"
#include "fishing/InGameSceneController.h"
#include "frame/app/BF_App.h"
#include "frame/localization/BF_Localization.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "lobby/BaseUIViewController.h"
#include "model/PlayerViewModel.h"

namespace BaseFrame {

float LanguageViewController::ContentHeight(float cellHeight, float spacingY, int childCount, int constraintCount,
                                            float paddingTop, float paddingBottom) {
  // Adding constraintCount - 1 rounds the integer division up: 16 children at 3 per row give 18 /
  // 3 = 6 rows. A constraint count of 0 gives no rows instead of a division by zero.
  const int rows = constraintCount > 0 ? (childCount + constraintCount - 1) / constraintCount : 0;
  return (cellHeight + spacingY) * static_cast<float>(rows) + paddingTop + paddingBottom;
}

void LanguageViewController::Start() {
  ViewController::Start();
  if (BF_App::Ioc().IsRegistered<PlayerViewModel>()) _playerVM = BF_App::Ioc().GetInstance<PlayerViewModel>();
  for (int language = 0; language < kLanguageCount; ++language) {
    // The number is captured by value, so each button keeps its own; an unset button is skipped.
    if (eng::Button* button = _languageButtons[static_cast<std::size_t>(language)].get())
      button->onClick.AddListener([this, language] { SelectLanguage(language); });
  }
  // The labels must be gathered before the first selection below, because MarkSelected resets just
  // the ones in this list.
  _langTextArr.clear();
  if (eng::ScrollRect* scroll = _scrollRect.get(); scroll && scroll->content) {
    for (eng::Text* label : scroll->content->gameObject()->GetComponentsInChildren<eng::Text>(true))
      _langTextArr.emplace_back(label);
  }
  // Selecting the current language re-applies and re-stores it; any other value selects nothing.
  const int current = BF_App::Instance().language;
  if (current >= 0 && current < kLanguageCount)
    SelectLanguage(current);
  else
    MarkSelected(current);
}

void LanguageViewController::SelectLanguage(int language) {
  OnChangeLanguage(language);
  MarkSelected(language);
}

void LanguageViewController::OnChangeLanguage(int language) {
  // Checked before anything is written, so a bad number leaves the app, the localisation and the
  // player model unchanged.
  if (language < 0 || language >= kLanguageCount)
    throw std::out_of_range("LanguageViewController: " + std::to_string(language) + " is not a language number");
  // LanguageManager compares this value with the last one it announced, and that difference is
  // what raises changeEvent.
  BF_App::Instance().language = language;
  BF_Localization::Instance().SetCurrentLanguage(Define::aLanguage[static_cast<std::size_t>(language)]);
  BF_App::SaveLanguage(language);
  if (_playerVM) {
    _playerVM->SetLanuage(static_cast<std::uint16_t>(language));
    _playerVM->SaveLanguage();
  }
  // Comes after the language switch, so that texts looked up from here on use the new language.
  if (BF_App::Ioc().IsRegistered<FightingViewModel>()) BF_App::Ioc().GetInstance<FightingViewModel>()->SetQuestLabel();
}

void LanguageViewController::MarkSelected(int language) {
  // All labels go back to the normal colour first, so the previous choice loses its mark even when
  // the new number selects nothing.
  for (const eng::Ref<eng::Text>& label : _langTextArr)
    if (eng::Text* text = label.get()) text->color = _normalColor;
  if (language < 0 || language >= kLanguageCount) return;
  eng::Button* button = _languageButtons[static_cast<std::size_t>(language)].get();
  if (!button) return;
  const auto& children = button->gameObject()->transform()->children();
  if (children.empty()) return;
  if (eng::Text* label = children.front()->gameObject()->GetComponent<eng::Text>()) label->color = _selectedColor;
}

void LanguageViewController::SizeContent() {
  eng::ScrollRect* scroll = _scrollRect.get();
  eng::GridLayoutGroup* grid = _grid.get();
  if (!scroll || !scroll->content || !grid) return;
  eng::RectTransform* content = scroll->content.get();
  const int children = static_cast<int>(content->children().size());
  content->sizeDelta.y = ContentHeight(grid->cellSize.y, grid->spacing.y, children, grid->constraintCount,
                                       grid->padding.top, grid->padding.bottom);
}

void LanguageViewController::OnSpawned() {
  SizeContent();
  Show();
}

void LanguageViewController::OnBackKey() {
  FlowNavigationHelper::Pop(this);
  // The cast gives null when there is no top bar or it is of another class, and the menu check is
  // then skipped.
  ViewController::OnBackKey();
  // Opened from the menu, the page hands the way out back to it.
  if (auto* bar = dynamic_cast<BaseUIViewController*>(InGameSceneController::TopBar())) bar->MenuOpenCheck();
}

}  // namespace BaseFrame
