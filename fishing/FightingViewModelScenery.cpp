// The fishing spot's dressing: rod, boat and map models, the sky cycle, the ad boat and turtle,
// the lure and turtle effects, the lobby's special-buff icon and quest label.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "data/bundle/GameSystemGroupBundle.h"
#include "data/bundle/MapInfoGroupBundle.h"
#include "data/bundle/PlayerBundleV1.h"
#include "data/bundle/TimeCheatGroupBundle.h"
#include "data/tables/BF_Table.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/services/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Renderer.h"
#include "engine/world/SpriteRenderer.h"
#include "fishing/FightingViewModel.h"
#include "fishing/FishingClips.h"
#include "fishing/InGameViewController.h"
#include "fishing/RodObject.h"
#include "frame/localization/BF_Localization.h"
#include "frame/util/BF_Util.h"
#include "frame/util/Log.h"
#include "model/PlayerViewModel.h"
#include "model/QuestManager.h"
#include "model/UnbiasedDateTime.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::Vector3;

// Indexed by sky number, 0 to 3, as is kBoatColors below. UpdateChangeSky blends from one entry to
// the next, with 0 following 3, so both arrays need kSkyCount entries.
constexpr std::array<Color, 4> kMapColors = {Color{1, 0.7019608f, 0.7019608f, 1}, Color{1, 1, 1, 1},
                                             Color{0.80784315f, 0.7411765f, 0.52156866f, 1},
                                             Color{0.45490196f, 0.6431373f, 0.8392157f, 1}};
constexpr std::array<Color, 4> kBoatColors = {Color{0.7647059f, 0.49411765f, 0.4627451f, 1}, Color{1, 1, 1, 1},
                                              Color{0.49411765f, 0.4509804f, 0.30980393f, 1},
                                              Color{0.23137255f, 0.3019608f, 0.3764706f, 1}};
// Tied to the colour arrays and to the sky templates: numbers 0 to 3 load sky_01 to sky_04.
constexpr int kSkyCount = 4;
constexpr int kNightSky = 3;
constexpr int kAuroraMap = 4;
constexpr int kAnimatedMap = 6;
constexpr float kSkyChangeRate = 0.2f;  // a change takes 5 s
// In seconds, like the turtle's wait below: 30 minutes for the lure effect and 5 minutes for the
// turtle's. Each is also the time before the matching visitor can come again.
constexpr std::uint16_t kLureEffectWait = 1800;
constexpr std::uint16_t kTurtleEffectWait = 300;
constexpr float kBuffSeconds = 300;
constexpr float kBuffBlendRate = 0.2f;
const Vector3 kAdBoatStart{3, 0.83f, 11};
constexpr float kAdBoatOut = 3;
constexpr float kAdBoatStop = 1;
constexpr float kAdBoatLeaveSpeed = 1;
constexpr float kAdBoatArriveSpeed = 0.7f;
const Vector3 kAdTurtleStart{-1.5f, -1, 11};
// The turtle moves on y instead: it rises from -1 to 0 in about 1.4 s and sinks again in 4 s.
constexpr float kAdTurtleDown = -1;
constexpr float kAdTurtleUp = 0;
constexpr float kAdTurtleSinkSpeed = 0.25f;
constexpr float kAdTurtleRiseSpeed = 0.7f;
constexpr int kPhaseReady = 0;
constexpr int kAfterScenery = 3001;
const Color kQuestDone = Color::Rgb(0xffd84a);

std::string SkyTemplate(int sky) { return "Sky/sky_0" + std::to_string(sky + 1); }
std::string MapLightTemplate(int map) { return "Effect/Prefabs/MapLight00_m" + std::to_string(map); }

// Every sprite of a model takes the colour, keeping its own alpha factor.
void Tint(GameObject* root, Color color) {
  if (!root) return;
  for (auto* sprite : root->GetComponentsInChildren<eng::SpriteRenderer>(true)) sprite->material()->SetColor(color);
}

// Changes only the alpha and keeps each sprite's own colour, which lets the two skies be
// cross-faded without retinting them.
void SetAlpha(GameObject* root, float alpha) {
  if (!root) return;
  for (auto* sprite : root->GetComponentsInChildren<eng::SpriteRenderer>(true)) {
    Color c = sprite->material()->color();
    c.a = alpha;
    sprite->material()->SetColor(c);
  }
}

// Returns 0 for a null root, and never less than 0, even if every renderer of the model has a
// negative order.
int TopOrder(GameObject* root) {
  int order = 0;
  if (!root) return order;
  for (auto* renderer : root->GetComponentsInChildren<eng::Renderer>(true)) order = std::max(order, renderer->sortingOrder);
  return order;
}

void Destroy(eng::Ref<GameObject>& object) {
  if (object) eng::Destroy(object.get());
  // Emptying the reference is what lets later null tests, such as the one on m_pMapLightObject,
  // see that the object must be made again.
  object.reset();
}

// The part of that name anywhere under `root`, or null.
eng::Transform* FindPart(eng::Transform* root, std::string_view name) {
  // Searches depth first and returns the first match. The root's own name isn't tested.
  for (eng::Transform* child : root->children()) {
    if (child->gameObject()->name() == name) return child;
    if (eng::Transform* found = FindPart(child, name)) return found;
  }
  return nullptr;
}

// The lobby page belongs to the lobby; its parts are found by name wherever its layout puts them,
// and may be missing.
void ShowLobby(InGameViewController* page, std::initializer_list<const char*> names, bool shown) {
  BaseFrame::ViewController* lobby = page ? page->_readyVc.get() : nullptr;
  if (!lobby) return;
  for (const char* name : names) {
    if (eng::Transform* found = FindPart(lobby->transform(), name)) found->gameObject()->SetActive(shown);
  }
}

// Gives null when the page, the lobby, the named part or its component is missing, so callers must
// test the result.
template <class T>
T* LobbyPart(InGameViewController* page, const char* name) {
  BaseFrame::ViewController* lobby = page ? page->_readyVc.get() : nullptr;
  eng::Transform* found = lobby ? FindPart(lobby->transform(), name) : nullptr;
  return found ? found->gameObject()->GetComponent<T>() : nullptr;
}

// A visitor still out from the last visit of the scene comes back where it first appears.
void RemakeVisitors(InGameViewController& page, const GameSystemGroupBundle& system, Color mapColor) {
  // The flag outlives the scene object: a set flag with no object means the visitor was out when
  // the scene was left.
  if (system.m_wflagAdBoat && !page.m_pAdBoat) {
    page.m_pAdBoat = eng::Instantiate("Prefabs/Ad_boat01");
    if (GameObject* boat = page.m_pAdBoat.get()) {
      boat->SetName("ADBoat");
      boat->transform()->SetPosition(kAdBoatStart);
      for (auto* renderer : boat->GetComponentsInChildren<eng::Renderer>(true)) renderer->sortingOrder = kAfterScenery;
      Tint(boat, mapColor);
    }
  }
  if (system.m_wflagAdTurtle && !page.m_pAdTurtle) {
    page.m_pAdTurtle = eng::Instantiate("Prefabs/F174N01A_NPC_root");
    if (GameObject* turtle = page.m_pAdTurtle.get()) {
      turtle->SetName("ADTurtle");
      turtle->transform()->SetPosition(kAdTurtleStart);
    }
  }
}

// Indexed by the special buff's type, as is kBuffCoolImages; the two lists must keep the same
// order.
constexpr std::array<const char*, 4> kBuffTypeIcons = {"Buff_hook", "Buff_power", "Buff_speed", "Buff_line"};
constexpr std::array<const char*, 4> kBuffCoolImages = {"Buff_hook_cool", "Buff_power_cool", "Buff_speed_cool",
                                                        "Buff_line_cool"};
// No two ids here are adjacent, so the plain id + 1 step in CheckQuestID can't land on another
// skipped quest.
constexpr std::array<int, 10> kSkippedQuests = {1, 10, 12, 14, 19, 28, 40, 42, 50, 60};

}  // namespace

// ---- models ----

void FightingViewModel::OnLoadResource() {
  const int reel = _playerVm->GetEquipReel();
  // Reels 2018 to 2023 use a rod model of their own; every other reel gets the default one.
  m_pRodObject = reel >= 2018 && reel <= 2023 ? "Prefabs/D00B" : "Prefabs/D00A";
  if (GameObject* rod = eng::Instantiate(m_pRodObject)) {
    m_vRodPosition = rod->transform()->position();
    m_pRod = rod->GetComponent<RodObject>();
  }
  if (m_pRod) {
    // This model when it is shared (as the container holds it), else the container's.
    if (auto self = weak_from_this().lock()) {
      m_pRod->SetUp(std::move(self));
    } else {
      m_pRod->Init();
    }
    m_pRod->m_pPlopEffect = m_pWaterPlopEffectObject;
  } else {
    Log::Error(LogCategory::Contents, "No rod model \"" + m_pRodObject + "\"");
  }
  // The effect is attached to an object found by name in the scene, so it appears only if that
  // object already exists at this point.
  if (m_GameSystem->m_wLureEffect) SetLureEffect();
  const int boat = _playerVm->GetEquipBoat();
  // Boats 5001 to 5006 map to models 2 to 7, so 5003 loads "Boat/B04A"; any other id falls back to
  // model 1.
  m_pBoatObject = "Boat/B0" + std::to_string(boat >= 5001 && boat <= 5006 ? boat - 5001 + 2 : 1) + "A";
  eng::Instantiate(m_pBoatObject);
  std::copy(kBoatColors.begin(), kBoatColors.end(), m_pShipColor.begin());
  InGameViewController* page = _ingameVc.get();
  GameObject* map = eng::Instantiate(m_GameSystem->m_secretMode ? "World/scmap01" : "World/map_" + std::to_string(m_wMapID));
  if (page) page->m_pMapObject = map;
  if (map && m_wMapID == kAnimatedMap) {
    for (auto* clips : map->GetComponentsInChildren<eng::Animation>(true)) {
      if (!clips->clip) continue;
      // Gives every animation on this map its own speed between half and full, so that its parts
      // don't move in step.
      if (auto* state = clips->GetState(clips->clip->name)) state->speed = eng::Random::Range(0.5f, 1.0f);
    }
  }
}

// ---- sky ----

void FightingViewModel::SetSky() {
  if (m_GameSystem->m_secretMode) return;
  InGameViewController* page = _ingameVc.get();
  // Picks the starting sky at random; its successor is loaded at the same time, fully transparent,
  // ready for the first change.
  m_nSkyNum = eng::Random::Range(0, kSkyCount);  // 0 to 3
  m_nNextSkyNum = (m_nSkyNum + 1) % kSkyCount;
  GameObject* sky = eng::Instantiate(SkyTemplate(m_nSkyNum));
  GameObject* next = eng::Instantiate(SkyTemplate(m_nNextSkyNum));
  SetAlpha(sky, 1);
  SetAlpha(next, 0);
  if (page) {
    // m_pSkyObject is the sky now visible and m_pSky the one waiting to fade in. UpdateChangeSky
    // relies on these roles and swaps them after each change.
    page->m_pSkyObject = sky;
    page->m_pSky = next;
    Tint(page->m_pMapObject.get(), kMapColors[static_cast<std::size_t>(m_nSkyNum)]);
    SetAlpha(page->m_pSky.get(), 0);
  }
  // Covers a scene that opens at night. When night arrives later, UpdateChangeSky makes the lights
  // as the change begins.
  if (m_nSkyNum == kNightSky) {
    if (page && !page->m_pMapLightObject) {
      page->m_pMapLightObject = eng::Instantiate(MapLightTemplate(m_wMapID));
      for (auto* renderer : page->m_pMapLightObject ? page->m_pMapLightObject->GetComponentsInChildren<eng::Renderer>(true)
                                                    : std::vector<eng::Renderer*>{}) {
        // One above the map's highest sorting order, so the lights are drawn over every part of
        // the map.
        renderer->sortingOrder = TopOrder(page->m_pMapObject.get()) + 1;
      }
    }
    for (GameObject* aurora : {page ? page->m_pAurora.get() : nullptr, page ? page->m_pAurora2.get() : nullptr}) {
      if (!aurora) continue;
      for (auto* renderer : aurora->GetComponentsInChildren<eng::Renderer>(true)) renderer->SetEnabled(m_wMapID == kAuroraMap);
    }
  }
  // Left until last because the boat's tint depends on the sky chosen above.
  if (page) RemakeVisitors(*page, *m_GameSystem, kMapColors[static_cast<std::size_t>(m_nSkyNum)]);
}

void FightingViewModel::UpdateChangeSky() {
  if (m_GameSystem->m_secretMode || !m_flagSkyChange) return;
  InGameViewController* page = _ingameVc.get();
  if (!page) return;
  // A change time of exactly 0 marks the first step of a change, so the night lights are made
  // before the blend starts to advance.
  if (m_fSkyChangeTime == 0 && m_nNextSkyNum == kNightSky && !page->m_pMapLightObject) {
    page->m_pMapLightObject = eng::Instantiate(MapLightTemplate(m_wMapID));
  }
  m_fSkyChangeTime += eng::Time::deltaTime() * kSkyChangeRate;
  // The last step usually overshoots 1; clamping keeps alpha and colour within range while the
  // unclamped value still signals the end.
  const float t = std::min(1.0f, m_fSkyChangeTime);
  SetAlpha(page->m_pSky.get(), t);
  Tint(page->m_pMapObject.get(), Color::Lerp(kMapColors[static_cast<std::size_t>(m_nSkyNum)],
                                             kMapColors[static_cast<std::size_t>(m_nNextSkyNum)], t));
  if (m_fSkyChangeTime < 1) return;
  // The order matters: the old sky goes first, the faded-in one takes its place, and only after
  // both numbers have moved on is the following sky loaded. Loading earlier would fetch the sky
  // already on screen.
  Destroy(page->m_pSkyObject);
  page->m_pSkyObject = page->m_pSky;
  m_nSkyNum = m_nNextSkyNum;
  m_nNextSkyNum = (m_nSkyNum + 1) % kSkyCount;
  page->m_pSky = eng::Instantiate(SkyTemplate(m_nNextSkyNum));
  SetAlpha(page->m_pSkyObject.get(), 1);
  SetAlpha(page->m_pSky.get(), 0);
  m_flagSkyChange = false;
  // Back to exactly 0, which the light test at the start of the next change depends on.
  m_fSkyChangeTime = 0;
  if (page->m_pAdBoat) Tint(page->m_pAdBoat.get(), kBoatColors[static_cast<std::size_t>(m_nSkyNum)]);
  // Sky 0 follows the night sky, so this is the point where night has fully faded and its lights
  // can go.
  if (m_nSkyNum == 0) Destroy(page->m_pMapLightObject);
}

// ---- the ad boat and the ad turtle ----

void FightingViewModel::AdBoat() {
  InGameViewController* page = _ingameVc.get();
  if (!page) return;
  if (m_GameSystem->m_secretMode) {
    if (page->m_pAdBoat) page->m_pAdBoat->SetActive(false);
    ShowLobby(page, {"Btn_AdBoat", "Btn_AdFree"}, false);
    return;
  }
  // A new boat comes only in the ready phase, when the wait has run out and no boat is marked as
  // out. The flag set below keeps later calls from making a second one.
  if (m_nPhase == kPhaseReady && m_GameSystem->m_wAdBoatTime == 0 && !m_GameSystem->m_wflagAdBoat) {
    page->m_pAdBoat = eng::Instantiate("Prefabs/Ad_boat01");
    if (page->m_pAdBoat) {
      page->m_pAdBoat->SetName("ADBoat");
      page->m_pAdBoat->transform()->SetPosition(kAdBoatStart);
      Tint(page->m_pAdBoat.get(), kBoatColors[static_cast<std::size_t>(m_nSkyNum)]);
    }
    _playerVm->SetFlagAdBoat(true);
    boatHide = false;
  }
  if (!m_GameSystem->m_wflagAdBoat) return;
  GameObject* boat = page->m_pAdBoat.get();
  // The flag says a boat is out but the object is gone; clearing it lets a later call send a new
  // one.
  if (!boat) {
    _playerVm->SetFlagAdBoat(false);
    return;
  }
  const float dt = eng::Time::deltaTime();
  Vector3 at = boat->transform()->position();
  // Leaving moves the boat right until x = 3 and then switches it off. This is tested before
  // arrival, so a boat told to hide never turns back toward the player.
  if (boatHide) {
    if (at.x < kAdBoatOut) {
      at.x += kAdBoatLeaveSpeed * dt;
      boat->transform()->SetPosition(at);
      ShowLobby(page, {"Btn_AdBoat", "Btn_AdFree"}, false);
    } else {
      boat->SetActive(false);
    }
    return;
  }
  if (at.x > kAdBoatStop) {
    boat->SetActive(true);
    at.x -= kAdBoatArriveSpeed * dt;
    boat->transform()->SetPosition(at);
    return;
  }
  // The buttons appear only once the boat is at rest, and this is reached on every call from then
  // on.
  ShowLobby(page, {"Btn_AdBoat", "Btn_AdFree"}, true);
  // Arrived: it starts to bob, once.
  auto* bob = boat->GetComponent<eng::Animation>();
  // The Animation component doubles as the mark that bobbing has begun; without this test the clip
  // would start over on every call.
  if (!bob) {
    bob = boat->AddComponent<eng::Animation>();
    bob->playAutomatically = false;
    if (auto clip = FishingClips::Load("Prefabs/Ad_boat01_bob")) bob->AddClip(clip);
    bob->Play("Ad_boat01_bob");
  }
}

void FightingViewModel::ADTurtle() {
  InGameViewController* page = _ingameVc.get();
  if (!page) return;
  if (m_GameSystem->m_secretMode) {
    if (page->m_pAdTurtle) page->m_pAdTurtle->SetActive(false);
    ShowLobby(page, {"Btn_Turtle", "Btn_TurtleBanner"}, false);
    return;
  }
  // Follows the same steps as AdBoat: make, lose, leave, arrive, rest. Here the flag is written
  // directly, so each change needs its own save call.
  if (m_nPhase == kPhaseReady && m_GameSystem->m_wAdTurtleTime == 0 && !m_GameSystem->m_wflagAdTurtle) {
    page->m_pAdTurtle = eng::Instantiate("Prefabs/F174N01A_NPC_root");
    if (page->m_pAdTurtle) {
      page->m_pAdTurtle->SetName("ADTurtle");
      page->m_pAdTurtle->transform()->SetPosition(kAdTurtleStart);
    }
    m_GameSystem->m_wflagAdTurtle = true;
    _playerVm->SaveFlagAdTurtle();
    turtleHide = false;
  }
  if (!m_GameSystem->m_wflagAdTurtle) return;
  GameObject* turtle = page->m_pAdTurtle.get();
  if (!turtle) {
    m_GameSystem->m_wflagAdTurtle = false;
    _playerVm->SaveFlagAdTurtle();
    return;
  }
  const float dt = eng::Time::deltaTime();
  auto* clips = turtle->GetComponent<eng::Animation>();
  Vector3 at = turtle->transform()->position();
  // Sinks until y reaches -1 and only then switches the turtle off, so the dive animation stays
  // visible all the way down.
  if (turtleHide) {
    if (at.y > kAdTurtleDown) {
      if (clips) clips->Play("F174N01A_NPC_ani02");
      at.y -= kAdTurtleSinkSpeed * dt;
      turtle->transform()->SetPosition(at);
      ShowLobby(page, {"Btn_Turtle", "Btn_TurtleBanner"}, false);
    } else {
      turtle->SetActive(false);
    }
    return;
  }
  if (at.y < kAdTurtleUp) {
    if (clips) clips->Play("F174N01A_NPC_ani01");
    at.y += kAdTurtleRiseSpeed * dt;
    turtle->transform()->SetPosition(at);
    return;
  }
  ShowLobby(page, {"Btn_Turtle", "Btn_TurtleBanner"}, true);
}

void FightingViewModel::SetLureEffect() {
  // An effect that already exists is kept, so repeated calls don't stack several on the lure.
  if (!m_pEffect) {
    if (GameObject* lure = GameObject::Find("L00A")) {
      m_pEffect = eng::Instantiate("Effect/Prefabs/Lure_effect_fighting_temp", lure->transform());
      if (m_pEffect) m_pEffect->transform()->SetLocalPosition({0, 0, -0.05f});
    }
  }
  // With the flag cleared and the wait at 1800, AdBoat sends no new boat until the wait is back at
  // 0.
  m_GameSystem->m_wflagAdBoat = false;
  m_GameSystem->m_wAdBoatTime = kLureEffectWait;
  // The end is stored as a point in time beside the seconds counter, and both describe the same 30
  // minutes.
  m_TimeGroup->m_wAdBoatEndTimestamp = UnbiasedDateTime::Now().AddSeconds(kLureEffectWait);
  _playerVm->SaveFlagAdBoat();
  _playerVm->SaveAdBoatTime();
  boatHide = true;
  InGameViewController* page = _ingameVc.get();
  ShowLobby(page, {"Btn_AdBoat", "Btn_AdFree"}, false);
  ShowLobby(page, {"Icon_AdBuff"}, true);
  // Found by the name given when the boat was made, so that name must stay the same in AdBoat,
  // RemakeVisitors and here.
  if (GameObject* boat = GameObject::Find("ADBoat")) eng::Destroy(boat);
  SetQuestLabel();
}

void FightingViewModel::SetTurtleEffect() {
  // The turtle's counterpart of SetLureEffect, with a wait of 300 seconds and no effect object of
  // its own.
  m_GameSystem->m_wflagAdTurtle = false;
  m_GameSystem->m_wAdTurtleTime = kTurtleEffectWait;
  m_TimeGroup->m_wAdTurtleEndTimestamp = UnbiasedDateTime::Now().AddSeconds(kTurtleEffectWait);
  _playerVm->SaveFlagAdTurtle();
  _playerVm->SaveAdTurtleTime();
  turtleHide = true;
  InGameViewController* page = _ingameVc.get();
  ShowLobby(page, {"Btn_Turtle", "Btn_TurtleBanner"}, false);
  ShowLobby(page, {"Icon_TurtleBuff"}, true);
  if (GameObject* turtle = GameObject::Find("ADTurtle")) eng::Destroy(turtle);
}

// ---- the lobby's special buff and quest label ----

void FightingViewModel::UpdateBuff() {
  if (m_GameSystem->m_secretMode) return;
  if (!_playerVm->GetOnSpecialBuff()) {
    // With no buff running, this hides the buff icons and resets the blend.
    SetBuffActive(false);
    return;
  }
  const auto type = static_cast<std::size_t>(_playerVm->GetSpecialBuffType());
  // A type outside the list, or a lobby without that image, gives null and the update ends there.
  auto* cool = type < kBuffCoolImages.size() ? LobbyPart<eng::Image>(_ingameVc.get(), kBuffCoolImages[type]) : nullptr;
  if (!cool) return;
  m_fSpecialBuffBlend += eng::Time::deltaTime() * kBuffBlendRate;
  if (m_fSpecialBuffBlend >= 1) m_fSpecialBuffBlend = 0;
  const auto left = static_cast<float>(_playerVm->GetSpecialBuffTime());
  // The share of the buff's 300 seconds already used: with 240 left it is 60 / 300 = 0.2.
  const float from = (kBuffSeconds - left) / kBuffSeconds;
  const float to = (kBuffSeconds - left - 1) / kBuffSeconds;
  cool->SetFillAmount(from + (to - from) * m_fSpecialBuffBlend);
}

void FightingViewModel::SetBuffActive(bool isBuffStart) {
  InGameViewController* page = _ingameVc.get();
  // Starting while a buff is already on changes nothing, so a running buff is neither extended nor
  // restarted.
  const bool starting = isBuffStart && !_playerVm->GetOnSpecialBuff();
  if (starting) {
    _playerVm->SetOnSpecialBuff(true);
    _playerVm->SetSpecialBuffTime(static_cast<std::uint16_t>(kBuffSeconds));
    // Despite its name, this field holds the time at which the buff ends, 300 seconds from now.
    Bundle().SaveDataGroup.m_szSpecialBuffNowDate = UnbiasedDateTime::Now().AddSeconds(kBuffSeconds).ToText();
    _playerVm->SetSpecialBuffItem(_playerVm->GetSpecialBuffType());
    _playerVm->SaveSpecialBuffAll();
  }
  // Read again after the possible start above, so the icons show the new state at once.
  const bool on = _playerVm->GetOnSpecialBuff();
  if (!on) m_fSpecialBuffBlend = 0;
  ShowLobby(page, {"Icon_Buff"}, on);
  const auto type = static_cast<std::size_t>(_playerVm->GetSpecialBuffType());
  for (std::size_t i = 0; i < kBuffTypeIcons.size(); ++i) {
    // At most one type icon is lit; with the buff off, all four are hidden.
    ShowLobby(page, {kBuffTypeIcons[i]}, on && i == type);
  }
  _playerVm->LoadStats();
}

void FightingViewModel::CheckQuestID() {
  QuestManager& quests = QuestManager::Instance();
  if (!quests._questGB) return;  // the quest chain is not set up (no player yet)
  const int id = quests.QuestID();
  if (std::find(kSkippedQuests.begin(), kSkippedQuests.end(), id) == kSkippedQuests.end()) return;
  // Takes the table's follow-up quest if there is one, otherwise the next id: quest 12 without a
  // follow-up moves on to 13.
  const int next = _playerVm->Tables().GetTblQuest(id).nOpen_Quest_Index;
  quests.QuestID(next > 0 ? next : id + 1);
}

void FightingViewModel::SetQuestLabel() {
  // Runs first so that a quest on the skip list is replaced before its name and counts are read.
  CheckQuestID();
  QuestManager& quests = QuestManager::Instance();
  if (!quests._questGB) return;
  const tbl_quest quest = _playerVm->Tables().GetTblQuest(quests.QuestID());
  auto* label = LobbyPart<eng::Text>(_ingameVc.get(), "QuestLabel");
  if (!label) return;
  const std::string name =
      BaseFrame::BF_Localization::Instance().GetText("tbl_quest_" + std::to_string(quest.index), BaseFrame::eTextCategory::tbl_quest);
  // Reads as the name followed by progress, for example "(2/5)" for two of five; the label turns
  // to the done colour once the quest is finished.
  label->text = name + " (" + std::to_string(quests.QuestCurrentCount()) + "/" + std::to_string(quest.nRequired_Counts) + ")";
  label->color = quests.FinishQuest() ? kQuestDone : Color::white();
}

// ---- entry points nothing in the game scene calls ----

void FightingViewModel::CallShop() {
  Log::Warning(LogCategory::Contents, "CallShop: this platform has no store search activity");
}

void FightingViewModel::CallHome() {
  Log::Warning(LogCategory::Contents, "CallHome: this platform has no developer-page activity");
}

int FightingViewModel::Map_Ads(std::uint16_t mapId) {
  switch (mapId) {
    case 1: case 2: case 9: case 10: return 3;
    case 3: case 4: case 5: return 2;
    // Maps 6 to 8 and every id not listed above, 0 included, get 1.
    default: return 1;
  }
}

void FightingViewModel::OnFirstFishingBannerClose() {
  if (_ingameVc && _ingameVc->_baseVc) _ingameVc->_baseVc->Show();
}

void FightingViewModel::OnFirstFishingDown() {
  // Brings the base page back before the link is opened, so the game is already showing it when
  // the player returns.
  OnFirstFishingBannerClose();
  BaseFrame::BF_Util::OpenUrl("market://details?id=com.velmora.qemb");
}
