#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "engine/games/LocalGamesService.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "support/Harness.h"
#include "support/TempDir.h"

namespace {

using eng::LocalGamesService;

constexpr const char* kDefaultPlayer = eng::GamesDatabase::kDefaultAccountId;
constexpr const char* kSecondPlayer = eng::GamesDatabase::kSecondAccountId;

class LocalGamesServiceTest : public ::testing::Test {
 protected:
  std::shared_ptr<LocalGamesService> MakeService() {
    auto service = std::make_shared<LocalGamesService>(file(), 0);
    service->Initialise({.savedGames = true});
    return service;
  }

  // Runs the request, steps one frame and hands back what its callback was told.
  template <class Result, class Request>
  std::optional<Result> Answer(Request request) {
    std::optional<Result> result;
    request([&](auto... values) { result = Result{values...}; });
    EXPECT_FALSE(result) << "answered before the next frame";
    harness.StepFrames(1);
    return result;
  }

  bool SignIn(LocalGamesService& service, const std::string& account) {
    service.SetHeadlessChoice(account);
    return Answer<std::tuple<bool>>([&](auto done) { service.Authenticate(false, done); }).value() == std::tuple{true};
  }

  std::filesystem::path file() const { return dir / LocalGamesService::kFileName; }

  test::TempDir dir;
  test::Harness harness;
};

TEST_F(LocalGamesServiceTest, SignInShowsTheAccountChoiceAndAnswersOnTheNextFrame) {
  auto service = MakeService();
  std::optional<bool> answer;
  service->Authenticate(false, [&](bool success) { answer = success; });
  ASSERT_NE(service->page(), nullptr);
  EXPECT_EQ(service->page()->title(), "Sign in");
  std::optional<bool> second;
  service->Authenticate(false, [&](bool success) { second = success; });  // a second tap meanwhile
  harness.StepFrames(1);
  EXPECT_EQ(second, false);
  EXPECT_FALSE(answer);  // the first still waits for the choice
  ASSERT_NE(service->page()->FindButton("Second Player"), nullptr);
  service->page()->FindButton("Second Player")->onClick.Invoke();
  EXPECT_FALSE(answer);
  harness.StepFrames(1);
  EXPECT_EQ(answer, true);
  EXPECT_EQ(service->CurrentUser()->id, kSecondPlayer);
  EXPECT_EQ(service->page(), nullptr);
}

TEST_F(LocalGamesServiceTest, ACancelledSignInFailsAndASilentOneNeedsAnAccountThatStayedSignedIn) {
  auto service = MakeService();
  std::optional<bool> answer;
  service->Authenticate(false, [&](bool success) { answer = success; });
  service->CancelSignIn();
  harness.StepFrames(1);
  EXPECT_EQ(answer, false);
  EXPECT_FALSE(service->IsSignedIn());
  EXPECT_EQ(Answer<std::tuple<bool>>([&](auto done) { service->Authenticate(true, done); }), std::tuple{false});

  ASSERT_TRUE(SignIn(*service, kDefaultPlayer));
  auto nextRun = MakeService();
  EXPECT_EQ(Answer<std::tuple<bool>>([&](auto done) { nextRun->Authenticate(true, done); }), std::tuple{true});
  EXPECT_EQ(nextRun->CurrentUser()->id, kDefaultPlayer);
}

TEST_F(LocalGamesServiceTest, AnAchievementUnlocksOnceAndStaysUnlocked) {
  auto service = MakeService();
  ASSERT_TRUE(SignIn(*service, kDefaultPlayer));
  for (double percent : {40.0, 100.0, 100.0, 10.0})
    EXPECT_EQ(Answer<std::tuple<bool>>([&](auto done) { service->ReportProgress("ach_level_10", percent, done); }),
              std::tuple{true});
  auto [ok, states] = *Answer<std::tuple<bool, std::vector<eng::AchievementState>>>(
      [&](auto done) { service->LoadAchievements(done); });
  ASSERT_TRUE(ok);
  ASSERT_EQ(states.size(), 1u);
  EXPECT_TRUE(states[0].unlocked);
  EXPECT_EQ(states[0].percent, 100.0);
}

TEST_F(LocalGamesServiceTest, ALeaderboardKeepsEachPlayersBestAndRanksTheAccounts) {
  auto service = MakeService();
  ASSERT_TRUE(SignIn(*service, kDefaultPlayer));
  for (std::int64_t score : {500, 300, 800})
    Answer<std::tuple<bool>>([&](auto done) { service->ReportScore("board", score, done); });
  service->SignOut();
  ASSERT_TRUE(SignIn(*service, kSecondPlayer));
  Answer<std::tuple<bool>>([&](auto done) { service->ReportScore("board", 600, done); });

  auto [ok, scores] = *Answer<std::tuple<bool, std::vector<eng::LeaderboardScore>>>(
      [&](auto done) { service->LoadScores("board", done); });
  ASSERT_TRUE(ok);
  ASSERT_EQ(scores.size(), 2u);
  EXPECT_EQ(scores[0].playerId, kDefaultPlayer);
  EXPECT_EQ(scores[0].score, 800);
  EXPECT_EQ(scores[1].score, 600);
  EXPECT_EQ(scores[1].rank, 2);
  service->ShowLeaderboard("board");
  ASSERT_NE(service->page(), nullptr);
  EXPECT_EQ(service->page()->lines(), (std::vector<std::string>{"1. Player  800", "2. Second Player  600  (you)"}));
}

TEST_F(LocalGamesServiceTest, ASavedGameIsReadBackByItsOwnerOnly) {
  auto service = MakeService();
  ASSERT_TRUE(SignIn(*service, kDefaultPlayer));
  const std::string data("progress\0with a zero", 20);
  EXPECT_EQ(Answer<std::tuple<bool>>([&](auto done) { service->WriteSavedGame("ZRAutosaved_v3", data, done); }),
            std::tuple{true});
  using Read = std::tuple<bool, std::optional<std::string>>;
  auto signedOut = MakeService();
  EXPECT_EQ(Answer<Read>([&](auto done) { signedOut->ReadSavedGame("ZRAutosaved_v3", done); }),
            (Read{false, std::nullopt}));  // nobody signed in
  EXPECT_EQ(Answer<Read>([&](auto done) { service->ReadSavedGame("ZRAutosaved_v3", done); }), (Read{true, data}));
  service->SignOut();
  ASSERT_TRUE(SignIn(*service, kSecondPlayer));
  EXPECT_EQ(Answer<Read>([&](auto done) { service->ReadSavedGame("ZRAutosaved_v3", done); }),
            (Read{true, std::nullopt}));
}

TEST_F(LocalGamesServiceTest, ASavedGameThatCannotBeReadIsAFailureNotAnEmptyGame) {
  auto service = MakeService();
  ASSERT_TRUE(SignIn(*service, kDefaultPlayer));
  EXPECT_EQ(Answer<std::tuple<bool>>([&](auto done) { service->WriteSavedGame("ZRAutosaved_v3", "data", done); }),
            std::tuple{true});
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "DROP TABLE saved_games", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  eng::Log::ScopedCapture log;
  using Read = std::tuple<bool, std::optional<std::string>>;
  EXPECT_EQ(Answer<Read>([&](auto done) { service->ReadSavedGame("ZRAutosaved_v3", done); }),
            (Read{false, std::nullopt}));
}

TEST_F(LocalGamesServiceTest, ACommitFromAStaleCopyKeepsTheCopyPlayedLonger) {
  auto phone = MakeService();
  auto tablet = MakeService();
  ASSERT_TRUE(SignIn(*phone, kDefaultPlayer));
  ASSERT_TRUE(SignIn(*tablet, kDefaultPlayer));
  using Opened = std::tuple<eng::SavedGameStatus, eng::SavedGameMetadata>;
  auto open = [&](LocalGamesService& s) {
    return std::get<1>(*Answer<Opened>([&](auto done) { s.OpenSavedGame("ZRAutosaved_v3", done); }));
  };
  auto commit = [&](LocalGamesService& s, const eng::SavedGameMetadata& game, std::int64_t played, const char* data) {
    eng::SavedGameUpdate update;
    update.playedTimeMs = played;
    update.description = data;
    return *Answer<Opened>([&](auto done) { s.CommitSavedGame(game, update, data, done); });
  };
  const struct {
    std::int64_t phonePlayed, tabletPlayed;
    const char* kept;
  } cases[] = {{5000, 100, "phone"}, {100, 5000, "tablet"}, {700, 700, "phone"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kept);
    const eng::SavedGameMetadata phoneCopy = open(*phone);
    const eng::SavedGameMetadata tabletCopy = open(*tablet);
    EXPECT_EQ(std::get<0>(commit(*phone, phoneCopy, c.phonePlayed, "phone")), eng::SavedGameStatus::Success);
    const Opened late = commit(*tablet, tabletCopy, c.tabletPlayed, "tablet");
    EXPECT_EQ(std::get<0>(late), eng::SavedGameStatus::Success);
    EXPECT_EQ(std::get<1>(late).description, c.kept);
    using Data = std::tuple<eng::SavedGameStatus, std::optional<std::string>>;
    EXPECT_EQ(Answer<Data>([&](auto done) { phone->ReadSavedGameData(open(*phone), done); }),
              (Data{eng::SavedGameStatus::Success, std::string(c.kept)}));
  }
}

TEST_F(LocalGamesServiceTest, TheAccountSwitchKeepsEachAccountsAchievements) {
  auto service = MakeService();
  ASSERT_TRUE(SignIn(*service, kDefaultPlayer));
  Answer<std::tuple<bool>>([&](auto done) { service->ReportProgress("ach", 100, done); });
  service->SignOut();
  EXPECT_FALSE(service->IsSignedIn());
  EXPECT_EQ(Answer<std::tuple<bool>>([&](auto done) { service->ReportProgress("ach", 100, done); }),
            std::tuple{false});
  ASSERT_TRUE(SignIn(*service, kSecondPlayer));
  EXPECT_EQ(service->CurrentUser(), (eng::GamesAccount{kSecondPlayer, "Second Player"}));
  auto [ok, states] = *Answer<std::tuple<bool, std::vector<eng::AchievementState>>>(
      [&](auto done) { service->LoadAchievements(done); });
  EXPECT_TRUE(ok);
  EXPECT_TRUE(states.empty());
}

TEST_F(LocalGamesServiceTest, ACorruptFileIsKeptAsideByteForByteAndTheServiceStartsAfresh) {
  const std::string garbage(8192, 'x');
  std::ofstream(file(), std::ios::binary) << garbage;
  eng::Log::ScopedCapture log;
  auto service = MakeService();
  EXPECT_TRUE(SignIn(*service, kDefaultPlayer));
  EXPECT_TRUE(log.Contains(eng::Log::Level::Warning, {"is damaged; kept as", ".corrupt-"}));
  int kept = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    if (entry.path().filename().string().find(".corrupt-") == std::string::npos) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
    ++kept;
  }
  EXPECT_EQ(kept, 1);
}

TEST_F(LocalGamesServiceTest, ALockedFileFailsTheSignInLeavesTheFileAloneAndIsTriedAgainLater) {
  {
    auto first = MakeService();
    ASSERT_TRUE(SignIn(*first, kDefaultPlayer));
    Answer<std::tuple<bool>>([&](auto done) { first->ReportScore("board", 70, done); });
  }
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; DELETE FROM session; ", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  auto service = MakeService();
  {
    eng::Log::ScopedCapture log;
    EXPECT_EQ(Answer<std::tuple<bool>>([&](auto done) { service->Authenticate(true, done); }), std::tuple{false});
    EXPECT_TRUE(log.Contains(eng::Log::Level::Error, {"games.db", "cannot be read", "locked"}));
  }
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  EXPECT_EQ(Answer<std::tuple<bool>>([&](auto done) { service->Authenticate(true, done); }), std::tuple{true});
  auto [ok, scores] = *Answer<std::tuple<bool, std::vector<eng::LeaderboardScore>>>(
      [&](auto done) { service->LoadScores("board", done); });
  ASSERT_EQ(scores.size(), 1u);
  EXPECT_EQ(scores[0].score, 70);
}

}  // namespace
