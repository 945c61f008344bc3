/*
 * Gives a locale test its own resources and device: the constructor rebuilds a folder on disk,
 * points the resource loader at it and installs the fakes, and the destructor takes both settings
 * back. Tests then steer the code under test through the shared fakes, for example by changing the
 * telephony country between two calls.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "LocalizationFixture.h"
#include "engine/device/Device.h"
#include "engine/device/FakeDeviceInfo.h"
#include "engine/device/FakeLocale.h"
#include "engine/device/FakeTelephony.h"
#include "engine/services/Resources.h"

// Device fakes, and a resource folder holding the shipped term table and a small set of
// language sprites: "Both" in the English and German folders, "OnlyEnglish" in English only,
// "zr_start_pack_img01_icon" (Main_Bonus_Package) in English and Korean.
class LanguageFixture : public LocalizationFixture {
 protected:
  LanguageFixture() {
    namespace fs = std::filesystem;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // A parameterised test has slashes in its suite and test names, so its folder is nested, as in
    // Countries/ConsentTextTest.<test>/0; create_directories makes the levels between.
    root = fs::path(TARNWICK_BINARY_DIR) / "test-data" / "locale" / (std::string(test->test_suite_name()) + "." + test->name());
    // Leftovers of an earlier run have to go first: copy_file without options throws when its
    // target exists.
    fs::remove_all(root);
    fs::create_directories(root / "Localization");
    fs::create_directories(root / "Language");
    fs::copy_file(fs::path(TARNWICK_RESOURCE_DIR) / "Localization" / "Terms.tsv", root / "Localization" / "Terms.tsv");
    std::ofstream(root / "Language" / "sprites.json") << R"({
      "en/Both": { "shape": "rect", "size": [4, 4], "fill": "#ff0000" },
      "de/Both": { "shape": "rect", "size": [6, 6], "fill": "#00ff00" },
      "en/OnlyEnglish": { "shape": "circle", "size": [8, 8], "fill": "#0000ff" },
      "en/zr_start_pack_img01_icon": { "shape": "rect", "size": [10, 10], "fill": "#ffffff" },
      "kr/zr_start_pack_img01_icon": { "shape": "rect", "size": [12, 12], "fill": "#000000" }
    })";
    eng::Resources::SetRoot(root);
    // The fakes are built by their member initialisers, which run before this constructor body.
    eng::Device::SetInfo(info);
    eng::Device::SetLocale(locale);
    eng::Device::SetTelephony(telephony);
  }
  ~LanguageFixture() override {
    eng::Device::Reset();
    eng::Resources::SetRoot({});
  }

  std::filesystem::path root;
  std::shared_ptr<eng::FakeDeviceInfo> info = std::make_shared<eng::FakeDeviceInfo>();
  std::shared_ptr<eng::FakeLocale> locale = std::make_shared<eng::FakeLocale>();
  std::shared_ptr<eng::FakeTelephony> telephony = std::make_shared<eng::FakeTelephony>();
};
