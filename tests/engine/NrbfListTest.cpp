#include "engine/formats/NrbfList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NrbfFixtures.h"
#include "engine/formats/NrbfArray.h"

namespace {

using eng::NrbfArray;
using eng::NrbfList;
using eng::NrbfObject;
using eng::NrbfTypeInfo;
using eng::NrbfValue;

const NrbfTypeInfo kInt32 = NrbfTypeInfo::Primitive(eng::NrbfPrimitiveType::Int32);

std::shared_ptr<NrbfArray> Backing(const NrbfValue& list) { return list.AsObject()->Find("_items")->AsArray(); }

TEST(NrbfListTest, GrowsCapacityLikeTheFramework) {
  const struct {
    std::size_t count;
    std::size_t capacity;
  } cases[] = {{0, 0}, {1, 4}, {4, 4}, {5, 8}, {8, 8}, {9, 16}, {17, 32}};
  for (const auto& c : cases) {
    const NrbfValue list = NrbfList::Make(NrbfTypeInfo::String(), std::vector<NrbfValue>(c.count, std::string("x")));
    EXPECT_EQ(Backing(list)->items.size(), c.capacity) << c.count << " items";
    EXPECT_EQ(*list.AsObject()->Find("_size"), NrbfValue(static_cast<std::int32_t>(c.count)));
    EXPECT_EQ(*list.AsObject()->Find("_version"), NrbfValue(static_cast<std::int32_t>(c.count)));
  }
}

TEST(NrbfListTest, FillsUnusedSlotsWithZerosOrNulls) {
  EXPECT_EQ(Backing(NrbfList::Make(kInt32, {7}))->items, (std::vector<NrbfValue>{7, 0, 0, 0}));
  const auto strings = Backing(NrbfList::Make(NrbfTypeInfo::String(), {std::string("a")}));
  EXPECT_TRUE(strings->items[3].IsNull());
}

TEST(NrbfListTest, NamesTheItemTypeLikeTheFramework) {
  EXPECT_EQ(NrbfList::Make(kInt32, {}).AsObject()->className, nrbf_fixtures::ListName("System.Int32"));
  EXPECT_EQ(NrbfList::Make(NrbfTypeInfo::String(), {}).AsObject()->className, nrbf_fixtures::ListName("System.String"));
  EXPECT_EQ(NrbfList::Make(NrbfTypeInfo::Class("Fish", "Lib, Version=1.0.0.0"), {}).AsObject()->className,
            "System.Collections.Generic.List`1[[Fish, Lib, Version=1.0.0.0]]");
  EXPECT_THROW(NrbfList::Make(NrbfTypeInfo::StringArray(), {}), std::invalid_argument);
}

TEST(NrbfListTest, RefusesObjectsThatAreNoSoundList) {
  const auto backing = std::make_shared<NrbfArray>(NrbfArray{kInt32, {1, 2}});
  const std::string listName = nrbf_fixtures::ListName("System.Int32");
  const struct {
    const char* name;
    NrbfObject object;
  } cases[] = {
      {"other class", {"System.Collections.Generic.Dictionary`2[[A, b],[C, d]]", "", {{"_items", backing}, {"_size", 1}}}},
      {"user library", {listName, "Lib", {{"_items", backing}, {"_size", 1}}}},
      {"no items", {listName, "", {{"_size", 1}}}},
      {"items not an array", {listName, "", {{"_items", std::string("x")}, {"_size", 1}}}},
      {"size not Int32", {listName, "", {{"_items", backing}, {"_size", std::int64_t{1}}}}},
      {"negative size", {listName, "", {{"_items", backing}, {"_size", -1}}}},
      {"size past the slots", {listName, "", {{"_items", backing}, {"_size", 3}}}},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(NrbfList::Items(c.object, error), std::nullopt) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
  std::string error;
  const NrbfObject sound{listName, "", {{"_items", backing}, {"_size", 2}, {"_version", 2}}};
  EXPECT_EQ(NrbfList::Items(sound, error), (std::vector<NrbfValue>{1, 2}));
}

}  // namespace
