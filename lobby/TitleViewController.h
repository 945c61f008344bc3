#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/views/ViewController.h"

// The title page: the version, a loading tip that changes every 1.5 seconds, the loading icon and
// the bar of the start-up steps done.
class TitleViewController : public BaseFrame::ViewController {
 public:
  static constexpr int kTipCount = 5;
  static constexpr float kTipSeconds = 1.5f;

  eng::Ref<eng::Text> _versionLabel;
  eng::Ref<eng::Text> _tipLabel;
  eng::Ref<eng::GameObject> _loadingIcon;
  eng::Ref<eng::Image> _progressFill;

  void Show() override;
  // 0 before the first step, 1 once loading has ended; never goes back.
  void SetProgress(float done);
  float Progress() const { return _progress; }
  // The tip key shown now ("Title_Loading_1" to "Title_Loading_5").
  const std::string& TipKey() const { return _tipKey; }

 protected:
  void Update() override;

 private:
  eng::Routine RotateTips();
  void ShowRandomTip();
  float _progress = 0;
  std::string _tipKey;
};
