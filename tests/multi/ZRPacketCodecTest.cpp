/*
 * Pins down the JSON form of the multiplayer packets from both ends. The Packing functions of
 * ZRMultiPlay are compared with exact text and read back through ZRPacketCodec, while hand-written
 * text shows what the reader accepts, fills in or refuses. Most refusals sit in one table that
 * reads each text as a player info and looks for a word of the error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "multi/ZRMultiPlay.h"
#include "multi/packet/ZRPacketCodec.h"
#include "multi/packet/ZRPacketEmoticon.h"
#include "multi/packet/ZRPacketFishID.h"
#include "multi/packet/ZRPacketHead.h"
#include "multi/packet/ZRPacketInGame.h"
#include "multi/packet/ZRPacketPlayerInfo.h"
#include "multi/packet/ZRPacketResult.h"

namespace {

std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

template <class T>
std::optional<T> Read(const std::string& text) {
  // The error text is dropped here; tests that care about the reason call UnPack themselves.
  std::string error;
  return ZRPacketCodec::UnPack<T>(Bytes(text), error);
}

// The texts are compared whole, so a changed key order fails too, even where reading by name would
// still work.
TEST(ZRPacketCodecTest, EachTypeIsWrittenWithTheHeadFirstAndReadBack) {
  struct Case {
    std::vector<std::uint8_t> bytes;
    std::string text;
  };
  // The numbers sit at the upper ends: 65535 is the largest 16-bit fish id and 2147483647 the
  // largest 32-bit int. The request has the same keys as a result, left at zero or empty, and
  // differs from it by its type 5.
  const std::vector<Case> cases = {
      {ZRMultiPlay::PackingFishID(0, 65535), R"({"PacketType":0,"PlayerSlotIndex":0,"FishID":65535})"},
      {ZRMultiPlay::PackingInGame(3, 2147483647), R"({"PacketType":1,"PlayerSlotIndex":3,"Damage":2147483647})"},
      {ZRMultiPlay::PackingPlayerInfo(2, "한글 이름", "p-2", true, false, "kr", 77, 13),
       R"({"PacketType":2,"PlayerSlotIndex":2,"PlayerName":"한글 이름","ParticipantId":"p-2","Onbuff1":true,)"
       R"("Onbuff2":false,"Country":"kr","Atk":77,"Badge":13})"},
      {ZRMultiPlay::PackingEmoticon(1, 3), R"({"PacketType":3,"PlayerSlotIndex":1,"EmoticonType":3})"},
      {ZRMultiPlay::PackingResult(1, 4, "de", 900, 35),
       R"({"PacketType":4,"PlayerSlotIndex":1,"Badge":4,"Country":"de","Damage":900,"Atk":35})"},
      {ZRMultiPlay::PackingRequestPlayerInfo(2),
       R"({"PacketType":5,"PlayerSlotIndex":2,"Badge":0,"Country":"","Damage":0,"Atk":0})"},
  };
  for (const Case& c : cases) EXPECT_EQ(Text(c.bytes), c.text);

  std::string error;
  // The cases are picked by index from here on, so their order in the table above must stay.
  const auto fish = ZRPacketCodec::UnPack<ZRPacketFishID>(cases[0].bytes, error);
  ASSERT_TRUE(fish);
  EXPECT_EQ(fish->FishID, 65535);
  const auto damage = ZRPacketCodec::UnPack<ZRPacketInGame>(cases[1].bytes, error);
  ASSERT_TRUE(damage);
  EXPECT_EQ(damage->PlayerSlotIndex, 3);
  EXPECT_EQ(damage->Damage, 2147483647);
  const auto info = ZRPacketCodec::UnPack<ZRPacketPlayerInfo>(cases[2].bytes, error);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->PlayerName, "한글 이름");
  EXPECT_EQ(info->ParticipantId, "p-2");
  EXPECT_TRUE(info->Onbuff1);
  EXPECT_FALSE(info->Onbuff2);
  EXPECT_EQ(info->Country, "kr");
  EXPECT_EQ(info->Atk, 77);
  EXPECT_EQ(info->Badge, 13);
  const auto emoticon = ZRPacketCodec::UnPack<ZRPacketEmoticon>(cases[3].bytes, error);
  ASSERT_TRUE(emoticon);
  EXPECT_EQ(emoticon->EmoticonType, 3);
  const auto result = ZRPacketCodec::UnPack<ZRPacketResult>(cases[4].bytes, error);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->Badge, 4);
  EXPECT_EQ(result->Country, "de");
  EXPECT_EQ(result->Damage, 900);
  EXPECT_EQ(result->Atk, 35);
  // Reading only the head works on a longer packet, because unknown keys are skipped; type and
  // slot can be known before the body type is chosen.
  const auto request = ZRPacketCodec::UnPack<ZRPacketHead>(cases[5].bytes, error);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->PacketType, 5);
  EXPECT_EQ(request->PlayerSlotIndex, 2);
}

TEST(ZRPacketCodecTest, KeysAreMatchedByNameAndMissingOnesKeepTheirDefault) {
  // The keys are out of order and "Extra" is unknown, yet the read succeeds; the absent name and
  // flags keep the values the struct starts with.
  const auto info = Read<ZRPacketPlayerInfo>(R"({"Badge":7,"Extra":[1,2],"PlayerSlotIndex":1,"PacketType":2})");
  ASSERT_TRUE(info);
  EXPECT_EQ(info->PacketType, 2);
  EXPECT_EQ(info->PlayerSlotIndex, 1);
  EXPECT_EQ(info->Badge, 7);
  EXPECT_EQ(info->PlayerName, "");
  EXPECT_FALSE(info->Onbuff1);
  // An object without keys is a valid read. Its PacketType is 0, the same number a fish packet
  // carries, so a successful read does not prove that a type was sent.
  const auto empty = Read<ZRPacketInGame>("{}");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->PacketType, 0);
  EXPECT_EQ(empty->Damage, 0);
}

struct Malformed {
  const char* what;
  std::string text;
  const char* reason;  // part of the error; empty: read, not refused
};

class MalformedPacketTest : public testing::TestWithParam<Malformed> {};

TEST_P(MalformedPacketTest, IsRefusedWithItsReasonOrReadAsItStands) {
  const Malformed& c = GetParam();
  std::string error;
  // Each text is read as a player info whatever type it claims, since UnPack goes by the template
  // argument.
  const auto packet = ZRPacketCodec::UnPack<ZRPacketPlayerInfo>(Bytes(c.text), error);
  if (std::string(c.reason).empty()) {
    EXPECT_TRUE(packet) << error;
    return;
  }
  EXPECT_FALSE(packet);
  // Only a part of the message is matched: the name of the offending key or a short phrase.
  EXPECT_NE(error.find(c.reason), std::string::npos) << error;
}

// At 4000 characters this is refused, while a name of 1500 is read, so the size limit lies between
// the two.
const std::string kLongName(4000, 'x');

// An int must be written as a plain integer: 1.0, 1e3, true and null are refused, and so is
// 2147483648, one above the range. 1e400 does not fit a double and already fails as JSON, as does
// a second object after the first. The thousand nested arrays must be turned down with an ordinary
// error, not by exhausting the stack. The last row shows that both int limits themselves are read.
INSTANTIATE_TEST_SUITE_P(
    Table, MalformedPacketTest,
    testing::Values(
        Malformed{"NotJson", "PacketType=2", "not JSON"},
        Malformed{"Empty", "", "not JSON"},
        Malformed{"Truncated", R"({"PacketType":2,"PlayerSlotIndex":)", "not JSON"},
        Malformed{"TwoObjects", R"({"PacketType":2}{"PacketType":3})", "not JSON"},
        Malformed{"Array", R"([2,1])", "not an object"},
        Malformed{"Number", "2", "not an object"},
        Malformed{"TextForInt", R"({"PacketType":"2"})", "PacketType"},
        Malformed{"RealForInt", R"({"PacketType":2.5})", "PacketType"},
        Malformed{"WholeRealForInt", R"({"Atk":1.0})", "Atk"},
        Malformed{"BoolForInt", R"({"Badge":true})", "Badge"},
        Malformed{"NullForInt", R"({"Atk":null})", "Atk"},
        Malformed{"IntForBool", R"({"Onbuff1":1})", "Onbuff1"},
        Malformed{"IntForText", R"({"PlayerName":12})", "PlayerName"},
        Malformed{"ObjectForText", R"({"Country":{"a":1}})", "Country"},
        Malformed{"IntAboveRange", R"({"Atk":2147483648})", "Atk"},
        Malformed{"IntBelowRange", R"({"Atk":-2147483649})", "Atk"},
        Malformed{"HugeNumber", R"({"Badge":123456789012345678901234567890})", "Badge"},
        Malformed{"Exponent", R"({"Badge":1e3})", "Badge"},
        Malformed{"NumberOverDouble", R"({"Badge":1e400})", "not JSON"},
        Malformed{"NotUtf8", std::string("{\"PlayerName\":\"\xff\xfe\"}"), "not JSON"},
        Malformed{"NestedDeep", std::string(1000, '[') + std::string(1000, ']'), "not an object"},
        Malformed{"LongNameWithinLimit", R"({"PlayerName":")" + std::string(1500, 'n') + R"("})", ""},
        Malformed{"LongNameOverLimit", R"({"PlayerName":")" + kLongName + R"("})", "over the limit"},
        Malformed{"Payload64KiB", R"({"PacketType":2,"Pad":")" + std::string(64 * 1024, ' ') + R"("})",
                  "over the limit"},
        Malformed{"IntLimitsRead", R"({"Atk":-2147483648,"Badge":2147483647})", "" }),
    [](const testing::TestParamInfo<Malformed>& info) { return std::string(info.param.what); });

// Cut down to 16 bits, 65536 would become 0 and -1 would become 65535; both must be refused
// instead of wrapping into another id.
TEST(ZRPacketCodecTest, FishIdOutsideSixteenBitsIsRefused) {
  EXPECT_FALSE(Read<ZRPacketFishID>(R"({"FishID":65536})"));
  EXPECT_FALSE(Read<ZRPacketFishID>(R"({"FishID":-1})"));
  ASSERT_TRUE(Read<ZRPacketFishID>(R"({"FishID":1001})"));
  EXPECT_EQ(Read<ZRPacketFishID>(R"({"FishID":1001})")->FishID, 1001);
}

TEST(ZRPacketCodecTest, AnOwnNameThatIsNotUtf8StillGoesOutAsJson) {
  // The byte 0xff cannot occur in UTF-8, so the writer has to cope with it and still produce JSON
  // that can be read.
  const std::vector<std::uint8_t> bytes = ZRMultiPlay::PackingPlayerInfo(0, "bad\xff", "p", false, false, "aq", 1, 1);
  const auto info = [&] {
    std::string error;
    return ZRPacketCodec::UnPack<ZRPacketPlayerInfo>(bytes, error);
  }();
  ASSERT_TRUE(info);
  // Only the part before the bad byte is compared, which leaves open what stands in its place.
  EXPECT_EQ(info->PlayerName.substr(0, 3), "bad");
}

}  // namespace
