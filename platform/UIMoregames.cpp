/*
 * Builds the more-games screen in OnEnable from the icon list and image paths MoreManager hands
 * over, and leaves it again through backkey. The background comes first, because scale_, the
 * factor that fits it to the screen, also sizes the pictures loaded after it. Positions are worked
 * out in pixels from the screen's width W and height H. Where a picture has a localised sprite,
 * that one is preferred and the downloaded file is the fallback.
 */
#include "platform/UIMoregames.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageCodec.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "frame/localization/LanguageManager.h"
#include "frame/navigation/BF_SceneManager.h"
#include "platform/CacheFile.h"
#include "platform/MoreButton.h"
#include "platform/QORV_EXIST.h"

namespace {

constexpr float kTitleHeight = 0.121875f;   // of H
constexpr float kInstalledAlpha = 0.41f;    // an installed app's icon is dimmed
constexpr float kCloseInset = 0.02f;        // of W, from the top right corner

// Both kinds must give twelve cells, 2 x 6 and 4 x 3, since OnEnable uses rows and perRow to index
// the same buttons and icons.
const UIMoregames::Layout kRow{2, 6, 0.03f, 0.159f, 0.14f, 0.25f, 0.285f, 0.25f, 0.027f, 0.03f};
const UIMoregames::Layout kCol{4, 3, 0.047f, 0.328f, 0.25f, 0.164f, 0.179f, 0.14f, 0.02f, 0.047f};

std::shared_ptr<const eng::Sprite> Localised(const std::string& name) {
  return BaseFrame::LanguageManager::Instance().getSprite(name);
}

// Anchoring to the bottom left corner makes `at` a pixel distance from that corner; the pivot
// chooses which point of the image lands there.
void Place(eng::Image& image, eng::Vector2 at, eng::Vector2 pivot) {
  eng::RectTransform* rect = image.gameObject()->rectTransform();
  rect->anchorMin = rect->anchorMax = {0, 0};
  rect->pivot = pivot;
  rect->anchoredPosition = at;
}

}  // namespace

const UIMoregames::Layout& UIMoregames::LayoutFor(QORV_SCREEN screen) { return screen == QORV_SCREEN::_row ? kRow : kCol; }

bool UIMoregames::loadTextureFromFile(eng::Image& image, const std::string& path) {
  const auto bytes = path.empty() ? std::nullopt : CacheFile::Read(path, MoreManager::kMaximumImageBytes);
  // On failure the image keeps the sprite it had, so callers that ignore the result still have
  // something consistent to size.
  if (!bytes || bytes->empty()) return false;
  const eng::PixelBuffer pixels = eng::ImageCodec::Decode(*bytes);
  if (pixels.empty()) return false;
  const eng::Vector2 size{static_cast<float>(pixels.width()), static_cast<float>(pixels.height())};
  // The sprite's size is the picture's pixel size, which the background scale is later computed
  // from.
  image.SetSprite(std::make_shared<eng::Sprite>(path, eng::Graphics::renderer().CreateTexture(pixels), size, false));
  return true;
}

void UIMoregames::SizeByScale(eng::Image& image) const {
  // Starting from the native size keeps the scale from compounding when the screen is enabled
  // again. With scale_ 0.5, a 200 x 100 picture becomes 99.5 x 49.5.
  image.SetNativeSize();
  eng::RectTransform* rect = image.gameObject()->rectTransform();
  rect->sizeDelta = {scale_ * rect->sizeDelta.x - 0.5f, scale_ * rect->sizeDelta.y - 0.5f};
}

void UIMoregames::LocalisedOrFile(eng::Image& image, const std::string& sprite, const std::string& file) {
  if (auto localised = Localised(sprite)) {
    image.SetSprite(std::move(localised));
  } else {
    loadTextureFromFile(image, file);
  }
}

void UIMoregames::OnEnable() {
  const auto W = static_cast<float>(eng::Screen::width());
  const auto H = static_cast<float>(eng::Screen::height());
  if (scaler) scaler->referenceResolution = {W, H};
  MoreManager& more = MoreManager::Instance();
  std::array<IconInfo, MoreManager::kShownIcons> icons;
  MoreEtcImgInfo images;
  more.getIconlist(icons, images);
  const Layout& layout = LayoutFor(more.m_cScreen);

  LocalisedOrFile(*_imgBg, "MoreGames/bg_v", images.strBackgroundfile);
  if (auto title = Localised("MoreGames/title_v1")) {
    _imgTitle->SetSprite(std::move(title));
    _imgTitle->gameObject()->rectTransform()->sizeDelta = {W, H * kTitleHeight};
    _imgTitle->gameObject()->SetActive(true);
  } else {
    _imgTitle->gameObject()->SetActive(false);
  }
  const std::shared_ptr<const eng::Sprite>& background = _imgBg->sprite();
  // The smaller ratio makes the whole background fit: a 720 x 1280 picture on a 1080 x 2400 screen
  // gives min(1.5, 1.875) = 1.5. Without a background, pictures keep a scale of 1.
  scale_ = background ? std::min(W / background->size().x, H / background->size().y) : 1.0f;

  for (int i = 0; i < layout.rows; ++i) {
    for (int j = 0; j < layout.perRow; ++j) {
      // Buttons are numbered along the rows, but icons are taken down the columns. In the 4 x 3
      // layout, i = 0 and j = 1 pair button 1 with icon 4.
      const auto b = static_cast<std::size_t>(i * layout.perRow + j);
      const auto k = static_cast<std::size_t>(j * layout.rows + i);
      // The centre of the cell, with row 0 the lowest. In the 4 x 3 layout on a 1000 x 2000
      // screen, i = 0 and j = 1 give x = 47 + 328 + 125 = 500 and y = 328 + 70 = 398.
      const eng::Vector2 at{W * (layout.xMargin + layout.xStep * j + layout.xHalf * 0.5f),
                            H * (layout.yMargin + layout.yStep * i) + W * layout.yHalf * 0.5f};
      if (b < _moreBtns.size() && _moreBtns[b]) LayOutButton(*_moreBtns[b], icons[k], at, images);
    }
  }

  loadTextureFromFile(*_imgClose, images.strXbtnfile);
  SizeByScale(*_imgClose);
  eng::RectTransform* close = _imgClose->gameObject()->rectTransform();
  // With anchor and pivot both in the top right corner, the negative offset is the gap to the
  // edges; using W for both axes keeps the two gaps equal.
  close->anchorMin = close->anchorMax = close->pivot = {1, 1};
  close->anchoredPosition = {-W * kCloseInset, -W * kCloseInset};

  LocalisedOrFile(*_imgMore, "MoreGames/more", images.strMorebtnfile);
  SizeByScale(*_imgMore);
  Place(*_imgMore, {W * layout.xMargin, H * layout.bottomY}, {0, 0});

  LocalisedOrFile(*_imgStart, "MoreGames/start", images.strStartbtnfile);
  SizeByScale(*_imgStart);
  const eng::Vector2 start = _imgStart->gameObject()->rectTransform()->sizeDelta;
  // The pivot is the centre, so half the size is taken off to keep the edges on the margins. With
  // W = 1000, an inset of 0.047 and a width of 200, x is 853 and the right edge 953. The size must
  // therefore be set before this.
  Place(*_imgStart, {W - W * layout.startInset - start.x * 0.5f, H * layout.bottomY + start.y * 0.5f}, {0.5f, 0.5f});
}

void UIMoregames::LayOutButton(MoreButton& button, const IconInfo& icon, eng::Vector2 at, const MoreEtcImgInfo& images) {
  loadTextureFromFile(*button._imgShadow, images.strBtnbackfile);
  SizeByScale(*button._imgShadow);
  Place(*button._imgShadow, at, {0.5f, 0.5f});
  button.packageInfo = icon.strPackage;
  loadTextureFromFile(*button._imgIcon, icon.strImgfile);
  SizeByScale(*button._imgIcon);
  const bool installed = icon.nExist == static_cast<int>(QORV_EXIST::_exist);
  button._imgIcon->color = installed ? eng::Color{1, 1, 1, kInstalledAlpha} : eng::Color::white();
  // Switched on first, because an earlier enable may have hidden it for want of a label.
  button._imgInstall->gameObject()->SetActive(true);
  auto label = Localised(installed ? "MoreGames/ad_install_1" : "MoreGames/ad_install_0");
  button._imgInstall->SetSprite(label);
  if (label) {
    SizeByScale(*button._imgInstall);
  } else {
    button._imgInstall->gameObject()->SetActive(false);
  }
  button._imgGotIt->gameObject()->SetActive(installed);
  if (installed) {
    LocalisedOrFile(*button._imgGotIt, "MoreGames/gotit", images.strGotitfile);
    SizeByScale(*button._imgGotIt);
  }
}

void UIMoregames::backkey() {
  BaseFrame::BF_SceneManager::Instance().ChangeScene(MoreManager::_ingameMoreGame ? BaseFrame::eGameScene::ZR_02_InGame
                                                                                  : BaseFrame::eGameScene::ZR_01_Title);
}

void UIMoregames::Update() {
  if (eng::Input::GetKeyUp(eng::Key::Escape)) backkey();
}
