#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "data/define/DefineSettings.h"
#include "engine/ui/Text.h"
#include "frame/views/SceneController.h"

namespace eng {
class RectTransform;
}

// The entry scene: Korean players read the privacy and terms-of-use texts and the push notice
// once; then every player goes on to the title. The back key raises the quit question here.
class EntryPointSceneController : public BaseFrame::SceneController {
 public:
  static constexpr const char* kSceneName = "ZR_00_EntryPoint";
  static constexpr const char* kPrivacyTitle = "개인정보 취급방침";
  static constexpr const char* kTermsTitle = "이용약관 수집 안내";
  static constexpr float kFadeSeconds = 0.1f;
  static constexpr float kPushWaitSeconds = 3;

  eng::Ref<eng::CanvasGroup> _gameRoomGroup;
  eng::Ref<eng::CanvasGroup> _termsGroup;
  eng::Ref<eng::RectTransform> _termsScrollContent;
  eng::Ref<eng::Button> _termsAgreeButton;
  eng::Ref<eng::Text> _termsTitleText;
  eng::Ref<eng::Text> _termsExplainText;
  eng::Ref<eng::CanvasGroup> _pushGroup;
  eng::Ref<eng::Button> _pushAgreeButton;
  eng::Ref<eng::CanvasGroup> _quitGroup;
  eng::Ref<eng::Button> _quitOkButton;
  eng::Ref<eng::Button> _quitCancelButton;
  eng::Ref<eng::Button> _quitMoreGameButton;

  int _indexOfTermsPage = 0;  // 0 privacy text, 1 terms of use, 2 passed by the automatic wait
  const std::string _appFirstPlay = "AppFirstPlaying";

  void OnClickTermsAgree();
  void OnClickPushAgree();
  void OnClickMoreGame();

  // The privacy text (the fourth entry of the privacy resource) and the terms-of-use text, with
  // their written "\n" turned into line breaks; empty when the resource is missing or unreadable.
  static std::string PrivacyText();
  static std::string TermsText();

  // With a network: reads the store's version from its web page for the package and marks an
  // update due (KEY_MARKET_UPDATE) when this app's version is older. Nothing in the game starts it.
  static eng::Routine CheckMarketVersion(std::string iosAppId, std::string packageName);
  // With a network: waits until the more-games list may be shown. Nothing in the game starts it.
  static eng::Routine MoreCheck();
  static inline std::string storeWebHost = TARNWICK_STORE_WEB_HOST;

 protected:
  void Start() override;
  void Update() override;

 private:
  eng::Routine StartUp();
  void BindButtons();
  void InitTerms();
  void ShowTerms(const std::string& title, const std::string& text);
  eng::Routine ShowPushAfterTerms();
  eng::Routine AutoPass();
  void FinishAllAgree();
  static void FadeIn(eng::CanvasGroup* group);
  static void FadeOut(eng::CanvasGroup* group);
  static void Hide(eng::CanvasGroup* group);
  bool _finished = false;
};
