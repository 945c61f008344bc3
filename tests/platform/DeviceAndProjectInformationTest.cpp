/*
 * Covers three independent helpers. ProjectInformation::Load takes its passwords from environment
 * variables, XmlTools reads XML resources and saves documents, and ZRDropItem removes the object
 * it sits on. The XML tests work in a temporary resource folder and follow successes and failures
 * through the captured log.
 */
#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/services/Log.h"
#include "engine/services/Resources.h"
#include "platform/ProjectInformation.h"
#include "platform/XmlTools.h"
#include "platform/ZRDropItem.h"
#include "support/Harness.h"
#include "support/TempDir.h"

namespace {

using Level = eng::Log::Level;

// Returns the whole text, or an empty string if the file cannot be opened.
std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ProjectInformation, BuildPipelineSecretsComeFromTheEnvironmentOnly) {
  ProjectInformation plain = ProjectInformation::Load();
  // Holds only while the surrounding environment does not set TARNWICK_KEYSTORE_PASSWORD.
  EXPECT_EQ(plain.aos.keystorePass, "");
  EXPECT_EQ(plain.aos.TargetSdkVersion, 25);
  EXPECT_EQ(plain.ios.BuildConfigs[1].Name, "ReleaseForProfiling");

  setenv("TARNWICK_KEYSTORE_PASSWORD", "k3y-st0re!", 1);
  setenv("TARNWICK_FTP_PASSWORD", "ftp-pw1", 1);
  ProjectInformation set = ProjectInformation::Load();
  // Removed right after loading and before the checks, so the variables do not reach later tests.
  unsetenv("TARNWICK_KEYSTORE_PASSWORD");
  unsetenv("TARNWICK_FTP_PASSWORD");
  EXPECT_EQ(set.aos.keystorePass, "k3y-st0re!");
  // No variable for the alias password is set here: it takes the keystore's value.
  EXPECT_EQ(set.aos.keyaliasPass, set.aos.keystorePass);
  EXPECT_EQ(set.aos.FTPPassword, "ftp-pw1");
}

class XmlToolsTest : public ::testing::Test {
 protected:
  // Resources are named relative to this root and without extension, so "good" stands for
  // good.xml.
  XmlToolsTest() { eng::Resources::SetRoot(root.path()); }
  ~XmlToolsTest() override { eng::Resources::SetRoot({}); }
  void Write(const std::string& name, const std::string& text) { std::ofstream(root.path() / name) << text; }

  test::TempDir root;
  eng::Log::ScopedCapture log;
};

TEST_F(XmlToolsTest, LoadsAResourceAndLogsABrokenOneWithWhatWasRead) {
  Write("good.xml", "<resources><string>fish</string></resources>");
  // The closing resources tag is missing, which the parser can recover from. The result is a
  // partial document along with both an error and a "loaded" line.
  Write("broken.xml", "<resources><string>fish</string>");
  XmlTools::Document good = XmlTools::loadXml("good");
  ASSERT_TRUE(good);
  EXPECT_STREQ(reinterpret_cast<const char*>(xmlDocGetRootElement(good.get())->name), "resources");
  EXPECT_TRUE(log.Contains(Level::Info, {"good loaded"}));
  // Counted before the broken file is loaded, because the capture collects over the whole test.
  EXPECT_EQ(log.Count(Level::Error), 0u);

  XmlTools::Document broken = XmlTools::loadXml("broken");
  ASSERT_TRUE(broken);  // as far as it could be read
  EXPECT_NE(xmlDocGetRootElement(broken.get()), nullptr);
  EXPECT_TRUE(log.Contains(Level::Error, {"Error loading broken:"}));
  EXPECT_TRUE(log.Contains(Level::Info, {"broken loaded"}));

  // With no file there is nothing to recover, so no document comes back.
  EXPECT_FALSE(XmlTools::loadXml("missing"));
  EXPECT_TRUE(log.Contains(Level::Error, {"Error loading missing:"}));
}

TEST_F(XmlToolsTest, WritesOnlyOverAFileThatExists) {
  Write("good.xml", "<resources><string>fish</string></resources>");
  XmlTools::Document document = XmlTools::loadXml("good");
  const std::filesystem::path target = root.path() / "saved.xml";
  // A missing target is refused and must not be created; the same call succeeds once the file
  // exists.
  EXPECT_FALSE(XmlTools::writeXml(target, document.get()));
  EXPECT_FALSE(std::filesystem::exists(target));

  std::ofstream(target) << "old";
  EXPECT_TRUE(XmlTools::writeXml(target, document.get()));
  EXPECT_NE(Read(target).find("<string>fish</string>"), std::string::npos);
  // No file with the ".writing" suffix may be left beside the target after a successful save.
  EXPECT_FALSE(std::filesystem::exists(root.path() / "saved.xml.writing"));
}

TEST(ZRDropItem, FinishRemovesTheEffectsObject) {
  test::Harness h;
  eng::GameObject* effect = eng::GameObject::Create("drop");
  // The reference turns false when the object is destroyed, which the raw pointer could not show.
  eng::Ref<eng::GameObject> kept(effect);
  effect->AddComponent<ZRDropItem>()->Finish();
  h.StepFrames(1);
  EXPECT_FALSE(kept);
}

}  // namespace
