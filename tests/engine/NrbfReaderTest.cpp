#include "engine/formats/NrbfReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NrbfFixtures.h"
#include "engine/formats/NrbfArray.h"
#include "engine/formats/NrbfList.h"
#include "engine/formats/NrbfObject.h"

namespace {

using eng::NrbfArray;
using eng::NrbfObject;
using eng::NrbfReader;
using eng::NrbfReaderLimits;
using eng::NrbfValue;
using nrbf_fixtures::StreamBytes;

std::shared_ptr<NrbfObject> ReadObject(const std::vector<std::uint8_t>& bytes) {
  const auto result = NrbfReader::Read(bytes);
  EXPECT_TRUE(result.ok()) << result.error;
  return result.ok() ? result.value->AsObject() : nullptr;
}

std::shared_ptr<NrbfArray> ReadArray(const std::vector<std::uint8_t>& bytes) {
  const auto result = NrbfReader::Read(bytes);
  EXPECT_TRUE(result.ok()) << result.error;
  return result.ok() ? result.value->AsArray() : nullptr;
}

std::string StringAt(const NrbfObject& object, const char* member) {
  const NrbfValue* value = object.Find(member);
  return value && value->AsString() ? *value->AsString() : "<missing>";
}

TEST(NrbfReaderTest, ReadsTheFrameworksListOfClassObjects) {
  const auto list = ReadObject(nrbf_fixtures::AppInfomationList());
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(eng::NrbfList::IsList(*list));
  EXPECT_EQ(list->libraryName, "");

  std::string error;
  const auto items = eng::NrbfList::Items(*list, error);
  ASSERT_TRUE(items) << error;
  ASSERT_EQ(items->size(), 2u);
  const auto first = (*items)[0].AsObject();
  const auto second = (*items)[1].AsObject();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->className, "AppInfomation");
  EXPECT_EQ(first->libraryName, nrbf_fixtures::kLibrary);
  ASSERT_EQ(second->members.size(), 2u);
  EXPECT_EQ(second->members[0].name, "id");  // ClassWithId takes its member names from the first record
  EXPECT_EQ(StringAt(*first, "id"), "A1");
  EXPECT_EQ(StringAt(*first, "url"), "https://a.example");
  EXPECT_EQ(StringAt(*second, "id"), "B2");
  EXPECT_EQ(StringAt(*second, "url"), "https://b.example");

  const auto backing = list->Find("_items")->AsArray();
  ASSERT_NE(backing, nullptr);
  ASSERT_EQ(backing->items.size(), 4u);
  EXPECT_TRUE(backing->items[2].IsNull());
  EXPECT_TRUE(backing->items[3].IsNull());
  EXPECT_EQ(backing->itemType, eng::NrbfTypeInfo::Class("AppInfomation", std::string(nrbf_fixtures::kLibrary)));
}

TEST(NrbfReaderTest, ReadsListsOfStringsAndInts) {
  std::string error;
  const auto strings = ReadObject(nrbf_fixtures::StringList());
  ASSERT_NE(strings, nullptr);
  const auto names = eng::NrbfList::Items(*strings, error);
  ASSERT_TRUE(names) << error;
  EXPECT_EQ(*names, (std::vector<NrbfValue>{std::string("Bob"), std::string("Rob")}));

  const auto ints = ReadObject(nrbf_fixtures::IntList());
  ASSERT_NE(ints, nullptr);
  const auto numbers = eng::NrbfList::Items(*ints, error);
  ASSERT_TRUE(numbers) << error;
  EXPECT_EQ(*numbers, (std::vector<NrbfValue>{std::int32_t{7}}));
}

TEST(NrbfReaderTest, ReadsAStringRoot) {
  const auto result = NrbfReader::Read(nrbf_fixtures::RootString());
  ASSERT_TRUE(result.ok()) << result.error;
  ASSERT_NE(result.value->AsString(), nullptr);
  EXPECT_EQ(*result.value->AsString(), "hi");
}

TEST(NrbfReaderTest, ExpandsANullRunIntoItsSlots) {
  const auto array = ReadArray(nrbf_fixtures::NullStrings());
  ASSERT_NE(array, nullptr);
  ASSERT_EQ(array->items.size(), 300u);
  for (const NrbfValue& item : array->items) EXPECT_TRUE(item.IsNull());
}

TEST(NrbfReaderTest, ReadsBoxedPrimitivesAndForwardReferencesInObjectArrays) {
  const auto array = ReadArray(nrbf_fixtures::MixedObjects());
  ASSERT_NE(array, nullptr);
  ASSERT_EQ(array->items.size(), 4u);
  EXPECT_EQ(array->items[0], NrbfValue(std::string("s")));
  EXPECT_EQ(array->items[1], NrbfValue(std::int32_t{3}));
  EXPECT_TRUE(array->items[2].IsNull());
  const auto point = array->items[3].AsObject();
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(point->className, "Pt");
  EXPECT_EQ(*point->Find("x"), NrbfValue(std::int32_t{9}));
}

TEST(NrbfReaderTest, ReadsInlineStructsThatReuseMetadataByNegativeId) {
  const auto array = ReadArray(nrbf_fixtures::InlineStructs());
  ASSERT_NE(array, nullptr);
  ASSERT_EQ(array->items.size(), 2u);
  for (std::int32_t i = 0; i < 2; ++i) {
    const auto point = array->items[static_cast<std::size_t>(i)].AsObject();
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->className, "Pt");
    EXPECT_EQ(*point->Find("x"), NrbfValue(std::int32_t{i + 1}));
  }
}

TEST(NrbfReaderTest, RefusesKindsItDoesNotSupportWithAClearError) {
  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* expected;
  } cases[] = {
      {"DateTime member", nrbf_fixtures::FeatureProbe(), "DateTime is not supported"},
      {"rectangular array", nrbf_fixtures::Rectangular(), "multi-dimensional"},
      {"method return", StreamBytes().U8(0).I32(0).I32(0).I32(1).I32(0).Hex("16 11 08 00 00 12").Text("x").End(),
       "root id"},
      {"method call", StreamBytes().Header().Hex("15 14 00 00 00").End(), "remoting"},
  };
  for (const auto& c : cases) {
    const auto result = NrbfReader::Read(c.bytes);
    EXPECT_FALSE(result.ok()) << c.name;
    EXPECT_NE(result.error.find(c.expected), std::string::npos) << c.name << ": " << result.error;
  }
}

// A class with one member of the given type code and type info, then its value bytes.
StreamBytes OneMemberClass(std::string_view typeHex, std::string_view valueHex = "") {
  StreamBytes bytes;
  bytes.Header().Library(2).U8(0x05).I32(1).Text("C").I32(1).Text("m").Hex(typeHex).I32(2).Hex(valueHex);
  return bytes;
}

TEST(NrbfReaderTest, RefusesCorruptAndHostileStreams) {
  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* expected;
  } cases[] = {
      {"empty input", {}, "truncated stream header"},
      {"no header", StreamBytes().String(1, "x").End(), "does not start with a header"},
      {"version 2.0", StreamBytes().U8(0).I32(1).I32(-1).I32(2).I32(0).End(), "unsupported version 2.0"},
      {"root id 0", StreamBytes().Header(0).String(1, "x").End(), "root id must be positive"},
      {"bytes after the end", StreamBytes().Header().String(1, "x").End().U8(0), "1 bytes after the end"},
      {"second header", StreamBytes().Header().Header().End(), "second stream header"},
      {"unknown record", StreamBytes().Header().U8(0x13).End(), "unknown record type 19"},
      {"untyped class record", StreamBytes().Header().U8(0x02).I32(1).Text("C").I32(0).End(), "without member types"},
      {"null outside objects", StreamBytes().Header().U8(0x0A).End(), "outside any object"},
      {"missing root", StreamBytes().Header(5).String(1, "x").End(), "root id 5 names no"},
      {"root is a library", StreamBytes().Header(2).Library(2).String(1, "x").End(), "root id 2 names no"},
      {"dangling reference", OneMemberClass("02").Reference(7).End(), "reference to id 7"},
      {"reference to id 0", OneMemberClass("02").Reference(0).End(), "non-positive id 0"},
      {"duplicate string id", StreamBytes().Header().String(1, "a").String(1, "b").End(), "id 1 is used twice"},
      {"object id of a library", StreamBytes().Header().Library(1).String(1, "a").End(), "id 1 is used twice"},
      {"unknown metadata id", StreamBytes().Header().U8(0x01).I32(1).I32(9).End(), "metadata id 9 names no"},
      {"undefined library", StreamBytes().Header().U8(0x05).I32(1).Text("C").I32(0).I32(3).End(), "library id 3 is not"},
      {"empty library name", StreamBytes().Header().Library(2, "").End(), "empty library name"},
      {"negative top-level id", StreamBytes().Header().U8(0x04).I32(-1).Text("C").I32(0).End(), "cannot stand here"},
      {"string member refers to an object",
       OneMemberClass("01").Reference(1).End(), "which is no string"},
      {"int[] member refers to a string[]",
       OneMemberClass("07 08").Reference(3).U8(0x11).I32(3).I32(0).End(), "no array of that type"},
      {"object refers to itself", OneMemberClass("02").Reference(1).End(), "reference cycle"},
      {"two objects refer to each other",
       OneMemberClass("02").Reference(3).U8(0x01).I32(3).I32(1).Reference(1).End(), "reference cycle"},
      {"null run among members", OneMemberClass("02").Hex("0D 01").End(), "null run among class members"},
      {"null run past the end", StreamBytes().Header().U8(0x10).I32(1).I32(2).Hex("0D 03").End(), "longer than the slots"},
      {"null run of zero", StreamBytes().Header().U8(0x10).I32(1).I32(2).Hex("0D 00").End(), "null run of zero"},
      {"stream ends inside an array", StreamBytes().Header().U8(0x10).I32(1).I32(2).U8(0x0A).End(), "ends inside"},
      {"object inline in a string slot",
       OneMemberClass("01").U8(0x04).I32(-2).Text("D").I32(0).End(), "inline object in a slot typed String"},
      {"string in a class slot", OneMemberClass("04 01 44 02 00 00 00").String(3, "x").End(), "not typed String"},
      {"boxed primitive in a string slot", OneMemberClass("01").Hex("08 08").I32(1).End(), "not typed Object"},
      {"array inline in a slot", OneMemberClass("02").U8(0x11).I32(3).I32(0).End(), "cannot stand inline"},
      {"string that is not UTF-8", StreamBytes().Header().U8(0x06).I32(1).Hex("02 C3 28").End(), "not valid UTF-8"},
      {"six-byte length prefix", StreamBytes().Header().U8(0x06).I32(1).Hex("FF FF FF FF FF 01").End(), "malformed length"},
      {"length prefix over 2^31", StreamBytes().Header().U8(0x06).I32(1).Hex("FF FF FF FF 08").End(), "malformed length"},
      {"string longer than the input", StreamBytes().Header().U8(0x06).I32(1).Hex("10 41 42").End(), "truncated string"},
      {"negative array length", StreamBytes().Header().U8(0x10).I32(1).I32(-1).End(), "negative array length"},
      {"primitive array longer than the input",
       StreamBytes().Header().U8(0x0F).I32(1).I32(0x7FFFFFFF).U8(0x09).End(), "exceeds the bytes left"},
      {"billions of nulls",
       StreamBytes().Header().U8(0x10).I32(1).I32(0x7FFFFFFF).U8(0x0E).I32(0x7FFFFFFF).End(), "members and items"},
      {"member count larger than the input",
       StreamBytes().Header().U8(0x04).I32(1).Text("C").I32(0x7FFFFFFF).End(), "exceeds the bytes left"},
      {"invalid member type", OneMemberClass("08").End(), "invalid member type 8"},
      {"primitive type 4", OneMemberClass("00 04").End(), "invalid primitive type 4"},
      {"primitive type Null", OneMemberClass("00 11").End(), "invalid primitive type 17"},
      {"primitive type String", OneMemberClass("07 12").End(), "invalid primitive type 18"},
      {"invalid array kind", StreamBytes().Header().U8(0x07).I32(1).U8(9).End(), "invalid BinaryArray kind 9"},
      {"single array of rank 2", StreamBytes().Header().U8(0x07).I32(1).U8(0).I32(2).End(), "rank 2"},
      {"array of arrays",
       StreamBytes().Header().U8(0x07).I32(1).U8(0).I32(1).I32(1).Hex("07 08").U8(0x0A).End(), "arrays of arrays"},
  };
  for (const auto& c : cases) {
    const auto result = NrbfReader::Read(c.bytes);
    EXPECT_FALSE(result.ok()) << c.name;
    EXPECT_NE(result.error.find(c.expected), std::string::npos) << c.name << ": " << result.error;
  }
}

TEST(NrbfReaderTest, EveryTruncationOfAValidStreamFailsCleanly) {
  const std::vector<std::uint8_t> streams[] = {
      nrbf_fixtures::AppInfomationList(), nrbf_fixtures::StringList(),   nrbf_fixtures::IntList(),
      nrbf_fixtures::RootString(),        nrbf_fixtures::NullStrings(),  nrbf_fixtures::MixedObjects(),
      nrbf_fixtures::InlineStructs(),     nrbf_fixtures::FeatureProbe(),
  };
  for (const auto& stream : streams) {
    for (std::size_t length = 0; length < stream.size(); ++length) {
      const std::vector<std::uint8_t> prefix(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(length));
      const auto result = NrbfReader::Read(prefix);
      EXPECT_FALSE(result.ok()) << length << " of " << stream.size() << " bytes";
      EXPECT_FALSE(result.error.empty());
    }
  }
}

// Not a proof, but any crash, hang or sanitizer report on a damaged byte shows up here.
TEST(NrbfReaderTest, DamagedBytesGiveAResultOrAnErrorNeverACrash) {
  const auto stream = nrbf_fixtures::AppInfomationList();
  for (std::size_t i = 0; i < stream.size(); ++i) {
    for (const std::uint8_t flip : {0x01, 0x10, 0x80, 0xFF}) {
      auto damaged = stream;
      damaged[i] ^= flip;
      const auto result = NrbfReader::Read(damaged);
      EXPECT_NE(result.ok(), !result.error.empty()) << "byte " << i;
    }
  }
}

// Value types nest inline: struct N { N? inner } written n deep.
std::vector<std::uint8_t> InlineNesting(int depth) {
  StreamBytes bytes;
  bytes.Header().Library(2).U8(0x05).I32(1).Text("N").I32(1).Text("inner").Hex("02").I32(2);
  for (int i = 0; i < depth; ++i) bytes.U8(0x01).I32(-10 - i).I32(1);
  return bytes.U8(0x0A).End();
}

// A chain of n objects, each referring to the next.
std::vector<std::uint8_t> ReferenceChain(int length) {
  StreamBytes bytes;
  bytes.Header().Library(2).U8(0x05).I32(3).Text("N").I32(1).Text("next").Hex("02").I32(2);
  for (int i = 0; i < length; ++i) {
    if (i > 0) bytes.U8(0x01).I32(3 + i).I32(3);
    if (i + 1 < length) bytes.Reference(4 + i);
    else bytes.U8(0x0A);
  }
  return bytes.End();
}

TEST(NrbfReaderTest, LimitsNestingInlineAndThroughReferences) {
  const NrbfReaderLimits limits{.maxDepth = 16};
  // A header of 3 ids (root 3, library 2), so the chain root has id 3.
  const auto chainRoot = [](std::vector<std::uint8_t> bytes) {
    bytes[1] = 3;
    return bytes;
  };
  EXPECT_TRUE(NrbfReader::Read(InlineNesting(14), limits).ok());
  EXPECT_NE(NrbfReader::Read(InlineNesting(16), limits).error.find("nest deeper than 16"), std::string::npos);
  EXPECT_TRUE(NrbfReader::Read(chainRoot(ReferenceChain(16)), limits).ok());
  EXPECT_NE(NrbfReader::Read(chainRoot(ReferenceChain(17)), limits).error.find("nest deeper than 16"),
            std::string::npos);
  // Deep enough to overflow the stack of anything that recursed per level.
  EXPECT_FALSE(NrbfReader::Read(chainRoot(ReferenceChain(200000))).ok());
  EXPECT_FALSE(NrbfReader::Read(InlineNesting(200000)).ok());
}

TEST(NrbfReaderTest, CountsEveryCopyOfAReferencedStringAgainstTheLimit) {
  const std::string text(1000, 'x');
  StreamBytes bytes;
  bytes.Header().U8(0x11).I32(1).I32(100).String(2, text);
  for (int i = 1; i < 100; ++i) bytes.Reference(2);
  const std::vector<std::uint8_t> stream = bytes.End();

  EXPECT_TRUE(NrbfReader::Read(stream).ok());
  const auto limited = NrbfReader::Read(stream, NrbfReaderLimits{.maxStringBytes = 50000});
  EXPECT_NE(limited.error.find("bytes of strings"), std::string::npos) << limited.error;
}

TEST(NrbfReaderTest, LimitsNameLengthAndElementCount) {
  const std::vector<std::uint8_t> longName = StreamBytes().Header().U8(0x04).I32(1).Text(std::string(100, 'n')).I32(0).End();
  EXPECT_TRUE(NrbfReader::Read(longName).ok());
  EXPECT_NE(NrbfReader::Read(longName, NrbfReaderLimits{.maxNameBytes = 99}).error.find("over the limit"),
            std::string::npos);
  const auto nulls = nrbf_fixtures::NullStrings();
  EXPECT_NE(NrbfReader::Read(nulls, NrbfReaderLimits{.maxElements = 299}).error.find("members and items"),
            std::string::npos);
}

}  // namespace
