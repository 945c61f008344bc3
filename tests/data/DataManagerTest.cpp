/*
 * Exercises saving and loading of the player bundle through the DataManager singleton, along with
 * the SaveHelper functions that put records into PlayerPrefs or binary files. The fixture opens an
 * in-memory prefs store, makes sure the tables are filled and clears the manager fields that would
 * otherwise carry over between tests. Bundle texts come from a freshly generated bundle with a
 * small edit, and the tests then look at the live bundle, the log and what reached the store. The
 * binary tests add a temporary directory to the same fixture.
 */
#include <gtest/gtest.h>

#include "support/TempDir.h"

#include <filesystem>
#include <functional>
#include <fstream>

#include "data/bundle/PlayerBundleJson.h"
#include "data/define/Define.h"
#include "data/prefs/EncryptedPlayerPrefs.h"
#include "data/DataManager.h"
#include "data/save/SaveHelper.h"
#include "data/tables/BF_Table.h"
#include "engine/core/GameObject.h"
#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"
#include "platform/UnbiasedTime.h"
#include "support/Harness.h"

namespace {

class DataManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here makes gtest skip the test body, so no test runs against a store that
    // did not open.
    ASSERT_TRUE(eng::PlayerPrefs::OpenInMemory());
    // The table singleton stays filled from one test to the next, so Init runs just for the first
    // test that finds it incomplete. The array checks on loaded bundles measure against it.
    if (!BF_Table::Instance().IsTableComplete()) BF_Table::Instance().Init();  // as start-up step 3
    // Dropping the bundle lets a test start with none, which SavingWithoutABundleStoresNothing
    // depends on.
    manager._playerBundle.reset();
    manager.platformID.clear();
    manager.IsLoadedFromCloud = false;
  }
  void TearDown() override { eng::PlayerPrefs::Close(); }

  // A whole stored bundle, as the game writes it, with `edit` applied to its JSON.
  static std::string StoredBundle(const std::function<void(nlohmann::ordered_json&)>& edit) {
    // Destroyed on return, before the manager gets the text, so the messages of the load itself
    // reach the capture of the test.
    eng::Log::ScopedCapture quiet;
    nlohmann::ordered_json json = PlayerBundleJson::ToJson(PlayerBundleV1::GenerateNew());
    // The edit works on the JSON in place, so a test can spoil or change one field and leave the
    // rest of the bundle whole.
    edit(json);
    return json.dump();
  }

  // Members are built in declaration order, so the harness is there before the manager instance is
  // fetched, and it goes away after TearDown has closed the store.
  test::Harness harness;
  DataManager& manager = DataManager::Instance();
};

TEST_F(DataManagerTest, LoadFromLocalReplacesTheBundleWithAFreshOne) {
  manager.LoadFromLocal("A", "first");
  manager._playerBundle->PlayerGroup.m_coin = 500;
  // This copy keeps the first bundle alive while the manager moves on to another, so the last
  // check can still read its 500 coins.
  const auto earlier = manager._playerBundle;
  eng::Log::ScopedCapture log;
  manager.LoadFromLocal("B", Define::GUEST_NICK_NAME);
  EXPECT_EQ(manager.platformID, "B");
  EXPECT_NE(manager._playerBundle, earlier);
  EXPECT_EQ(manager._playerBundle->PlayerGroup.m_level, 1);
  EXPECT_EQ(manager._playerBundle->PlayerGroup.m_coin, 0);
  // The literal pins the text behind Define::GUEST_NICK_NAME; changing the constant fails here.
  EXPECT_EQ(manager._playerBundle->PlayerGroup.m_nickName, "GUEST");
  EXPECT_EQ(earlier->PlayerGroup.m_coin, 500);  // old holders keep their bundle
}

TEST_F(DataManagerTest, SavedBundleIsEncryptedJsonUnderThePlatformId) {
  eng::Log::ScopedCapture log;
  manager.LoadFromLocal("G-42", "GUEST");
  // Loading builds the bundle in memory without storing it, so the entry stays empty until
  // SavePlayerLocalData runs.
  EXPECT_TRUE(DataManager::IsEmptySaveData("G-42"));
  manager._playerBundle->PlayerGroup.m_coin = 77;
  manager.SavePlayerLocalData();
  EXPECT_TRUE(log.Contains(eng::Log::Level::Info, {"Save LocalData"}));
  EXPECT_FALSE(DataManager::IsEmptySaveData("G-42"));
  // Reads the entry back through decryption; the text must equal the JSON of the live bundle, the
  // 77 coins included.
  const std::string json = manager.GetStringPlayerLocalData();
  EXPECT_EQ(json, PlayerBundleJson::ToText(*manager._playerBundle));
  EXPECT_EQ(eng::PlayerPrefs::GetString("G-42", "none"), "none");  // only the encrypted entry exists
}

TEST_F(DataManagerTest, StoredBundleOfAnotherVersionGivesAFreshOneAndAWarning) {
  eng::Log::ScopedCapture log;
  // The 900 coins are bait: the version is refused before the groups count, so the bundle ends
  // with 0 coins and not 900.
  manager.LoadPlayerBundle("{\"version\":2,\"PlayerGroup\":{\"m_coin\":900}}");
  EXPECT_TRUE(log.Contains(eng::Log::Level::Warning, {"Player데이터 로드 실패 : ", "Version : 2"}));
  ASSERT_TRUE(manager._playerBundle);
  EXPECT_EQ(manager._playerBundle->PlayerGroup.m_coin, 0);
  EXPECT_EQ(manager._playerBundle->PlayerGroup.m_level, 1);

  // Text that does not parse takes the same way out: the same capture goes from one warning to
  // two, and a level 1 bundle is in place again.
  manager.LoadPlayerBundle("not json at all");
  EXPECT_EQ(log.Count(eng::Log::Level::Warning), 2u);
  EXPECT_EQ(manager._playerBundle->PlayerGroup.m_level, 1);
}

TEST_F(DataManagerTest, CloudBundleIsReadKeptAndStored) {
  eng::Log::ScopedCapture log;
  // LoadFromCloud gets no id of its own, so the one set here decides which entry the bundle is
  // stored under.
  manager.platformID = "C-1";
  manager.LoadFromCloud(StoredBundle([](nlohmann::ordered_json& json) {
    json["PlayerGroup"]["m_coin"] = 900;
    json["PlayerGroup"]["m_level"] = 7;
  }));
  EXPECT_EQ(manager._playerBundle->PlayerGroup.m_coin, 900);
  EXPECT_EQ(manager._playerBundle->PlayerGroup.m_level, 7);
  EXPECT_TRUE(manager.IsLoadedFromCloud);
  // Compared without tolerance, so the test relies on Now() giving the same value here as during
  // the load.
  EXPECT_EQ(manager.CloudSynTime, DateTime::Now());
  // The cloud load has written the local entry by itself; no save was called.
  EXPECT_FALSE(DataManager::IsEmptySaveData("C-1"));
}

// The model indexes these arrays by fish, map and treasure; a bundle without them would crash it later.
TEST_F(DataManagerTest, ABundleWhoseArraysDoNotFitTheTablesIsRefusedAndChangesNothing) {
  // Each edit spoils one array of an otherwise whole bundle, and path is the place the warning has
  // to name. erase(0) drops the first element and so leaves the array one short; the fixed array
  // gets two elements where the default has four.
  const struct {
    const char* name;
    std::function<void(nlohmann::ordered_json&)> edit;
    const char* path;
  } cases[] = {
      {"missing", [](auto& json) { json["FishBookGroup"].erase("m_wFishCount"); }, "FishBookGroup.m_wFishCount"},
      {"null", [](auto& json) { json["TreasureBookGroup"]["m_wTreasureCount"] = nullptr; }, "TreasureBookGroup.m_wTreasureCount"},
      {"short", [](auto& json) { json["FishBookGroup"]["m_fFishBestLength"].erase(0); }, "FishBookGroup.m_fFishBestLength"},
      {"empty", [](auto& json) { json["FishBookGroup"]["m_flagBookReward"] = nlohmann::ordered_json::array(); }, "FishBookGroup.m_flagBookReward"},
      {"short key list", [](auto& json) { json["SaveDataGroup"]["m_szSaveMapWorkmanship"].erase(0); }, "SaveDataGroup.m_szSaveMapWorkmanship"},
      {"short fixed", [](auto& json) { json["AquaGroup"]["m_AquariumBuff"] = {1, 2}; }, "AquaGroup.m_AquariumBuff"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    manager.platformID = "C-2";
    // Gives every case a live bundle with a known nickname, so that a refused load has something
    // to leave alone.
    manager.LoadFromLocal("C-2", "kept");
    // Compared by pointer below: a refusal must keep the very same object, not put an equal one in
    // its place.
    const auto live = manager._playerBundle;
    // Declared inside the loop so that each case is judged on its own messages.
    eng::Log::ScopedCapture log;
    const std::string stored = StoredBundle(c.edit);
    manager.LoadFromCloud(stored);
    EXPECT_TRUE(log.Contains(eng::Log::Level::Warning, {"refused", c.path}));
    EXPECT_EQ(manager._playerBundle, live);
    EXPECT_EQ(manager._playerBundle->PlayerGroup.m_nickName, "kept");
    EXPECT_FALSE(manager.IsLoadedFromCloud);
    EXPECT_TRUE(DataManager::IsEmptySaveData("C-2"));
  }
}

// The counterpart of the refusals above: the table sizes are a minimum, so one element too many
// passes, and a fixed array may be absent although a short one is refused.
TEST_F(DataManagerTest, ABundleWithLongerArraysOrWithoutFixedOnesIsTaken) {
  eng::Log::ScopedCapture log;
  manager.LoadPlayerBundle(StoredBundle([](nlohmann::ordered_json& json) {
    json["FishBookGroup"]["m_wFishCount"].push_back(3);
    json["AquaGroup"].erase("m_AquariumBuff");  // the constructed default of four stands
  }));
  EXPECT_EQ(log.Count(eng::Log::Level::Warning), 0u);
  EXPECT_EQ(manager._playerBundle->AquaGroup.m_AquariumBuff.size(), 4u);
}

TEST_F(DataManagerTest, CloudSyncTimeIsTheFrameworkClocksNow) {
  eng::Log::ScopedCapture log;
  // The offset is taken away from the device clock, so 120 here puts the recorded sync time 120
  // seconds before Now().
  UnbiasedTime::Instance().timeOffset = 120;  // the device clock runs two minutes ahead
  manager.LoadFromCloud(StoredBundle([](nlohmann::ordered_json&) {}));
  // UnbiasedTime is a singleton; an offset left in place would shift the times seen by later
  // tests.
  UnbiasedTime::Instance().timeOffset = 0;
  EXPECT_EQ(manager.CloudSynTime, DateTime::Now().AddSeconds(-120));
}

TEST_F(DataManagerTest, SavingWithoutABundleStoresNothing) {
  eng::Log::ScopedCapture log;
  // With the id set, the missing bundle is the one thing left to stop the save.
  manager.platformID = "X";
  manager.SavePlayerLocalData();
  EXPECT_TRUE(DataManager::IsEmptySaveData("X"));
  EXPECT_TRUE(log.Contains(eng::Log::Level::Warning, {"no player bundle"}));
}

TEST_F(DataManagerTest, GuestLoginFlagIsAnEncryptedEntry) {
  EXPECT_FALSE(DataManager::IsGuestLoggedIn());
  DataManager::SaveGuestLogin(true);
  EXPECT_TRUE(DataManager::IsGuestLoggedIn());
  // Reads the entry by its key constant, which ties the DataManager helpers to that entry in the
  // encrypted store.
  EXPECT_TRUE(EncryptedPlayerPrefs::GetBool(Define::KEY_CHECK_GUEST_LOGIN));
}

TEST_F(DataManagerTest, FindObjectSkipsInactiveObjectsUnlessAsked) {
  // The tree is Result with the children Row and a visible Rank, and Row holds a second Rank that
  // is switched off. Row is created first, so a depth-first walk meets the hidden Rank before the
  // visible one.
  eng::GameObject* root = eng::GameObject::Create("Result");
  eng::GameObject* row = eng::GameObject::Create("Row", root->transform());
  eng::GameObject* hidden = eng::GameObject::Create("Rank", row->transform());
  eng::GameObject::Create("Rank", root->transform());
  hidden->SetActive(false);
  // The search starts with the root itself, not with its children.
  EXPECT_EQ(DataManager::FindObject(root, "Result", false), root);
  EXPECT_EQ(DataManager::FindObject(root, "Rank", true), hidden);  // depth first
  EXPECT_NE(DataManager::FindObject(root, "Rank", false), hidden);
  EXPECT_EQ(DataManager::FindObject(root, "Missing", true), nullptr);
  EXPECT_EQ(DataManager::FindObject(nullptr, "Rank", true), nullptr);
}

TEST_F(DataManagerTest, JsonTextReadsBackFromEitherStore) {
  QuestGroupBundle quest;
  quest.m_QuestID = 12;
  // The last argument picks the store: false for plain PlayerPrefs, true for the encrypted one.
  // Reading must use the same choice as writing.
  ASSERT_TRUE(SaveHelper::SaveToPlayerPrefs("quest", quest, false));
  ASSERT_TRUE(SaveHelper::SaveToPlayerPrefs("questE", quest, true));
  EXPECT_EQ(SaveHelper::LoadFromPlayerPrefs<QuestGroupBundle>("quest", false).m_QuestID, 12);
  EXPECT_EQ(SaveHelper::LoadFromPlayerPrefs<QuestGroupBundle>("questE", true).m_QuestID, 12);
  EXPECT_EQ(SaveHelper::LoadJsonFromPlayerPrefs("absent", true), "");
  // A stored text of "Default" counts as no value and reads as empty, just like an entry that is
  // absent.
  eng::PlayerPrefs::SetString("literal", "Default");
  EXPECT_EQ(SaveHelper::LoadJsonFromPlayerPrefs("literal", false), "");
  // The typed loader has no empty result to hand back, so a missing entry becomes an exception
  // here.
  EXPECT_THROW(SaveHelper::LoadFromPlayerPrefs<QuestGroupBundle>("absent", true), std::runtime_error);
}

class BinarySave : public DataManagerTest {
 protected:
  // Must stay above dir, which is initialised from it; in the other order dir would read a TempDir
  // that is not built yet.
  test::TempDir temp{"tarnwick_binary_save"};
  const std::filesystem::path dir = temp.path();
};

TEST_F(BinarySave, BundleRoundTripsThroughTheBinaryForm) {
  eng::Log::ScopedCapture log;
  // The fields set below cover different shapes for the binary form: number, text, enum, string
  // list, optional strings, date and a list of nested records.
  PlayerBundleV1 bundle = PlayerBundleV1::GenerateNew();
  bundle.PlayerGroup.m_coin = 31337;
  bundle.PlayerGroup.m_nickName = "Mina";
  bundle.PlayerGroup.m_SpecialBuffType = SpecialBuff::Line;
  bundle.SaveDataGroup.m_szSaveFishCount = {"FishCount1", "FishCount2"};
  bundle.FishBookGroup.m_szFishDate = std::vector<std::optional<std::string>>{std::nullopt, "2026/12/31"};
  bundle.TimeCheatGroup.m_wAdCoinEndTimestamp = DateTime::Now().AddSeconds(30);
  ZRMultiPlayerInfo player;
  player.Name = "Ari";
  player.Damage = 40;
  // The same record twice, so a list that merged duplicates would fail the comparison.
  bundle.MultiGroup.m_MultiPlayerInfoList = {player, player};
  const auto path = dir / "player.dat";
  SaveHelper::SaveToBinary(path, bundle);

  const auto read = SaveHelper::LoadFromBinary<PlayerBundleV1>(path);
  ASSERT_TRUE(read.has_value());
  // Comparing the JSON texts covers every field that ToText writes without needing an equality
  // operator on the bundle.
  EXPECT_EQ(PlayerBundleJson::ToText(*read), PlayerBundleJson::ToText(bundle));
}

TEST_F(BinarySave, UnreadableFilesAreLoggedAndGiveNothing) {
  eng::Log::ScopedCapture log;
  const auto quest = dir / "quest.dat";
  // A well-formed file of another record type. It is refused as a player bundle and then read as
  // its own type, so the refusal comes from the type and not from the file.
  SaveHelper::SaveToBinary(quest, QuestGroupBundle{});
  EXPECT_FALSE(SaveHelper::LoadFromBinary<PlayerBundleV1>(quest).has_value());  // another record
  EXPECT_TRUE(SaveHelper::LoadFromBinary<QuestGroupBundle>(quest).has_value());

  const auto broken = dir / "broken.dat";
  // The temporary stream closes at the end of the statement, so the text is in the file before the
  // load below opens it.
  std::ofstream(broken, std::ios::binary) << "not a binary save";
  EXPECT_FALSE(SaveHelper::LoadFromBinary(broken).has_value());
  EXPECT_FALSE(SaveHelper::LoadFromBinary(dir / "missing.dat").has_value());
  // One warning each for the wrong record, the broken content and the missing file; the successful
  // read adds none.
  EXPECT_EQ(log.Count(eng::Log::Level::Warning), 3u);
  // Saving reports failure by exception, unlike loading, and does not create the missing parent
  // directories.
  EXPECT_THROW(SaveHelper::SaveToBinary(dir / "no" / "such" / "dir.dat", QuestGroupBundle{}), std::runtime_error);
}

}  // namespace
