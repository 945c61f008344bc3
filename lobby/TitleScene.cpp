/*
 * Puts the title scene together in code. Register ties the Build function to the scene's name, and
 * Build then creates the canvas, backdrop, logo, title page and question dialog. The controller
 * component has to exist before the page and the dialog, because their builders store widgets in
 * its fields. After that the controller moves the page and the dialog through those references,
 * and the dialog's buttons call back into it.
 */
#include "lobby/TitleScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "frame/app/BF_App.h"
#include "frame/localization/BF_Localization.h"
#include "lobby/StartUpUi.h"
#include "lobby/TitleSceneController.h"

namespace {

constexpr float kQuestionHeight = 480;
constexpr float kBarWidth = 560;
const eng::Vector2 kButtonSize{270, 96};

// The keys used here carry their own group before a slash, as in "gdpr/bt_no", so no category is
// given.
std::string Term(const std::string& key) {
  return BaseFrame::BF_Localization::Instance().GetText(key, BaseFrame::eTextCategory::Null);
}

eng::GameObject* Logo(eng::Transform* canvas) {
  eng::Image* banner = StartUpUi::Picture("Logo", canvas, "banner", {0, 330}, {560, 150});
  // The name hangs under the banner, so scaling the returned object scales both; the fish is a
  // sibling and keeps its size.
  StartUpUi::Label("Name", banner->gameObject()->transform(), "Tarnwick", {0, 4}, {540, 130}, 88,
                   StartUpUi::PanelText());
  StartUpUi::Picture("Fish", canvas, "fish_silhouette", {0, 150}, {220, 110}, StartUpUi::Colour("#0b3f66"));
  return banner->gameObject();
}

TitleViewController* TitlePage(eng::Transform* canvas, TitleSceneController& scene) {
  eng::GameObject* page = StartUpUi::Stretched("TitlePage", canvas);
  page->AddComponent<eng::CanvasGroup>();
  auto* view = page->AddComponent<TitleViewController>();
  eng::Transform* root = page->transform();
  view->_tipLabel = StartUpUi::Label("Tip", root, "", {0, -330}, {StartUpUi::kWidth - 120, 150}, StartUpUi::kBodySize,
                                     eng::Color::white());
  StartUpUi::Picture("BarFrame", root, "white", {0, -470}, {kBarWidth + 12, 36}, StartUpUi::Colour("#0b3f66"));
  eng::Image* fill = StartUpUi::Picture("BarFill", root, "white", {0, -470}, {kBarWidth, 24}, StartUpUi::Colour("#ffd84a"));
  // The bar grows from the left by its fill amount, not by its width, and starts at 0 because no
  // step is done yet.
  fill->type = eng::Image::Type::Filled;
  fill->fillMethod = eng::Image::FillMethod::Horizontal;
  fill->fillOrigin = eng::Image::kOriginLeft;
  fill->SetFillAmount(0);
  view->_progressFill = fill;
  // Two nested objects: the controller switches the outer one on, while the page turns the inner
  // icon.
  eng::GameObject* loading = StartUpUi::Node("AOSLoading", root, {0, -540}, {56, 56});
  view->_loadingIcon = StartUpUi::Picture("Icon", loading->transform(), "reel_spokes", {0, 0}, {52, 52})->gameObject();
  scene.m_pAOSLoadingImg = loading;
  eng::Text* version = StartUpUi::Label("Version", root, "", {0, 0}, {300, 40}, StartUpUi::kSmallSize,
                                        eng::Color::white(), eng::TextAnchor::LowerRight);
  auto* rect = static_cast<eng::RectTransform*>(version->gameObject()->transform());
  // Anchors and pivot move to the lower right corner, so the position below counts from there and
  // replaces the {0, 0} given above.
  rect->anchorMin = rect->anchorMax = rect->pivot = {1, 0};
  rect->anchoredPosition = {-32, 56};
  view->_versionLabel = version;
  return view;
}

void SelectPopup(eng::Transform* canvas, TitleSceneController& scene) {
  eng::GameObject* dialog = StartUpUi::Dialog("SelectPopup", canvas, Term("Common/Common_Notify_L"), "", kQuestionHeight);
  eng::Transform* panel = StartUpUi::DialogPanel(dialog);
  scene.m_pSelectPopup = dialog;
  // The name "Body" must match the child that the dialog builder makes; OpenSelectPopup writes the
  // question through this reference.
  scene.m_pSelectPopupLabel = panel->Find("Body")->gameObject()->GetComponent<eng::Text>();
  // -480 / 2 + 86 = -154. The buttons stand 296 apart and are 270 wide, which leaves 26 between
  // them.
  const float foot = -kQuestionHeight / 2 + 86;
  scene.m_pSelectCancelBtn = StartUpUi::TextButton("Cancel", panel, "button", Term("gdpr/bt_no"), {-148, foot}, kButtonSize);
  scene.m_pSelectOkBtn =
      StartUpUi::TextButton("Ok", panel, "button_confirm", Term("gdpr/bt_yes"), {148, foot}, kButtonSize);
  scene.m_pSelectCancelBtn->onClick.AddListener([&scene] { scene.OnSelectCancel(); });
  scene.m_pSelectOkBtn->onClick.AddListener([&scene] { scene.OnSelectOk(); });
}

}  // namespace

void TitleScene::Register() { eng::SceneManager::RegisterScene(TitleSceneController::kSceneName, &Build); }

void TitleScene::Build() {
  // Comes first because the dialog's title and button texts are fetched once, while it is being
  // built.
  BaseFrame::BF_App::Instance().SetLanguage();
  eng::Transform* canvas = StartUpUi::Canvas("Canvas");
  StartUpUi::Backdrop(canvas);
  auto* scene = eng::GameObject::Create("TitleSceneController")->AddComponent<TitleSceneController>();
  scene->_logo = Logo(canvas);
  scene->_titleVc = TitlePage(canvas, *scene);
  SelectPopup(canvas, *scene);
}
