/*
 * Runs the start of the game from the agreements to the title scene. A Korean player who has not
 * agreed yet sees the privacy text, the terms of use and then a push notice; others go straight
 * on. Taps and a timer both end in FinishAllAgree, whose _finished flag lets only the first of
 * them change the scene. The pages are canvas groups that are faded or hidden, and Escape toggles
 * the quit question over them. Two further routines check the store version and wait for the
 * more-games view.
 */
#include "lobby/EntryPointSceneController.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>

#include "data/define/Define.h"
#include "data/prefs/EncryptedPlayerPrefs.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/RectTransform.h"
#include "engine/device/Device.h"
#include "engine/net/UrlEncoding.h"
#include "engine/net/WebRequestWait.h"
#include "engine/routine/Waits.h"
#include "engine/services/Log.h"
#include "engine/services/Resources.h"
#include "engine/tween/Tween.h"
#include "frame/app/BF_App.h"
#include "frame/localization/BF_Localization.h"
#include "frame/navigation/BF_SceneManager.h"
#include "lobby/MarketVersion.h"
#include "platform/MoreManager.h"
#include "platform/ProjectInformation.h"

namespace {

constexpr const char* kPrivacyResource = "Agreed/string_agreed_person";
constexpr const char* kTermsResource = "Agreed/string_agreed_use";
// Counts from 1 over the child elements of the resource, so an element inserted before it would
// change which text is shown.
constexpr int kPrivacyEntry = 4;

std::string WithLineBreaks(std::string text) {
  // The resources write a line break as a backslash followed by the letter n. Each pair shrinks to
  // one character, so the search goes on directly behind it.
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
    text.replace(at, 2, "\n");
  return text;
}

using XmlDocument = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

// Gives an empty string when the XML cannot be parsed, the root has another name or there are too
// few children.
std::string NthChildText(const std::string& xml, const char* rootName, int n) {
  XmlDocument document(xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, "UTF-8",
                                     XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
                       &xmlFreeDoc);
  xmlNode* root = document ? xmlDocGetRootElement(document.get()) : nullptr;
  if (!root || xmlStrcmp(root->name, reinterpret_cast<const xmlChar*>(rootName)) != 0) return {};
  xmlNode* child = xmlFirstElementChild(root);
  // The first child is number 1, so n = 4 takes three steps. Only elements are counted; comments
  // and text between them are passed over.
  for (int i = 1; child && i < n; ++i) child = xmlNextElementSibling(child);
  if (!child) return {};
  xmlChar* content = xmlNodeGetContent(child);
  std::string text = content ? reinterpret_cast<const char*>(content) : "";
  // The content is a copy that the caller owns, so it is freed once it has been moved into the
  // string.
  xmlFree(content);
  return text;
}

}  // namespace

std::string EntryPointSceneController::PrivacyText() {
  const std::optional<std::string> xml = eng::Resources::LoadText(kPrivacyResource);
  std::string text = xml ? NthChildText(*xml, "resources", kPrivacyEntry) : std::string();
  // A missing text is logged and the page is still shown, only without its text.
  if (text.empty()) eng::Log::Error(eng::LogCategory::Contents, std::string(kPrivacyResource) + " has no privacy text");
  return WithLineBreaks(text);
}

std::string EntryPointSceneController::TermsText() {
  const std::optional<std::string> text = eng::Resources::LoadText(std::string(kTermsResource) + "_content");
  if (!text) eng::Log::Error(eng::LogCategory::Contents, std::string(kTermsResource) + "_content is missing");
  return WithLineBreaks(text.value_or(""));
}

void EntryPointSceneController::Start() { StartRoutine(StartUp()); }

eng::Routine EntryPointSceneController::StartUp() {
  Initialize();
  BindButtons();
  if (_gameRoomGroup) _gameRoomGroup->alpha = 0;
  // The pages are hidden before the first wait, so none of them shows during the 0.1 seconds
  // before InitTerms decides.
  Hide(_termsGroup.get());
  Hide(_pushGroup.get());
  Hide(_quitGroup.get());
  co_await eng::WaitForSeconds(0.1f);
  InitTerms();
}

// The strings are taken by value because the routine goes on after its caller has returned, when
// references could be dangling.
eng::Routine EntryPointSceneController::CheckMarketVersion(std::string /*iosAppId*/, std::string packageName) {
  if (!eng::Device::Reachability().IsReachable()) co_return;
  auto www = eng::WebRequest::Get(storeWebHost + "/store/apps/details?id=" + eng::PercentEncode(packageName));
  co_await eng::UntilDone(*www);
  eng::Log::Info(eng::LogCategory::System, "Market check error : " + www->error());
  // The error is logged above even when it is empty; only a non-empty one ends the check.
  if (!www->error().empty()) co_return;
  const std::optional<std::string> storeVersion = MarketVersion::FromStorePage(www->text());
  if (!storeVersion) co_return;
  const std::string appVersion = ProjectInformation::Load().BundleVersion;
  const std::optional<bool> older = MarketVersion::AppIsOlder(appVersion, *storeVersion);
  // No value means the two versions could not be compared, which is different from a comparison
  // that found the app up to date.
  if (!older) {
    eng::Log::Warning(eng::LogCategory::System, "Market version '" + *storeVersion + "' is not a version; no update check");
    co_return;
  }
  // Only ever sets the flag here; an app that is up to date does not clear it.
  if (*older) EncryptedPlayerPrefs::SetBool(Define::KEY_MARKET_UPDATE, true);
  eng::Log::Info(eng::LogCategory::System, "Market Ver : " + *storeVersion + ", This App Ver : " + appVersion);
}

eng::Routine EntryPointSceneController::MoreCheck() {
  if (!eng::Device::Reachability().IsReachable()) co_return;
  // HasInstance is asked first so that the manager is not reached before it exists. There is no
  // time limit on this wait.
  co_await eng::WaitUntil([] { return MoreManager::HasInstance() && MoreManager::Instance().isMoreViewOk(); });
}

void EntryPointSceneController::BindButtons() {
  if (_termsAgreeButton) _termsAgreeButton->onClick.AddListener([this] { OnClickTermsAgree(); });
  if (_pushAgreeButton) _pushAgreeButton->onClick.AddListener([this] { OnClickPushAgree(); });
  if (_quitOkButton) _quitOkButton->onClick.AddListener([] { eng::Engine::Get().RequestQuit(); });
  if (_quitCancelButton) _quitCancelButton->onClick.AddListener([this] { Hide(_quitGroup.get()); });
  if (_quitMoreGameButton) _quitMoreGameButton->onClick.AddListener([this] { OnClickMoreGame(); });
}

void EntryPointSceneController::InitTerms() {
  BaseFrame::BF_Localization::Instance().Init();
  BaseFrame::BF_App::Instance().SetLanguage();
  _indexOfTermsPage = 0;
  // The language is set just before this test, since it decides whether the terms are needed.
  if (BaseFrame::BF_App::IsKorean() && !EncryptedPlayerPrefs::GetBool(Define::KEY_CHECK_AGREE, false)) {
    ShowTerms(kPrivacyTitle, PrivacyText());
    FadeIn(_termsGroup.get());
    return;
  }
  FinishAllAgree();
}

void EntryPointSceneController::ShowTerms(const std::string& title, const std::string& text) {
  if (_termsTitleText) _termsTitleText->text = title;
  if (_termsExplainText) _termsExplainText->text = text;
}

void EntryPointSceneController::OnClickTermsAgree() {
  // Page 0 is the privacy text and page 1 the terms of use. The first tap only swaps the text and
  // scrolls back to the top; the second leaves the page and starts two routines side by side.
  if (_indexOfTermsPage == 0) {
    _indexOfTermsPage = 1;
    if (_termsScrollContent) _termsScrollContent->anchoredPosition = {0, 0};
    ShowTerms(kTermsTitle, TermsText());
  } else if (_indexOfTermsPage == 1) {
    FadeOut(_termsGroup.get());
    StartRoutine(ShowPushAfterTerms());
    StartRoutine(AutoPass());
  }
}

eng::Routine EntryPointSceneController::ShowPushAfterTerms() {
  // Waits for as long as the terms take to fade out, so the two pages do not overlap.
  co_await eng::WaitForSeconds(kFadeSeconds);
  FadeIn(_pushGroup.get());
}

// The push notice goes by itself after a while, but never from under the quit question.
eng::Routine EntryPointSceneController::AutoPass() {
  // The time counts from the tap on the terms, so it includes the fade before the notice appears.
  co_await eng::WaitForSeconds(kPushWaitSeconds);
  // An open quit question holds the timer's exit back until its alpha is exactly 0, which Hide
  // sets at once.
  co_await eng::WaitUntil([this] { return !_quitGroup || _quitGroup->alpha == 0; });
  FadeOut(_pushGroup.get());
  _indexOfTermsPage = 2;
  FinishAllAgree();
}

void EntryPointSceneController::OnClickPushAgree() {
  FadeOut(_pushGroup.get());
  FinishAllAgree();
}

void EntryPointSceneController::OnClickMoreGame() {
  BaseFrame::BF_SceneManager::Instance().ChangeScene(BaseFrame::eGameScene::MoreScene);
}

// The one way out of the scene.
void EntryPointSceneController::FinishAllAgree() {
  if (_finished) return;
  _finished = true;
  // Stops a pending AutoPass when the player has agreed by hand.
  StopAllRoutines();
  EncryptedPlayerPrefs::SetBool(Define::KEY_CHECK_AGREE, true);
  // The more-games list is not part of the game yet: every start goes on to the title.
  BaseFrame::BF_SceneManager::Instance().ChangeScene(BaseFrame::eGameScene::ZR_01_Title);
}

void EntryPointSceneController::Update() {
  if (!eng::Input::GetKeyDown(eng::Key::Escape) || !_quitGroup) return;
  // A question that is still fading in already has an alpha above 0, so a second press closes it.
  if (_quitGroup->alpha != 0)
    Hide(_quitGroup.get());
  else
    FadeIn(_quitGroup.get());
}

void EntryPointSceneController::FadeIn(eng::CanvasGroup* group) {
  if (!group) return;
  eng::Tween::Fade(group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1, kFadeSeconds)
      .OnComplete([group] { group->blocksRaycasts = true; });
}

void EntryPointSceneController::FadeOut(eng::CanvasGroup* group) {
  if (!group) return;
  // Switched off before the fade, so a page on its way out cannot be tapped a second time.
  group->blocksRaycasts = false;
  eng::Tween::Fade(group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0, kFadeSeconds);
}

void EntryPointSceneController::Hide(eng::CanvasGroup* group) {
  if (!group) return;
  // Without this a running fade would go on writing alpha and could bring the group back after it
  // was hidden.
  eng::Tween::Kill(group);
  group->alpha = 0;
  group->blocksRaycasts = false;
}
