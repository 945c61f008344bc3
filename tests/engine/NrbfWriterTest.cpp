#include "engine/formats/NrbfWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "NrbfFixtures.h"
#include "engine/formats/NrbfArray.h"
#include "engine/formats/NrbfList.h"
#include "engine/formats/NrbfObject.h"
#include "engine/formats/NrbfReader.h"

namespace {

using eng::NrbfArray;
using eng::NrbfList;
using eng::NrbfObject;
using eng::NrbfReader;
using eng::NrbfTypeInfo;
using eng::NrbfValue;
using eng::NrbfWriter;

const std::string kLibrary(nrbf_fixtures::kLibrary);

std::shared_ptr<NrbfObject> MakeObject(std::string className, std::vector<eng::NrbfMember> members,
                                       std::string library = kLibrary) {
  return std::make_shared<NrbfObject>(NrbfObject{std::move(className), std::move(library), std::move(members)});
}

std::shared_ptr<NrbfArray> MakeArray(NrbfTypeInfo itemType, std::vector<NrbfValue> items) {
  return std::make_shared<NrbfArray>(NrbfArray{std::move(itemType), std::move(items)});
}

NrbfValue RoundTrip(const NrbfValue& value) {
  const auto bytes = NrbfWriter::Write(value);
  const auto result = NrbfReader::Read(bytes);
  EXPECT_TRUE(result.ok()) << result.error;
  if (!result.ok()) return {};
  EXPECT_EQ(NrbfWriter::Write(*result.value), bytes) << "writing what was read changes the stream";
  return *result.value;
}

std::shared_ptr<NrbfObject> AppInfomation(const std::string& id, const std::string& url) {
  return MakeObject("AppInfomation", {{"id", id}, {"url", url}});
}

TEST(NrbfWriterTest, WritesTheFrameworksBytesForAListOfClassObjects) {
  const NrbfValue list = NrbfList::Make(NrbfTypeInfo::Class("AppInfomation", kLibrary),
                                        {AppInfomation("A1", "https://a.example"),
                                         AppInfomation("B2", "https://b.example")});
  EXPECT_EQ(NrbfWriter::Write(list), nrbf_fixtures::AppInfomationList());
}

TEST(NrbfWriterTest, WritesTheFrameworksBytesForSmallGraphs) {
  EXPECT_EQ(NrbfWriter::Write(NrbfList::Make(NrbfTypeInfo::String(), {std::string("Bob"), std::string("Rob")})),
            nrbf_fixtures::StringList());
  EXPECT_EQ(NrbfWriter::Write(NrbfList::Make(NrbfTypeInfo::Primitive(eng::NrbfPrimitiveType::Int32), {7})),
            nrbf_fixtures::IntList());
  EXPECT_EQ(NrbfWriter::Write(std::string("hi")), nrbf_fixtures::RootString());
  EXPECT_EQ(NrbfWriter::Write(MakeArray(NrbfTypeInfo::String(), std::vector<NrbfValue>(300))),
            nrbf_fixtures::NullStrings());
}

TEST(NrbfWriterTest, RoundTripsEveryPrimitiveKindWithItsExtremes) {
  const std::vector<eng::NrbfMember> members = {
      {"yes", true},
      {"no", false},
      {"byte", std::uint8_t{255}},
      {"int16", std::numeric_limits<std::int16_t>::min()},
      {"uint16", std::numeric_limits<std::uint16_t>::max()},
      {"int32", std::numeric_limits<std::int32_t>::min()},
      {"uint32", std::numeric_limits<std::uint32_t>::max()},
      {"int64", std::numeric_limits<std::int64_t>::min()},
      {"uint64", std::numeric_limits<std::uint64_t>::max()},
      {"single", 3.25f},
      {"tinySingle", std::numeric_limits<float>::denorm_min()},
      {"double", -1.0e300},
      {"negativeZero", -0.0},
      {"infinity", std::numeric_limits<double>::infinity()},
      {"text", std::string("Fisch \xE2\x82\xAC \xF0\x9F\x90\x9F")},
      {"empty", std::string()},
  };
  const auto read = RoundTrip(MakeObject("Probe", members)).AsObject();
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->className, "Probe");
  EXPECT_EQ(read->libraryName, kLibrary);
  ASSERT_EQ(read->members.size(), members.size());
  for (std::size_t i = 0; i < members.size(); ++i) {
    EXPECT_EQ(read->members[i].name, members[i].name);
    EXPECT_EQ(read->members[i].value, members[i].value) << members[i].name;
    EXPECT_EQ(read->members[i].value.index(), members[i].value.index()) << members[i].name;
  }
  EXPECT_TRUE(std::signbit(std::get<double>(*read->Find("negativeZero"))));
}

TEST(NrbfWriterTest, RoundTripsNestedObjectsAndKeepsSharedOnesShared) {
  const auto hook = MakeObject("Hook", {{"size", 3}}, "Tackle, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
  const auto rod = MakeObject("Rod", {{"hook", hook}, {"spare", hook}, {"reel", NrbfValue{}}});
  const auto save = MakeObject("Save", {{"rod", rod}, {"name", std::string("Ada")}});

  const auto read = RoundTrip(save).AsObject();
  ASSERT_NE(read, nullptr);
  const auto readRod = read->Find("rod")->AsObject();
  ASSERT_NE(readRod, nullptr);
  EXPECT_EQ(readRod->className, "Rod");
  EXPECT_TRUE(readRod->Find("reel")->IsNull());
  const auto readHook = readRod->Find("hook")->AsObject();
  ASSERT_NE(readHook, nullptr);
  EXPECT_EQ(readHook, readRod->Find("spare")->AsObject());  // one object, referred to twice
  EXPECT_EQ(readHook->libraryName, hook->libraryName);
  EXPECT_EQ(*readHook->Find("size"), NrbfValue(3));
}

TEST(NrbfWriterTest, WritesEqualStringsOnceAndRefersToThem) {
  const auto object = MakeObject("Pair", {{"a", std::string("same text")}, {"b", std::string("same text")}});
  const auto bytes = NrbfWriter::Write(object);
  const std::string text = "same text";
  const auto first = std::search(bytes.begin(), bytes.end(), text.begin(), text.end());
  ASSERT_NE(first, bytes.end());
  EXPECT_EQ(std::search(first + 1, bytes.end(), text.begin(), text.end()), bytes.end());

  const auto read = RoundTrip(object).AsObject();
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(*read->Find("a"), NrbfValue(text));
  EXPECT_EQ(*read->Find("b"), NrbfValue(text));
}

TEST(NrbfWriterTest, RoundTripsArraysOfEveryItemKind) {
  std::vector<NrbfValue> strings = {std::string("a"), NrbfValue{}, std::string("b"), NrbfValue{}, NrbfValue{}};
  strings.resize(400);  // a run of more than 255 nulls at the end
  const auto fish = MakeObject("Fish", {{"kg", 2.5f}});
  const auto numbers = MakeArray(NrbfTypeInfo::Primitive(eng::NrbfPrimitiveType::Double), {1.5, -2.0});
  const auto root = MakeObject(
      "Arrays", {{"numbers", numbers},
                 {"strings", MakeArray(NrbfTypeInfo::String(), strings)},
                 {"mixed", MakeArray(NrbfTypeInfo::Object(),
                                     {std::int64_t{-9}, std::string("s"), fish, NrbfValue{}, numbers})},
                 {"fish", MakeArray(NrbfTypeInfo::Class("Fish", kLibrary), {fish, NrbfValue{}, fish})},
                 {"empty", MakeArray(NrbfTypeInfo::Primitive(eng::NrbfPrimitiveType::Byte), {})}});

  const auto read = RoundTrip(root).AsObject();
  ASSERT_NE(read, nullptr);
  const auto readNumbers = read->Find("numbers")->AsArray();
  ASSERT_NE(readNumbers, nullptr);
  EXPECT_EQ(readNumbers->items, numbers->items);
  EXPECT_EQ(read->Find("strings")->AsArray()->items, strings);
  const auto mixed = read->Find("mixed")->AsArray();
  ASSERT_EQ(mixed->items.size(), 5u);
  EXPECT_EQ(mixed->items[0], NrbfValue(std::int64_t{-9}));
  EXPECT_EQ(mixed->items[1], NrbfValue(std::string("s")));
  EXPECT_TRUE(mixed->items[3].IsNull());
  EXPECT_EQ(mixed->items[4].AsArray(), readNumbers);
  const auto readFish = read->Find("fish")->AsArray();
  ASSERT_EQ(readFish->items.size(), 3u);
  EXPECT_EQ(readFish->itemType, NrbfTypeInfo::Class("Fish", kLibrary));
  EXPECT_EQ(readFish->items[0].AsObject(), mixed->items[2].AsObject());
  EXPECT_EQ(readFish->items[2].AsObject(), readFish->items[0].AsObject());
  EXPECT_TRUE(read->Find("empty")->AsArray()->items.empty());
}

TEST(NrbfWriterTest, RoundTripsListsOfIntsAndStrings) {
  std::string error;
  const std::vector<NrbfValue> ints = {1, 2, 3, 4, 5};
  const auto intList = RoundTrip(NrbfList::Make(NrbfTypeInfo::Primitive(eng::NrbfPrimitiveType::Int32), ints));
  ASSERT_NE(intList.AsObject(), nullptr);
  EXPECT_EQ(NrbfList::Items(*intList.AsObject(), error), ints) << error;

  const std::vector<NrbfValue> strings = {std::string("perch"), NrbfValue{}, std::string("pike")};
  const auto stringList = RoundTrip(NrbfList::Make(NrbfTypeInfo::String(), strings));
  ASSERT_NE(stringList.AsObject(), nullptr);
  EXPECT_EQ(NrbfList::Items(*stringList.AsObject(), error), strings) << error;

  const auto emptyList = RoundTrip(NrbfList::Make(NrbfTypeInfo::String(), {}));
  ASSERT_NE(emptyList.AsObject(), nullptr);
  EXPECT_EQ(NrbfList::Items(*emptyList.AsObject(), error), std::vector<NrbfValue>{}) << error;
}

TEST(NrbfWriterTest, RefusesGraphsTheFormatCannotHold) {
  const auto int32 = NrbfTypeInfo::Primitive(eng::NrbfPrimitiveType::Int32);
  const struct {
    const char* name;
    NrbfValue root;
  } cases[] = {
      {"null root", NrbfValue{}},
      {"empty object pointer", std::shared_ptr<NrbfObject>()},
      {"primitive root", 5},
      {"wrong primitive in an int array", MakeArray(int32, {1, std::int64_t{2}})},
      {"null in an int array", MakeArray(int32, {NrbfValue{}})},
      {"int in a string array", MakeArray(NrbfTypeInfo::String(), {1})},
      {"string in a class array", MakeArray(NrbfTypeInfo::Class("Fish", kLibrary), {std::string("x")})},
      {"array of arrays", MakeArray(NrbfTypeInfo::PrimitiveArray(eng::NrbfPrimitiveType::Int32), {})},
      {"string that is not UTF-8", MakeObject("C", {{"m", std::string("\xC3\x28")}})},
      {"member name that is not UTF-8", MakeObject("C", {{"\xFF", 1}})},
      {"class name that is not UTF-8", MakeObject("\xFF", {})},
  };
  for (const auto& c : cases) EXPECT_THROW(NrbfWriter::Write(c.root), std::invalid_argument) << c.name;
}

}  // namespace
