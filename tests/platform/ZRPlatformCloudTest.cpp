#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/bundle/PlayerBundleV1.h"
#include "data/cloud/ZRCloudeSaveLoad.h"
#include "data/persist/PersistedEntries.h"
#include "data/prefs/SecurityPlayerPrefs.h"
#include "data/tables/BF_Table.h"
#include "engine/device/Device.h"
#include "engine/device/FakeReachability.h"
#include "engine/games/FakeGamesService.h"
#include "engine/games/GamesService.h"
#include "engine/games/LocalGamesService.h"
#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"
#include "frame/app/BF_App.h"
#include "model/PlayerViewModel.h"
#include "platform/UnbiasedTime.h"
#include "platform/ZRPlatform.h"
#include "platform/ZRTimeServer.h"
#include "support/Harness.h"
#include "support/TempDir.h"

namespace {

using Level = eng::Log::Level;
using Json = nlohmann::ordered_json;

constexpr const char* kSavedGame = "ZRAutosaved_v3";

// One device: its own store file, player, facade and games-service client over the shared
// service file, as two phones signed in to the same account would be.
struct Device {
  std::filesystem::path prefsFile;
  std::shared_ptr<PlayerViewModel> player;
  std::shared_ptr<eng::LocalGamesService> games;
  std::unique_ptr<ZRPlatform> platform = std::make_unique<ZRPlatform>();
};

class ZRPlatformCloudTest : public ::testing::Test {
 protected:
  ZRPlatformCloudTest() {
    UnbiasedTime::SetNtpServer("", 0);
    ZRTimeServer::ResetForTests();
    BF_Table::Instance().Init();
    eng::Device::SetReachability(reachability);
  }
  ~ZRPlatformCloudTest() override {
    BaseFrame::BF_App::Ioc().Unregister<PlayerViewModel>();
    eng::GamesService::Reset();
    eng::PlayerPrefs::OpenInMemory();
    UnbiasedTime::SetNtpServer("pool.ntp.org", 123);
  }

  static std::shared_ptr<PlayerViewModel> NewPlayer() {
    return std::make_shared<PlayerViewModel>(std::make_shared<PlayerBundleV1>(PlayerBundleV1::GenerateNew()));
  }

  // Makes the device the one the game runs as: its store, its player, its service client.
  void Use(Device& device) {
    if (!device.prefsFile.empty()) {
      ASSERT_TRUE(eng::PlayerPrefs::Open(device.prefsFile));
    }
    BaseFrame::BF_App::Ioc().RegisterInstance(device.player);
    eng::GamesService::Set(device.games);
  }

  Device MakeDevice(const std::string& prefsName = "") {
    Device device;
    if (!prefsName.empty()) device.prefsFile = dir / prefsName;
    device.games = std::make_shared<eng::LocalGamesService>(dir / eng::LocalGamesService::kFileName, 0);
    device.games->SetHeadlessChoice(eng::GamesDatabase::kDefaultAccountId);
    if (!device.prefsFile.empty()) {
      EXPECT_TRUE(eng::PlayerPrefs::Open(device.prefsFile));
    }
    device.player = NewPlayer();
    Use(device);
    device.platform->Init();
    device.platform->Login();
    harness.StepFrames(2);
    EXPECT_TRUE(device.platform->Authenticated());
    device.platform->CloudInit();
    return device;
  }

  bool Save(ZRPlatform& platform) {
    platform.AutoSave();
    harness.StepUntil([&] { return platform.mCloudSave || platform.mCloudFail; }, 30);
    return platform.mCloudSave && !platform.mCloudFail;
  }
  bool Load(ZRPlatform& platform) {
    platform.AutoLoad();
    harness.StepUntil([&] { return platform.mCloudLoad || platform.mCloudFail; }, 30);
    return platform.mCloudLoad && !platform.mCloudFail;
  }

  static std::int64_t StoredCoins(const PlayerViewModel& player) {
    return std::get<std::int64_t>(PersistedEntries::Get(ePlayerEntry::Coin).Read(*player.PlayerBundle));
  }

  // The saved game's text as the service keeps it.
  std::optional<std::string> CloudText(Device& device) {
    std::optional<std::string> text;
    device.games->ReadSavedGame(kSavedGame, [&](bool, std::optional<std::string> data) { text = std::move(data); });
    harness.StepFrames(1);
    return text;
  }
  void PutCloudText(Device& device, const std::string& text) {
    device.games->WriteSavedGame(kSavedGame, text, [](bool ok) { EXPECT_TRUE(ok); });
    harness.StepFrames(1);
  }

  test::Harness harness;
  test::TempDir dir;
  std::shared_ptr<eng::FakeReachability> reachability = std::make_shared<eng::FakeReachability>();
};

TEST_F(ZRPlatformCloudTest, ASavedGameBringsTheProgressBackAfterLaterChanges) {
  Device phone = MakeDevice();
  PlayerViewModel& player = *phone.player;
  player.SetCoin(1234);
  player.SetLevel(7);
  player.PlayerBundle->FishBookGroup.m_wFishCount->at(0) = 5;
  player.PlayerBundle->InAppGroup.InAppEventCoin1 = true;
  ASSERT_TRUE(Save(*phone.platform));
  EXPECT_TRUE(player.PlayerBundle->GameSystemGroup.m_flagPurchase);  // busy until the menu shows the outcome
  const std::string savedDate = player.LoadCloudeSaveDate();
  EXPECT_NE(savedDate, "--/--/---- --:--:--");

  player.SetCoin(9);
  player.SetLevel(2);
  player.PlayerBundle->FishBookGroup.m_wFishCount->at(0) = 0;
  player.PlayerBundle->InAppGroup.InAppEventCoin1 = false;
  player.SaveCoin();
  player.SaveLevel();

  ASSERT_TRUE(Load(*phone.platform));
  EXPECT_FALSE(phone.platform->mCloudSave);
  EXPECT_EQ(phone.platform->mAutoSaveName, kSavedGame);
  EXPECT_EQ(player.Coin.value(), 1234);
  EXPECT_EQ(player.Level.value(), 7);
  EXPECT_EQ(StoredCoins(player), 1234);
  // What the next start reads is the loaded progress.
  auto nextStart = NewPlayer();
  EXPECT_EQ(nextStart->Coin.value(), 1234);
  EXPECT_EQ(nextStart->Level.value(), 7);
  EXPECT_EQ(nextStart->PlayerBundle->FishBookGroup.m_wFishCount->at(0), 5);
  EXPECT_TRUE(nextStart->PlayerBundle->InAppGroup.InAppEventCoin1);
}

TEST_F(ZRPlatformCloudTest, ABadCloudRecordChangesNothingAndStampsNoDate) {
  Device phone = MakeDevice();
  PlayerViewModel& player = *phone.player;
  player.SetCoin(777);
  ASSERT_TRUE(Save(*phone.platform));
  const Json good = Json::parse(*CloudText(phone));
  const std::size_t fish = good["m_wFishCount"].size();
  player.SetCoin(50);
  player.SaveCoin();
  SecurityPlayerPrefs::SetString("CloudeSaveDate", "");
  const std::string dateBefore = player.LoadCloudeSaveDate();

  auto with = [&](const char* member, Json value) {
    Json record = good;
    record[member] = std::move(value);
    return record.dump();
  };
  auto without = [&](const char* member) {
    Json record = good;
    record.erase(member);
    return record.dump();
  };
  const struct {
    const char* name;
    std::string text;
    const char* logged;
  } cases[] = {
      {"not JSON", "{\"m_Version\": \"GPv3\", \"m_wLevel\": ", "Failed to parse game progress"},
      {"not an object", "[1, 2, 3]", "not a JSON object"},
      {"a newer game's version", with("m_Version", "GPv4"), "newer game"},
      {"a foreign version", with("m_Version", "XYv3"), "not one of this game's"},
      {"no version", without("m_Version"), "not one of this game's"},
      {"coins as text", with("m_dwMoney", "lots"), "m_dwMoney"},
      {"a flag as a number", with("m_flagTutorial", 1), "m_flagTutorial"},
      {"negative coins", with("m_dwMoney", -5), "m_dwMoney is negative"},
      {"a negative fish count", with("m_wFishCount", Json::array({-1})), "m_wFishCount[0]"},
      {"a count beyond its type", with("m_wNeedle", 70000), "m_wNeedle"},
      {"a huge array", with("m_wFishCount", Json(std::vector<int>(5000, 1))), "5000 values"},
      {"a level past the cap", with("m_wLevel", 500), "level"},
      {"an unknown fishing ground", with("m_wMapID", 99), "map"},
      {"a broken play time", with("m_totalPlayTime", "ten hours"), "m_totalPlayTime"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PutCloudText(phone, c.text);
    eng::Log::ScopedCapture log;
    EXPECT_FALSE(Load(*phone.platform));
    EXPECT_TRUE(phone.platform->mCloudFail);
    EXPECT_FALSE(phone.platform->mCloudLoad);
    EXPECT_TRUE(log.Contains(Level::Warning, {"Failed to parse game progress", c.logged}));
    EXPECT_EQ(player.Coin.value(), 50);
    EXPECT_EQ(StoredCoins(player), 50);
    EXPECT_EQ(player.LoadCloudeSaveDate(), dateBefore);
  }
  EXPECT_EQ(fish, BF_Table::Instance().GetTblFishInfo().size());
}

TEST_F(ZRPlatformCloudTest, ProcessCloudDataRefusesWhatItDoesNotMerge) {
  Device phone = MakeDevice();
  ZRPlatform& platform = *phone.platform;
  EXPECT_FALSE(platform.ProcessCloudData(""));
  EXPECT_TRUE(platform.mCloudFail && platform.mCloudLoad);
  platform.mCloudFail = platform.mCloudLoad = false;
  EXPECT_FALSE(platform.ProcessCloudData("{\"m_Version\": \"GPv9\", \"m_wLevel\": 3, \"m_wMapID\": 1}"));
  EXPECT_TRUE(platform.mCloudFail);
  EXPECT_FALSE(platform.mCloudLoad);
}

TEST_F(ZRPlatformCloudTest, ARecordWithMoreOrFewerFishThanTheTablesTakesWhatBothHold) {
  Device phone = MakeDevice();
  PlayerViewModel& player = *phone.player;
  std::vector<std::uint16_t>& counts = *player.PlayerBundle->FishBookGroup.m_wFishCount;
  const std::size_t fish = counts.size();
  ASSERT_GT(fish, 3u);
  ASSERT_TRUE(Save(*phone.platform));
  Json record = Json::parse(*CloudText(phone));

  record["m_wFishCount"] = std::vector<int>(fish + 50, 9);
  record["m_fFishBestLength"] = std::vector<double>(fish + 50, 12.5);
  record["m_flagBookReward"] = std::vector<bool>(40, true);
  record["m_dwTreasureCount"] = std::vector<int>(300, 2);
  PutCloudText(phone, record.dump());
  ASSERT_TRUE(Load(*phone.platform));
  EXPECT_EQ(counts.size(), fish);
  EXPECT_EQ(counts.back(), 9);
  EXPECT_EQ(player.PlayerBundle->FishBookGroup.m_fFishBestLength->back(), 12.5f);

  counts.assign(fish, 4);
  for (std::size_t i = 0; i < fish; ++i) PersistedEntries::Save(ePlayerEntry::FishCount, *player.PlayerBundle, i);
  record["m_wFishCount"] = std::vector<int>{1, 2};
  PutCloudText(phone, record.dump());
  ASSERT_TRUE(Load(*phone.platform));
  EXPECT_EQ(counts[0], 1);
  EXPECT_EQ(counts[1], 2);
  EXPECT_EQ(counts[2], 4);  // beyond the record: the local value stays
  EXPECT_EQ(NewPlayer()->PlayerBundle->FishBookGroup.m_wFishCount->at(2), 4);
}

TEST_F(ZRPlatformCloudTest, WhileSignedOutNothingIsSentAndTheRequestFailsAtOnce) {
  Device phone = MakeDevice();
  phone.games->SignOut();
  phone.games->SetHeadlessChoice(std::nullopt);
  phone.platform->mCloudSave = true;  // an older outcome the menu has not shown
  phone.platform->AutoSave();
  EXPECT_TRUE(phone.platform->mCloudFail);
  EXPECT_TRUE(phone.platform->mCloudSave);
  EXPECT_FALSE(phone.platform->CloudRequestPending());
}

TEST_F(ZRPlatformCloudTest, AnEmptyOrUnreadableSavedGameFailsAndKeepsTheStore) {
  Device phone = MakeDevice();
  phone.player->SetCoin(321);
  phone.player->SaveCoin();
  EXPECT_FALSE(Load(*phone.platform));  // nothing saved yet
  EXPECT_TRUE(phone.platform->mCloudLoad);

  ASSERT_TRUE(Save(*phone.platform));
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir / eng::LocalGamesService::kFileName).c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "DROP TABLE saved_games", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  eng::Log::ScopedCapture log;
  EXPECT_FALSE(Load(*phone.platform));
  EXPECT_FALSE(phone.platform->mCloudLoad);
  EXPECT_TRUE(log.Contains(Level::Warning, {"Cloud load failed", "could not be read"}));
  EXPECT_EQ(StoredCoins(*phone.player), 321);
}

void RunSql(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

TEST_F(ZRPlatformCloudTest, ALoadThatCannotBeStoredWholeLeavesModelAndStoreAsTheyWere) {
  Device phone = MakeDevice("phone.db");
  PlayerViewModel& player = *phone.player;
  player.SetCoin(900);
  player.SetLevel(9);
  ASSERT_TRUE(Save(*phone.platform));
  player.SetCoin(5);
  player.SetLevel(3);
  player.SaveCoin();
  player.SaveLevel();
  const std::string dateBefore = player.LoadCloudeSaveDate();

  // The store gives out half way through the merge.
  RunSql(phone.prefsFile,
         "CREATE TABLE writes(n INTEGER); INSERT INTO writes VALUES(0);"
         "CREATE TRIGGER give_out BEFORE INSERT ON prefs BEGIN UPDATE writes SET n = n + 1;"
         " SELECT RAISE(ABORT, 'disk full') WHERE (SELECT n FROM writes) > 40; END;");
  {
    eng::Log::ScopedCapture log;
    EXPECT_FALSE(Load(*phone.platform));
    EXPECT_TRUE(log.Contains(Level::Error, {"could not be stored", "stays as it was"}));
  }
  EXPECT_EQ(player.Coin.value(), 5);
  EXPECT_EQ(player.Level.value(), 3);
  EXPECT_EQ(player.PlayerBundle->PlayerGroup.m_level, 3);
  EXPECT_EQ(player.LoadCloudeSaveDate(), dateBefore);
  RunSql(phone.prefsFile, "DROP TRIGGER give_out;");
  auto nextStart = NewPlayer();
  EXPECT_EQ(nextStart->Coin.value(), 5);
  EXPECT_EQ(nextStart->Level.value(), 3);
}

TEST_F(ZRPlatformCloudTest, AMergeTakesQuestOneForQuestZeroAndKeepsTheLongerPlayTime) {
  Device phone = MakeDevice();
  harness.clock().Advance(std::chrono::hours(1));
  ASSERT_TRUE(Save(*phone.platform));
  Json record = Json::parse(*CloudText(phone));
  record["m_dwQuestID"] = 0;
  record["m_totalPlayTime"] = "00:05:00";
  record["m_dwMoney"] = 42;
  ASSERT_TRUE(phone.platform->ProcessCloudData(record.dump()));
  EXPECT_EQ(phone.player->QuestID(), 1);
  EXPECT_EQ(phone.player->Coin.value(), 42);
  EXPECT_NEAR(phone.platform->mProgress->GetTotalPlayingTime().TotalSeconds(), 3600, 1);

  record["m_totalPlayTime"] = "3.00:00:00";
  ASSERT_TRUE(phone.platform->ProcessCloudData(record.dump()));
  EXPECT_NEAR(phone.platform->mProgress->GetTotalPlayingTime().TotalSeconds(), 3 * 86400, 1);
}

// Answers nothing: a service that lost the request.
class SilentGamesService : public eng::FakeGamesService {
 public:
  void OpenSavedGame(const std::string&, SavedGameOpened done) override { pending = std::move(done); }
  SavedGameOpened pending;
};

TEST_F(ZRPlatformCloudTest, ARequestWithoutAnAnswerFailsAfterThirtySecondsAndALateAnswerIsIgnored) {
  Device phone = MakeDevice();
  auto silent = std::make_shared<SilentGamesService>();
  silent->user = silent->account;
  eng::GamesService::Set(silent);
  phone.platform->AutoSave();
  ASSERT_TRUE(phone.platform->CloudRequestPending());
  harness.StepSeconds(29.5f);
  EXPECT_FALSE(phone.platform->mCloudFail);
  eng::Log::ScopedCapture log;
  harness.StepSeconds(1.0f);
  EXPECT_TRUE(phone.platform->mCloudFail);
  EXPECT_FALSE(phone.platform->CloudRequestPending());
  EXPECT_TRUE(log.Contains(Level::Warning, {"Cloud save failed", "30 seconds"}));

  eng::SavedGameMetadata opened;
  opened.fileName = kSavedGame;
  silent->pending(eng::SavedGameStatus::Success, opened);
  EXPECT_TRUE(silent->calls.empty() || silent->calls.back() != "commit ZRAutosaved_v3");
  EXPECT_FALSE(phone.platform->mCloudSave);
}

TEST_F(ZRPlatformCloudTest, ThePlayedTimeGrowsAcrossSaves) {
  Device phone = MakeDevice();
  harness.clock().Advance(std::chrono::seconds(100));
  ASSERT_TRUE(Save(*phone.platform));
  harness.clock().Advance(std::chrono::seconds(50));
  const double played = phone.platform->mProgress->GetTotalPlayingTime().TotalSeconds();
  EXPECT_NEAR(played, 150, 1);
  ASSERT_TRUE(Save(*phone.platform));
  const auto text = Json::parse(*CloudText(phone));
  EXPECT_EQ(text["m_totalPlayTime"].get<std::string>().substr(0, 8), "00:02:30");
}

TEST_F(ZRPlatformCloudTest, OfTwoDevicesSavingTogetherTheOnePlayedLongerKeepsTheSavedGame) {
  for (bool longerFirst : {true, false}) {
    SCOPED_TRACE(longerFirst ? "the longer play saves first" : "the longer play saves second");
    std::filesystem::remove(dir / eng::LocalGamesService::kFileName);
    Device longer = MakeDevice(std::string("long") + (longerFirst ? "1" : "2") + ".db");
    longer.player->SetCoin(5000);
    harness.clock().Advance(std::chrono::hours(2));
    Device shorter = MakeDevice(std::string("short") + (longerFirst ? "1" : "2") + ".db");
    shorter.player->SetCoin(10);
    harness.clock().Advance(std::chrono::minutes(10));

    // Both open the saved game before either has written it.
    Device& first = longerFirst ? longer : shorter;
    Device& second = longerFirst ? shorter : longer;
    Use(first);
    first.platform->AutoSave();
    Use(second);
    second.platform->AutoSave();
    harness.StepFrames(3);
    EXPECT_TRUE(first.platform->mCloudSave);
    EXPECT_TRUE(second.platform->mCloudSave);

    const auto stored = Json::parse(*CloudText(shorter));
    EXPECT_EQ(stored["m_dwMoney"], 5000);
    Use(shorter);
    ASSERT_TRUE(Load(*shorter.platform));
    EXPECT_EQ(shorter.player->Coin.value(), 5000);
    EXPECT_EQ(StoredCoins(*shorter.player), 5000);
  }
}

}  // namespace
