#pragma once
#include <array>
#include <memory>

#include "collection/book/FishBookCellData.h"
#include "data/tables/tbl_fishInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng
class FishBookViewController;
class PlayerViewModel;

// One cell of the fish book's grid: the fish's picture (a silhouette until it is caught), its
// stars, name, catches towards the next reward and the coin of a due reward.
class FishBookCell : public eng::Behaviour {
 public:
  static constexpr int kStars = 5;

  // Draws the row; false (the cell hidden) for a fish the book cannot show.
  bool UpdateData(const FishBookCellData& data);
  // The cell button's action: hands the cell's object to the page.
  void OnClick();

  eng::Ref<eng::Button> fishBookBtn;
  std::array<eng::Ref<eng::GameObject>, kStars> m_pStars;
  eng::Ref<eng::GameObject> m_pCoin;    // a reward is due
  eng::Ref<eng::GameObject> m_pEffect;  // its glow
  eng::Ref<eng::Text> m_pUILabelCoin;
  eng::Ref<eng::Text> m_pUILabelFishName;
  eng::Ref<eng::Text> m_pUILabelCount;
  eng::Ref<eng::GameObject> m_pFish;  // the picture's holder
  eng::Ref<eng::Image> m_pFishImage;
  eng::Ref<FishBookViewController> m_pPage;
  FishBookCellData m_CellData;
  tbl_fishBook m_FishBook;
  tbl_fishInfo m_FishInfo;
  std::shared_ptr<PlayerViewModel> m_PlayerVM;
};
