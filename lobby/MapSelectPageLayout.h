#pragma once

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

// The map selection page "MapSelect_Ui" drawn in code: the title, a back button and a scrolling
// two-column grid of the 13 grounds, each with its name, level line, lock cover, book-reward mark
// and current-ground marker; wired into MapSelectViewController.
class MapSelectPageLayout {
 public:
  static void Register();
  static eng::GameObject* Build(eng::Transform* parent);
};
