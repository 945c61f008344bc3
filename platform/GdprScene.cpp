/*
 * Builds the consent scene in code: a canvas with a backdrop, two waiting indicators and four
 * dialog pages, and a GDPRManager that their buttons call. Register hands Build to the scene
 * manager, which runs it for the scene's name. Build sets the language first, since the pages take
 * their texts while they are made, then creates the manager, because each page function needs it
 * for its buttons. The pages are then stored in the manager's fields.
 */
#include "platform/GdprScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "frame/app/BF_App.h"
#include "frame/localization/BF_Localization.h"
#include "lobby/StartUpUi.h"
#include "platform/GDPRManager.h"

namespace {

constexpr float kPolicyHeight = 896;  // room for the longest languages' text above two rows of buttons; halves on whole pixels at 450 x 800
constexpr float kNoticeHeight = 576;
const eng::Vector2 kButtonSize{270, 96};

// Gives the text for the language in force at the call, so a page built before SetLanguage would
// carry the wrong one.
std::string Term(const char* key) {
  return BaseFrame::BF_Localization::Instance().GetText(key, BaseFrame::eTextCategory::Null);
}

// Height of the bottom button row, counted from the panel's middle: 86 above the lower edge. A
// policy page gives -448 + 86 = -362, a notice -288 + 86 = -202.
float FootY(float height) { return -height / 2 + 86; }

// A template, so each lambda goes to the button's listener list as it is. The button is used
// unchecked and must not be null.
template <class Action>
void Bind(eng::Button* button, Action action) {
  button->onClick.AddListener(action);
}

// The first-run page offers no refusal: agreeing is its one answer besides reading more.
eng::GameObject* FirstRunPolicy(eng::Transform* canvas, GDPRManager& manager) {
  eng::GameObject* page =
      StartUpUi::Dialog("_PrivacyPolicy", canvas, Term("gdpr/title_gdpr"), Term("gdpr/content_gdpr"), kPolicyHeight);
  eng::Transform* panel = StartUpUi::DialogPanel(page);
  // The second row sits 116 above the foot, at -246. With positions as centres, this button ends
  // at -290 and the 96 high one below starts at -314, which leaves 24 between them.
  Bind(StartUpUi::TextButton("LearnMore", panel, "button", Term("gdpr/learnmore"), {0, FootY(kPolicyHeight) + 116},
                             {400, 88}),
       [&manager] { manager.LearnMore(); });
  Bind(StartUpUi::TextButton("Agree", panel, "button_confirm", Term("gdpr/bt_agree_a"), {0, FootY(kPolicyHeight)},
                             {520, 96}),
       [&manager] { manager.OnReadAndAgree(); });
  return page;
}

// Shows the same title and text as the first-run page, but pairs the agreement with a refusal.
eng::GameObject* SettingsPolicy(eng::Transform* canvas, GDPRManager& manager) {
  eng::GameObject* page = StartUpUi::Dialog("_PreferencesPrivacyPolicy", canvas, Term("gdpr/title_gdpr"),
                                            Term("gdpr/content_gdpr"), kPolicyHeight);
  eng::Transform* panel = StartUpUi::DialogPanel(page);
  Bind(StartUpUi::TextButton("LearnMore", panel, "button", Term("gdpr/learnmore"), {0, FootY(kPolicyHeight) + 116},
                             {400, 88}),
       [&manager] { manager.LearnMore(); });
  // Two buttons 270 wide, centred at -148 and 148, leave 26 between them, from -13 to 13.
  Bind(StartUpUi::TextButton("DisAgree", panel, "button_warning", Term("gdpr/bt_disagree"),
                             {-148, FootY(kPolicyHeight)}, kButtonSize),
       [&manager] { manager.OnDisAgree(); });
  Bind(StartUpUi::TextButton("Agree", panel, "button_confirm", Term("gdpr/bt_agree_b"), {148, FootY(kPolicyHeight)},
                             kButtonSize),
       [&manager] { manager.OnReadAndAgree(); });
  return page;
}

eng::GameObject* QuitNotice(eng::Transform* canvas, GDPRManager& manager) {
  eng::GameObject* page = StartUpUi::Dialog("_AppQuitNotice", canvas, Term("gdpr/title_notice"),
                                            Term("gdpr/content_notice"), kNoticeHeight);
  eng::Transform* panel = StartUpUi::DialogPanel(page);
  Bind(StartUpUi::TextButton("No", panel, "button", Term("gdpr/bt_no"), {-148, FootY(kNoticeHeight)}, kButtonSize),
       [&manager] { manager.NoticeNoButton(); });
  Bind(StartUpUi::TextButton("Yes", panel, "button_warning", Term("gdpr/bt_yes"), {148, FootY(kNoticeHeight)},
                             kButtonSize),
       [&manager] { manager.NoticeYes(); });
  return page;
}

// Laid out like the quit notice, with the refusal on the left and the warning button on the right;
// only the texts and handlers differ.
eng::GameObject* AccountRemovePage(eng::Transform* canvas, GDPRManager& manager) {
  eng::GameObject* page = StartUpUi::Dialog("_AccountRemove", canvas, Term("gdpr/title_accountremove"),
                                            Term("gdpr/content_accountremove"), kNoticeHeight);
  eng::Transform* panel = StartUpUi::DialogPanel(page);
  Bind(StartUpUi::TextButton("No", panel, "button", Term("gdpr/bt_no"), {-148, FootY(kNoticeHeight)}, kButtonSize),
       [&manager] { manager.NoAccountRemoveButton(); });
  Bind(StartUpUi::TextButton("Remove", panel, "button_warning", Term("gdpr/bt_accountremove"),
                             {148, FootY(kNoticeHeight)}, kButtonSize),
       [&manager] { manager.AccountRemove(); });
  return page;
}

// A waiting indicator: three bubbles at the foot of the screen.
eng::GameObject* Loading(eng::Transform* canvas, const char* name) {
  eng::GameObject* loading = StartUpUi::Node(name, canvas, {0, -520}, {200, 60});
  // The dots stand at x = -50, 0 and 50 around the node's middle.
  for (int i = 0; i < 3; ++i)
    StartUpUi::Picture("Dot", loading->transform(), "knob", {-50.0f + 50.0f * i, 0}, {28, 28});
  // Starts hidden; whoever holds the returned object has to switch it on.
  loading->SetActive(false);
  return loading;
}

}  // namespace

void GdprScene::Register() { eng::SceneManager::RegisterScene(GDPRManager::kSceneName, &Build); }

void GdprScene::Build() {
  // The app object lives from here to the end; the texts below are in its language.
  BaseFrame::BF_App::Instance().SetLanguage();
  eng::Transform* canvas = StartUpUi::Canvas("Canvas");
  StartUpUi::Backdrop(canvas);
  // The pages are bound before the manager starts; it only switches them on and off.
  auto* manager = eng::GameObject::Create("GDPRManager")->AddComponent<GDPRManager>();
  manager->_AOSLoading = Loading(canvas, "_AOSLoading");
  manager->_Loading = Loading(canvas, "_Loading");
  manager->_PrivacyPolicy = FirstRunPolicy(canvas, *manager);
  manager->_PreferencesPrivacyPolicy = SettingsPolicy(canvas, *manager);
  manager->_AppQuitNotice = QuitNotice(canvas, *manager);
  manager->_AccountRemove = AccountRemovePage(canvas, *manager);
}
