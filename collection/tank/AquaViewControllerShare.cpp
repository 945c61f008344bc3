/*
 * Counts the share quest, then raises the logo and the screenshot flag together. The timed routine
 * takes both down after m_fScreenShotTime, and a return from pause does the same if the logo is
 * still up.
 */
#include "collection/book/BookWidgets.h"
#include "collection/tank/AquaViewController.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Button.h"
#include "model/QuestManager.h"

namespace {

constexpr int kQuestShare = 11;

}  // namespace

void AquaViewController::ShareBtnAction() {
  QuestManager::Instance().QuestCountUp(kQuestShare, 0);
  StartWatchTimer(0);
  m_flagScreenShot = true;
  BookWidgets::SetActive(m_pScreenShotLogo, true);
}

// The phone's share sheet takes the picture; the desktop has none.
void AquaViewController::ShareScreenShot() {}

eng::Routine AquaViewController::IPHONE_ScreenShot() {
  co_await eng::WaitForSeconds(m_fScreenShotTime);
  BookWidgets::SetActive(m_pScreenShotLogo, false);
  m_flagScreenShot = false;
}

void AquaViewController::OnApplicationPause(bool paused) {
  // The null test must come before activeSelf(); a pause, or a logo already down, changes nothing.
  if (paused || !m_pScreenShotLogo || !m_pScreenShotLogo->activeSelf()) return;
  BookWidgets::SetActive(m_pScreenShotLogo, false);
  m_flagScreenShot = false;
}
