/*
 * Builds the in-game page in code: a tree of pictures, labels and buttons, with each object that
 * must change later stored in a field of the view controller that will drive it. Register only
 * files the builders under their template names; the tree is made when Build runs. Build makes the
 * page and its controller, then the views one by one, and hands each to its own builder before
 * storing it in the controller. Siblings are drawn in the order they are created, so the order of
 * calls decides what covers what. Positions are offsets from the parent's middle with y upwards,
 * except for the reel button's base, which is measured from the page's bottom.
 */
#include "fishing/InGamePageLayout.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Graphics.h"
#include "engine/render/HexColor.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fishing/CastingViewController.h"
#include "fishing/FailureViewController.h"
#include "fishing/FightViewObjects.h"
#include "fishing/FightingViewController.h"
#include "fishing/FishObject.h"
#include "fishing/InGameViewController.h"
#include "fishing/InterfaceModelView.h"
#include "fishing/LandingViewController.h"
#include "fishing/RealViewController.h"
#include "fishing/ResultViewController.h"
#include "fishing/ViewChildren.h"
#include "frame/localization/BF_Localization.h"
#include "frame/views/UiKit.h"
#include "frame/views/ViewControllerEffector.h"
#include "lobby/ReadyPageLayout.h"
#include "lobby/ReadyViewController.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vector2;

// ---- palette (LOOK.md) ----
using UiKit::Hex;
using UiKit::kCanvasHeight;
using UiKit::kCanvasWidth;
using UiKit::Label;
using UiKit::Node;
using UiKit::Picture;
using UiKit::Rect;
using UiKit::Stretched;
using UiKit::TextButton;
// Drawn on the panels, and also on the banner and star sprites, so a change here reaches the hook,
// strike and event marks as well as the cards.
const Color kPanelText = Hex("#3a2a18");
const Color kWarning = Hex("#e8463a");
const Color kGold = Hex("#ffd84a");

constexpr float kReelBaseY = 240;  // the reel button's parent, from the bottom (the driver's pull offset)
// The ring that the dial's parts are placed around: the strike marks sit 16 inside it, at 122, and
// the start and end arrows 14 outside it, at 152, just past the rim of the 300-wide face.
constexpr float kStrikeDialRadius = 138;
// The interface camera's scale: the 1280-unit canvas over its 4 world units.
constexpr float kCanvasUnitsPerWorldUnit = 320;
// Degrees from the top of the dial; negative turns clockwise, so these marks stand to the right of
// the top.
constexpr float kPlainStrikePoints[] = {-9.3f, -21.3f, -29.7f, -37.8f};

// Looks the key up once, while the page is being built. The labels keep the resulting string, so
// nothing in this code follows a later change of language.
std::string Term(const char* key) {
  return BaseFrame::BF_Localization::Instance().GetText(key, BaseFrame::eTextCategory::Ingame);
}

// Makes a full-size object for one view. The canvas group and the effector go on before the view,
// so both are already there when the view component is added. The returned pointer does not own
// the view; its object belongs to the tree under parent.
template <class View>
View* MakeView(const char* name, Transform* parent) {
  GameObject* go = Stretched(name, parent);
  go->AddComponent<eng::CanvasGroup>();
  go->AddComponent<BaseFrame::ViewControllerEffector>();
  return go->AddComponent<View>();
}

// A row of five stars about the middle; the cards centre the ones a fish shows.
float StarX(int i) { return (static_cast<float>(i) - 2) * FightViewObjects::kStarSpacing; }

// Turns about the z axis, counterclockwise for positive degrees. This replaces the local rotation
// and does not add to it.
void Turn(GameObject* go, float degrees) { go->transform()->SetLocalRotation(eng::Quaternion::Euler(0, 0, degrees)); }

// A label on a band of the dark overlay (the object shown and hidden is the band).
GameObject* BackedLabel(const char* name, Transform* parent, const std::string& text, Vector2 at, Vector2 size,
                        int fontSize, Color colour) {
  // The text box is 24 narrower than its band, which leaves 12 free at each end: a 360 band holds
  // a 336 label. Callers that need the text itself have to fetch it from the returned band's
  // children.
  eng::Image* pill = Picture(name, parent, "overlay", at, size);
  Label("Label", pill->gameObject()->transform(), text, {0, 0}, {size.x - 24, size.y}, fontSize, colour);
  return pill->gameObject();
}

// ---- casting view: the pin gauge ----

void BuildCastingView(CastingViewController& view) {
  // Fills the casting view: the dial with bar and pin, the grade bands above it and the hook
  // banner below.
  Transform* root = Stretched("Content", view.gameObject()->transform())->transform();
  // The children are made from back to front: face, bar, pin, then the hub, which hides the feet
  // of the bar and the pin where they meet.
  GameObject* gauge = Node("TensionUI", root, {0, 160}, {420, 420});
  view._casting_TensionUI = gauge;
  Picture("Face", gauge->transform(), "dial", {0, 0}, {400, 400});
  // The bar is the target the player releases on: the pin's angle within a degree is perfect.
  eng::Image* bar = Picture("Bar", gauge->transform(), "white", {0, 0}, {34, 190}, Hex("#5cc86a"));
  // With the pivot at the foot, the bar stands on the dial's middle and swings around it when
  // turned. With a centred pivot it would spin about its own middle instead.
  Rect(bar->gameObject())->pivot = {0.5f, 0};
  view._casting_Bar = bar->gameObject();
  eng::Image* pin = Picture("Pin", gauge->transform(), "needle", {0, 0}, {22, 190});
  // Must match the bar's pivot and height, or equal angles of the two would no longer line up on
  // the dial.
  Rect(pin->gameObject())->pivot = {0.5f, 0};
  view._casting_Pin = pin->gameObject();
  Picture("Hub", gauge->transform(), "knob", {0, 0}, {44, 44});
  // The grade and its bonuses stand above the dial, each on a dark band that reads on every sky; the
  // second bonus line belongs to the first, so hiding the bonuses hides both.
  view._casting_Perfect = BackedLabel("Perfect", root, Term("Ingame_Comment_Perfect"), {0, 525}, {360, 96}, 64, kGold);
  // Shares the place of the Perfect band, so the two are meant as alternatives; with both active
  // this one covers the other.
  view._casting_Cool = BackedLabel("Cool", root, Term("Ingame_Comment_Cool"), {0, 525}, {360, 96}, 64, Hex("#8fd3ff"));
  GameObject* buff = BackedLabel("Buff", root, "", {0, 440}, {520, 48}, 30, Color::white());
  view._casting_Buff = buff;
  // Fetched while the band holds a single label. The second bonus band goes under the same object
  // next and brings another Text with it, so keep this lookup ahead of it.
  view._casting_buffText1 = buff->GetComponentInChildren<eng::Text>();
  GameObject* buff2 = BackedLabel("Buff2", buff->transform(), "", {0, -56}, {520, 48}, 30, Color::white());
  view._casting_buff2 = buff2;
  view._casting_buffText2 = buff2->GetComponentInChildren<eng::Text>();
  eng::Image* hook = Picture("Hook", root, "banner", {0, -60}, {480, 120});
  Label("Label", hook->gameObject()->transform(), Term("Ingame_Hook"), {0, 0}, {460, 110}, 56, kPanelText);
  view._casting_Hook = hook->gameObject();
  // The names, glyphs and fields run in step: entry i of each belongs to the same mark, so an
  // insertion in one needs the same in the others and in the loop's count.
  const char* marks[] = {"HookEvent", "HookChallenge", "HookBoss", "HookSpecial", "HookWild"};
  const char* glyphs[] = {"!", "x2", "B", "S", "W"};
  eng::Ref<GameObject>* fields[] = {&view.m_pHookEvent, &view.m_pHookChallenge, &view.m_pHookBoss,
                                     &view.m_pHookSpecial, &view.m_pHookWild};
  for (int i = 0; i < 5; ++i) {
    // Five marks in a row about the middle: x runs -160, -80, 0, 80, 160, leaving 16 between marks
    // 64 wide. At y 100 their lower edge is at 68, clear of the banner's top at 60. As children of
    // the banner they disappear with it.
    eng::Image* mark = Picture(marks[i], hook->gameObject()->transform(), "icon_buff", {-160.0f + 80.0f * i, 100}, {64, 64});
    Label("Label", mark->gameObject()->transform(), glyphs[i], {0, 0}, {64, 64}, 28);
    *fields[i] = mark->gameObject();
    // Hidden one by one, so showing the banner alone brings up no mark.
    mark->gameObject()->SetActive(false);
  }
}

// ---- fight view ----

void BuildTensionGauge(FightingViewController& view, Transform* root) {
  // Builds the gauge from the back forwards: frame, coloured zones, then the fill. The two fields
  // set below name the same object, so moving the one moves the whole gauge.
  GameObject* tension = Node("TensionUI", root, {0, 430}, {600, 120});
  view.m_pTensionUI = tension;
  view.m_pTweenPosTension = tension;
  Picture("Frame", tension->transform(), "gauge_frame", {0, 0}, {600, 60});
  // Red past the ends, yellow towards them, green in the middle (the loss bounds are 0.2 and 0.8).
  struct Zone {
    // Ends of the zone as fractions of the gauge, 0 at the left and 1 at the right. The zones have
    // to join end to end, as a gap would show the frame.
    float from, to;
    const char* colour;
  };
  for (const Zone& zone : {Zone{0, 0.2f, "#e8463a"}, Zone{0.2f, 0.3f, "#ffd84a"}, Zone{0.3f, 0.7f, "#5cc86a"},
                           Zone{0.7f, 0.8f, "#ffd84a"}, Zone{0.8f, 1, "#e8463a"}}) {
    // Turns fractions into canvas units on a bar 560 wide that starts at -280. For the zone 0.2 to
    // 0.3 the width is 56 and the middle is -280 + 112 + 28 = -140, so it covers -168 to -112.
    const float width = (zone.to - zone.from) * 560;
    Picture("Zone", tension->transform(), "white", {-280 + (zone.from * 560) + width / 2, 0}, {width, 40}, Hex(zone.colour));
  }
  // As wide as the zones together, so the end of the fill points at the matching zone: at 0.8 it
  // stands at -280 + 448 = 168, where the right red zone begins. Only 14 high against their 40, it
  // leaves their colours visible above and below.
  eng::Image* fill = Picture("Gauge", tension->transform(), "white", {0, 0}, {560, 14});
  fill->type = eng::Image::Type::Filled;
  fill->fillMethod = eng::Image::FillMethod::Horizontal;
  fill->fillOrigin = eng::Image::kOriginLeft;
  // Half full puts the end of the fill at x 0, the middle of the green zone.
  fill->SetFillAmount(0.5f);
  view.m_pTextureTensionGauge = fill;
  view.m_pUILabelLow = Label("Low", tension->transform(), Term("Ingame_Low"), {-170, 56}, {260, 44}, 30, kWarning);
  view.m_pUILabelHigh = Label("High", tension->transform(), Term("Ingame_High"), {170, 56}, {260, 44}, 30, kWarning);
  // The two warnings are hidden by their alpha and their objects stay active, so showing one means
  // raising its alpha; activating the object would change nothing.
  view.m_pUILabelLow->color.a = 0;
  view.m_pUILabelHigh->color.a = 0;
}

// Builds the dial in the middle of the fight view. The parts that turn are hung on small holders
// at its centre, so only a holder's angle has to change to move them around the ring.
void BuildStrikeDial(FightingViewController& view, Transform* root) {
  GameObject* dial = Node("StrikeDial", root, {0, 140}, {300, 300});
  view.m_pStrikingPoint = dial;
  Picture("Face", dial->transform(), "dial", {0, 0}, {300, 300});
  // The strike points of a plain fight (the event manager's starting points).
  for (float angle : kPlainStrikePoints) {
    // The mark's place is the top of the ring turned by the angle. For -37.8 degrees and r 122, x
    // is about 75 and y about 96, up and to the right; the same angle then tilts the mark so that
    // it points outwards.
    const float radians = angle * 3.14159265f / 180.0f;
    const float r = kStrikeDialRadius - 16;
    Turn(Picture("StrikePoint", dial->transform(), "strike_mark", {-r * std::sin(radians), r * std::cos(radians)}, {24, 34})
             ->gameObject(),
         angle);
  }
  // The holder sits on the dial's centre, and the picture inside is 124 tall with its middle 62
  // up, so it reaches from the centre to 124, just past the middle of the marks at 122. Turning
  // the holder swings the needle by its foot.
  GameObject* needle = Node("StrikingDummy", dial->transform(), {0, 0}, {10, 10});
  Picture("Needle", needle->transform(), "needle", {0, 62}, {18, 124});
  view.m_pStrikingDummy = needle;
  GameObject* start = Node("StartArrow", dial->transform(), {0, 0}, {10, 10});
  // The offset is inside the holder: the arrow's distance from the centre stays 152 whatever the
  // holder's angle.
  Picture("Arrow", start->transform(), "arrow_up", {0, kStrikeDialRadius + 14}, {36, 30}, Hex("#8fd3ff"));
  view.m_pStrikeStartArrow = start;
  GameObject* end = Node("EndArrow", dial->transform(), {0, 0}, {10, 10});
  Picture("Arrow", end->transform(), "arrow_up", {0, kStrikeDialRadius + 14}, {36, 30}, kGold);
  view.m_pStrikeEndArrow = end;
  // Only the end arrow starts hidden; the start arrow is up from the beginning.
  end->SetActive(false);
  view.m_pStrikeLight = Picture("StrikeLight", dial->transform(), "bubble", {0, 0}, {300, 300}, Hex("#ffd84a60"))->gameObject();
  view.m_pStrikeLight->SetActive(false);
  // Made after the needle, the arrows and the light, so that it and the dot stay on top of them.
  Picture("Hub", dial->transform(), "knob", {0, 0}, {36, 36});
  view.Sprite_Dot = Picture("Dot", dial->transform(), "knob", {0, 0}, {14, 14}, kGold)->gameObject();
}

// Builds the strip with the fish's icon, HP and distance, and the parts that go with it but lie
// outside: the danger tint and the icon on the water hang on root, so hiding or moving the strip
// does not affect them.
void BuildFishHud(FightingViewController& view, Transform* root) {
  GameObject* hud = Node("FishHud", root, {0, 330}, {640, 60});
  view.m_pUISpriteFishIcon = Picture("FishIcon", hud->transform(), "fish", {-285, 0}, {80, 40});
  Picture("HpBack", hud->transform(), "white", {-140, 0}, {200, 22}, Hex("#00000080"));
  // Lies exactly on HpBack, so the part of the bar that is emptied shows the dark back.
  eng::Image* hp = Picture("Hp", hud->transform(), "white", {-140, 0}, {200, 22});
  hp->type = eng::Image::Type::Filled;
  hp->fillMethod = eng::Image::FillMethod::Horizontal;
  view.m_pUISpriteHP = hp;
  // A strike scales the distance 2.5 times: it grows upwards from its foot, clear of the HP bar
  // beside it and of the line's length under it.
  eng::Text* distance = Label("Distance", hud->transform(), "", {140, -25}, {120, 50}, 34, Color::white());
  // A long distance runs past its 120-unit box on one line; wrapped, it would break into a second
  // line.
  distance->wrap = false;
  // The box covers y -25 to 25. Scaled 2.5 times from its foot it reaches from -25 to 100, while
  // from its middle it would go down to about -62, over the line's length. Sideways it spreads to
  // -10, still right of the HP bar's end at -40.
  Rect(distance->gameObject())->pivot = {0.5f, 0};
  view.m_pUILabelDistance = distance;
  view.m_pUILabelMaxDistance = Label("MaxDistance", hud->transform(), "", {140, -44}, {200, 36}, 24, Hex("#e9f7ff"));
  eng::Image* danger = Picture("Danger", hud->transform(), "arrow_up", {310, 0}, {34, 28}, kWarning);
  view.m_pDanger = danger->gameObject();
  danger->gameObject()->SetActive(false);
  // Covers the whole canvas. Coming after the gauge, the dial and the strip it tints them too,
  // while the icon on the water and the banners are drawn above it.
  view.m_pDangerEffect = Picture("DangerEffect", root, "overlay", {0, 0}, {kCanvasWidth, kCanvasHeight}, Hex("#e8463a30"))->gameObject();
  view.m_pDangerEffect->SetActive(false);
  GameObject* icon = Node("FishIconOnWater", root, {0, 0}, {110, 60});
  view.m_pFishIcon = icon;
  view.m_pUISpriteAnimationFishIcon = Picture("Icon", icon->transform(), "bubble", {0, 0}, {90, 60}, Hex("#ffffffa0"));
  view.m_pStrikeFishIconBackImg = Picture("Back", icon->transform(), "knob", {0, 0}, {30, 30}, Hex("#ffffff60"))->gameObject();
  // The same object as the back image: scaling through this field scales the back, and hiding
  // either hides both.
  view.m_pStrikeFishIconScale = view.m_pStrikeFishIconBackImg;
  view.m_pUILabelDamage = Label("Damage", icon->transform(), "", {0, 60}, {220, 60}, 44, kGold);
  // Switched apart from the icon: the damage shows only while both the label and the icon it hangs
  // on are active.
  view.m_pUILabelDamage->gameObject()->SetActive(false);
  icon->SetActive(false);
}

// Each banner is shown and hidden by its outer object, and the label inside is kept in a field of
// its own so that its text can be set separately.
void BuildBanners(FightingViewController& view, Transform* root) {
  eng::Image* strike = Picture("Strike", root, "banner", {0, -10}, {480, 110});
  view.m_pUILabelStrike = Label("Label", strike->gameObject()->transform(), Term("Ingame_Comment_Strike"), {0, 0}, {460, 100}, 56, kPanelText);
  view.m_pStrike = strike->gameObject();
  strike->gameObject()->SetActive(false);
  GameObject* buff = Node("StrikeBuff", root, {0, -90}, {600, 56});
  view.m_pStrikeBuff = buff;
  view.m_pUILabelStrikingBuff = Label("Label", buff->transform(), "", {0, 0}, {600, 56}, 34, kGold);
  buff->SetActive(false);
}

// Builds two columns of marks at the sides of the view, the buffs on the left and the event marks
// on the right.
void BuildBuffIcons(FightingViewController& view, Transform* root) {
  GameObject* group = Node("BuffIcons", root, {-300, 250}, {80, 440});
  view.m_pBuffIconGroup = group;
  const char* glyphs[] = {"P", "S", "X", "C", "L", "T"};
  for (int i = 0; i < 6; ++i) {
    // Six icons downwards from y 180 to -180 in steps of 72, which leaves 12 between icons 60
    // high.
    eng::Image* icon = Picture("BuffIcon", group->transform(), "icon_buff", {0, 180.0f - 72.0f * i}, {60, 60});
    Label("Label", icon->gameObject()->transform(), glyphs[i], {0, 0}, {60, 60}, 28);
    icon->gameObject()->SetActive(false);
    // A switch and not an array of fields, because the first field takes the image and the others
    // the object. The cases follow the order of the glyphs: 0 is P and the default is T.
    switch (i) {
      case 0: view.m_pSpecialBuff_Icon = icon; break;
      case 1: view.m_pStkBuff_Icon = icon->gameObject(); break;
      case 2: view.m_pXpBuff_Icon = icon->gameObject(); break;
      case 3: view.m_pCoinBuff_Icon = icon->gameObject(); break;
      case 4: view.m_pAdBuff_Icon = icon->gameObject(); break;
      default: view.m_pAdTurtleBuff_Icon = icon->gameObject(); break;
    }
  }
  GameObject* marks = Node("EventMark", root, {300, 250}, {80, 360});
  view.m_pEventMark = marks;
  // In step with the names below: entry 0 is the x2 mark and entry 3 the W mark.
  eng::Ref<GameObject>* fields[] = {&view.m_pEventMarkChallenge, &view.m_pEventMarkBoss, &view.m_pEventMarkSpecial,
                                     &view.m_pEventMarkWild};
  const char* names[] = {"x2", "B", "S", "W"};
  for (int i = 0; i < 4; ++i) {
    eng::Image* mark = Picture("Mark", marks->transform(), "star", {0, 120.0f - 76.0f * i}, {64, 64});
    Label("Label", mark->gameObject()->transform(), names[i], {0, 0}, {64, 64}, 24, kPanelText);
    *fields[i] = mark->gameObject();
  }
  // Only the group is hidden here, and the four marks in it stay active. Showing the group
  // therefore shows each mark that has not been switched off by itself.
  marks->SetActive(false);
}

void BuildReel(FightingViewController& view, Transform* root) {
  GameObject* reel = Node("Reel", root, {220, -470}, {200, 200});
  view.m_pReel = reel;
  Picture("Body", reel->transform(), "reel", {0, 0}, {190, 190});
  // A holder apart from the body, so that turning it turns the spokes and leaves the body still.
  GameObject* spinner = Node("Spin", reel->transform(), {0, 0}, {160, 160});
  view.m_pUITweenRotationReelSpin = spinner;
  view.m_pRealSpin = Picture("Spokes", spinner->transform(), "reel_spokes", {0, 0}, {150, 150});
  // Two blur discs, 170 and then 150 wide, stored in that order. They hang on the reel and not on
  // the spinner, so they do not turn with the spokes.
  for (int i = 0; i < 2; ++i) {
    eng::Image* blur = Picture("Blur", reel->transform(), "bubble", {0, 0}, {170.0f - 20 * i, 170.0f - 20 * i}, Hex("#ffffff50"));
    blur->gameObject()->SetActive(false);
    view.m_pReelSpinBlur.push_back(blur->gameObject());
  }
}

// Builds the card for a lost fish over the full view. The dark shade is an image on the card's own
// object, so one switch brings up shade, panel and buttons together.
void BuildFailCard(FightingViewController& view, Transform* root) {
  GameObject* card = Stretched("FailFish", root);
  view.m_pFailFish = card;
  auto* shade = card->AddComponent<eng::Image>();
  shade->SetSprite(eng::Graphics::GetSprite("overlay"));
  Transform* panel = Picture("Panel", card->transform(), "panel", {0, 40}, {620, 660})->gameObject()->transform();
  Label("Title", panel, Term("Ingame_FishLost"), {0, 260}, {560, 70}, 44, kWarning);
  view.m_pFailFishName = Label("Name", panel, "", {0, 190}, {560, 56}, 36, kPanelText);
  // The lost fish's own model is put on its point, placed and scaled by its book-popup row; the
  // anchor puts a row's usual place (y 40 - 226) between the name and the length.
  GameObject* fishAnchor = Node("FishAnchor", panel, {0, 256}, {10, 10});
  // Lands at 256 - 186 = 70 on the panel, between the name's lower edge at 162 and the length's
  // upper edge at -12.
  view.m_pFailFishPos = Node("FishPos", fishAnchor->transform(), {0, -186}, {360, 170});
  view.m_pFailFishPos->AddComponent<InterfaceModelView>()->raycastTarget = false;
  // The length and its unit read as one, about the middle.
  view.m_pFailFishLength = Label("Length", panel, "", {-120, -40}, {300, 56}, 40, kPanelText, eng::TextAnchor::MiddleRight);
  // The two boxes meet at x 30: the length ends at -120 + 150 and the unit starts at 70 - 40. With
  // the one aligned right and the other left, the number and its unit stay together however many
  // digits there are.
  view.m_pFailFishLengthUSAUnit = Label("LengthUnit", panel, "", {70, -40}, {80, 56}, 40, kPanelText, eng::TextAnchor::MiddleLeft);
  GameObject* stars = Node("StarGrid", panel, {0, -115}, {360, 64});
  view.m_pUIFailStarGrid = stars;
  for (int i = 0; i < 5; ++i)
    view.m_pFailStar.push_back(Picture("Star", stars->transform(), "star", {StarX(i), 0}, {56, 56})->gameObject());
  // The listeners keep this plain pointer, so the view has to live as long as its buttons, which
  // hang below its own object.
  FightingViewController* fight = &view;
  eng::Button* retry = TextButton("Retry", panel, "button_confirm", Term("Ingame_Retry"), {-140, -235}, {250, 96});
  retry->onClick.AddListener([fight] { fight->OnButtonRetry(); });
  eng::Button* giveUp = TextButton("GiveUp", panel, "button_warning", Term("Ingame_GiveUp"), {140, -235}, {250, 96});
  giveUp->onClick.AddListener([fight] { fight->OnButtonGiveUp(); });
  card->SetActive(false);
}

// The reel button sits on the page under the views, not in the fight view, so that it can be
// pulled in Ready too and the cards cover it.
GameObject* ReelButtonBase(Transform* pageRoot) {
  GameObject* base = Node("ReelButtonBase", pageRoot, {0, kReelBaseY}, {10, 10});
  // Both anchors at the middle of the bottom edge make the position count from there, so the base
  // stays 240 above the bottom whatever the page's height.
  auto* anchor = Rect(base);
  anchor->anchorMin = anchor->anchorMax = {0.5f, 0};
  return base;
}

// Puts the button on the page's base but keeps it in the fight view's fields, and sends its
// presses to that view.
void BuildReelButton(FightingViewController& view, GameObject* base) {
  eng::Image* button = Picture("RealButton", base->transform(), "reel_button", {0, InGameViewController::kReelButtonRestY},
                               {120, 200});
  // Without this the image would receive no pointer events, and the trigger added below would stay
  // silent.
  button->raycastTarget = true;
  // Hung from its top: its lower half lies below the pull threshold, so a finger pressed there pulls
  // at once (press and hold to reel), and one pressed higher pulls once it drags the button down.
  Rect(button->gameObject())->pivot = {0.5f, 1};
  view._RealButton = button->gameObject();
  view._RealImg = button;
  // Larger than the button, 150 by 230 against 120 by 200, so when it is shown it stands out by 15
  // on every side.
  view.m_pUISpriteOnReel = Picture("OnReel", button->gameObject()->transform(), "bubble", {0, 0}, {150, 230}, Hex("#ffffff70"))->gameObject();
  view.m_pUISpriteOnReel->SetActive(false);
  // The arrow sprite points up, so half a turn makes it show the direction of the pull.
  Picture("Grip", button->gameObject()->transform(), "arrow_up", {0, -30}, {56, 46}, Hex("#7a4a00"))
      ->gameObject()->transform()->SetLocalRotation(eng::Quaternion::Euler(0, 0, 180));
  auto* trigger = button->gameObject()->AddComponent<eng::EventTrigger>();
  // The button is not below the view's object, so hiding the view's children does not stop these
  // calls, and the view has to outlive the button on the page.
  FightingViewController* fight = &view;
  trigger->AddListener(eng::EventTriggerType::PointerDown, [fight](const eng::PointerEventData&) { fight->OnRealButtonDown(); });
  trigger->AddListener(eng::EventTriggerType::PointerUp, [fight](const eng::PointerEventData&) { fight->OnRealButtonUp(); });
}

// The order here is the order of drawing: the fail card is made last under root and so covers the
// gauge, dial and banners. The reel button goes to the page's base, below the views.
void BuildFightView(FightingViewController& view, GameObject* reelButtonBase) {
  Transform* root = Stretched("Content", view.gameObject()->transform())->transform();
  BuildTensionGauge(view, root);
  BuildStrikeDial(view, root);
  BuildFishHud(view, root);
  BuildBanners(view, root);
  BuildBuffIcons(view, root);
  BuildReel(view, root);
  BuildFailCard(view, root);
  BuildReelButton(view, reelButtonBase);
}

// ---- result card ----

void BuildResultView(ResultViewController& view) {
  // Builds the card for a landed fish. The parts that slide in are made in pairs, an outer anchor
  // that fixes the place and an inner object that moves against it, so a new place belongs on the
  // anchor and the end of the slide stays as it is.
  Transform* root = view.gameObject()->transform();
  // The box, the name and the reward slide in to (0, 0) and (0, 85) of their anchors.
  GameObject* boxAnchor = Node("BoxAnchor", root, {0, 60}, {640, 760});
  GameObject* box = Node("Box", boxAnchor->transform(), {0, 0}, {640, 760});
  view.m_pTweenPositionBox = box;
  Transform* panel = Picture("Panel", box->transform(), "panel", {0, 0}, {640, 760})->gameObject()->transform();
  // Counted from the view and not from the panel: 352 is 292 above the panel's middle, over the
  // stars at 232. Outside the box, the name slides by itself and, made later, is drawn above it.
  GameObject* nameAnchor = Node("NameAnchor", root, {0, 352}, {600, 70});
  GameObject* name = Node("Name", nameAnchor->transform(), {0, 0}, {600, 70});
  view.m_pTweenPositionName = name;
  view.m_pUILabelFishName = Label("Label", name->transform(), "", {0, 0}, {600, 70}, 44, kPanelText);
  GameObject* stars = Node("Stars", panel, {0, 232}, {360, 60});
  for (int i = 0; i < 5; ++i) view.m_pStar[i] = Picture("Star", stars->transform(), "star", {StarX(i), 0}, {54, 54})->gameObject();
  view.m_pUILabelLength = Label("Length", panel, "", {0, 160}, {600, 90}, 64, kPanelText);
  Label("RankingTitle", panel, Term("Ingame_RankingPoint"), {-150, 80}, {280, 44}, 26, kPanelText, eng::TextAnchor::MiddleLeft);
  view.m_pUILabelRankingPoint = Label("Ranking", panel, "", {150, 80}, {280, 44}, 32, kPanelText, eng::TextAnchor::MiddleRight);
  // The landed fish, where the fish shows it off, hanging on the landing line.
  auto* fishView = Node("FishView", panel, {0, -124}, {600, 100})->AddComponent<InterfaceModelView>();
  fishView->raycastTarget = false;
  fishView->shownPoint = FishObject::kViewPosition;
  // At this scale one world unit spans 320 canvas units, half the width of the panel.
  fishView->canvasUnitsPerWorldUnit = kCanvasUnitsPerWorldUnit;
  GameObject* rewardAnchor = Node("RewardAnchor", panel, {0, -105}, {600, 130});
  // Its resting place on the panel is -105 + 85 = -20. The two rows then have their middles at 10
  // and -54, with a gap of 8 between strips 56 high.
  GameObject* reward = Node("Reward", rewardAnchor->transform(), {0, 85}, {600, 130});
  view.m_pTweenPositionReward = reward;
  // The same object as the one that slides, so hiding the reward also hides whatever is sliding
  // in.
  view.m_pReward = reward;
  view.m_pUIRewardBG = Picture("RewardBg", reward->transform(), "white", {0, 30}, {600, 56}, Hex("#a07a4830"));
  view.m_pUIRewardBG2 = Picture("RewardBg2", reward->transform(), "white", {0, -34}, {600, 56}, Hex("#a07a4830"));
  Label("ExpTitle", reward->transform(), Term("Ingame_Exp"), {-200, 30}, {180, 50}, 30, kPanelText, eng::TextAnchor::MiddleLeft);
  view.m_pUILabelExpValue = Label("Exp", reward->transform(), "", {50, 30}, {320, 50}, 34, kPanelText, eng::TextAnchor::MiddleRight);
  Picture("Coin", reward->transform(), "coin", {-270, -34}, {44, 44});
  view.m_pUILabelCoinValue = Label("CoinValue", reward->transform(), "", {50, -34}, {320, 50}, 34, kPanelText, eng::TextAnchor::MiddleRight);
  for (int i = 0; i < 6; ++i) {
    // Six bars at x -250 to 250 in steps of 100, each 90 wide, which makes a broken line from -295
    // to 295 under the rows.
    view.m_pRewardBar[i] = Picture("RewardBar", reward->transform(), "white", {-250.0f + 100 * i, -70}, {90, 6}, kGold)->gameObject();
    view.m_pRewardBar[i]->SetActive(false);
  }
  eng::Image* info1 = Picture("Info1", reward->transform(), "icon_placeholder", {270, 30}, {52, 52});
  // The button on this object gets its presses through the image, so the image has to accept them.
  info1->raycastTarget = true;
  info1->gameObject()->AddComponent<eng::Button>();
  view.m_pUISprite_Info1 = info1;
  // Stands exactly on the first info icon, so one at a time is meant to be active; with both shown
  // this one would cover the other. It starts hidden.
  eng::Image* info2 = Picture("Info2", reward->transform(), "icon_placeholder", {270, 30}, {52, 52});
  info2->raycastTarget = true;
  info2->gameObject()->AddComponent<eng::Button>();
  view.m_pUISprite_Info2 = info2;
  info2->gameObject()->SetActive(false);
  const char* markGlyphs[] = {"NEW", "BEST", "BOSS", "?"};
  eng::Ref<GameObject>* markTweens[] = {&view.m_pTweenScaleMarkNew, &view.m_pTweenScaleMarkNewRecord,
                                        &view.m_pTweenScaleMarkBoss, &view.m_pTweenScaleMarkSecret};
  // The marks shown are laid out at x 0, -110, -220 of their anchor.
  GameObject* markAnchor = Node("MarkAnchor", panel, {230, 344}, {10, 10});
  for (int i = 0; i < 4; ++i) {
    // Gives x 0, -110, -220 and then 0 again: the fourth mark starts on the first one's place. The
    // step of 110 leaves 6 between marks 104 wide.
    eng::Image* mark = Picture("Mark", markAnchor->transform(), "banner", {-110.0f * (i % 3), 0}, {104, 48});
    Label("Label", mark->gameObject()->transform(), markGlyphs[i], {0, 0}, {100, 44}, 24, kPanelText);
    // Each mark is stored twice, by index and in its tween field, so that both lead to one object.
    view.m_pMark[i] = mark->gameObject();
    *markTweens[i] = mark->gameObject();
  }
  view.m_pChallenge = Picture("Challenge", panel, "icon_buff", {260, 232}, {70, 70})->gameObject();
  view.m_pTweenScaleChallenge = view.m_pChallenge;
  view.m_pContinuity_reward = Node("ContinuityReward", panel, {-200, 232}, {160, 50});
  view._continuityCountTxt = Label("Count", view.m_pContinuity_reward->transform(), "", {0, 0}, {160, 50}, 28, kPanelText);
  ResultViewController* result = &view;
  // What differs between the three main buttons: name, sprite, text key and x. The y and the size
  // are the same for all and are given in the loop.
  struct ButtonSpec {
    const char* name;
    const char* sprite;
    const char* term;
    float x;
  };
  const ButtonSpec buttons[] = {{"Add", "button", "Ingame_Keep", -200},
                                {"Release", "button_confirm", "Ingame_Release", 0},
                                {"Sell", "button_warning", "Ingame_Sell", 200}};
  eng::Ref<eng::Button>* fields[] = {&view._addBtn, &view._releaseBtn, &view._sellBtn};
  // The reveal pops the button tweens 0, 1 and 3; 2 is the random M-coin's, shown on its own draw.
  const int tweenSlots[] = {3, 0, 1};
  for (int i = 0; i < 3; ++i) {
    // At x -200, 0 and 200 and 180 wide, the buttons leave 20 between them and span -290 to 290,
    // inside the panel's edges at 320.
    eng::Button* button = TextButton(buttons[i].name, panel, buttons[i].sprite, Term(buttons[i].term), {buttons[i].x, -220}, {180, 96});
    *fields[i] = button;
    view.m_pTweenScaleButton[tweenSlots[i]] = button->gameObject();
  }
  // Laid over the Add button at the same size, so showing it replaces the button's look. It needs
  // _addBtn, so it has to come after the loop that sets it.
  view.m_pAquaButton_AddFull = Picture("AddFull", view._addBtn->gameObject()->transform(), "button_disabled", {0, 0}, {180, 96})->gameObject();
  view.m_pAquaButton_AddFull->SetActive(false);
  eng::Button* ads = TextButton("RandomAds", panel, "coin", "M", {0, -320}, {88, 88});
  view._randomAdsBtn = ads;
  view.m_pRandomMcion = ads->gameObject();
  view.m_pTweenScaleButton[2] = ads->gameObject();
  ads->gameObject()->SetActive(false);
  // On the same spot as Release and made later, so while it is shown it covers the middle of that
  // button.
  eng::Button* drop = TextButton("DropItem", panel, "star", "", {0, -220}, {120, 120});
  drop->onClick.AddListener([result] { result->Drop_item(); });
  view.m_pDropItem = drop->gameObject();
  drop->gameObject()->SetActive(false);
  // This card has no share button, so code that uses the field has to expect null.
  view._shareBtn = nullptr;
}

// The one-chance offer: the four pieces' levels now, offered and the gap, the prices; the fight
// model fills the labels it is handed.
void BuildOneChancePopup(InGameViewController& page, Transform* root) {
  // Builds the offer as a full-size shade with a panel, and collects the labels in one struct so
  // that they can be passed on together.
  GameObject* offer = Stretched("OneChancePopup", root);
  page.OneChancePopup = offer;
  auto* shade = offer->AddComponent<eng::Image>();
  shade->SetSprite(eng::Graphics::GetSprite("overlay"));
  Transform* panel = Picture("Panel", offer->transform(), "panel", {0, 0}, {640, 760})->gameObject()->transform();
  OneChanceLabels labels;
  labels.tries = Label("Tries", panel, "", {0, 320}, {580, 50}, 32, kPanelText);
  labels.subtitle = Label("Subtitle", panel, "", {0, 262}, {580, 56}, 28, kPanelText);
  // Index i stands for the same piece in the now, target and gap labels: 0 Rod, 1 Reel, 2 Lure, 3
  // Line. Whoever fills them has to keep to this order.
  const char* pieces[] = {"Rod", "Reel", "Lure", "Line"};
  for (int i = 0; i < 4; ++i) {
    // Rows at 170, 90, 10 and -70; the total follows at -170, below the last row's icon, which
    // ends at -102.
    const float y = 170.0f - 80.0f * i;
    Picture(pieces[i], panel, "icon_placeholder", {-240, y}, {64, 64});
    labels.now[i] = Label("Now", panel, "", {-110, y}, {150, 50}, 32, kPanelText);
    // Turned a quarter clockwise, the upward arrow points right, from the present level to the
    // offered one.
    Picture("Arrow", panel, "arrow_up", {0, y}, {34, 28}, Hex("#2e9a44"))->gameObject()->transform()->SetLocalRotation(
        eng::Quaternion::Euler(0, 0, -90));
    labels.target[i] = Label("Target", panel, "", {110, y}, {150, 50}, 32, Hex("#2e9a44"));
    labels.gap[i] = Label("Gap", panel, "", {245, y}, {90, 50}, 28, kWarning);
  }
  labels.total = Label("Total", panel, "", {0, -170}, {580, 50}, 30, kPanelText);
  labels.sale = Label("Sale", panel, "", {0, -225}, {580, 60}, 40, kPanelText);
  // Stored once the last label is made, since a label set in the local struct after this would not
  // reach the page.
  page.m_OneChanceLabels = labels;
  page.OneChanceClose = TextButton("Close", panel, "button_warning", "X", {270, 330}, {88, 88})->gameObject();
  page.OneChanceUpgrade = TextButton("Upgrade", panel, "button_confirm", "OK", {0, -310}, {240, 96})->gameObject();
  offer->SetActive(false);
}

}  // namespace

// Has to run before either template is asked for by name. It builds nothing itself.
void InGamePageLayout::Register() {
  eng::Templates::Register(kTemplateName, &Build);
  // A strike point reached: a light on the tension gauge where the end arrow pointed.
  eng::Templates::Register(FightingViewController::kStrikeBuffLightTemplate, [](Transform* parent) {
    // Made at the parent's origin, so it still has to be moved to its place on the gauge after it
    // is created.
    eng::Image* light = Picture("Sprite_StrikeBuffLight", parent, "bubble", {0, 0}, {56, 56}, Hex("#ffd84ad0"));
    return light->gameObject();
  });
}

// Builds the whole page below parent and returns its object. The views' fields are filled before
// the controller receives the views.
GameObject* InGamePageLayout::Build(Transform* parent) {
  GameObject* page = Stretched(kTemplateName, parent);
  page->AddComponent<eng::CanvasGroup>();
  page->AddComponent<BaseFrame::ViewControllerEffector>();
  // Added before its views exist, so its fields are still unset at this point and are filled step
  // by step below.
  auto* controller = page->AddComponent<InGameViewController>();
  Transform* root = page->transform();

  // Made first so that it lies beneath every view. Made later, it would be drawn above the views
  // before it, and the cards would no longer cover it.
  GameObject* reelButtonBase = ReelButtonBase(root);
  controller->_readyVc = static_cast<BaseFrame::ViewController*>(ReadyPageLayout::Build(root));
  auto* casting = MakeView<CastingViewController>("CastingView", root);
  BuildCastingView(*casting);
  auto* fight = MakeView<FightingViewController>("FightingView", root);
  BuildFightView(*fight, reelButtonBase);
  // No objects are put into this view here, nor into the failure and real views, so they have no
  // part in the hiding below.
  auto* landing = MakeView<LandingViewController>("LandingView", root);
  auto* result = MakeView<ResultViewController>("ResultView", root);
  BuildResultView(*result);
  // They start hidden: their objects come up when their state shows them.
  ViewChildren::SetActive(*casting, false);
  // The reel button is not among these children and stays up, which lets it be pulled in Ready.
  ViewChildren::SetActive(*fight, false);
  ViewChildren::SetActive(*result, false);
  auto* failure = MakeView<FailureViewController>("FailureView", root);
  failure->_mainVc = controller;  // the view's own code never sets it
  MakeView<RealViewController>("RealView", root);

  controller->_castingVc = casting;
  controller->_fightingVc = fight;
  controller->_landingVc = landing;
  controller->_resultVc = result;
  controller->_failureVc = failure;

  // What is made from here on comes after the views and is drawn above them.
  eng::Button* pause = TextButton("PauseButton", root, "button", "II", {300, 520}, {96, 96});
  controller->m_pPauseButton = pause->gameObject();
  pause->gameObject()->SetActive(false);
  eng::Image* purchase = Picture("PurchaseBack", root, "overlay", {0, 0}, {kCanvasWidth, kCanvasHeight});
  // While active it takes the presses over the whole canvas, so nothing beneath it, the pause
  // button included, can be pressed.
  purchase->raycastTarget = true;
  controller->m_pPurchaseBack = purchase->gameObject();
  purchase->gameObject()->SetActive(false);
  // Active from the start but fully transparent, so a flash needs only a change of alpha.
  eng::Image* flash = Picture("CatchFlash", root, "white", {0, 0}, {kCanvasWidth, kCanvasHeight}, Hex("#ffffff00"));
  controller->m_pTweenAlphaCatch = flash->gameObject();
  controller->m_pScreenShotLogo = Label("ScreenShotLogo", root, "Tarnwick", {0, -600}, {400, 60}, 36)->gameObject();
  controller->m_pScreenShotLogo->SetActive(false);
  GameObject* cross = Stretched("CrossPromotion_Popup", root);
  controller->CrossPromotion_Popup = cross;
  controller->CrossPromotionClose = TextButton("Close", cross->transform(), "button_warning", "X", {250, 300}, {88, 88})->gameObject();
  controller->CrossPromotionFreeDown = TextButton("FreeDown", cross->transform(), "button_confirm", "OK", {0, -200}, {240, 96})->gameObject();
  cross->SetActive(false);
  // Made last, so the offer and its shade cover everything else on the page.
  BuildOneChancePopup(*controller, root);
  return page;
}
