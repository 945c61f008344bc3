#include <array>
#include <utility>

#include "data/bundle/PlayerBundleV1.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "fishing/FightHooks.h"
#include "fishing/FightingViewModel.h"
#include "fishing/InGameFsm.h"
#include "frame/navigation/BF_PopupManager.h"

using BaseFrame::BF_PopupManager;

namespace {

// The guide chains of the first casts: a close shows the next text until the chain's last.
struct GuideChain {
  std::uint16_t closeAction;
  std::uint16_t endText;  // reaching it closes the guide (the next chain starts there)
  bool firstCastsOnly;
};

constexpr std::array<GuideChain, 6> kChains{GuideChain{1, 4, true}, GuideChain{2, 0, true}, GuideChain{3, 7, true},
                                            GuideChain{4, 9, true}, GuideChain{5, 0, true}, GuideChain{6, 17, false}};
constexpr std::uint16_t kTutorialEndText = 11;  // chain 5 stays on it: its own button ends the tutorial
constexpr std::uint16_t kFirstCastsAction = 1;

}  // namespace

void FightingViewModel::OnPopupClosed() {
  // These popups over the result are closed by the driver, which clears their flag first.
  if (m_flagPopupSpecialBuff || m_flagRandomAds || m_flagContinue || m_flagPopupWild) return;
  m_flagPopup = false;
  const std::uint16_t action = std::exchange(m_wTutorialPhase, 0);
  if (action != 0) eng::Time::SetTimeScale(1);  // the guide had stopped the game
  RunCloseAction(action);
  InGameFsm* fsm = Fsm();
  if (_flagGoReady && fsm && fsm->IsInState(InGameState::Success)) {
    _flagGoReady = false;
    fsm->ChangeState(InGameState::Ready);
  }
}

void FightingViewModel::RunCloseAction(std::uint16_t action) {
  InGameFsm* fsm = Fsm();
  switch (action) {
    case 7:
      if (fsm) fsm->ChangeState(InGameState::Ready);
      break;
    case 8: OnFailPopup(); break;
    case 10:
      if (m_PlayerInfo->m_wChallengeCount == 2 && fsm) fsm->ChangeState(InGameState::Ready);
      break;
    case 11:
      m_PlayerInfo->m_flagRetry = true;  // the next cast brings the same fish
      if (fsm) fsm->ChangeState(InGameState::Ready);
      break;
    case 13: EndBookRewardGuide(); break;
    default: NextGuideText(action); break;
  }
}

void FightingViewModel::NextGuideText(std::uint16_t action) {
  for (const GuideChain& chain : kChains) {
    if (chain.closeAction != action) continue;
    if (chain.firstCastsOnly && m_GameSystem->m_flagTutorial) return;
    std::uint16_t next = static_cast<std::uint16_t>(m_wTutorialTextID + 1);
    if (action == 5) next = std::min(next, kTutorialEndText);
    if (chain.endText == 0 && action != 5) return;  // a single text
    if (next == chain.endText) {
      m_wTutorialTextID = next;
      if (action == kFirstCastsAction) m_flagFirstStrikeTutorial = false;  // the first strike's lesson is over
      return;
    }
    m_wTutorialPhase = action;
    m_wTutorialTextID = next;
    m_flagPopup = true;
    BF_PopupManager::OnTutorial(true, next);
    return;
  }
}

void FightingViewModel::EndBookRewardGuide() {
  if (eng::GameObject* delegate = eng::GameObject::Find("LevelUpDelegate")) eng::Destroy(delegate);
  if (!m_flagOnFullBanner) return;
  m_flagOnFullBanner = false;
  if (auto& show = FightHooks::Installed().showFullScreenAd) show([] {});
}
