/*
 * Passes one Register call on to each scene class in turn, so a new start-up scene has to be added
 * to this list too.
 */
#include "lobby/StartUpRoad.h"

#include "fishing/InGameScene.h"
#include "frame/app/BootstrapScene.h"
#include "lobby/EntryPointScene.h"
#include "lobby/TitleScene.h"
#include "multi/MultiScene.h"
#include "platform/GdprScene.h"
#include "platform/MoreScene.h"

void StartUpRoad::Register() {
  BaseFrame::BootstrapScene::Register();
  GdprScene::Register();
  EntryPointScene::Register();
  TitleScene::Register();
  InGameScene::Register();
  MultiScene::Register();
  MoreScene::Register();
}
