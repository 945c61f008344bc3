/*
 * Runs the title page while the game loads. Show writes the version, picks the language and starts
 * a routine that changes the tip without end, so the language has to be set before the first tip
 * is fetched. The controller feeds the bar through SetProgress, and Update turns the icon.
 */
#include "lobby/TitleViewController.h"

#include <algorithm>

#include "data/define/Define.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/routine/Waits.h"
#include "frame/app/BF_App.h"
#include "frame/localization/BF_Localization.h"
#include "frame/util/BF_Util.h"
#include "platform/ProjectInformation.h"

namespace {

constexpr float kIconDegreesPerSecond = 240;

}  // namespace

void TitleViewController::Show() {
  ViewController::Show();
  if (_versionLabel) _versionLabel->text = "V." + ProjectInformation::Load().BundleVersion;
  const int language = BaseFrame::BF_App::Instance().language;
  // An index outside the table leaves the current language as it is.
  if (language >= 0 && language < static_cast<int>(Define::aLanguage.size()))
    BaseFrame::BF_Localization::Instance().SetCurrentLanguage(Define::aLanguage[static_cast<std::size_t>(language)]);
  StartRoutine(RotateTips());
}

eng::Routine TitleViewController::RotateTips() {
  while (true) {
    ShowRandomTip();
    co_await eng::WaitForSeconds(kTipSeconds);
  }
}

void TitleViewController::ShowRandomTip() {
  // The upper bound is excluded: RandomRange(1, 6) gives 1 to 5. The same tip can come twice
  // running.
  _tipKey = "Title_Loading_" + std::to_string(BaseFrame::BF_Util::RandomRange(1, kTipCount + 1));
  if (_tipLabel) _tipLabel->text = BaseFrame::BF_Localization::Instance().GetTextTitle(_tipKey);
}

void TitleViewController::SetProgress(float done) {
  // After 0.5, a call with 0.3 leaves the bar at 0.5, and 1.2 becomes 1.
  _progress = std::clamp(std::max(done, _progress), 0.0f, 1.0f);
  if (_progressFill) _progressFill->SetFillAmount(_progress);
}

void TitleViewController::Update() {
  if (!_loadingIcon) return;
  // Computed from the running time and not added up per frame, so the speed does not depend on the
  // frame rate: one turn takes 1.5 seconds.
  const float degrees = -kIconDegreesPerSecond * eng::Time::time();
  _loadingIcon->transform()->SetLocalRotation(eng::Quaternion::Euler(0, 0, degrees));
}
