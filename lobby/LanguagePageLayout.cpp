/*
 * Draws the language page as a tree of objects and fills in the fields of the
 * LanguageViewController that runs it. Register stores Build under the template name, and Build
 * makes the screen, its controller and the backdrop before the title, the back button and the
 * list. The controller finds its buttons, scroll view and grid only through the fields set along
 * the way.
 */
#include "lobby/LanguagePageLayout.h"

#include <string>

#include "data/define/Define.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextFit.h"
#include "frame/localization/BF_Localization.h"
#include "frame/localization/LanguageViewController.h"
#include "frame/views/UiKit.h"
#include "frame/views/ViewControllerEffector.h"

using BaseFrame::LanguageViewController;
using eng::GameObject;
using eng::Transform;
using eng::Vector2;
namespace K = UiKit;

namespace {

// Two cells and the gap between them take 322 + 20 + 322 = 664 units across.
constexpr Vector2 kCell{322, 104};
constexpr Vector2 kSpacing{20, 18};
constexpr float kViewTop = 410;      // below the top bar and the title
constexpr float kViewBottom = -600;  // above the bottom margin
constexpr int kNameSize = 34;

void BuildLanguageButton(LanguageViewController& page, Transform* content, std::size_t language) {
  const std::string& name = Define::aLanguageName[language];
  eng::Button* button = K::TextButton(("Language" + std::to_string(language)).c_str(), content, "panel", name,
                                      {0, 0}, kCell);
  if (auto* label = button->gameObject()->GetComponentInChildren<eng::Text>()) {
    // The name is fitted to 298 units (322 less 24), at a size between 18 and 34, so long names
    // shrink instead of wrapping.
    label->fontSize = eng::TextFit::OneLine(name, kCell.x - 24, kNameSize, 18);
    label->color = page._normalColor;
  }
  page._languageButtons[language] = button;
}

void BuildList(LanguageViewController& page, Transform* root) {
  const K::ScrollGrid list = K::ColumnsScroll(root, kViewTop, kViewBottom, kCell, kSpacing, 2);
  page._scrollRect = list.scroll;
  page._grid = list.grid;
  // One index picks the name in aLanguageName and the slot in _languageButtons, so both must keep
  // the same order of languages.
  for (std::size_t language = 0; language < LanguageViewController::kLanguageCount; ++language)
    BuildLanguageButton(page, list.content, language);
}

}  // namespace

void LanguagePageLayout::Register() {
  // A second call does nothing, as the name is registered already.
  if (!eng::Templates::Has(kTemplateName)) eng::Templates::Register(kTemplateName, &Build);
}

GameObject* LanguagePageLayout::Build(Transform* parent) {
  GameObject* screen = K::Stretched(kTemplateName, parent);
  screen->AddComponent<eng::CanvasGroup>();
  screen->AddComponent<BaseFrame::ViewControllerEffector>();
  auto* page = screen->AddComponent<LanguageViewController>();
  // Both colours must be set before BuildList, which copies _normalColor into every label.
  page->_normalColor = K::Hex("#3a2a18");
  page->_selectedColor = K::Hex("#2e9a44");
  eng::Image* backdrop = K::Picture("Backdrop", screen->transform(), "water", {0, 0}, {K::kCanvasWidth, K::kCanvasHeight});
  backdrop->raycastTarget = true;  // the fishing under the page takes no touch
  // The title is looked up and fitted once, while the page is built.
  const std::string title = BaseFrame::BF_Localization::Instance().GetTextCommon("Common_Title_Language_M");
  K::Label("Title", screen->transform(), title, {0, 468}, {440, 64}, eng::TextFit::OneLine(title, 440, 48, 28));
  eng::Button* back = K::TextButton("BackBtn", screen->transform(), "button_warning", "<", {-300, 468}, {88, 88});
  back->onClick.AddListener([page] { page->OnBackKey(); });
  BuildList(*page, screen->transform());
  return screen;
}
