/*
 * Keeps the settings controls and the stored settings in step. Start binds one handler to each
 * control; a handler writes the change straight into the sound helper, the device view model, the
 * push service or the localization. OnSpawned goes the other way and draws the controls from those
 * stores, so changes made elsewhere appear at the next spawn. The two unit rows share DrawUnit and
 * SlideUnit, and the language list keeps its open or closed state in which arrow object is active,
 * not in a field. The callbacks near the end deal with the help desk, and the form is sent through
 * an HttpClient made on first use.
 */
#include "lobby/SettingViewController.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

#include "data/DataManager.h"
#include "data/bundle/DeviceViewModel.h"
#include "data/define/Define.h"
#include "engine/core/RectTransform.h"
#include "engine/device/Device.h"
#include "engine/net/WebForm.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "frame/app/BF_App.h"
#include "frame/localization/Localization.h"
#include "frame/sound/SoundHelper.h"
#include "frame/util/BF_Util.h"
#include "frame/util/Log.h"
#include "frame/util/StringFormat.h"
#include "lobby/SystemPopupViewController.h"
#include "lobby/VelmoraCsRewardLookup.h"
#include "model/UnbiasedDateTime.h"
#include "platform/HttpClient.h"
#include "platform/PlatformService.h"
#include "platform/ProjectInformation.h"
#include "platform/SystemInfomation.h"

using BaseFrame::Localization;
using BaseFrame::SoundHelper;

namespace {

constexpr const char* kButtonSound = "FX_UI_Button";
constexpr int kKoreanLanguage = 0;
const eng::Color kChosenText = eng::Color::white();
const eng::Color kOtherText{0.6f, 0.6f, 0.6f, 1};

// Both overloads skip a null reference, so a template without some control still gets the rest of
// its handlers.
void Bind(const eng::Ref<eng::Button>& button, std::function<void()> action) {
  if (button) button->onClick.AddListener(std::move(action));
}

void Bind(const eng::Ref<eng::Toggle>& toggle, std::function<void(bool)> action) {
  if (toggle) toggle->onValueChanged.AddListener(std::move(action));
}

void SetShown(const eng::Ref<eng::GameObject>& object, bool value) {
  if (object) object->SetActive(value);
}

// Null comes back for a missing object and also for one whose transform is not a RectTransform, so
// callers need a single check.
eng::RectTransform* RectOf(const eng::Ref<eng::GameObject>& object) {
  return object ? dynamic_cast<eng::RectTransform*>(object->transform()) : nullptr;
}

// The server's answer as the number it holds; 0 for anything else.
int ResultNumber(std::string_view reply) {
  while (!reply.empty() && std::isspace(static_cast<unsigned char>(reply.front()))) reply.remove_prefix(1);
  while (!reply.empty() && std::isspace(static_cast<unsigned char>(reply.back()))) reply.remove_suffix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(reply.data(), reply.data() + reply.size(), value);
  // The whole trimmed text must be the number: " 12 " gives 12, while "12a" stops before the end
  // and gives 0. An empty text or a number too large for int sets the error and gives 0 as well.
  return error == std::errc() && end == reply.data() + reply.size() ? value : 0;
}

}  // namespace

// The two ids are copied into fields here; the id drawn on the screen and the form sent later use
// these copies and do not ask again.
void SettingViewController::Awake() {
  ViewController::Awake();
  USER_UUID = SystemInfomation::USER_ID();
  VELMORA_GAME_ID = Define::VELMORA_GAMEID;
}

// The template's controls exist from here on.
void SettingViewController::Start() { BindHandlers(); }

// Listeners are added, not replaced, so this must run once per object. Bound twice, one tap on a
// unit button would switch the unit and switch it straight back.
void SettingViewController::BindHandlers() {
  Bind(_closeButton, [this] { OnClickClose(); });
  Bind(_languageButton, [this] { OnClickLanguageList(); });
  Bind(_soundToggle, [this](bool value) { OnSoundToggle(value); });
  Bind(_vibrationToggle, [this](bool value) { OnVibrationToggle(value); });
  Bind(_lengthUnitButton, [this] { OnClickLengthUnit(); });
  Bind(_weightUnitButton, [this] { OnClickWeightUnit(); });
  Bind(_pushToggleButton, [this](bool value) { OnPushToggle(value); });
  Bind(_facebookButton, [this] { OnClickSocialPage(); });
  Bind(_customerSupportButton, [this] { OnClickCustomerSupport(); });
}

void SettingViewController::OnSpawned() {
  eng::DiContainer& ioc = BaseFrame::BF_App::Ioc();
  // If nothing is registered at this moment, a model kept from an earlier spawn stays in use; the
  // warning below comes only when there has been none at all.
  if (ioc.IsRegistered<DeviceViewModel>()) _deviceViewModel = ioc.GetInstance<DeviceViewModel>();
  if (!_deviceViewModel) {
    Log::Warning(LogCategory::System, "Settings screen: no device settings to show");
    return;
  }
  for (const eng::Ref<eng::Toggle>& toggle : {_vibrationToggle, _pushToggleButton})
    if (toggle) toggle->SetInteractable(true);
  SetShown(_vibrationCannotUseIt, false);
  SetShown(_pushCannotUseIt, false);
  // Drawing the stored switches is not a change of them.
  if (_soundToggle) _soundToggle->SetIsOn(SoundHelper::IsEnable(), false);
  if (_vibrationToggle) _vibrationToggle->SetIsOn(_deviceViewModel->IsEnableVibrator(), false);
  DrawLengthUnit();
  DrawWeightUnit();
  // Setting the switch without notice matters here above all: OnPushToggle has no check for an
  // unchanged value, so it would store the setting again, play the sound and perhaps raise its
  // popup at each spawn.
  if (_pushToggleButton) _pushToggleButton->SetIsOn(PlatformService::Push().IsOn, false);
  if (_userIdText) _userIdText->text = USER_UUID;
  if (_version) _version->text = ProjectInformation::Load().GetDisplayBuildVersion();
}

// Folds the list on the way out, so the next spawn finds the open arrow showing and the first tap
// opens the list.
void SettingViewController::OnDespawned() { CloseLanguageList(); }

void SettingViewController::OnClickClose() { SoundHelper::PlayEffect(kButtonSound); }

void SettingViewController::OnSoundToggle(bool value) {
  // A value equal to the stored one is dropped, so the handler acts on real changes only.
  if (value == SoundHelper::IsEnable()) return;
  // Stored before any sound is played, so the click for switching on comes when sound is already
  // enabled.
  SoundHelper::IsEnable(value);
  if (value) {
    SoundHelper::PlayEffect(kButtonSound);
  } else {
    SoundHelper::StopEverything();
  }
}

void SettingViewController::OnVibrationToggle(bool value) {
  // Without a view model there is nowhere to store the value, and an unchanged value needs neither
  // a click nor a write.
  if (!_deviceViewModel || value == _deviceViewModel->IsEnableVibrator()) return;
  SoundHelper::PlayEffect(kButtonSound);
  _deviceViewModel->IsEnableVibrator(value);
}

void SettingViewController::OnClickLengthUnit() {
  if (!_deviceViewModel) return;
  SoundHelper::PlayEffect(kButtonSound);
  // This is the unit being switched to, not the present one: with m stored it is true, yd is
  // stored, and the background slides to x = -85.5.
  const bool yards = _deviceViewModel->LengthUnit() != LengthUnit::yd;
  _deviceViewModel->LengthUnit(yards ? LengthUnit::yd : LengthUnit::m);
  // The unit is stored at once, but the text colours change when the slide ends. DrawLengthUnit
  // reads the model again then, so it draws whatever unit is stored by that time.
  SlideUnit(_lengthUnitBackground, yards, [this] { DrawLengthUnit(); });
}

void SettingViewController::OnClickWeightUnit() {
  if (!_deviceViewModel) return;
  SoundHelper::PlayEffect(kButtonSound);
  // As with the length, this names the target: a stored lbs makes it false, kg is stored and the
  // background goes to x = -231.5.
  const bool pounds = _deviceViewModel->WeightUnit() != WeightUnit::lbs;
  _deviceViewModel->WeightUnit(pounds ? WeightUnit::lbs : WeightUnit::kg);
  SlideUnit(_weightUnitBackground, pounds, [this] { DrawWeightUnit(); });
}

void SettingViewController::DrawLengthUnit() {
  if (_deviceViewModel) DrawUnit(_lengthUnitBackground, _deviceViewModel->LengthUnit() == LengthUnit::yd, _cmUnitText, _ftUnitText);
}

void SettingViewController::DrawWeightUnit() {
  if (_deviceViewModel) DrawUnit(_weightUnitBackground, _deviceViewModel->WeightUnit() == WeightUnit::lbs, _kgUnitText, _lbsUnitText);
}

// Sets the end state at once, without a tween, both for the drawing at spawn and as the last step
// of a slide. "second" stands for yd or lbs. The position is measured from each background's own
// anchor, which lets both rows share the same numbers.
void SettingViewController::DrawUnit(const eng::Ref<eng::GameObject>& background, bool second,
                                     const eng::Ref<eng::Text>& first, const eng::Ref<eng::Text>& secondText) {
  if (eng::RectTransform* rect = RectOf(background))
    rect->anchoredPosition = {second ? kYdBackgroundX : kCmBackgroundX, kUnitBackgroundY};
  if (first) first->color = second ? kOtherText : kChosenText;
  if (secondText) secondText->color = second ? kChosenText : kOtherText;
}

void SettingViewController::SlideUnit(const eng::Ref<eng::GameObject>& background, bool second,
                                      std::function<void()> redraw) {
  eng::RectTransform* rect = RectOf(background);
  // With nothing to slide, the redraw runs immediately, so the texts still take their new colours.
  if (!rect) return redraw();
  // A quick second tap arrives while the first slide is running; without this, two tweens would
  // pull the same rect towards opposite ends.
  eng::Tween::Kill(rect);
  eng::Tween::AnchorPos(rect, {second ? kYdBackgroundX : kCmBackgroundX, kUnitBackgroundY}, kUnitSlideSeconds)
      .OnComplete(std::move(redraw));
}

bool SettingViewController::IsLanguageListOpen() const { return _languageCloseArrow && _languageCloseArrow->activeSelf(); }

void SettingViewController::OnClickLanguageList() {
  SoundHelper::PlayEffect(kButtonSound);
  // An active open arrow means the list is shut. If that arrow is missing, a tap can only close
  // the list.
  if (_languageOpenArrow && _languageOpenArrow->activeSelf()) {
    OpenLanguageList();
  } else {
    CloseLanguageList();
  }
}

void SettingViewController::OpenLanguageList() {
  const std::string& current = Localization::GetCurrentLanguage();
  // The shortest of the three decides: with 8 listed languages, 6 buttons and 7 texts, six rows
  // are filled and no vector is read past its end.
  const std::size_t count = std::min({kListedLanguages, _languageButtonList.size(), _languageNameTextList.size()});
  for (std::size_t i = 0; i < count; ++i) {
    if (eng::Button* button = _languageButtonList[i].get()) {
      // The language in use cannot be chosen again.
      button->SetInteractable(Define::aLanguage[i] != current);
      // The rows are wired at each opening. Without clearing them first, listeners would pile up
      // and one tap would select the language once for every time the list had been opened.
      button->onClick.RemoveAllListeners();
      button->onClick.AddListener([this, i] { SelectLanguage(i); });
    }
    // The row number indexes both the language table and the name table, so the two must keep the
    // same order.
    if (eng::Text* name = _languageNameTextList[i].get()) name->text = Define::aLanguageName[i];
  }
  if (_languageListPanel) {
    eng::Transform* panel = _languageListPanel->transform();
    // A closing tween may still be running on the panel. Only y is animated, so the list unfolds
    // vertically while x and z keep their present scale.
    eng::Tween::Kill(panel);
    const eng::Vector3 scale = panel->localScale();
    eng::Tween::Scale(panel, {scale.x, 1, scale.z}, kListSlideSeconds);
  }
  SetShown(_languageOpenArrow, false);
  SetShown(_languageCloseArrow, true);
}

void SettingViewController::CloseLanguageList() {
  if (_languageListPanel) {
    eng::Transform* panel = _languageListPanel->transform();
    eng::Tween::Kill(panel);
    const eng::Vector3 scale = panel->localScale();
    eng::Tween::Scale(panel, {scale.x, 0, scale.z}, kListSlideSeconds);
  }
  SetShown(_languageOpenArrow, true);
  SetShown(_languageCloseArrow, false);
}

void SettingViewController::SelectLanguage(std::size_t index) {
  // The method is public, so the index is checked before it reaches the language table; 8 and
  // above are ignored.
  if (index >= kListedLanguages) return;
  SoundHelper::PlayEffect(kButtonSound);
  // The choice goes to three places that must agree: the running app and the saved setting take
  // the index, while the localization takes the table's entry for that index.
  BaseFrame::BF_App::Instance().language = static_cast<int>(index);
  Localization::SetCurrentLanguage(Define::aLanguage[index]);
  BaseFrame::BF_App::SaveLanguage(static_cast<int>(index));
  CloseLanguageList();
}

void SettingViewController::OnPushToggle(bool value) {
  PlatformService::Push().SetOn(value);
  SoundHelper::PlayEffect(kButtonSound);
  if (BaseFrame::BF_App::Instance().language != kKoreanLanguage) return;
  // The text is a pattern into which the current time is formatted. The popup call with one
  // callback is the notice form, with a lone OK and no cancel.
  const std::string text = Localization::GetTextPopup(value ? "Popup_Push_Agree" : "Popup_Push_Denial");
  SystemPopupViewController::Popup(Localization::GetTextCommon("Common_Notify_L"),
                                   StringFormat::Format(text, UnbiasedDateTime::Now().ToText()), nullptr);
}

void SettingViewController::OnClickSocialPage() {
  SoundHelper::PlayEffect(kButtonSound);
  if (Define::VELMORA_FACEBOOK_FAN_PAGE.empty()) {
    Log::Warning(LogCategory::Service, "Social page: no address is set, nothing to open");
    return;
  }
  eng::Device::LinkOpener().Open(Define::VELMORA_FACEBOOK_FAN_PAGE);
}

void SettingViewController::OnClickCustomerSupport() {
  SoundHelper::PlayEffect(kButtonSound);
  // Looked up and shown nowhere, as the screen has always done.
  Localization::GetTextCommon("Common_Title_CustomerSupport_L");
  Localization::GetTextPopup("Popup_CustomerSupport_Info");
}

void SettingViewController::CallbackVelmoraCsUrl() { VelmoraCsRewardLookup::OpenHelpDesk(); }

// Posts the game id and the user id and does no more with the outcome than log it. Both early
// returns come before a request is built, and of the two only the missing network is shown to the
// player.
void SettingViewController::CallbackVelmoraCsResultCheck() {
  if (!BaseFrame::BF_Util::CheckConnectNetwork(false)) {
    SystemPopupViewController::Popup(Localization::GetTextCommon("Common_Notify_L"),
                                     Localization::GetTextPopup("Popup_NetworkError"), nullptr);
    return;
  }
  const std::string address = VelmoraCsRewardLookup::RewardAddress();
  if (address.empty()) {
    Log::Warning(LogCategory::Service, "Customer-service check: no reward server is set, nothing sent");
    return;
  }
  eng::WebForm form;
  form.AddField(Define::VELMORA_POST_FIELD_GAME_ID, VELMORA_GAME_ID);
  form.AddField(Define::VELMORA_POST_FIELD_UUID, USER_UUID);
  auto request = std::make_shared<HttpRequest>();
  // The callbacks capture nothing, so they do not touch this screen whenever the answer arrives. A
  // null web request is read as empty text and logged as 0.
  request->PostForm(address, std::move(form))
      .OnComplete([](eng::WebRequest* www, HttpRequest&) {
        Log::VerboseFormat(LogCategory::Service, "velmora cs result : {0}", ResultNumber(www ? www->text() : ""));
      })
      .OnError([](eng::WebRequest*, HttpRequest&) { Log::VerboseFormat(LogCategory::Service, "velmora cs result : {0}", "Result error"); })
      .OnTimeOut([](eng::WebRequest*, HttpRequest&) { Log::VerboseFormat(LogCategory::Service, "velmora cs result : {0}", "Result Timeout"); })
      .OnFinish([](eng::WebRequest*, HttpRequest&) { Log::VerboseFormat(LogCategory::Service, "velmora cs result : {0}", "Result complete"); });
  // The callbacks are attached before this point because the move leaves the local pointer empty.
  Client().Request(std::move(request));
}

// The client lives on a child object of this screen, is created by the first request and then
// reused; its id is that child's name.
HttpClient& SettingViewController::Client() {
  if (!_client) {
    eng::GameObject* holder = eng::GameObject::Create(kRequestObjectName, gameObject()->transform());
    HttpClient* client = holder->AddComponent<HttpClient>();
    client->SetClientID(holder->name());
    _client = client;
  }
  return *_client;
}
