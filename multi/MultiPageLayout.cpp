/*
 * Builds the match page's object tree in code and hands the controller references to the parts it
 * drives. Build creates the page and its controller first, then runs one builder for each area;
 * the builders share no state except the controller, whose fields they fill. Fight parts go under
 * the "Content" node, while the rank rows, clock, countdown and emoticons hang from the page
 * itself. Creation order is draw order, so a picture created earlier ends up beneath its later
 * siblings.
 */
#include "multi/MultiPageLayout.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/localization/BF_Localization.h"
#include "frame/views/UiKit.h"
#include "frame/views/ViewControllerEffector.h"
#include "multi/MultiFlag.h"
#include "multi/MultiViewController.h"
#include "multi/eEmoticonType.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vector2;
using UiKit::Hex;
using UiKit::Label;
using UiKit::Node;
using UiKit::Picture;
using UiKit::Rect;
using UiKit::Stretched;
using UiKit::TextButton;

const Color kPanelText = Hex("#3a2a18");
const Color kWarning = Hex("#e8463a");
const Color kGold = Hex("#ffd84a");
constexpr float kRowWidth = 340;
// BuildRow steps the rows by 35, which leaves a gap of 3 between them; a taller row needs a larger
// step as well.
constexpr float kRowHeight = 32;
// Marks sit 16 inside this radius and arrows 14 outside it, at 122 and 152 from the dial's centre.
constexpr float kStrikeDialRadius = 138;
// Degrees about z, counted from straight up. Negative values turn clockwise, so these marks lie to
// the right of the top.
constexpr float kPlainStrikePoints[] = {-9.3f, -21.3f, -29.7f, -37.8f};

// The lookup runs while the page is being built, so the labels get the language that is current at
// that moment.
std::string Term(const char* key) {
  return BaseFrame::BF_Localization::Instance().GetText(key, BaseFrame::eTextCategory::Ingame);
}

// Sets the rotation outright and does not add to the one already there; positive degrees turn
// counter-clockwise.
void Turn(GameObject* go, float degrees) { go->transform()->SetLocalRotation(eng::Quaternion::Euler(0, 0, degrees)); }

// Returns the backing picture's object, with the text as its child, so switching that object on or
// off takes both along. The text box is 24 narrower than the back, 12 on each side: a 360 wide
// back holds a 336 wide label. Callers that change the text later pass label to receive it; the
// others leave it null.
GameObject* BackedLabel(const char* name, Transform* parent, const std::string& text, Vector2 at, Vector2 size,
                        int fontSize, Color colour, eng::Ref<eng::Text>* label = nullptr) {
  eng::Image* pill = Picture(name, parent, "overlay", at, size);
  eng::Text* t = Label("Label", pill->gameObject()->transform(), text, {0, 0}, {size.x - 24, size.y}, fontSize, colour);
  if (label) *label = t;
  return pill->gameObject();
}

// A rank row of one slot: flag, name, the two buff icons, the own-row mark and the damage share.
void BuildRow(Transform* rank, int row) {
  // Rows count from 0 but their names from 1: row 0 is "multi_ranking_1". No reference to a row is
  // stored on the page, so these node names are the only handle the builder leaves.
  const std::string name = "multi_ranking_" + std::to_string(row + 1);
  // Row 2 sits at -95 - 70 = -165 from the rank node. As that node is at 655, row 0 ends up at
  // 560, level with the clock.
  GameObject* go = Node(name.c_str(), rank, {4, -95.0f - 35.0f * static_cast<float>(row)}, {kRowWidth, kRowHeight});
  Transform* t = go->transform();
  Picture("Back", t, "overlay", {0, 0}, {kRowWidth, kRowHeight});
  GameObject* mine = Picture("multi_my_rank", t, "white", {0, 0}, {kRowWidth, kRowHeight}, Hex("#ffd84a50"))->gameObject();
  // Starts hidden, since the builder does not know which row belongs to the local player.
  mine->SetActive(false);
  eng::Image* flag = Picture("user_flag_img", t, MultiFlag::kPlainFlag, {-kRowWidth / 2 + 24, 0}, {40, 26});
  // MultiFlag::Show finds this label by kCodeLabel below the flag's transform. Under another name
  // or parent it would not be found, and the code would never be written on the plain flag.
  Label(MultiFlag::kCodeLabel, flag->gameObject()->transform(), "AQ", {0, 0}, {40, 26}, 14, kPanelText);
  eng::Text* nick = Label("nick_name_Label", t, "Unknown", {-20, 0}, {180, kRowHeight}, 20, Color::white(),
                          eng::TextAnchor::MiddleLeft);
  // The row is only 32 high, so a long name has to stay on one line.
  nick->wrap = false;
  for (int b = 0; b < 2; ++b) {
    const std::string icon = "user_buff_0" + std::to_string(b + 1);
    eng::Image* buff = Picture(icon.c_str(), t, b == 0 ? "IC_buff_power_img" : "IC_buff_speed_img",
                               {82.0f + 28.0f * static_cast<float>(b), 0}, {26, 26});
    // Both icons start hidden, so a row without buffs needs no further work.
    buff->gameObject()->SetActive(false);
  }
  Label("user_deal_Label", t, "0%", {kRowWidth / 2 - 34, 0}, {64, kRowHeight}, 20, kGold, eng::TextAnchor::MiddleRight);
}

void BuildMatchFlow(MultiViewController& page, Transform* root) {
  // An anchor for the rows only: its 10 high rect does not enclose them, as they are placed by
  // offsets below it.
  GameObject* rank = Node("multi_rank", root, {-180, 655}, {kRowWidth, 10});
  for (int row = 0; row < MultiViewController::kRows; ++row) BuildRow(rank->transform(), row);
  eng::Image* clock = Picture("multi_time", root, "bubble", {280, 560}, {120, 120}, Hex("#2a78c8"));
  // The "80" here and the "5" of the countdown are just starting texts; the stored labels are what
  // the page writes to.
  page.m_pUILabelMultileTime = Label("Label", clock->gameObject()->transform(), "80", {0, 0}, {110, 90}, 56);

  GameObject* counter = Node("multi_start_counter", root, {0, 180}, {300, 300});
  Picture("Back", counter->transform(), "bubble", {0, 0}, {260, 260}, Hex("#00000080"));
  page.m_pMultiStartCounter = counter;
  page.m_pMultiStartCounterLabel = Label("multi_start_counter_Label", counter->transform(), "5", {0, 0}, {240, 220}, 160, kGold);
  GameObject* start = Node("multi_Start", root, {0, 60}, {560, 130});
  Picture("Back", start->transform(), "banner", {0, 0}, {560, 130});
  page.m_pMultiStart = start;
  page.m_pMultiStartLabel = Label("Label_Start", start->transform(), "", {0, 0}, {520, 110}, 64, kPanelText);
  GameObject* hold = Node("multi_hold", root, {0, 250}, {420, 100});
  page.m_pMultiHold = hold;
  Picture("Back", hold->transform(), "overlay", {0, 0}, {420, 100});
  // Fetched once and used twice: as the label's text and to choose a font size for the 400 wide
  // box, since its length depends on the language.
  const std::string holdText = BaseFrame::BF_Localization::Instance().GetTextMutiplay("Multiplay_Hold");
  page.m_pMultiHoldLabel =
      Label("multi_hold_Label", hold->transform(), holdText, {0, 0}, {400, 90}, UiKit::OneLineFontSize(holdText, 400, 56, 28), kWarning)
          ->gameObject();
}

void BuildEmoticons(MultiViewController& page, Transform* root) {
  GameObject* buttons = Node("multi_emoticon_btn", root, {-250, -300}, {100, 420});
  page.m_pEmotionBtn = buttons;
  // The order of this list is the order on screen, from top to bottom: HI at 150, Smile at 50,
  // Good at -50 and Sad at -150.
  const eEmoticonType types[] = {eEmoticonType::HI, eEmoticonType::Smile, eEmoticonType::Good, eEmoticonType::Sad};
  // The listeners keep a plain pointer to the controller. The buttons are descendants of its own
  // object, so they must stay inside this page and not outlive it.
  MultiViewController* target = &page;
  for (int i = 0; i < 4; ++i) {
    const int type = static_cast<int>(types[i]);
    eng::Button* button = TextButton("Emoticon", buttons->transform(), MultiViewController::EmoticonSprite(type), "",
                                     {0, 150.0f - 100.0f * static_cast<float>(i)}, {88, 88});
    // Type is captured by value, so each button keeps its own number after the loop has moved on.
    button->onClick.AddListener([target, type] { target->Emoticon_btnAction(type); });
  }
  GameObject* view = Node("multi_emoticon_view", root, {250, 300}, {180, 360});
  page.m_pEmotionView = view;
  for (int i = 0; i < MultiViewController::kEmoticonSlots; ++i) {
    // The single 0 in the prefix gives slot_01, slot_02 and so on, which keeps two digits only up
    // to nine slots.
    const std::string name = "user_emoticon_slot_0" + std::to_string(i + 1);
    GameObject* slot = Node(name.c_str(), view->transform(), {0, 120.0f - 80.0f * static_cast<float>(i)}, {180, 72});
    Picture("Back", slot->transform(), "overlay", {0, 0}, {180, 72});
    Picture("user_emoticon_img", slot->transform(), "IC_emoticon_hi", {-56, 0}, {60, 60});
    eng::Text* nick = Label("nick_name_Label", slot->transform(), "", {30, 0}, {110, 60}, 18, Color::white());
    nick->wrap = false;
    // Slots start hidden with a placeholder picture and an empty name.
    slot->SetActive(false);
  }
}

void BuildCasting(MultiViewController& page, Transform* root) {
  MultiFightWidgets& w = page.fight;
  GameObject* gauge = Node("CastingUI", root, {0, 140}, {420, 420});
  w.castingPanel = gauge;
  Picture("Face", gauge->transform(), "dial", {0, 0}, {400, 400});
  eng::Image* bar = Picture("Bar", gauge->transform(), "white", {0, 0}, {34, 190}, Hex("#5cc86a"));
  // With the pivot at the bottom middle, the bar turns and scales about its lower end, not its
  // centre. The pin below gets the same pivot, so the two share one turning point.
  Rect(bar->gameObject())->pivot = {0.5f, 0};
  w.castingBar = bar->gameObject();
  eng::Image* pin = Picture("Pin", gauge->transform(), "needle", {0, 0}, {22, 190});
  Rect(pin->gameObject())->pivot = {0.5f, 0};
  w.castingPin = pin->gameObject();
  // Created after the bar and the pin so that it covers the lower ends where they meet.
  Picture("Hub", gauge->transform(), "knob", {0, 0}, {44, 44});
  w.perfect = BackedLabel("Perfect", root, Term("Ingame_Comment_Perfect"), {0, 470}, {360, 96}, 64, kGold);
  w.cool = BackedLabel("Cool", root, Term("Ingame_Comment_Cool"), {0, 470}, {360, 96}, 64, Hex("#8fd3ff"));
  // The text is empty here because it changes during play, so the label is handed out through
  // bonusLabel.
  w.bonus = BackedLabel("Bonus", root, "", {0, 390}, {520, 52}, 30, Color::white(), &w.bonusLabel);
}

void BuildTension(MultiViewController& page, Transform* root) {
  MultiFightWidgets& w = page.fight;
  GameObject* tension = Node("TensionUI", root, {0, 0}, {600, 120});
  Rect(tension)->anchoredPosition = {0, 0};
  w.tensionPanel = tension;
  // This inner node carries the 400 offset, so the panel itself rests at zero and can be moved
  // without knowing where its parts are.
  GameObject* holder = Node("Frame", tension->transform(), {0, 400}, {600, 120});
  struct Zone {
    float from, to;
    const char* colour;
  };
  Picture("Frame", holder->transform(), "gauge_frame", {0, 0}, {600, 60});
  // The zones cover 0 to 1 without gaps and mirror each other around 0.5: red at the ends, then
  // yellow, with green in the middle. They only colour the background, so a change here does not
  // alter any limit applied elsewhere.
  for (const Zone& zone : {Zone{0, 0.2f, "#e8463a"}, Zone{0.2f, 0.3f, "#ffd84a"}, Zone{0.3f, 0.7f, "#5cc86a"},
                           Zone{0.7f, 0.8f, "#ffd84a"}, Zone{0.8f, 1, "#e8463a"}}) {
    // The scale is 560 wide and centred, so it starts at -280. The zone from 0.2 to 0.3 is 56 wide
    // with its centre at -280 + 112 + 28 = -140.
    const float width = (zone.to - zone.from) * 560;
    Picture("Zone", holder->transform(), "white", {-280 + zone.from * 560 + width / 2, 0}, {width, 40}, Hex(zone.colour));
  }
  // As wide as all the zones together, so a fill amount reads on their scale; being 14 high
  // against their 40, it leaves the colours visible above and below.
  eng::Image* fill = Picture("Gauge", holder->transform(), "white", {0, 0}, {560, 14});
  fill->type = eng::Image::Type::Filled;
  fill->fillMethod = eng::Image::FillMethod::Horizontal;
  fill->SetFillAmount(0.5f);
  w.tensionGauge = fill;
  w.lowLabel = Label("Low", holder->transform(), Term("Ingame_Low"), {-170, -54}, {260, 44}, 30, kWarning);
  w.highLabel = Label("High", holder->transform(), Term("Ingame_High"), {170, -54}, {260, 44}, 30, kWarning);
}

void BuildStrikeDial(MultiViewController& page, Transform* root) {
  MultiFightWidgets& w = page.fight;
  GameObject* dial = Node("StrikeDial", root, {0, 88}, {300, 300});
  // The dial carries the marks, arrows and light as children, so they are shown, hidden and moved
  // with it.
  w.strikingPoint = dial;
  Picture("Face", dial->transform(), "dial", {0, 0}, {300, 300});
  for (float angle : kPlainStrikePoints) {
    // Turns the angle into a point on the circle, with 0 at the top. For -29.7 degrees and a
    // radius of 122 this gives about (60, 106), right of the top; turning the mark by the same
    // angle makes it point outwards.
    const float radians = angle * 3.14159265f / 180.0f;
    const float r = kStrikeDialRadius - 16;
    Turn(Picture("StrikePoint", dial->transform(), "strike_mark", {-r * std::sin(radians), r * std::cos(radians)}, {24, 34})
             ->gameObject(),
         angle);
  }
  // An empty node at the dial's centre, with the same position on the same parent. The needle
  // picture spans 0 to 124 above it, so turning the node sweeps the needle around the dial. It is
  // not a child of the dial, so hiding the dial leaves it visible; moving one means moving the
  // other.
  GameObject* needle = Node("StrikingDummy", root, {0, 88}, {10, 10});
  Picture("Needle", needle->transform(), "needle", {0, 62}, {18, 124});
  w.strikingDummy = needle;
  // Like the needle, each arrow hangs off a small node at the centre: turning the node carries the
  // arrow along the rim at 152, pointing outwards.
  GameObject* startArrow = Node("StartArrow", dial->transform(), {0, 0}, {10, 10});
  Picture("Arrow", startArrow->transform(), "arrow_up", {0, kStrikeDialRadius + 14}, {36, 30}, Hex("#8fd3ff"));
  w.strikeStartArrow = startArrow;
  GameObject* endArrow = Node("EndArrow", dial->transform(), {0, 0}, {10, 10});
  Picture("Arrow", endArrow->transform(), "arrow_up", {0, kStrikeDialRadius + 14}, {36, 30}, kGold);
  w.strikeEndArrow = endArrow;
  w.strikeLight = Picture("StrikeLight", dial->transform(), "bubble", {0, 0}, {300, 300}, Hex("#ffd84a60"))->gameObject();
  w.strikeBonus = BackedLabel("StrikeBonus", root, "", {0, -90}, {600, 56}, 34, kGold, &w.strikeBonusLabel);
}

void BuildFishHud(MultiViewController& page, Transform* root) {
  MultiFightWidgets& w = page.fight;
  GameObject* hud = Node("FishHud", root, {0, 268}, {640, 60});
  w.fishHud = Picture("FishIcon", hud->transform(), "fish", {-285, 0}, {80, 40});
  Picture("HpBack", hud->transform(), "white", {-140, 0}, {200, 22}, Hex("#00000080"));
  // Same place and size as the dark back, which shows through wherever the bar is not filled.
  eng::Image* hp = Picture("Hp", hud->transform(), "white", {-140, 0}, {200, 22}, Hex("#e8463a"));
  hp->type = eng::Image::Type::Filled;
  hp->fillMethod = eng::Image::FillMethod::Horizontal;
  w.hp = hp;
  eng::Text* distance = Label("Distance", hud->transform(), "0.0K", {140, -25}, {160, 50}, 34, Color::white());
  distance->wrap = false;
  // The bottom middle pivot keeps the lower edge in place when the text is scaled, so it grows
  // upwards.
  Rect(distance->gameObject())->pivot = {0.5f, 0};
  w.distance = distance;
  w.maxDistance = Label("MaxDistance", hud->transform(), "", {140, -44}, {220, 36}, 24, Hex("#e9f7ff"));
  w.danger = Picture("Danger", hud->transform(), "arrow_up", {290, 0}, {34, 28}, kWarning)->gameObject();
  w.dangerEffect = Picture("DangerEffect", root, "overlay", {0, 0}, {UiKit::kCanvasWidth, UiKit::kCanvasHeight}, Hex("#e8463a30"))
                       ->gameObject();
  // A tint over the whole canvas, and the only fight part switched off here; the others come out
  // of the builders active.
  w.dangerEffect->SetActive(false);
  // Icon, back and damage text are children of this node, so moving it takes the damage number
  // along, 60 above the icon.
  GameObject* icon = Node("FishIconOnWater", root, {0, 0}, {110, 60});
  w.fishIcon = icon;
  w.fishIconImage = Picture("Icon", icon->transform(), "bubble", {0, 0}, {90, 60}, Hex("#ffffffa0"));
  w.fishIconBack = Picture("Back", icon->transform(), "knob", {0, 0}, {30, 30}, Hex("#ffffff60"))->gameObject();
  w.damage = Label("Damage", icon->transform(), "", {0, 60}, {220, 60}, 44, kGold);
}

void BuildBanners(MultiViewController& page, Transform* root) {
  MultiFightWidgets& w = page.fight;
  eng::Image* hook = Picture("Hook", root, "banner", {0, -60}, {480, 120});
  Label("Label", hook->gameObject()->transform(), Term("Ingame_Hook"), {0, 0}, {460, 110}, 56, kPanelText);
  w.hook = hook->gameObject();
  // The event and boss marks are children of the hook banner, so they can only be seen while the
  // banner is active.
  w.hookEvent = Picture("HookEvent", hook->gameObject()->transform(), "IC_mk_challenge", {-120, 100}, {64, 64})->gameObject();
  w.hookBoss = Picture("HookBoss", hook->gameObject()->transform(), "IC_mk_boss", {120, 100}, {64, 64})->gameObject();
  eng::Image* strike = Picture("Strike", root, "banner", {0, -10}, {480, 110});
  w.strikeFrame = Picture("Strike_frame2", strike->gameObject()->transform(), "white", {0, -46}, {440, 8});
  w.strikeLabel = Label("Label", strike->gameObject()->transform(), Term("Ingame_Comment_Strike"), {0, 0}, {460, 100}, 56, kPanelText);
  w.strike = strike->gameObject();
}

void BuildReel(MultiViewController& page, Transform* root) {
  MultiFightWidgets& w = page.fight;
  GameObject* reel = Node("Reel", root, {220, -470}, {200, 200});
  w.reel = reel;
  Picture("Body", reel->transform(), "reel", {0, 0}, {190, 190});
  // Only the spokes hang on the spinner, so turning it leaves the reel's body and the blur
  // pictures still.
  GameObject* spinner = Node("Sprite_ReelSpin", reel->transform(), {0, 0}, {160, 160});
  w.reelSpin = spinner;
  Picture("Spokes", spinner->transform(), "reel_spokes", {0, 0}, {150, 150});
  for (int i = 0; i < 2; ++i) {
    // The blur pictures are 170 and 150 across, the smaller one drawn on top.
    const float size = 170.0f - 20.0f * static_cast<float>(i);
    eng::Image* blur = Picture("Blur", reel->transform(), "bubble", {0, 0}, {size, size}, Hex("#ffffff50"));
    w.reelSpinBlur.push_back(blur->gameObject());
  }
  GameObject* base = Node("ReelButtonBase", root, {0, 240}, {10, 10});
  // Anchored to the middle of the bottom edge, so the button keeps its 240 distance from that edge
  // whatever the screen's height.
  Rect(base)->anchorMin = Rect(base)->anchorMax = {0.5f, 0};
  eng::Image* button = Picture("Button_Reel", base->transform(), "reel_button", {0, 135}, {120, 200});
  // Without this the picture takes no touches, and the trigger added below would never fire.
  button->raycastTarget = true;
  Rect(button->gameObject())->pivot = {0.5f, 1};
  w.reelButton = button->gameObject();
  Picture("Sprite_ReelBackground", button->gameObject()->transform(), "reel_button", {0, -100}, {120, 200}, Hex("#ffffff60"));
  w.onReel = Picture("OnReel", button->gameObject()->transform(), "bubble", {0, -100}, {150, 230}, Hex("#ffffff70"))->gameObject();
  // Placed on the base and not on the button, so the hint stays put while the button is pulled
  // down. The sprite points up, hence the half turn.
  w.reelArrow = Picture("ReelArrow", base->transform(), "arrow_up", {110, 40}, {56, 46}, kGold)->gameObject();
  Turn(w.reelArrow.get(), 180);
  auto* trigger = button->gameObject()->AddComponent<eng::EventTrigger>();
  MultiViewController* target = &page;
  // Press and release are forwarded separately, because the reel depends on how long the button is
  // held and not on a click.
  trigger->AddListener(eng::EventTriggerType::PointerDown, [target](const eng::PointerEventData&) { target->OnRealButtonDown(); });
  trigger->AddListener(eng::EventTriggerType::PointerUp, [target](const eng::PointerEventData&) { target->OnRealButtonUp(); });
}

}  // namespace

GameObject* MultiPageLayout::Build(Transform* parent) {
  GameObject* page = Stretched(MultiViewController::kTemplateName, parent);
  page->AddComponent<eng::CanvasGroup>();
  page->AddComponent<BaseFrame::ViewControllerEffector>();
  // Must exist before the builders run, since each of them writes its parts into the controller's
  // fields.
  auto* controller = page->AddComponent<MultiViewController>();
  GameObject* content = Stretched("Content", page->transform());
  controller->m_pContent = content;
  Transform* root = content->transform();
  BuildCasting(*controller, root);
  BuildTension(*controller, root);
  BuildStrikeDial(*controller, root);
  BuildFishHud(*controller, root);
  BuildBanners(*controller, root);
  BuildReel(*controller, root);
  // The match flow draws over the fight: the rows, the clock and the countdown stay readable.
  BuildMatchFlow(*controller, page->transform());
  // Attached to the page and not to Content, so moving or hiding Content leaves the emoticons and
  // the match flow alone.
  BuildEmoticons(*controller, page->transform());
  // Created last, so it lies over everything else on the page, and as a raycast target it catches
  // the touches meant for what is below while it is active.
  eng::Image* purchase = Picture("PurchaseBack", page->transform(), "overlay", {0, 0}, {UiKit::kCanvasWidth, UiKit::kCanvasHeight});
  purchase->raycastTarget = true;
  controller->m_pPurchaseBack = purchase->gameObject();
  return page;
}
