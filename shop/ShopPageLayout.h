#pragma once
#include <functional>

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

class IShopEquipmentGrid;
class ShopViewController;

// The shop page "Shop_Ui" drawn on the 720 x 1280 canvas under the top bar: the back button, the
// title bar, the two tabs and their lists, the sub-panels, the sale banner, the premium offer and
// the purchase backdrop (the root's last child), wired into the page's fields and buttons.
class ShopPageLayout {
 public:
  // Builds the equipment grid into the grid panel (`panel`, 656 x 912, under the sale banner)
  // and returns it; the page calls it for the grid's operations.
  using GridBuilder = std::function<IShopEquipmentGrid*(ShopViewController& shop, eng::Transform* panel)>;

  static void Register();
  static eng::GameObject* Build(eng::Transform* parent);
  // The hosting point of the equipment grid: templates built after this call carry the grid.
  static void InstallEquipmentGrid(GridBuilder builder);
};
