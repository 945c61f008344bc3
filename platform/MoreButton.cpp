/*
 * Handles a click on a more-games button by its _type: opens an app's page or the developer's
 * page, or changes to a scene chosen by MoreManager's shared flags.
 */
#include "platform/MoreButton.h"

#include "engine/services/Log.h"
#include "frame/navigation/BF_SceneManager.h"
#include "platform/MoreManager.h"

void MoreButton::OnClick() {
  using BaseFrame::eGameScene;
  switch (_type) {
    case MOREBUTTON_TYPE::GAME:
      MoreManager::openMoregameUrl(packageInfo);
      break;
    case MOREBUTTON_TYPE::MORE:
      MoreManager::openMoregameDeveloperPage();
      break;
    case MOREBUTTON_TYPE::START:
      // Checked before _ingameMoreGame, so it wins when both are set. It is lowered before
      // leaving, so the next start click takes the usual way.
      if (MoreManager::_nogame) {
        MoreManager::_nogame = false;
        BaseFrame::BF_SceneManager::Instance().ChangeScene(eGameScene::ZR_00_EntryPoint);
        break;
      }
      eng::Log::Info(eng::LogCategory::Navigation,
                     MoreManager::_ingameMoreGame ? "more games: start, back to the game" : "more games: start, to the title");
      BaseFrame::BF_SceneManager::Instance().ChangeScene(MoreManager::_ingameMoreGame ? eGameScene::ZR_02_InGame
                                                                                      : eGameScene::ZR_01_Title);
      break;
  }
}
