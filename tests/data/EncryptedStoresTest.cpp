/*
 * Runs the three prefs classes against a PlayerPrefs database and checks that they follow one
 * entry scheme: the name is an MD5 of prefix, key and salt, and the value is encrypted together
 * with its own digest. Colours, vectors and arrays are spread over several such entries. Some
 * tests write with one class and read with another to show that they agree; others plant raw text
 * beneath the classes to see how damaged entries read. SecurityPlayerPrefs takes its prefix from
 * the static UserID, which therefore has to be cleared after use.
 */
#include <gtest/gtest.h>

#include "support/TempDir.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "data/prefs/BF_PlayerPrefs.h"
#include "data/prefs/EncryptedPlayerPrefs.h"
#include "data/prefs/PrefsScheme.h"
#include "data/prefs/SecurityPlayerPrefs.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Md5.h"
#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"

namespace {

class StoreTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(eng::PlayerPrefs::OpenInMemory()); }
  void TearDown() override {
    // UserID is static and part of the entry names, so a value left behind would send the next
    // test to other entries.
    SecurityPlayerPrefs::UserID.clear();
    eng::PlayerPrefs::Close();
  }
  // Puts raw text in place of the encrypted value of an entry.
  static void Overwrite(const std::string& prefix, const std::string& key, const std::string& raw) {
    // EntryName gives the hashed name under which the store will look, so the raw text lands where
    // the next read finds it.
    ASSERT_TRUE(eng::PlayerPrefs::SetString(PrefsScheme::EntryName(prefix, key), raw));
  }
};

// gtest builds this fixture once for each class in Stores, so the typed tests below run three
// times with Store bound to a different class.
template <class Store>
class EveryStore : public StoreTest {};
using Stores = testing::Types<SecurityPlayerPrefs, EncryptedPlayerPrefs, BF_PlayerPrefs>;
TYPED_TEST_SUITE(EveryStore, Stores);

TYPED_TEST(EveryStore, RoundTripsTheScalarTypes) {
  using Store = TypeParam;
  // Written as a subtraction because 2147483648 is not an int literal, so its negation would have
  // a wider type.
  Store::SetInt("int", -2147483647 - 1);
  Store::SetFloat("float", 0.1f);
  Store::SetString("text", "바다 낚시 🐟");
  Store::SetBool("bool", true);
  EXPECT_EQ(Store::GetInt("int", 5), std::numeric_limits<int>::min());
  // Compared without tolerance: the stored text must carry enough digits to give the same float
  // back.
  EXPECT_EQ(Store::GetFloat("float", 5.0f), 0.1f);
  EXPECT_EQ(Store::GetString("text", "none"), "바다 낚시 🐟");
  EXPECT_TRUE(Store::GetBool("bool", false));
  // A bool is kept as a word, which is why the integer read of a flag further down falls back to
  // its default.
  EXPECT_EQ(Store::GetSecurityValue("bool"), "True");
  EXPECT_EQ(Store::GetInt("missing", 9), 9);
}

TYPED_TEST(EveryStore, EntryNameHidesTheKeyAndTheValueCarriesItsDigest) {
  using Store = TypeParam;
  Store::SetString("Level", "12");
  // Builds the name by hand from prefix, key and salt instead of asking EntryName, so a changed
  // recipe shows here.
  const std::string name = eng::Md5::Hex(Store::IdPrefix() + "Level" + PrefsScheme::KeySalt());
  ASSERT_TRUE(eng::PlayerPrefs::HasKey(name));
  EXPECT_EQ(name.find("Level"), std::string::npos);
  EXPECT_EQ(name.size(), 32u);
  const std::string stored = eng::PlayerPrefs::GetString(name, "");
  // The plain text behind the value "12" is 34 characters long: the two digits followed by the 32
  // hex characters of their MD5.
  EXPECT_EQ(Store::Decrypt(stored), "12" + eng::Md5::Hex("12"));
  EXPECT_EQ(stored.find("12"), std::string::npos);
}

TEST_F(StoreTest, KeySaltIsTheBase64OfSixteenBytes) {
  // Base64 turns three bytes into four characters: 15 of the 16 bytes give 20, and the last byte
  // gives four more that end in "==", 24 in all.
  EXPECT_EQ(PrefsScheme::KeySalt().size(), 24u);
  EXPECT_EQ(PrefsScheme::KeySalt().substr(22), "==");
  EXPECT_EQ(eng::Base64::Decode(PrefsScheme::KeySalt())->size(), 16u);
}

// Known answer worked out apart from the game (PBKDF2-HMAC-SHA1 and AES-256-CBC of a
// general tool) for the committed default passwords and salt: the key salt comes from the
// first password, key and IV from the second, and a swap or a wrong count shows here.
TEST_F(StoreTest, EntryMatchesTheKnownAnswerOfTheCommittedSettings) {
  // Checked by itself first, because the entry name below also depends on the salt: if this holds
  // and the next check fails, the name or the key and IV are to blame.
  EXPECT_EQ(PrefsScheme::KeySalt(), "yKArK/Ygm5M+3rK/W+6jLw==");
  EncryptedPlayerPrefs::SetString("Level", "12");
  // The length can be checked by hand: "12" and its digest are 34 bytes, CBC padding brings them
  // to 48, and Base64 turns these into 64 characters without "=".
  EXPECT_EQ(eng::PlayerPrefs::GetString("532ec9330265b826bd5ee5cd0efdd2a4", ""),
            "u8RkQhAhbBKT3wVT8Y6oorCkG3UkXNhj8hH7LWdSxFsLixGIvKJ8YXIvNJDSzElU");
}

TEST_F(StoreTest, SecurityStoreRoundTripsSixtyFourBitValues) {
  // Both values need 64 bits, so a detour through a 32-bit integer anywhere on the way would
  // change them.
  SecurityPlayerPrefs::SetLong("Exp", -9000000000LL);
  SecurityPlayerPrefs::SetULong("Big", std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(SecurityPlayerPrefs::GetLong("Exp", 0), -9000000000LL);
  EXPECT_EQ(SecurityPlayerPrefs::GetULong("Big", 0), std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(SecurityPlayerPrefs::GetInt("Exp", 7), 7);  // beyond 32 bits
}

TEST_F(StoreTest, PrefixesKeepAccountsApart) {
  SecurityPlayerPrefs::UserID = "A";
  SecurityPlayerPrefs::SetInt("Money", 100);
  SecurityPlayerPrefs::UserID = "B";
  // The default comes back because the new prefix leads to another entry name; the 100 stored for
  // A is still there, as the last check shows.
  EXPECT_EQ(SecurityPlayerPrefs::GetInt("Money", -1), -1);
  SecurityPlayerPrefs::SetInt("Money", 200);
  EXPECT_NE(PrefsScheme::EntryName("A", "Money"), PrefsScheme::EntryName("B", "Money"));
  SecurityPlayerPrefs::UserID = "A";
  EXPECT_EQ(SecurityPlayerPrefs::GetInt("Money", -1), 100);
}

TEST_F(StoreTest, EmptyPrefixStoresShareTheirEntries) {
  // UserID is empty in this test, so SecurityPlayerPrefs uses the same empty prefix as the other
  // two and all three arrive at one entry name.
  BF_PlayerPrefs::SetString("bgm_sound", "N");
  EXPECT_EQ(EncryptedPlayerPrefs::GetString("bgm_sound"), "N");
  EXPECT_EQ(SecurityPlayerPrefs::GetString("bgm_sound", "Y"), "N");
  // The type is not part of the entry name, so this int replaces the text "N".
  EncryptedPlayerPrefs::SetInt("bgm_sound", 3);
  EXPECT_EQ(BF_PlayerPrefs::GetInt("bgm_sound"), 3);
}

// A damaged entry: raw is put into the database as it stands, and name labels the case in a
// failure message.
struct BadEntry {
  const char* name;
  std::string raw;
};

// Encrypts the text without adding a digest, so a case can supply a wrong one or none.
std::string EncryptedRaw(const std::string& plain) { return PrefsScheme::EncryptText(plain); }

TEST_F(StoreTest, BadEntriesReadAsTheCallersDefaultAndStayStored) {
  // The cases spoil different stages of a read. The non-UTF-8 bytes come with a matching digest,
  // so the encoding alone is at fault; "13" carries the digest of "12"; and "short" has 5
  // characters where the digest alone takes 32.
  const std::vector<BadEntry> cases = {
      {"not Base64", "%%%not base64%%%"},
      {"does not decrypt", eng::Base64::Encode(std::vector<std::uint8_t>(16, 0x5a))},
      {"not UTF-8", EncryptedRaw(std::string("\xff\xfe") + eng::Md5::Hex("\xff\xfe"))},
      {"changed value", EncryptedRaw("13" + eng::Md5::Hex("12"))},
      {"shorter than its check", EncryptedRaw("short")},
  };
  for (const BadEntry& c : cases) {
    Overwrite("", "Needle", c.raw);
    eng::Log::ScopedCapture log;
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Needle", 42), 42) << c.name;
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("Needle", "dflt"), "dflt") << c.name;
    EXPECT_TRUE(log.Contains(eng::Log::Level::Warning, {"Needle"})) << c.name;
    // A failed read must neither delete the entry nor write the default over it.
    EXPECT_EQ(eng::PlayerPrefs::GetString(PrefsScheme::EntryName("", "Needle"), ""), c.raw) << c.name;
  }
}

TEST_F(StoreTest, UnparsableValuesReadAsTheDefault) {
  SecurityPlayerPrefs::SetBool("flag", true);
  EXPECT_EQ(SecurityPlayerPrefs::GetInt("flag", 5), 5);
  // One more than the largest int, so the read has to give the default 7 and not a wrapped
  // negative number.
  SecurityPlayerPrefs::SetString("big", "2147483648");
  EXPECT_EQ(SecurityPlayerPrefs::GetInt("big", 7), 7);
  SecurityPlayerPrefs::SetString("word", "yes");
  EXPECT_TRUE(SecurityPlayerPrefs::GetBool("word", true));
  // The words for bools are read without regard to case, whereas "yes" above is no bool at all and
  // gives the default.
  SecurityPlayerPrefs::SetString("word", "fALSE");
  EXPECT_FALSE(SecurityPlayerPrefs::GetBool("word", true));
  // GetString treats a stored empty text like a missing one and gives the fallback;
  // GetSecurityValue shows that the entry does hold an empty value.
  SecurityPlayerPrefs::SetString("empty", "");
  EXPECT_EQ(SecurityPlayerPrefs::GetString("empty", "fallback"), "fallback");
  EXPECT_EQ(SecurityPlayerPrefs::GetSecurityValue("empty"), "");
  // The text form of floats is pinned here: an exponent at 1e15, and seven significant digits for
  // a third.
  SecurityPlayerPrefs::SetFloat("large", 1e15f);
  EXPECT_EQ(SecurityPlayerPrefs::GetSecurityValue("large"), "1E+15");
  SecurityPlayerPrefs::SetFloat("third", 1.0f / 3);
  EXPECT_EQ(SecurityPlayerPrefs::GetSecurityValue("third"), "0.3333333");
  SecurityPlayerPrefs::SetString("spaced", " 12 ");
  EXPECT_EQ(SecurityPlayerPrefs::GetInt("spaced", 0), 12);
}

TEST_F(StoreTest, CompoundValuesUseOneEntryPerComponent) {
  EncryptedPlayerPrefs::SetColour("tint", {0.25f, 0.5f, 0.75f, 1.0f});
  EncryptedPlayerPrefs::SetColour32("c32", {1, 2, 3, 255});
  EncryptedPlayerPrefs::SetVector2("v2", {1.5f, -2.0f});
  EncryptedPlayerPrefs::SetVector3("v3", {1, 2, 3});
  EncryptedPlayerPrefs::SetVector4("v4", {1, 2, 3, 4});
  EncryptedPlayerPrefs::SetRect("area", {10, 20, 300, 400});
  const eng::Quaternion turn = eng::Quaternion::Euler(30, 45, 60);
  EncryptedPlayerPrefs::SetQuaternion("turn", turn);

  // Written by one class and read by another, so both must name the components alike, such as
  // "tint-b" for blue.
  EXPECT_EQ(BF_PlayerPrefs::GetColour("tint"), (eng::Color{0.25f, 0.5f, 0.75f, 1.0f}));
  EXPECT_FLOAT_EQ(EncryptedPlayerPrefs::GetFloat("tint-b"), 0.75f);
  EXPECT_EQ(EncryptedPlayerPrefs::GetColour32("c32"), (Color32{1, 2, 3, 255}));
  EXPECT_EQ(EncryptedPlayerPrefs::GetVector2("v2").y, -2.0f);
  EXPECT_EQ(EncryptedPlayerPrefs::GetVector3("v3").z, 3.0f);
  EXPECT_EQ(EncryptedPlayerPrefs::GetVector4("v4"), (Vector4{1, 2, 3, 4}));
  EXPECT_EQ(EncryptedPlayerPrefs::GetRect("area"), (Rect{10, 20, 300, 400}));
  // Rects and quaternions put their type in front of the key as well, so "area" keeps its width
  // under "Rect:area-w".
  EXPECT_FLOAT_EQ(EncryptedPlayerPrefs::GetFloat("Rect:area-w"), 400.0f);
  EXPECT_TRUE(EncryptedPlayerPrefs::GetQuaternion("turn").ApproximatelyEquals(turn));
  // A quaternion is stored as Euler angles, here 45 for y, so it comes back through trigonometry
  // and is compared with a tolerance.
  EXPECT_NEAR(EncryptedPlayerPrefs::GetFloat("Quaternion:turn-y"), 45.0f, 1e-3f);

  // Without a default from the caller, a missing colour reads as transparent black and a missing
  // quaternion as the identity.
  EXPECT_EQ(EncryptedPlayerPrefs::GetColour("none"), (eng::Color{0, 0, 0, 0}));
  EXPECT_TRUE(EncryptedPlayerPrefs::GetQuaternion("none").ApproximatelyEquals(eng::Quaternion::identity()));
  EXPECT_EQ(EncryptedPlayerPrefs::GetVector2("none", {4, 5}).x, 4.0f);
  // A component beyond a byte keeps its low eight bits: 300 - 256 = 44.
  EncryptedPlayerPrefs::SetInt("odd-r", 300);
  EXPECT_EQ(EncryptedPlayerPrefs::GetColour32("odd").r, 44);
}

TEST_F(StoreTest, ArraysKeepALengthAndOneEntryPerElement) {
  BF_PlayerPrefs::SetIntArray("scores", {1, 2, 3, 4, 5});
  // The shorter array rewrites the length and the elements 0 to 2. Elements 3 and 4 of the first
  // array stay stored, and the new length of 3 keeps them out of the result.
  BF_PlayerPrefs::SetIntArray("scores", {7, 8, 9});
  EXPECT_EQ(BF_PlayerPrefs::GetIntArray("scores"), (std::vector<int>{7, 8, 9}));
  EXPECT_EQ(BF_PlayerPrefs::GetInt("PlayerPrefsArray:Int:scores4"), 5);  // left from the longer array
  EXPECT_EQ(BF_PlayerPrefs::GetInt("PlayerPrefsArray:Int:L:scores"), 3);

  BF_PlayerPrefs::SetStringArray("names", {"a", "", "c"});
  BF_PlayerPrefs::SetBoolArray("flags", {true, false});
  BF_PlayerPrefs::SetFloatArray("speeds", {0.5f});
  BF_PlayerPrefs::SetColourArray("tints", {{1, 0, 0, 1}});
  BF_PlayerPrefs::SetColour32Array("tints32", {{9, 8, 7, 6}});
  BF_PlayerPrefs::SetVector2Array("v2s", {{1, 2}});
  BF_PlayerPrefs::SetVector3Array("v3s", {{1, 2, 3}});
  BF_PlayerPrefs::SetVector4Array("v4s", {{1, 2, 3, 4}});
  BF_PlayerPrefs::SetRectArray("rects", {{1, 2, 3, 4}});
  BF_PlayerPrefs::SetQuaternionArray("turns", {eng::Quaternion::identity(), eng::Quaternion::identity(),
                                                eng::Quaternion::Euler(0, 90, 0)});
  // The empty middle element comes back as empty text and keeps its place, so the later elements
  // do not move up.
  EXPECT_EQ(EncryptedPlayerPrefs::GetStringArray("names"), (std::vector<std::string>{"a", "", "c"}));
  EXPECT_EQ(EncryptedPlayerPrefs::GetBoolArray("flags"), (std::vector<bool>{true, false}));
  EXPECT_EQ(EncryptedPlayerPrefs::GetFloatArray("speeds"), std::vector<float>{0.5f});
  EXPECT_EQ(EncryptedPlayerPrefs::GetColourArray("tints").at(0), (eng::Color{1, 0, 0, 1}));
  EXPECT_EQ(EncryptedPlayerPrefs::GetColour32Array("tints32").at(0), (Color32{9, 8, 7, 6}));
  EXPECT_EQ(EncryptedPlayerPrefs::GetVector2Array("v2s").at(0).y, 2.0f);
  EXPECT_EQ(EncryptedPlayerPrefs::GetVector3Array("v3s").at(0).z, 3.0f);
  EXPECT_EQ(EncryptedPlayerPrefs::GetVector4Array("v4s").at(0), (Vector4{1, 2, 3, 4}));
  EXPECT_EQ(EncryptedPlayerPrefs::GetRectArray("rects").at(0), (Rect{1, 2, 3, 4}));
  // The names nest: the array gives its third element the key
  // "PlayerPrefsArray:Quaternion:turns2", and the quaternion adds its own prefix and the "-y".
  EXPECT_NEAR(EncryptedPlayerPrefs::GetFloat("Quaternion:PlayerPrefsArray:Quaternion:turns2-y"), 90.0f, 1e-3f);
  EXPECT_EQ(EncryptedPlayerPrefs::GetQuaternionArray("turns").size(), 3u);
  EXPECT_TRUE(EncryptedPlayerPrefs::GetIntArray("absent").empty());
}

TEST_F(StoreTest, ImpossibleArrayLengthReadsAsEmpty) {
  // Plants a length under the key that the array calls use. A negative count must give an empty
  // array and a warning, not reach an allocation.
  EncryptedPlayerPrefs::SetInt("PlayerPrefsArray:Int:L:broken", -4);
  eng::Log::ScopedCapture log;
  EXPECT_TRUE(EncryptedPlayerPrefs::GetIntArray("broken").empty());
  EXPECT_TRUE(log.Contains(eng::Log::Level::Warning, {"broken", "-4"}));
}

TEST_F(StoreTest, ArrayLengthIsReadOnceForTheWholeArray) {
  EncryptedPlayerPrefs::SetIntArray("scores", {1, 2, 3});
  // A changed length entry says so each time it is read.
  Overwrite("", "PlayerPrefsArray:Int:L:scores", "bm90IGEgY2lwaGVy");
  eng::Log::ScopedCapture log;
  EXPECT_TRUE(EncryptedPlayerPrefs::GetIntArray("scores").empty());
  // The unreadable length warns on each read, so the single warning shows that GetIntArray does
  // not ask for the length again while it loops.
  EXPECT_EQ(log.Count(eng::Log::Level::Warning), 1u);
}

TEST_F(StoreTest, DeleteKeyRemovesOnlyThatEntry) {
  SecurityPlayerPrefs::UserID = "U1";
  SecurityPlayerPrefs::SetInt("a", 1);
  SecurityPlayerPrefs::SetInt("b", 2);
  SecurityPlayerPrefs::DeleteKey("a");
  EXPECT_EQ(SecurityPlayerPrefs::GetInt("a", 0), 0);
  EXPECT_EQ(SecurityPlayerPrefs::GetInt("b", 0), 2);
  // Removes "b", which DeleteKey had left alone.
  SecurityPlayerPrefs::DeleteAll();
  EXPECT_EQ(SecurityPlayerPrefs::GetInt("b", 0), 0);
}

// Uses a real file, since an in-memory database is gone once it is closed. Without the fixture the
// test has to open, close and clear UserID itself.
TEST(StoreFile, EntriesSurviveAReopenOfTheDatabase) {
  test::TempDir temp("tarnwick_store_reopen");
  const std::filesystem::path dir = temp.path();
  ASSERT_TRUE(eng::PlayerPrefs::Open(dir / "prefs.db"));
  SecurityPlayerPrefs::UserID = "player-7";
  SecurityPlayerPrefs::SetLong("Exp", 123456789012LL);
  EncryptedPlayerPrefs::SetBool("AppFirstPlaying", false);
  // Closing first makes the reads below come from what reached the file and not from the
  // connection that wrote it.
  eng::PlayerPrefs::Close();

  ASSERT_TRUE(eng::PlayerPrefs::Open(dir / "prefs.db"));
  EXPECT_EQ(SecurityPlayerPrefs::GetLong("Exp", 0), 123456789012LL);
  EXPECT_FALSE(EncryptedPlayerPrefs::GetBool("AppFirstPlaying", true));
  SecurityPlayerPrefs::UserID.clear();
  eng::PlayerPrefs::Close();
}

}  // namespace
