/*
 * Checks the draw list that WorldRenderer makes from the cameras and renderers in the scene, and
 * the materials those renderers use. Build() goes through the cameras and includes their clear
 * items, while AppendCamera() adds the items of one camera without a clear, which suits the tests
 * that look at single vertices. Most order tests reduce the list to texture names and compare
 * those. Positions are in pixels with the world origin at (400, 400) and y pointing up.
 */
#include "engine/world/WorldRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/world/Camera.h"
#include "engine/world/Layers.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SortingLayers.h"
#include "engine/world/SpriteRenderer.h"
#include "support/Harness.h"
#include "tests/world/CapturedLog.h"
#include "tests/world/ScreenSize.h"

namespace {

using eng::DrawItem;
using eng::DrawList;
using eng::SpriteRenderer;
using eng::Vector3;

// An 800 x 800 window and an orthographic camera at z = -10 showing 100 pixels per unit.
class WorldRendererTest : public ::testing::Test {
 protected:
  // Comes before the harness so that the window size is set first and restored last, as members
  // are destroyed in reverse order.
  world_test::ScreenSize screen_{800, 800};
  test::Harness harness_;
  eng::Camera* camera_ = nullptr;

  void SetUp() override { camera_ = MakeCamera("world", 0); }

  static eng::Camera* MakeCamera(const std::string& name, float depth) {
    auto* go = eng::GameObject::Create(name);
    go->transform()->SetPosition({0, 0, -10});
    auto* camera = go->AddComponent<eng::Camera>();
    camera->orthographic = true;
    // The camera sees 4 units above and below its centre, so 8 units fill 800 pixels.
    camera->orthographicSize = 4;
    camera->depth = depth;
    return camera;
  }

  static SpriteRenderer* MakeSprite(const std::string& name, Vector3 position, int order = 0,
                                    const std::string& sortingLayer = "Default") {
    auto* go = eng::GameObject::Create(name);
    go->transform()->SetPosition(position);
    auto* sprite = go->AddComponent<SpriteRenderer>();
    // The name doubles as the sprite, which is how Textures() can tell the items apart; an empty
    // name therefore makes a renderer without a sprite.
    sprite->sprite = name;
    sprite->sortingOrder = order;
    sprite->sortingLayerName = sortingLayer;
    return sprite;
  }

  static std::vector<std::string> Textures(const DrawList& list) {
    std::vector<std::string> names;
    // Clear items get a marker of their own, so the compared lists also show where and how often
    // the screen is cleared.
    for (const DrawItem& item : list) names.push_back(item.kind == DrawItem::Kind::Clear ? "<clear>" : item.texture);
    return names;
  }
};

TEST_F(WorldRendererTest, SortsBySortingLayerThenOrderThenFarthestFirst) {
  eng::SortingLayers::Register("WorldRendererTestFront");
  // Order -5 is the lowest here, yet this one draws last because the sorting layer is compared
  // before the order.
  MakeSprite("front-layer", {0, 0, 0}, -5, "WorldRendererTestFront");
  MakeSprite("high-order", {0, 0, 0}, 5);
  MakeSprite("near", {0, 0, 1});
  // The camera stands at z = -10, so this sprite is 15 units away and those at z = 1 are 11 away;
  // the farther one draws first.
  MakeSprite("far", {0, 0, 5});
  MakeSprite("near-too", {0, 0, 1});  // same key as "near": creation order decides
  EXPECT_EQ(Textures(eng::WorldRenderer().Build()),
            (std::vector<std::string>{"<clear>", "far", "near", "near-too", "high-order", "front-layer"}));
}

TEST_F(WorldRendererTest, RenderQueueSortsAfterOrderAndBeforeDistance) {
  SpriteRenderer* light = MakeSprite("light", {0, 0, 5});
  MakeSprite("map", {0, 0, 0});
  // At 15 units against 10 the light would draw before the map; a queue one higher moves it behind
  // the map in the list. material() gives the light its own instance, so the map keeps its queue.
  light->material()->SetRenderQueue(light->renderQueue() + 1);
  EXPECT_EQ(Textures(eng::WorldRenderer().Build()), (std::vector<std::string>{"<clear>", "map", "light"}));
}

TEST_F(WorldRendererTest, CamerasDrawInDepthOrderEachWithItsOwnLayers) {
  eng::Camera* ui = MakeCamera("ui", 1);
  // Clearing depth alone adds no clear item, so the list below has just the one of the world
  // camera.
  ui->clearFlags = eng::Camera::ClearFlags::Depth;
  ui->cullingMask = eng::Layers::GetMask({"UI"});
  // The complement of the UI mask. Without it the icon would be drawn twice, once by each camera.
  camera_->cullingMask = ~eng::Layers::GetMask({"UI"});
  camera_->backgroundColor = eng::Color::Rgb(0x336699);
  MakeSprite("fish-icon", {0, 0, 0})->gameObject()->layer = eng::Layers::NameToLayer("UI");
  MakeSprite("boat", {0, 0, 0});
  DrawList list = eng::WorldRenderer().Build();
  EXPECT_EQ(Textures(list), (std::vector<std::string>{"<clear>", "boat", "fish-icon"}));
  EXPECT_EQ(list[0].clearColor, eng::Color::Rgb(0x336699));
  EXPECT_EQ(list[1].camera, camera_);
  EXPECT_EQ(list[2].camera, ui);
}

TEST_F(WorldRendererTest, SkipsDisabledInactiveAndNamelessRenderers) {
  MakeSprite("shown", {0, 0, 0});
  MakeSprite("disabled", {0, 0, 0})->SetEnabled(false);
  MakeSprite("inactive", {0, 0, 0})->gameObject()->SetActive(false);
  MakeSprite("", {0, 0, 0});
  // The object is gone at once, so Build() must cope with it in the same frame.
  eng::DestroyImmediate(MakeSprite("destroyed", {0, 0, 0})->gameObject());
  EXPECT_EQ(Textures(eng::WorldRenderer().Build()), (std::vector<std::string>{"<clear>", "shown"}));
}

TEST_F(WorldRendererTest, SpriteQuadTakesTheSpriteSizeTintAndFlip) {
  SpriteRenderer* sprite = MakeSprite("boat", {1, 0, 0});
  sprite->color = {1, 0.5f, 1, 1};
  sprite->material()->SetColor({0.5f, 1, 1, 0.5f});
  sprite->flipX = true;
  // The renderer asks this function for the size of a sprite in pixels. 200 x 100 gives a quad of
  // 2 x 1 units, and any other name has no known size.
  eng::WorldRenderer renderer([](const std::string& name) -> std::optional<eng::Vector2> {
    if (name == "boat") return eng::Vector2{200, 100};
    return std::nullopt;
  });
  DrawList list;
  renderer.AppendCamera(*camera_, list);
  ASSERT_EQ(list.size(), 1u);
  const DrawItem& quad = list[0];
  EXPECT_EQ(quad.kind, DrawItem::Kind::Quad);
  ASSERT_EQ(quad.vertices.size(), 6u);
  // 2 x 1 units centred at x = 1: pixels 400..600 across, 350..450 up.
  const eng::DrawVertex& bottomLeft = quad.vertices[0];
  // Vertex 2 is the corner opposite vertex 0, so these two are enough to check the position and
  // size of the quad.
  const eng::DrawVertex& topRight = quad.vertices[2];
  EXPECT_NEAR(bottomLeft.position.x, 400, 1e-3f);
  EXPECT_NEAR(bottomLeft.position.y, 350, 1e-3f);
  EXPECT_NEAR(topRight.position.x, 600, 1e-3f);
  EXPECT_NEAR(topRight.position.y, 450, 1e-3f);
  // The flip swaps only the horizontal texture coordinate; the corners stay where they were.
  EXPECT_EQ(bottomLeft.uv, (eng::Vector2{1, 0}));  // flipped
  // The sprite colour times the material colour, channel by channel: 1 x 0.5, 0.5 x 1, 1 x 1 and 1
  // x 0.5.
  EXPECT_EQ(bottomLeft.color, (eng::Color{0.5f, 0.5f, 1, 0.5f}));
}

TEST_F(WorldRendererTest, PerspectiveDropsWhatIsBehindTheCamera) {
  camera_->orthographic = false;
  MakeSprite("ahead", {0, 0, 0});
  // Ten units behind the camera. A perspective divide by a negative depth would mirror such a
  // point back onto the screen, so it has to be dropped before that.
  MakeSprite("behind", {0, 0, -20});
  EXPECT_EQ(Textures(eng::WorldRenderer().Build()), (std::vector<std::string>{"<clear>", "ahead"}));
}

TEST_F(WorldRendererTest, MeshDrawsItsTrianglesWithVertexColours) {
  auto* go = eng::GameObject::Create("panel");
  auto* mesh = go->AddComponent<eng::MeshRenderer>();
  mesh->mesh = eng::Mesh::Quad(2, 2);
  // One colour for each of the four corners. The draw item repeats shared corners to get six
  // vertices for two triangles, and each copy must keep its corner's colour.
  mesh->mesh->colors = {eng::Color::red(), eng::Color::red(), eng::Color::white(), eng::Color::white()};
  mesh->material()->SetMainTexture("water");
  DrawList list;
  eng::WorldRenderer().AppendCamera(*camera_, list);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].texture, "water");
  ASSERT_EQ(list[0].vertices.size(), 6u);
  // The quad is 2 units wide, so its left edge is at x = -1, pixel 300.
  EXPECT_NEAR(list[0].vertices[0].position.x, 300, 1e-3f);
  EXPECT_EQ(list[0].vertices[0].color, eng::Color::red());
  EXPECT_EQ(list[0].vertices[2].color, eng::Color::white());
}

TEST_F(WorldRendererTest, BrokenMeshIsLoggedOnceAndNotDrawn) {
  auto* mesh = eng::GameObject::Create("broken")->AddComponent<eng::MeshRenderer>();
  mesh->mesh = eng::Mesh::Quad();
  // A quad has corners 0 to 3, so 7 is out of range. Three indices are added to keep the count a
  // multiple of three, which leaves the range as the only fault.
  mesh->mesh->triangles.push_back(7);
  mesh->mesh->triangles.push_back(0);
  mesh->mesh->triangles.push_back(1);
  world_test::CapturedLog log;
  DrawList list;
  eng::WorldRenderer().AppendCamera(*camera_, list);
  // A second renderer object draws the same mesh, so the log-once state cannot live in the
  // WorldRenderer itself.
  eng::WorldRenderer().AppendCamera(*camera_, list);
  // The whole mesh is left out, although its first two triangles are valid.
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(log.Count("triangle index 7 is out of range"), 1);
}

TEST_F(WorldRendererTest, ParticlesDrawAsOneBatchOfSquares) {
  eng::ParticleSettings settings;
  settings.playOnAwake = false;
  settings.startSize = 0.5f;
  settings.startSpeed = 0;
  auto* fx = eng::GameObject::Create("splash")->AddComponent<eng::ParticleSystem>(settings);
  // Makes the particles without running a frame, so they have not moved or aged when the list is
  // built.
  fx->Emit(3);
  DrawList list;
  eng::WorldRenderer().AppendCamera(*camera_, list);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].kind, DrawItem::Kind::Triangles);
  // Three particles with two triangles each: 3 x 6 vertices in a single item.
  ASSERT_EQ(list[0].vertices.size(), 18u);
  // Vertices 0 and 2 are opposite corners, and a size of 0.5 units is 50 pixels.
  EXPECT_NEAR(list[0].vertices[2].position.x - list[0].vertices[0].position.x, 50.0f, 1e-3f);
}

TEST(Material, InstanceIsACopyAndTheSharedOneStaysAsItWas) {
  test::Harness h;
  auto shared = std::make_shared<eng::Material>("Sprites/Default", "rod");
  shared->SetFloat("_Timer", 2);
  auto* a = eng::GameObject::Create("a")->AddComponent<SpriteRenderer>();
  auto* b = eng::GameObject::Create("b")->AddComponent<SpriteRenderer>();
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);
  // The first call copies the shared material for this renderer; later calls return the same copy.
  std::shared_ptr<eng::Material> own = a->material();
  own->SetColor(eng::Color::red());
  EXPECT_EQ(a->material(), own);  // made once
  EXPECT_EQ(own->name, "rod (Instance)");
  EXPECT_EQ(own->GetFloat("_Timer"), 2);
  EXPECT_EQ(shared->color(), eng::Color::white());
  // This renderer never asked for a material of its own, so it still uses the shared one.
  EXPECT_EQ(b->sharedMaterial(), shared);
  a->SetSharedMaterial(shared);
  // Holding the old instance in own keeps it alive, so the new one cannot get the same address and
  // pass for it.
  EXPECT_NE(a->material(), own);  // a new assignment gets a new instance
}

TEST(Material, PropertiesComeFromTheBagOrTheShader) {
  eng::Shader::Register(std::make_shared<eng::Shader>("Test/Water", std::vector<std::string>{"_MainTex", "_Water"}, 2500));
  eng::Material water("Test/Water");
  EXPECT_TRUE(water.HasProperty("_Water"));
  // The shader above lists neither this property nor _Timer, and nothing has been set on the
  // material yet.
  EXPECT_FALSE(water.HasProperty("_Color"));
  EXPECT_EQ(water.renderQueue(), 2500);
  // Setting a value is enough to make the property exist, even though the shader does not list it.
  water.SetFloat("_Timer", 0.5f);
  EXPECT_TRUE(water.HasProperty("_Timer"));
  // Reading a property that was never set gives a default: zero for numbers and white for colours.
  EXPECT_EQ(water.GetFloat("_Missing"), 0.0f);
  EXPECT_EQ(water.GetColor("_Missing"), eng::Color::white());
  eng::Material unknown("Test/NotRegistered");
  EXPECT_EQ(unknown.shader(), nullptr);
  // With no shader to ask, the material falls back to the geometry queue.
  EXPECT_EQ(unknown.renderQueue(), eng::Shader::kGeometryQueue);
}

}  // namespace
