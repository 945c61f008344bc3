/*
 * Checks what BF_Table answers from loaded rows: fish lists by map and rarity, item and shop
 * lists, fish-book entries and smelting bands, plus the scale and model made for a fish. SetUp
 * loads one small data set for all TableQueries tests, so a row added for one test can change the
 * lists another expects. The model tests also start a Harness and register templates, from which
 * CreateFishObj builds the fish.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableFixture.h"
#include "data/tables/BF_Table.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/anim/Animation.h"
#include "engine/services/Log.h"
#include "engine/world/SpriteRenderer.h"
#include "frame/global/ZRShaderManager.h"
#include "support/Harness.h"

namespace {

// Only id, map, rarity, model and length vary. The fixed 100 is the hit points cell, which the
// loader requires to be above 0.
std::string FishLine(int id, int map, int rarity, const std::string& model, int length = 2500) {
  return std::to_string(id) + "\t5\tfish\t" + std::to_string(map) + "\t" + std::to_string(rarity) + "\t" + model +
         "\told\t100\t" + std::to_string(length) + "\t5\t7\t1\t1\t1\t0\t0\t1\t0\t0\t1\t0\n";
}

// field is a pointer to member such as &tbl_fishInfo::fishID, so one helper serves several row
// types. Row order and duplicates are kept.
template <class Row, class Field>
std::vector<int> Ids(const std::vector<Row>& rows, Field field) {
  std::vector<int> ids;
  for (const Row& row : rows) ids.push_back(row.*field);
  return ids;
}

class TableQueries : public testing::Test {
 protected:
  void SetUp() override {
    // Fish 4 and 5 carry _2s9 in their model names and are the wild ones; 1000 and 1001 are left
    // out of the ordinary lists, and only 1001 has a model starting with m. Fish 0 comes after 7
    // to show that lists keep file order.
    fixture.Set("tbl_fishInfo", FishLine(1, 1, 1, "f001") + FishLine(2, 1, 2, "f002") + FishLine(3, 1, 3, "f003") +
                                    FishLine(4, 1, 4, "f004_2s9") + FishLine(5, 1, 5, "f005_2s9") +
                                    FishLine(6, 1, 4, "f006") + FishLine(7, 2, 3, "f007") + FishLine(0, 1, 0, "f000") +
                                    FishLine(1000, 1, 3, "f1000") + FishLine(1001, 1, 3, "m1001") +
                                    FishLine(24, 3, 1, "f024", 9000));
    fixture.Set("tbl_item",
                "1000\trod\t1\t0\t0\t0\t10\t0\t0\t0\t0\tt\tIC_rod00\t0\t0\t0\n"
                "1001\trod\t1\t500\t1\t0\t20\t0\t0\t0\t0\tt\tnull\t0\t0\t0\n"
                "1002\trod\t1\t900\t2\t0\t30\t0\t0\t0\t0\tt\t\t0\t0\t0\n"
                "6000\tbox\t21\t0\t0\t0\t0\t0\t0\t0\t0\tt\tnull\t0\t0\t0\n");
    fixture.Set("tbl_fishBook", "1\t1\t0\t0\t10\t20\t30\n7\t2\t0\t0\t10\t20\t30\n2\t1\t0\t0\t10\t20\t30\n");
    fixture.Set("tbl_smelting", "1\t0\t1\t2\t10\n2\t0\t5\t6\t10\n1\t0\t3\t4\t10\n1\t1\t7\t8\t10\n");
    table.emplace(fixture.MakeTable());
    table->Init();
  }

  test::TableFixture fixture;
  // Optional because the table can be made only after SetUp has filled the fixture.
  std::optional<BF_Table> table;
};

TEST_F(TableQueries, OrdinaryListsLeaveOutWildAndNonSinglePlayerFish) {
  EXPECT_EQ(Ids(table->GetList(1), &tbl_fishInfo::fishID), (std::vector<int>{1, 2, 3, 6, 0}));
  // The rarity is an upper bound, so 2 also admits rarities 1 and 0; in the next check 4 matches
  // rarity 4 alone.
  EXPECT_EQ(Ids(table->GetListRare(2, 1), &tbl_fishInfo::fishID), (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(Ids(table->GetListRareWild(4, 1), &tbl_fishInfo::fishID), (std::vector<int>{4, 6}));
  EXPECT_EQ(Ids(table->GetListWild(1), &tbl_fishInfo::fishID), (std::vector<int>{4, 5}));
}

TEST_F(TableQueries, ChallengeSecretAndMultiplayerLists) {
  EXPECT_EQ(Ids(table->GetChallenge(1), &tbl_fishInfo::fishID), (std::vector<int>{4, 6}));
  // Takes rarity 3 from every map, so fish 7 of map 2 and both ids from 1000 up are included.
  EXPECT_EQ(Ids(table->GetSecretList(3), &tbl_fishInfo::fishID), (std::vector<int>{3, 7, 1000, 1001}));
  EXPECT_EQ(Ids(table->GetListMulti(), &tbl_fishInfo::fishID), (std::vector<int>{1001}));
  EXPECT_TRUE(table->GetChallenge(9).empty());
}

TEST_F(TableQueries, ItemListsAndTheShopFilter) {
  EXPECT_EQ(Ids(table->GetItemListByType(1), &tbl_item::index), (std::vector<int>{1000, 1001, 1002}));
  // The std::uint8_t argument selects the overload that lists by type; a plain int looks up one
  // row by index.
  EXPECT_EQ(Ids(table->GetTblItem(std::uint8_t{1}), &tbl_item::index), (std::vector<int>{1000, 1001, 1002}));
  EXPECT_EQ(table->GetTblItem(1001).nPrice_Cost, 500);
  // Item 1001, with the text null in its icon cell, is left out, while 1002, whose cell is empty,
  // stays.
  EXPECT_EQ(Ids(table->GetShopList(1), &tbl_item::index), (std::vector<int>{1000, 1002}));
  EXPECT_EQ(table->m_treasureAmount, 0);
}

TEST_F(TableQueries, FishBookEntriesOfAMapInFileOrder) {
  EXPECT_EQ(Ids(table->GetFishBookListByMapID(1), &tbl_fishBook::fishID), (std::vector<int>{1, 2}));
}

TEST_F(TableQueries, SmeltingBandOfAKindAndSectionIsTheLastOneRead) {
  EXPECT_EQ(table->GetTblSmeltList(1).size(), 3u);
  // Two rows share kind 1 and section 0, with minimums 1 and 3; the later row wins.
  EXPECT_FLOAT_EQ(table->GetTemplate(1, 0).m_wMin, 3.0f);
  EXPECT_FLOAT_EQ(table->GetTemplate(1, 1).m_wMax, 8.0f);
  EXPECT_FALSE(table->GetTemplate(3, 0).hasValue);
}

TEST(FishScale, BandsIncludeTheirUpperBound) {
  struct Case {
    int length;
    float scale;
  };
  // Each bound belongs to the lower band: 4000 gives 0.7 and 4001 gives 0.8. Negative lengths fall
  // into the first band.
  for (const Case& c : {Case{-5, 0.7f}, Case{0, 0.7f}, Case{4000, 0.7f}, Case{4001, 0.8f}, Case{10000, 1.0f},
                        Case{10001, 1.2f}, Case{35001, 2.1f}, Case{150000, 2.8f}, Case{300000, 3.0f}}) {
    EXPECT_FLOAT_EQ(*BF_Table::ScaleForLength(c.length), c.scale) << c.length;
  }
  EXPECT_FALSE(BF_Table::ScaleForLength(300001));
}

TEST(FishScale, KeepsTheScaleAbove300000) {
  test::Harness harness;
  eng::GameObject* fish = eng::GameObject::Create("fish");
  fish->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
  tbl_fishInfo row;
  // One past the last band there is no scale, so the transform keeps the 0.5 it was given.
  row.flength = 300001;
  BF_Table::FishScale(row, *fish->transform());
  EXPECT_FLOAT_EQ(fish->transform()->localScale().x, 0.5f);
  row.flength = 10000;
  BF_Table::FishScale(row, *fish->transform());
  EXPECT_FLOAT_EQ(fish->transform()->localScale().z, 1.0f);
}

// A fish model with a drawn body, as the spot's templates make them.
void RegisterModel(const std::string& name, std::string* built = nullptr) {
  // The name is captured by value, but built is a pointer to the caller's string, which must live
  // until the templates are cleared.
  eng::Templates::Register("Fish_New/" + name, [name, built](eng::Transform* parent) {
    if (built) *built = name;
    eng::GameObject* model = eng::GameObject::Create(name, parent);
    eng::GameObject::Create("Body", model->transform())->AddComponent<eng::SpriteRenderer>()->sprite = "fish";
    return model;
  });
}

TEST_F(TableQueries, FishModelOfAMissingIdShowsFish24AndSaysSo) {
  test::Harness harness;
  std::string built;
  RegisterModel("f024", &built);
  eng::Log::ScopedCapture log;
  // No row has id 999, so the model of fish 24 is built, and it is scaled by that fish's own
  // length.
  eng::GameObject* model = table->CreateFishObj(999, false);
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(built, "f024");
  EXPECT_TRUE(log.Contains(eng::Log::Level::Warning, {"999", "fish 24"}));
  EXPECT_FLOAT_EQ(model->transform()->localScale().y, 1.0f);  // flength 9000
  // Templates are registered globally, so they are cleared to keep them out of later tests, such
  // as the one that expects no template.
  eng::Templates::Clear();
}

TEST_F(TableQueries, FishModelSwimsAndWearsTheShaderOfItsKind) {
  test::Harness harness;
  ZRShaderManager::Instance().LoadShaderFiles();
  RegisterModel("f001");
  struct Case {
    bool special;
    const char* shader;
    const char* matCap;
  };
  for (const Case& c : {Case{false, "Mobile/Diffuse", ""},
                        Case{true, "MatCap/Vertex/Textured Multiply", "Fish_Model_New/Texture/MatCap"}}) {
    eng::GameObject* model = table->CreateFishObj(1, c.special);
    ASSERT_NE(model, nullptr);
    auto* clips = model->GetComponent<eng::Animation>();
    ASSERT_NE(clips, nullptr);
    EXPECT_TRUE(clips->IsPlaying("f_general_swim_1"));
    EXPECT_NE(clips->GetState("abc"), nullptr);
    const auto material = model->GetComponentInChildren<eng::SpriteRenderer>()->material();
    EXPECT_EQ(material->shaderName(), c.shader);
    // The main texture follows the model name for both kinds; only the special fish gets a second
    // texture.
    EXPECT_EQ(material->mainTexture(), "Fish_Model_New/Texture/f001");
    EXPECT_EQ(material->GetTexture(ZRShaderManager::kMatCapProperty), c.matCap);
  }
  eng::Templates::Clear();
}

TEST_F(TableQueries, FishModelWithoutItsTemplateIsNoneAndLogged) {
  test::Harness harness;
  eng::Log::ScopedCapture log;
  // Fish 2 has a row but no template, and this case gives null instead of falling back to fish 24.
  EXPECT_EQ(table->CreateFishObj(2, false), nullptr);
  EXPECT_TRUE(log.Contains(eng::Log::Level::Error, {"Fish_New/f002"}));
}

}  // namespace
