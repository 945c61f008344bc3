#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "frame/views/ViewController.h"
#include "lobby/LocalisedLabels.h"

class BaseUIViewController;
class PlayerViewModel;

// The map selection page "MapSelect_Ui" (drawn by MapSelectPageLayout): the 13 fishing grounds
// with their recommended level, a lock until the tutorial is finished, a mark for grounds whose
// book reward was collected and a marker on the current ground. Choosing one shows an interstitial
// and reloads the game scene on that ground.
class MapSelectViewController : public BaseFrame::ViewController {
 public:
  static constexpr const char* kTemplateName = "MapSelect_Ui";
  static constexpr int kMaps = 13;
  static constexpr const char* kMarkerName = "MapSelect_Slot_Position";
  static constexpr float kReloadDelay = 0.1f;  // s of game time between the choice and the reload
  static constexpr std::array<int, kMaps> m_RequiredLevel = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  static constexpr std::array<int, kMaps> m_RecommendLevel = {1, 10, 20, 30, 40, 50, 60, 70, 5, 15, 80, 90, 100};
  static constexpr std::array<int, kMaps> m_MapNameDescIndex = {2, 3, 4, 5, 6, 54, 80, 134, 163, 164, 142, 142, 142};

  void OnBackKey() override;
  void Show() override;
  void Hide() override;

  // Chooses ground `map` (1..13); a ground that is not open yet is refused with its notice,
  // a number outside 1..13 with a log line.
  void MapSelect_Event(int map);
  // Ground `map` can be chosen: the level it requires, and the tutorial finished for all but the first.
  bool IsOpen(int map) const;
  // The delayed second half of a choice: closes the menu and reloads the game scene.
  void AdMapSelect_Event();
  // The scroll content's height for `children` cells in rows of `constraintCount`.
  static float ContentHeight(float cellHeight, float spacingY, int children, int constraintCount, float paddingTop,
                             float paddingBottom);

  std::array<eng::Ref<eng::Button>, kMaps> m_pUIButtonMap;
  std::array<eng::Ref<eng::GameObject>, kMaps> m_pLock;
  std::array<eng::Ref<eng::Text>, kMaps> m_pUILabelMapName;
  std::array<eng::Ref<eng::Text>, kMaps> m_pUILabelMapLevel;
  std::array<eng::Ref<eng::GameObject>, kMaps> m_pUIWildFishMark;
  eng::Ref<eng::ScrollRect> _scrollRect;
  eng::Ref<eng::GridLayoutGroup> _grid;
  std::shared_ptr<BaseUIViewController> _baseVC;
  std::shared_ptr<PlayerViewModel> _playerVM;
  LocalisedLabels labels;  // the fixed texts of the template

 protected:
  void Start() override;

 private:
  void SizeContent();
  void DrawList();
  void DrawGround(std::size_t i, bool tutorialDone);
  void DrawMarkers();
};
