/*
 * Decides whether the consent page must be shown before the game goes on, and handles the buttons
 * of the consent scene. Start takes one of three ways: the settings page when DataManager::isplay
 * is set, straight on when agreement is stored, or a decision by network country. The first-run
 * ways into the game go through PlayGame, which stores the agreement and loads the entry scene.
 * The answers are held in static flags and in DeviceConsentPrefs, and the save methods write both
 * together.
 */
#include "platform/GDPRManager.h"

#include <algorithm>
#include <cctype>

#include "data/DataManager.h"
#include "data/define/Define.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/net/WebRequestWait.h"
#include "engine/services/Log.h"
#include "frame/app/BF_App.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "frame/util/BF_Util.h"
#include "platform/DeviceConsentPrefs.h"
#include "platform/DeviceLocale.h"
#include "platform/EUCountry.h"

namespace {

constexpr const char* kEntryScene = "ZR_00_EntryPoint";

std::string Upper(std::string text) {
  // The unsigned char parameter matters: std::toupper is undefined for negative values other than
  // EOF.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

}  // namespace

void GDPRManager::Start() {
  BaseFrame::BF_App::Instance().SetLanguage();
  SetShown(_AOSLoading, true);
  if (DataManager::isplay) {
    SetShown(_PreferencesPrivacyPolicy, true);
    return;
  }
  eng::Log::Info(eng::LogCategory::System, "GDPR START");
  m_bAgree = LoadAgree();
  m_bEU = LoadEu();
  if (m_bAgree) {
    PlayGame();
    return;
  }
  DecideAtStart();
}

void GDPRManager::DecideAtStart() {
  // The network code arrives in lower case and the list is in upper case, so "de" must become "DE"
  // to match. An empty code matches nothing and goes on to the game.
  if (LocalCheckEU(Upper(DeviceLocale::GetCountry()))) {
    SaveEu(true);
    SetShown(_PrivacyPolicy, true);
    return;
  }
  SaveEu(false);
  SetShown(_PrivacyPolicy, false);
  PlayGame();
}

// The back key acts on its release; the first page showing wins.
void GDPRManager::Update() {
  if (!eng::Input::GetKeyUp(eng::Key::Escape)) return;
  // One release acts on one page only; without the else chain, a page opened by the first action
  // could be closed by a later test.
  if (Showing(_PrivacyPolicy))
    OnQuit();
  else if (Showing(_PreferencesPrivacyPolicy))
    OnReadAndAgree();
  else if (Showing(_AppQuitNotice))
    NoticeNoButton();
  else if (Showing(_AccountRemove))
    NoAccountRemoveButton();
}

void GDPRManager::OnReadAndAgree() {
  // Coming from the settings, this returns to the running game and writes no answer; on the
  // first-run page it stores both answers and loads the entry scene.
  if (Showing(_PreferencesPrivacyPolicy)) {
    SetShown(_PreferencesPrivacyPolicy, false);
    m_OnGdpr = false;
    BaseFrame::FlowNavigationHelper::ChangeScene(BaseFrame::eScene::ZR_02_InGame, BaseFrame::ePageUi::InGame_Ui);
    return;
  }
  SaveEu(true);
  PlayGame();
}

void GDPRManager::OnDisAgree() {
  // The decline is stored before the quit notice is answered. NoticeYes leaves it in place, while
  // NoticeNoButton sets the agreement back to true.
  SaveAgree(false);
  SetShown(_PreferencesPrivacyPolicy, false);
  SetShown(_AppQuitNotice, true);
}

void GDPRManager::NoticeYes() {
  DataManager::isplay = false;
  OnQuit();
}

void GDPRManager::NoticeNoButton() {
  SaveAgree(true);
  SetShown(_AppQuitNotice, false);
  SetShown(_PreferencesPrivacyPolicy, true);
}

void GDPRManager::LearnMore() {
  if (Define::VELMORA_DETAIL_URL_AOS.empty()) {
    eng::Log::Info(eng::LogCategory::Service, "The consent server is not set up: no description page to open");
    return;
  }
  BaseFrame::BF_Util::OpenUrl(Define::VELMORA_DETAIL_URL_AOS);
}

void GDPRManager::NoAccountRemoveButton() {
  SetShown(_AccountRemove, false);
  SetShown(_AppQuitNotice, true);
}

void GDPRManager::OnQuit() { eng::Engine::Get().RequestQuit(); }

bool GDPRManager::LocalCheckEU(const std::string& _Country) {
  return std::find(kEUCountryNames.begin(), kEUCountryNames.end(), _Country) != kEUCountryNames.end();
}

bool GDPRManager::LoadAgree() { return DeviceConsentPrefs::GetBool(kAgreeKey, false); }

bool GDPRManager::LoadEu() { return DeviceConsentPrefs::GetBool(kEuKey, false); }

void GDPRManager::PlayGame() {
  // Also reached for countries not on the list, so their next start finds the agreement stored and
  // skips the country check.
  SaveAgree(true);
  eng::SceneManager::LoadScene(kEntryScene);
}

void GDPRManager::SaveAgree(bool agree) {
  m_bAgree = agree;
  DeviceConsentPrefs::SetBool(kAgreeKey, agree);
}

void GDPRManager::SaveEu(bool _flag) {
  m_bEU = _flag;
  DeviceConsentPrefs::SetBool(kEuKey, _flag);
}

eng::Routine GDPRManager::ServerCheckEU() {
  auto www = eng::WebRequest::Get(regionQueryUrl.empty() ? Define::VELMORA_SERVER_URL : regionQueryUrl);
  co_await eng::UntilDone(*www);
  SetShown(_Loading, false);
  // A failed request counts as a listed region, so the policy page is shown rather than skipped.
  if (!www->error().empty() || www->text() == "Y") {
    SaveEu(true);
    SetShown(_PrivacyPolicy, true);
  } else if (www->text() == "N") {
    SaveEu(false);
    PlayGame();
  }
}

// A page not assigned in the scene counts as hidden, and SetShown ignores it, so callers need no
// checks of their own.
bool GDPRManager::Showing(const eng::Ref<eng::GameObject>& page) { return page && page->activeSelf(); }

void GDPRManager::SetShown(const eng::Ref<eng::GameObject>& page, bool shown) {
  if (page) page->SetActive(shown);
}
