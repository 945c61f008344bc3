/*
 * Checks which shader the manager hands out per type before a load, after a full load and after a
 * load that stops halfway. Each test makes its own manager, so changing the name list in one does
 * not reach the others.
 */
#include <gtest/gtest.h>

#include "frame/global/ZRShaderManager.h"

namespace {

TEST(ZRShaderManager, HandsOutNothingBeforeTheShadersAreLoaded) {
  ZRShaderManager manager;
  EXPECT_EQ(manager.GetShader(eZRShaderType::Normal), nullptr);
  EXPECT_EQ(manager.GetShader(eZRShaderType::Specail), nullptr);
  // Max is passed like a type here and gets null as well.
  EXPECT_EQ(manager.GetShader(eZRShaderType::Max), nullptr);
}

TEST(ZRShaderManager, ThePlainShaderIsForOrdinaryFishAndTheMatcapForSpecialOnes) {
  ZRShaderManager manager;
  ASSERT_TRUE(manager.LoadShaderFiles());
  EXPECT_TRUE(manager._isLoad);
  ASSERT_NE(manager.GetShader(eZRShaderType::Normal), nullptr);
  EXPECT_EQ(manager.GetShader(eZRShaderType::Normal)->name(), "Mobile/Diffuse");
  ASSERT_NE(manager.GetShader(eZRShaderType::Specail), nullptr);
  EXPECT_EQ(manager.GetShader(eZRShaderType::Specail)->name(), "MatCap/Vertex/Textured Multiply");
  EXPECT_TRUE(manager.GetShader(eZRShaderType::Specail)->HasProperty(ZRShaderManager::kMatCapProperty));
  // Looking up by name gives the very pointer the type gives, not a second shader.
  EXPECT_EQ(manager.GetShader("Mobile/Diffuse"), manager.GetShader(eZRShaderType::Normal));
}

TEST(ZRShaderManager, AMissingShaderStopsTheLoadAndKeepsTheOnesFoundBeforeIt) {
  ZRShaderManager manager;
  // Entry 1 is replaced while entry 0 stays valid, so the load gets the Normal shader, fails on
  // the next one and leaves Specail null.
  manager._shaderNames[1] = "Not/Carried";
  EXPECT_FALSE(manager.LoadShaderFiles());
  EXPECT_FALSE(manager._isLoad);
  EXPECT_NE(manager.GetShader(eZRShaderType::Normal), nullptr);
  EXPECT_EQ(manager.GetShader(eZRShaderType::Specail), nullptr);
}

}  // namespace
