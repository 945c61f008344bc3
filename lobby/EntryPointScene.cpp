/*
 * Builds the entry scene and connects its parts to EntryPointSceneController. Register stores
 * Build under the controller's scene name. Build sets the language, creates the canvas and the
 * controller, and then lets three helpers add the terms, push and quit pages. Each page hangs
 * under its own group, and the controller shows or hides it through that group's alpha. The terms
 * title and text stay empty here, because the controller fills them for each of its two pages.
 */
#include "lobby/EntryPointScene.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "frame/app/BF_App.h"
#include "frame/localization/BF_Localization.h"
#include "frame/util/StringFormat.h"
#include "lobby/EntryPointSceneController.h"
#include "lobby/StartUpUi.h"
#include "model/UnbiasedDateTime.h"

namespace {

constexpr float kTermsHeight = 1120;
constexpr float kNoticeHeight = 576;  // halves on whole pixels at 450 x 800
constexpr float kQuitHeight = 704;
constexpr float kTextWidth = 576;
// Comes to 810. Placed 130 below the panel's top it covers y 430 to -380, which keeps it clear of
// the title above and the agree button below.
constexpr float kViewportHeight = kTermsHeight - 140 - 170;
const eng::Vector2 kButtonSize{270, 96};

eng::RectTransform* Rect(eng::GameObject* go) { return static_cast<eng::RectTransform*>(go->transform()); }

std::string Term(const std::string& key) {
  return BaseFrame::BF_Localization::Instance().GetText(key, BaseFrame::eTextCategory::Null);
}

// Measures from the panel's centre and puts a button's middle 86 above the lower edge: a height of
// 704 gives -352 + 86 = -266.
float FootY(float height) { return -height / 2 + 86; }

// The terms page: a title over a scrolled text and the agree button.
void BuildTerms(eng::Transform* canvas, EntryPointSceneController& scene) {
  scene._termsGroup = StartUpUi::Group("Terms", canvas);
  eng::Transform* page = scene._termsGroup->gameObject()->transform();
  StartUpUi::Overlay(page);
  eng::Transform* panel =
      StartUpUi::Picture("Panel", page, "panel_tall", {0, 0}, {StartUpUi::kDialogWidth, kTermsHeight})->gameObject()->transform();
  scene._termsTitleText = StartUpUi::Label("Title", panel, "", {0, kTermsHeight / 2 - 70}, {kTextWidth, 80},
                                           StartUpUi::kTitleSize, StartUpUi::PanelText());
  eng::GameObject* viewport =
      StartUpUi::Node("Viewport", panel, {0, kTermsHeight / 2 - 130 - kViewportHeight / 2}, {kTextWidth, kViewportHeight});
  // Cuts off the content outside the viewport, since the content is three times as high.
  viewport->AddComponent<eng::RectMask2D>();
  viewport->AddComponent<eng::Image>()->color = eng::Color{0, 0, 0, 0};  // takes the drags
  eng::GameObject* content = StartUpUi::Node("Content", viewport->transform(), {0, 0}, {kTextWidth, kViewportHeight * 3});
  // With anchor and pivot at the top edge, position zero shows the start of the text. The
  // controller relies on this when it resets the scroll position for the second page.
  Rect(content)->anchorMin = Rect(content)->anchorMax = {0.5f, 1};
  Rect(content)->pivot = {0.5f, 1};
  scene._termsScrollContent = Rect(content);
  eng::Text* text = StartUpUi::Label("Explain", content->transform(), "", {0, 0}, {0, 0}, StartUpUi::kSmallSize + 4,
                                     StartUpUi::PanelText(), eng::TextAnchor::UpperLeft);
  // The label is created with no size and takes its size from the content node here.
  Rect(text->gameObject())->Stretch();
  scene._termsExplainText = text;
  auto* scroll = viewport->AddComponent<eng::ScrollRect>();
  scroll->content = Rect(content);
  scroll->viewport = Rect(viewport);
  scene._termsAgreeButton = StartUpUi::TextButton("Agree", panel, "button_confirm", Term("gdpr/bt_agree_b"),
                                                  {0, FootY(kTermsHeight)}, kButtonSize);
}

void BuildPush(eng::Transform* canvas, EntryPointSceneController& scene) {
  // The first ten characters of an ISO 8601 time are the date, as YYYY-MM-DD. It goes into the
  // notice text once, when the scene is built.
  const std::string today = UnbiasedDateTime::Now().ToIso8601().substr(0, 10);
  scene._pushGroup = StartUpUi::Group("Push", canvas);
  eng::Transform* page = scene._pushGroup->gameObject()->transform();
  eng::GameObject* dialog = StartUpUi::Dialog("Dialog", page, Term("Common/Common_Notify_L"),
                                              StringFormat::Format(Term("Popup/Popup_Push_Agree"), today), kNoticeHeight);
  // The dialog itself stays active; the controller changes only the alpha and raycasts of the
  // group around it.
  dialog->SetActive(true);
  scene._pushAgreeButton = StartUpUi::TextButton("Agree", StartUpUi::DialogPanel(dialog), "button_confirm",
                                                 Term("gdpr/bt_agree_b"), {0, FootY(kNoticeHeight)}, kButtonSize);
}

void BuildQuit(eng::Transform* canvas, EntryPointSceneController& scene) {
  scene._quitGroup = StartUpUi::Group("Quit", canvas);
  eng::Transform* page = scene._quitGroup->gameObject()->transform();
  eng::GameObject* dialog = StartUpUi::Dialog("Dialog", page, Term("Common/Common_Notify_L"), Term("Popup/Popup_10"),
                                              kQuitHeight);
  dialog->SetActive(true);
  eng::Transform* panel = StartUpUi::DialogPanel(dialog);
  // The foot row lies at -266 and the wide button at -150, which leaves 24 between their edges.
  // The two lower buttons are 270 wide at x -148 and 148, so 26 stays free between them.
  const float foot = FootY(kQuitHeight);
  scene._quitMoreGameButton = StartUpUi::TextButton("MoreGame", panel, "button", Term("Title/Title_More_Games"),
                                                    {0, foot + 116}, {400, 88});
  scene._quitCancelButton =
      StartUpUi::TextButton("Cancel", panel, "button", Term("gdpr/bt_no"), {-148, foot}, kButtonSize);
  scene._quitOkButton =
      StartUpUi::TextButton("Ok", panel, "button_warning", Term("gdpr/bt_yes"), {148, foot}, kButtonSize);
}

}  // namespace

void EntryPointScene::Register() { eng::SceneManager::RegisterScene(EntryPointSceneController::kSceneName, &Build); }

void EntryPointScene::Build() {
  BaseFrame::BF_App::Instance().SetLanguage();  // the texts below are written in the game's language
  eng::Transform* canvas = StartUpUi::Canvas("Canvas");
  StartUpUi::Backdrop(canvas);
  // The controller's Start hides the groups and wires the buttons, so the fields must be filled
  // before it runs. A field left null would be passed over by the controller's checks without a
  // message.
  auto* scene = eng::GameObject::Create("EntryPointSceneController")->AddComponent<EntryPointSceneController>();
  scene->_gameRoomGroup = StartUpUi::Group("GameRoom", canvas);
  BuildTerms(canvas, *scene);
  BuildPush(canvas, *scene);
  BuildQuit(canvas, *scene);
}
