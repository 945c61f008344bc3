/*
 * Builds the cross-promotion popup in code from a banner that ZRCrossPromotion has already loaded.
 * The backdrop fills the canvas, carries the panel component and is the parent of the banner, the
 * store button and the close button. The banner is sized first, because both buttons are placed
 * from its size. Each button's listener calls back into the panel, which then destroys the
 * backdrop's object.
 */
#include "platform/CrossPromotion_Ui.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/localization/LanguageManager.h"
#include "platform/ZRCrossPromotion.h"

namespace {

constexpr eng::Color kBackdrop{0, 0, 0, 0.6f};
constexpr eng::Color kCloseColour = eng::Color::Rgb(0xc0392b);
constexpr float kBannerY = 40;        // canvas units above the centre
constexpr float kButtonGap = 24;      // between the banner and the store button
constexpr float kCloseSize = 56;
constexpr int kCloseFontSize = 36;

eng::Image* MakeImage(const char* name, eng::Transform* parent) {
  return eng::GameObject::CreateUI(name, parent)->AddComponent<eng::Image>();
}

}  // namespace

CrossPromotion_Ui* CrossPromotion_Ui::Open(eng::Transform& canvas) {
  const auto banner = ZRCrossPromotion::Get_Texture();
  // Checked before the first object is created, so a refused call leaves nothing on the canvas.
  if (!banner) return nullptr;
  eng::Image* backdrop = MakeImage("CrossPromotion_Ui", &canvas);
  backdrop->color = kBackdrop;
  backdrop->gameObject()->rectTransform()->Stretch();
  auto* panel = backdrop->gameObject()->AddComponent<CrossPromotion_Ui>();

  eng::Image* picture = MakeImage("Banner", backdrop->transform());
  picture->SetSprite(banner);
  // Must come before the layout below, which reads the resulting size from bannerRect->sizeDelta.
  picture->SetNativeSize();
  picture->raycastTarget = false;
  eng::RectTransform* bannerRect = picture->gameObject()->rectTransform();
  bannerRect->anchoredPosition = {0, kBannerY};

  eng::Image* store = MakeImage("Btn_FreeDownLoad", backdrop->transform());
  store->SetSprite(BaseFrame::LanguageManager::Instance().getSprite("ic_free"));
  store->SetNativeSize();
  eng::RectTransform* storeRect = store->gameObject()->rectTransform();
  // Half of each height turns centre positions into edges. With a banner 400 high and a button 100
  // high, y is 40 - 200 - 24 - 50 = -234: the button's top lies at -184, 24 below the banner's
  // bottom at -160.
  storeRect->anchoredPosition = {0, kBannerY - bannerRect->sizeDelta.y * 0.5f - kButtonGap - storeRect->sizeDelta.y * 0.5f};
  // The store page is requested first, since the second call destroys the panel this listener
  // points to.
  store->gameObject()->AddComponent<eng::Button>()->onClick.AddListener([panel] {
    ZRCrossPromotion::FreeDownLoad();
    panel->Button_FreeDownLoadLink();
  });

  eng::Image* close = MakeImage("Btn_Close", backdrop->transform());
  close->color = kCloseColour;
  eng::RectTransform* closeRect = close->gameObject()->rectTransform();
  closeRect->sizeDelta = {kCloseSize, kCloseSize};
  // Centres the button on the banner's top right corner: a banner of 600 by 400 gives x = 300 and
  // y = 40 + 200 = 240.
  closeRect->anchoredPosition = {bannerRect->sizeDelta.x * 0.5f, kBannerY + bannerRect->sizeDelta.y * 0.5f};
  auto* cross = eng::GameObject::CreateUI("X", close->transform())->AddComponent<eng::Text>();
  cross->gameObject()->rectTransform()->Stretch();
  cross->text = std::string(1, 'X');  // GCC 12 warns falsely on a one-letter literal
  cross->fontSize = kCloseFontSize;
  cross->alignment = eng::TextAnchor::MiddleCenter;
  close->gameObject()->AddComponent<eng::Button>()->onClick.AddListener([panel] { panel->Button_CloseObj(); });
  return panel;
}

// The store page is opened by the popup's store button; the panel itself only closes.
void CrossPromotion_Ui::Button_FreeDownLoadLink() { eng::Destroy(gameObject()); }

void CrossPromotion_Ui::Button_CloseObj() { eng::Destroy(gameObject()); }
