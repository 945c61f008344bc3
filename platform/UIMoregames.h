#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "platform/MoreManager.h"

namespace eng {
class CanvasScaler;
class Image;
class Sprite;
}  // namespace eng
class MoreButton;

// The more-games screen: lays out twelve app buttons over the downloaded background each time it
// is enabled, from the list and images MoreManager prepared, in rows and columns that follow the
// list's screen kind. Back (Escape) leaves for the game or the title.
class UIMoregames : public eng::Behaviour {
 public:
  // Fractions of the screen width W or height H for the row (landscape) and column (portrait) kinds.
  struct Layout {
    int rows, perRow;
    float xMargin, xStep, xHalf;  // of W
    float yMargin, yStep;         // of H
    float yHalf;                  // of W
    float bottomY;                // of H
    float startInset;             // of W
  };
  static const Layout& LayoutFor(QORV_SCREEN screen);

  // False when the file is missing, empty or not an image; else the image shows the whole picture.
  static bool loadTextureFromFile(eng::Image& image, const std::string& path);
  void backkey();

  eng::Image* _imgBg = nullptr;
  eng::Image* _imgTitle = nullptr;
  eng::Image* _imgClose = nullptr;
  eng::Image* _imgMore = nullptr;
  eng::Image* _imgStart = nullptr;
  std::array<MoreButton*, MoreManager::kShownIcons> _moreBtns{};
  eng::CanvasScaler* scaler = nullptr;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void LayOutButton(MoreButton& button, const IconInfo& icon, eng::Vector2 at, const MoreEtcImgInfo& images);
  void SizeByScale(eng::Image& image) const;
  // The localised sprite, else the downloaded file.
  void LocalisedOrFile(eng::Image& image, const std::string& sprite, const std::string& file);

  float scale_ = 1;
};
