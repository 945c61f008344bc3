/*
 * Registers a builder function for each model of the fishing spot under its resource name; the
 * objects themselves are made only when a template is instantiated. The builders assemble plain
 * objects from tinted sprite quads, particle systems and the clips from FishingClips, and hang the
 * moving parts under a child named "Body" that those clips drive. Register is the single entry and
 * must have run before the names are asked for. Depth on screen is settled by sorting orders
 * shared across the builders: scenery around -100, visitors 5 to 6, fish 9 to 10, rod and lure 20
 * to 23, the player's boat 30 to 31.
 */
#include "fishing/FishingSpotTemplates.h"

#include <array>
#include <memory>

#include "data/tables/BF_Table.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/Material.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"
#include "frame/components/Aurora.h"
#include "fishing/FishObject.h"
#include "fishing/FishingClips.h"
#include "fishing/RodObject.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vector2;
using eng::Vector3;

// Indexed by rarity minus one; FishColor clamps to the size of this array, so adding a colour
// widens the accepted range by itself.
constexpr std::array<unsigned, 5> kRarityColors = {0xb8c4cc, 0x6fd07a, 0x4fa8ff, 0xc77dff, 0xffb23f};
constexpr unsigned kWhaleColor = 0x7d93a8;
constexpr int kSceneryOrder = -100;  // behind the fish, rod and line

GameObject* Child(Transform* parent, const std::string& name, Vector3 localPosition = Vector3::zero()) {
  GameObject* child = GameObject::Create(name, parent);
  child->transform()->SetLocalPosition(localPosition);
  return child;
}

// Returns the renderer rather than the object so that callers can go on to set a shared material,
// a rotation or the enabled flag on it.
eng::SpriteRenderer* Quad(Transform* parent, const std::string& name, const std::string& sprite, Vector2 size,
                          Color color, Vector3 localPosition = Vector3::zero(), int order = 0) {
  auto* renderer = Child(parent, name, localPosition)->AddComponent<eng::SpriteRenderer>();
  renderer->sprite = sprite;
  renderer->size = size;
  renderer->color = color;
  renderer->sortingOrder = order;
  return renderer;
}

// Gives the owner an Animation that waits to be told what to play. The default clip is left unset;
// callers that need one assign it afterwards.
eng::Animation* ClipPlayer(GameObject* owner, std::initializer_list<const char*> paths) {
  auto* player = owner->AddComponent<eng::Animation>();
  player->playAutomatically = false;
  for (const char* path : paths) {
    // Load gives null for an unknown path; that clip is left out and the rest are still added.
    if (auto clip = FishingClips::Load(path)) player->AddClip(clip);
  }
  return player;
}

// Each call makes a new material, so recolouring one rod's part leaves the other rods as they are.
std::shared_ptr<eng::Material> Tinted(Color color) {
  auto material = std::make_shared<eng::Material>();
  material->SetColor(color);
  return material;
}

// Builds the rod from the root down: the root carries the Animation and RodObject, "Body" is
// turned by the clips, and "Lean" below it holds the visible parts. RodObject's pointers are
// filled in along the way with parts of this same hierarchy, so renaming or removing a part means
// looking at its member too.
GameObject* BuildRod(Transform* parent, const std::string& name, Color reelColor) {
  GameObject* root = GameObject::Create(name, parent);
  root->transform()->SetLocalPosition({0.55f, -0.9f, 0.6f});
  ClipPlayer(root, {"Rod/d_idle", "Rod/d_casting", "Rod/d_bite", "Rod/d_bite_tug", "Rod/d_tug", "Rod/d_shake"});
  // The clips bend "Body" about the butt; the rod's lean over the water is its own, so the rod object
  // itself can be placed and turned back to rest without losing it.
  Transform* body = Child(Child(root->transform(), "Body")->transform(), "Lean")->transform();
  body->SetLocalRotation(eng::Quaternion::Euler(30, 0, 14));
  auto* rod = root->AddComponent<RodObject>();
  rod->m_pRodMaterial = Tinted(Color::Rgb(0x5a3a1e));
  rod->m_pReelMaterial = Tinted(reelColor);
  rod->m_pLureMaterial = Tinted(Color::Rgb(0xe8463a));
  // The quad itself stays white, so its colour is that of the shared material. RodObject holds the
  // same material, and a change made through it shows here at once. The blank is 2.0 long and
  // centred at 1.0, so it runs from the butt at 0 to the tip at 2.0.
  Quad(body, "RodBlank", "white", {0.035f, 2.0f}, Color::white(), {0, 1.0f, 0}, 20)->SetSharedMaterial(rod->m_pRodMaterial);
  Quad(body, "Grip", "white", {0.06f, 0.45f}, Color::Rgb(0x2a2a2a), {0, 0.22f, 0}, 21);
  // The tip of the blank. The thrown lure and the ready lure use this one transform as their
  // dummy.
  GameObject* tip = Child(body, "LureDummy", {0, 2.0f, 0});
  rod->m_pLureDummy = tip->transform();
  rod->m_pReadyLureDummy = tip->transform();
  // Named as the thrown lure: the lure effect finds the lure by this name.
  GameObject* readyLure = Child(body, "L00A", {0, 1.7f, 0});
  Quad(readyLure->transform(), "Lure", "knob", {0.07f, 0.07f}, Color::white(), Vector3::zero(), 22)
      ->SetSharedMaterial(rod->m_pLureMaterial);
  rod->m_pReadyLure = readyLure;
  GameObject* reel = Child(body, "Reel", {0.06f, 0.4f, 0});
  // The spool sits under the reel's own "Body", so spinning it does not turn the rod. The clip is
  // set as the default but does not start by itself, because ClipPlayer switched automatic play
  // off.
  auto* spin = ClipPlayer(reel, {"Rod/reel_spin"});
  spin->clip = FishingClips::Load("Rod/reel_spin");
  Quad(Child(reel->transform(), "Body")->transform(), "Spool", "knob", {0.16f, 0.16f}, Color::white(), Vector3::zero(),
       23)
      ->SetSharedMaterial(rod->m_pReelMaterial);
  rod->m_pReel = reel;
  // High over the rod: on the result card, seen by the interface camera, the landed fish hangs from
  // a line that comes down from above the card.
  GameObject* landing = Child(root->transform(), "LandingLine", {0, 4.0f, 0});
  auto* landingLine = landing->AddComponent<eng::LineRenderer>();
  landingLine->startWidth = landingLine->endWidth = 0.003f;
  // The line starts hidden; whoever shows the landed fish has to enable it through m_pLandingLine.
  landingLine->SetEnabled(false);
  rod->m_pLandingLine = landingLine;
  return root;
}

// Builds one fish model from its table row. Animation type 2 picks the whale: twice the length,
// its own colour and a slower swim clip. Everything visible hangs under "Body", so the swim clip
// turns silhouettes, shadow and mouth together while the root stays free to be steered.
GameObject* BuildFish(Transform* parent, const tbl_fishInfo& fish) {
  const bool whale = fish.nType_Fish_Animation == 2;
  const Color color = FishingSpotTemplates::FishColor(fish);
  const Vector2 size = whale ? Vector2{2.4f, 1.0f} : Vector2{1.2f, 0.55f};
  GameObject* root = GameObject::Create(fish.szResourcePath, parent);
  // The fish swims from the moment it is made.
  root->AddComponent<eng::Animation>()->clip =
      FishingClips::Load(whale ? "FishAni/f_whale_swim" : "FishAni_new/f_general_swim_1");
  Transform* body = Child(root->transform(), "Body")->transform();
  // Two crossed silhouettes: the fish reads as a fish whichever way it is turned.
  Quad(body, "Side", "fish_silhouette", size, color, Vector3::zero(), 10);
  Quad(body, "Top", "fish_silhouette", size, color, Vector3::zero(), 10)
      ->transform()->SetLocalRotation(eng::Quaternion::Euler(0, 90, 0));
  // The shadow scales with the fish: a common one of 1.2 by 0.55 gets 1.08 by 0.275, placed 0.385
  // below its middle. Its name comes from FishObject so that both sides use the same one, and
  // order 9 puts it under the silhouettes.
  Quad(body, FishObject::kWaterShadow, "bubble", {size.x * 0.9f, size.y * 0.5f}, Color{0.02f, 0.1f, 0.2f, 0.45f},
       {0, -size.y * 0.7f, 0}, 9);
  // Half the length forward is the front edge of the side silhouette: 0.6 for a common fish, 1.2
  // for the whale.
  Child(body, "Fish_mouth", {size.x * 0.5f, 0, 0});
  return root;
}

// A one-shot spray: with the rate at 0 and looping off, all the particles come from the single
// burst at time 0. World space leaves them where they were thrown even if the parent moves on.
GameObject* BuildBurst(Transform* parent, const std::string& name, Color color, int count, float speed, float size,
                       float life) {
  GameObject* root = GameObject::Create(name, parent);
  eng::ParticleSettings settings;
  settings.loop = false;
  settings.duration = life;
  settings.startLifetime = life;
  settings.startSpeed = speed;
  settings.startSize = size;
  settings.startColor = color;
  settings.gravityModifier = 0.2f;
  settings.rateOverTime = 0;
  settings.bursts = {{0, count}};
  settings.spreadAngle = 40;
  settings.worldSpace = true;
  root->AddComponent<eng::ParticleSystem>(settings);
  // The object removes itself, so callers must not keep the pointer. Its particles live for life
  // seconds and the extra 0.1 lets the last of them finish: Water_Splash, with a life of 0.8, goes
  // after 0.9.
  eng::Destroy(root, life + 0.1f);
  return root;
}

GameObject* BuildGlow(Transform* parent, const std::string& name, Color color) {
  GameObject* root = GameObject::Create(name, parent);
  eng::ParticleSettings settings;
  settings.startLifetime = 0.6f;
  settings.startSpeed = 0.3f;
  settings.startSize = 0.08f;
  settings.startColor = color;
  settings.rateOverTime = 20;
  settings.spreadAngle = 180;
  root->AddComponent<eng::ParticleSystem>(settings);
  return root;
}

}  // namespace

Color FishingSpotTemplates::FishColor(const tbl_fishInfo& fish) {
  if (fish.nType_Fish_Animation == 2) return Color::Rgb(kWhaleColor);
  // Rarities outside the table take the nearest end: 0 is treated as 1 and gets the first colour,
  // 7 is treated as 5 and gets the last. Without the clamp the index below could leave the array.
  const int rarity = std::clamp(fish.nRarity, 1, static_cast<int>(kRarityColors.size()));
  return Color::Rgb(kRarityColors[static_cast<std::size_t>(rarity - 1)]);
}

void FishingSpotTemplates::Register(const BF_Table& tables) {
  RegisterRods();
  // One template for each row, and each builder keeps its own copy of the row, so the table need
  // not outlive the registration.
  for (const auto& [id, fish] : tables.GetTblFishInfo()) RegisterFish(fish);
  RegisterScenery();
  RegisterVisitors();
  RegisterEffects();
}

void FishingSpotTemplates::RegisterRods() {
  eng::Templates::Register("Prefabs/D00A", [](Transform* parent) { return BuildRod(parent, "D00A", Color::Rgb(0xc0c8d0)); });
  eng::Templates::Register("Prefabs/D00B", [](Transform* parent) { return BuildRod(parent, "D00B", Color::Rgb(0xffd84a)); });
  // This lure hangs free of any rod and is coloured directly, in the same red that BuildRod gives
  // its lure material.
  eng::Templates::Register("Prefabs/L00A", [](Transform* parent) {
    GameObject* lure = GameObject::Create("L00A", parent);
    Quad(lure->transform(), "Body", "knob", {0.09f, 0.09f}, Color::Rgb(0xe8463a), Vector3::zero(), 22);
    return lure;
  });
}

void FishingSpotTemplates::RegisterFish(const tbl_fishInfo& fish) {
  // A row without a resource has no name to register under, so it gets no model.
  if (fish.szResourcePath.empty()) return;
  eng::Templates::Register("Fish_New/" + fish.szResourcePath,
                           [fish](Transform* parent) { return BuildFish(parent, fish); });
}

void FishingSpotTemplates::RegisterScenery() {
  // Boats: the hull at the bottom of the view, coloured by boat.
  constexpr std::array<unsigned, 7> kHulls = {0xa07a48, 0x2a78c8, 0xd9472b, 0x2e9a44, 0x7a3fd9, 0xe0a010, 0x3a2a18};
  for (std::size_t i = 0; i < kHulls.size(); ++i) {
    // Names run from B01A to B07A, so index 2 gives "B03A" with the third hull colour. The fixed
    // "B0" suits single digits only; a tenth boat would come out as "B010A".
    const std::string name = "B0" + std::to_string(i + 1) + "A";
    const Color hull = Color::Rgb(kHulls[i]);
    // Name and colour are captured by value because the builder runs long after this loop has
    // ended.
    eng::Templates::Register("Boat/" + name, [name, hull](Transform* parent) {
      GameObject* boat = GameObject::Create(name, parent);
      boat->transform()->SetLocalPosition({0, 0, 0.9f});
      Quad(boat->transform(), "Hull", "white", {2.4f, 0.5f}, hull, Vector3::zero(), 30);
      Quad(boat->transform(), "Rail", "white", {2.4f, 0.06f}, Color::Rgb(0xfff8e8), {0, 0.25f, 0}, 31);
      return boat;
    });
  }
  // Returns a builder rather than an object, so all the maps share one body and differ only in
  // name and water tint.
  auto map = [](const std::string& name, Color water) {
    return [name, water](Transform* parent) {
      GameObject* root = GameObject::Create(name, parent);
      auto* shimmer = ClipPlayer(root, {"World/water_shimmer"});
      shimmer->clip = FishingClips::Load("World/water_shimmer");
      // ClipPlayer turned automatic play off; the water has no one to start it, so it is turned on
      // again here.
      shimmer->playAutomatically = true;
      Transform* body = Child(root->transform(), "Body")->transform();
      // Turned 90 degrees about x, the 60 high quad lies flat; centred at z 30 it covers z 0 to
      // 60. The shore stands at z 59, just before the far edge, and is drawn one order above the
      // water to hide the seam with the sky.
      Quad(body, "Water", "water", {120, 60}, water, {0, -0.5f, 30}, kSceneryOrder)
          ->transform()->SetLocalRotation(eng::Quaternion::Euler(90, 0, 0));
      Quad(body, "Shore", "white", {160, 1.6f}, Color::Rgb(0x3f6e4a), {0, 0.3f, 59}, kSceneryOrder + 1);
      return root;
    };
  };
  for (int id = 1; id <= 13; ++id) {
    eng::Templates::Register("World/map_" + std::to_string(id), map("map_" + std::to_string(id), Color::white()));
  }
  eng::Templates::Register("World/scmap01", map("scmap01", Color{0.55f, 0.45f, 0.8f, 1}));
  // Dawn, day, dusk and night, as the map colours of the four skies.
  constexpr std::array<const char*, 4> kSkies = {"sky_dawn", "sky_day", "sky_dusk", "sky_night"};
  for (std::size_t i = 0; i < kSkies.size(); ++i) {
    // sky_01 is dawn and sky_04 is night, so the order of kSkies fixes which number shows which
    // sky.
    const std::string name = "sky_0" + std::to_string(i + 1);
    const std::string sprite = kSkies[i];
    eng::Templates::Register("Sky/" + name, [name, sprite](Transform* parent) {
      GameObject* root = GameObject::Create(name, parent);
      // The scenery layers by order: sky -110, aurora -108, map light -105, water -100, shore -99.
      // A new layer has to fit between these.
      Quad(root->transform(), "Sky", sprite, {200, 90}, Color::white(), {0, 44, 60}, kSceneryOrder - 10);
      return root;
    });
  }
  // Two veils of the night aurora, drifting opposite ways; the sky shows them only on their map.
  eng::Templates::Register("Sky/aurora", [](Transform* parent) {
    GameObject* root = GameObject::Create("Aurora", parent);
    auto veil = [root](const char* name, Vector2 size, Vector3 at, bool reversed) {
      eng::SpriteRenderer* renderer = Quad(root->transform(), name, "aurora", size, Color::white(), at, kSceneryOrder - 8);
      // Both veils start disabled and differ only in size, place and direction; they stand at z
      // 59.5 and 59.6, just in front of the sky.
      renderer->SetEnabled(false);
      renderer->gameObject()->AddComponent<BaseFrame::Aurora>()->reversed = reversed;
    };
    veil("aurora 1", {130, 16}, {-10, 34, 59.5f}, false);
    veil("aurora 2", {100, 11}, {25, 40, 59.6f}, true);
    return root;
  });
  for (int id = 1; id <= 13; ++id) {
    const std::string name = "MapLight00_m" + std::to_string(id);
    eng::Templates::Register("Effect/Prefabs/" + name, [name](Transform* parent) {
      GameObject* root = GameObject::Create(name, parent);
      Quad(root->transform(), "Glow", "bubble", {30, 6}, Color{1, 0.95f, 0.7f, 0.35f}, {0, 4, 58}, kSceneryOrder - 5);
      return root;
    });
  }
  eng::Templates::Register("FishPosAni", [](Transform* parent) {
    GameObject* anchor = GameObject::Create("FishPosAni", parent);
    auto* lift = ClipPlayer(anchor, {"FishAni/FishPosAni"});
    lift->clip = FishingClips::Load("FishAni/FishPosAni");
    // The lift clip moves this empty child, not the anchor, so a fish has to hang under "Body" to
    // be raised with it.
    Child(anchor->transform(), "Body");
    return anchor;
  });
}

void FishingSpotTemplates::RegisterVisitors() {
  eng::Templates::Register("Prefabs/Ad_boat01", [](Transform* parent) {
    GameObject* boat = GameObject::Create("Ad_boat01", parent);
    Transform* body = Child(boat->transform(), "Body")->transform();
    Quad(body, "Hull", "white", {1.6f, 0.4f}, Color::white(), Vector3::zero(), 5);
    Quad(body, "Sail", "arrow_up", {0.8f, 1.0f}, Color::Rgb(0xffd84a), {0, 0.7f, 0}, 6);
    return boat;
  });
  eng::Templates::Register("Prefabs/F174N01A_NPC_root", [](Transform* parent) {
    GameObject* turtle = GameObject::Create("F174N01A_NPC_root", parent);
    auto* clips = turtle->AddComponent<eng::Animation>();
    clips->playAutomatically = false;
    // Both names lead to the same clip object, since Load returns the stored one the second time.
    // Code that asks for either animation finds it, and the motion is the same.
    clips->AddClip(FishingClips::Load("FishAni_new/abc"), "F174N01A_NPC_ani01");
    clips->AddClip(FishingClips::Load("FishAni_new/abc"), "F174N01A_NPC_ani02");
    Transform* body = Child(turtle->transform(), "Body")->transform();
    Quad(body, "Shell", "toggle_on", {0.9f, 0.6f}, Color::white(), Vector3::zero(), 5);
    Quad(body, "Head", "knob", {0.3f, 0.3f}, Color::Rgb(0x6fd07a), {0.5f, 0.05f, 0}, 6);
    return turtle;
  });
}

void FishingSpotTemplates::RegisterEffects() {
  const Color foam{0.9f, 0.97f, 1, 0.9f};
  // Makes a builder with its settings copied in. The name is copied only as a pointer, so it must
  // be a string literal or something else that lives as long as the template.
  auto burst = [](const char* name, Color color, int count, float speed, float size, float life) {
    return [=](Transform* parent) { return BuildBurst(parent, name, color, count, speed, size, life); };
  };
  eng::Templates::Register("Effect/Prefabs/Water_Jumping", burst("Water_Jumping", foam, 24, 3, 0.12f, 1.0f));
  eng::Templates::Register("Effect/Prefabs/Water_Splash", burst("Water_Splash", foam, 16, 2, 0.1f, 0.8f));
  eng::Templates::Register("Effect/Prefabs/Water_Plop", burst("Water_Plop", foam, 10, 1.5f, 0.06f, 0.6f));
  // The whale's sprays have twice the count of the common ones, with larger, faster and
  // longer-lived particles: 48 against 24 for the jump, 32 against 16 for the splash.
  eng::Templates::Register("Effect/Prefabs/Whale_Water_Jumping", burst("Whale_Water_Jumping", foam, 48, 4, 0.2f, 1.4f));
  eng::Templates::Register("Effect/Prefabs/Whale_Water_Splash", burst("Whale_Water_Splash", foam, 32, 3, 0.18f, 1.2f));
  eng::Templates::Register("Effect/Prefabs/Water_Move", [](Transform* parent) {
    return BuildGlow(parent, "Water_Move", Color{0.9f, 0.97f, 1, 0.6f});
  });
  eng::Templates::Register("effect/Prefabs/Water_Foam", [](Transform* parent) {
    return BuildGlow(parent, "Water_Foam", Color{1, 1, 1, 0.5f});
  });
  eng::Templates::Register("Effect/Prefabs/Lure_effect_fighting_temp", [](Transform* parent) {
    return BuildGlow(parent, "Lure_effect_fighting_temp", Color::Rgb(0xffd84a));
  });
}
