#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

// The consent scene's controller: a player of a listed network country agrees to the privacy
// policy before the first start goes on; the settings reopen the scene to show it again.
//
// Both answers are device-wide (the empty user prefix), whichever player is loaded when they are
// written: a decline given from the settings is what the next start reads.
class GDPRManager : public eng::Behaviour {
 public:
  static constexpr const char* kSceneName = "ZR_00_GDPR";
  static constexpr const char* kAgreeKey = "privacypolicy";
  static constexpr const char* kEuKey = "eucountry";

  static inline bool m_bAgree = false;
  static inline bool m_bEU = false;
  static inline bool m_OnGdpr = false;  // opened from the settings with its page showing

  eng::Ref<eng::GameObject> _PrivacyPolicy;
  eng::Ref<eng::GameObject> _PreferencesPrivacyPolicy;
  eng::Ref<eng::GameObject> _AppQuitNotice;
  eng::Ref<eng::GameObject> _AccountRemove;
  eng::Ref<eng::GameObject> _Loading;
  eng::Ref<eng::GameObject> _AOSLoading;

  // Buttons of the scene.
  void OnReadAndAgree();
  void OnDisAgree();
  void NoticeYes();
  void NoticeNoButton();
  void LearnMore();
  void AccountRemove() {}
  void NoAccountRemoveButton();
  void OnQuit();

  // True when the upper-case code is one of the listed countries (exact comparison).
  static bool LocalCheckEU(const std::string& _Country);
  static bool LoadAgree();
  static bool LoadEu();

  // Asks the consent server whether this player's address is in a listed region: "Y" (or no
  // answer) shows the first-run page, "N" goes on. Nothing in the game starts it.
  eng::Routine ServerCheckEU();
  std::string regionQueryUrl;  // the consent server's region query; empty: not set up

 protected:
  void Start() override;
  void Update() override;

 private:
  void PlayGame();
  void SaveAgree(bool agree);
  void SaveEu(bool _flag);
  void DecideAtStart();
  static bool Showing(const eng::Ref<eng::GameObject>& page);
  static void SetShown(const eng::Ref<eng::GameObject>& page, bool shown);
};
