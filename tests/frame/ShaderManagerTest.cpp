/*
 * Checks how the shader manager records the materials under a root object, swaps their shader for
 * a tinted one and puts the originals back. The manager is given only the root and a shader name,
 * and finds the rest through the transform hierarchy. What the swapped material receives depends
 * on the properties the new shader declares, so the tests use one with a colour and one without.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/world/Shader.h"
#include "engine/world/SpriteRenderer.h"
#include "frame/global/ShaderManager.h"
#include "support/Harness.h"

namespace {

class ShaderManagerTest : public ::testing::Test {
 protected:
  ShaderManagerTest() {
    eng::Shader::Register(std::make_shared<const eng::Shader>("Test/Tinted", std::vector<std::string>{"_Color", "_MainTex"}));
    eng::Shader::Register(std::make_shared<const eng::Shader>("Test/Bare", std::vector<std::string>{}));
    body->transform()->SetParent(root->transform());
    bare->transform()->SetParent(root->transform());
    auto* sprite = body->AddComponent<eng::SpriteRenderer>();
    original->SetMainTexture("fish");
    sprite->SetSharedMaterial(original);
  }
  eng::Renderer* BodyRenderer() const { return body->GetComponent<eng::Renderer>(); }

  // Declared first so that the harness exists before the initializers below create objects.
  test::Harness h;
  eng::GameObject* root = eng::GameObject::Create("root");
  eng::GameObject* body = eng::GameObject::Create("body");
  eng::GameObject* bare = eng::GameObject::Create("no renderer");
  std::shared_ptr<eng::Material> original = std::make_shared<eng::Material>("Sprites/Default");
};

TEST_F(ShaderManagerTest, RecordsOnlyTheObjectsWithAMaterial) {
  ShaderManager manager(root, "Test/Tinted");
  // Of the root and its two children only the body has a renderer with a material, hence one
  // record.
  ASSERT_EQ(manager.m_listShader.size(), 1u);
  EXPECT_EQ(manager.GetShader(body->transform()).m_szShaderName, "Sprites/Default");
  EXPECT_EQ(manager.GetShader(body->transform()).m_pTexture, "fish");
  // Asking for an object without a record gives an empty name instead of failing.
  EXPECT_TRUE(manager.GetShader(bare->transform()).m_szShaderName.empty());
  manager.RemoveShader(body->transform());
  EXPECT_TRUE(manager.m_listShader.empty());
}

TEST_F(ShaderManagerTest, SwapsToATintedGreyAndBack) {
  ShaderManager manager(root, "Test/Tinted");
  manager.OnReformShader();  // nothing switched yet: nothing changes
  EXPECT_EQ(BodyRenderer()->sharedMaterial(), original);
  manager.OnChangeShader(0.4f);
  EXPECT_TRUE(manager.IsChangeShader());
  auto swapped = BodyRenderer()->sharedMaterial();
  EXPECT_EQ(swapped->shaderName(), "Test/Tinted");
  // The argument becomes the alpha; the grey of 0.5 is the manager's own.
  EXPECT_EQ(swapped->color(), (eng::Color{0.5f, 0.5f, 0.5f, 0.4f}));
  EXPECT_EQ(swapped->mainTexture(), "fish");
  manager.OnReformShader();
  EXPECT_FALSE(manager.IsChangeShader());
  // Compares pointers: the very same material must come back, not an equal copy.
  EXPECT_EQ(BodyRenderer()->sharedMaterial(), original);
}

TEST_F(ShaderManagerTest, AShaderWithoutAColourGetsNeitherTintNorTexture) {
  ShaderManager manager(root, "Test/Bare");
  manager.OnChangeShader(0.4f);
  auto swapped = BodyRenderer()->sharedMaterial();
  EXPECT_EQ(swapped->shaderName(), "Test/Bare");
  // The texture is carried over only together with the tint, so this material keeps an empty
  // texture and the default white.
  EXPECT_TRUE(swapped->mainTexture().empty());
  EXPECT_EQ(swapped->color(), eng::Color::white());
}

}  // namespace
