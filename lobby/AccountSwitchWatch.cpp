/*
 * Compares the signed-in games account with the stored user id. With no stored id the account goes
 * to AccountAdoption; with a different one the menu is pushed and a question is laid over it. The
 * m_isoneCheck flag in the player bundle keeps the question from coming back on the next call.
 */
#include "lobby/AccountSwitchWatch.h"

#include <optional>

#include "data/bundle/PlayerBundleV1.h"
#include "data/prefs/SecurityPlayerPrefs.h"
#include "engine/games/GamesService.h"
#include "frame/localization/BF_Localization.h"
#include "frame/navigation/BF_PopupManager.h"
#include "lobby/MenuViewController.h"
#include "lobby/PopupUiViewController.h"
#include "model/PlayerViewModel.h"
#include "platform/AccountAdoption.h"

void AccountSwitchWatch::Check(PlayerViewModel& player) {
  const std::optional<eng::GamesAccount> account = eng::GamesService::Get().CurrentUser();
  if (!account || account->id.empty()) return;
  if (SecurityPlayerPrefs::UserID.empty()) {
    AccountAdoption::AdoptIfFirst(*account, player);
    return;
  }
  bool& asked = player.PlayerBundle->GameSystemGroup.m_isoneCheck;
  if (account->id == SecurityPlayerPrefs::UserID || asked) return;
  // Set before anything is opened, so a popup that fails to spawn does not push the menu again on
  // the next call.
  asked = true;
  MenuViewController::Push();
  if (PopupUiViewController* question = BaseFrame::BF_PopupManager::SpawnCommonPopup())
    question->uiBaseSelectPopup(BaseFrame::BF_Localization::Instance().GetTextPopup("Popup_35"), 5);
}
