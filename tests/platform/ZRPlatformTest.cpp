#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "data/define/DefineSettings.h"
#include "engine/device/Device.h"
#include "engine/device/FakeReachability.h"
#include "engine/games/FakeGamesService.h"
#include "engine/games/GamesService.h"
#include "engine/games/LocalGamesService.h"
#include "frame/app/BF_App.h"
#include "model/PlayerViewModel.h"
#include "platform/ZRPlatform.h"
#include "support/Harness.h"
#include "support/TempDir.h"

namespace {

class ZRPlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::GamesService::Set(games);
    eng::Device::SetReachability(reachability);
    BaseFrame::BF_App::Ioc().RegisterInstance(player);
    platform.Init();
    games->calls.clear();
  }
  void TearDown() override {
    BaseFrame::BF_App::Ioc().Unregister<PlayerViewModel>();
    eng::GamesService::Reset();
  }

  int LevelAchievementsReported() const {
    return static_cast<int>(std::count_if(games->calls.begin(), games->calls.end(),
                                          [](const std::string& call) { return call.starts_with("progress "); }));
  }

  test::Harness harness;
  std::shared_ptr<eng::FakeGamesService> games = std::make_shared<eng::FakeGamesService>();
  std::shared_ptr<eng::FakeReachability> reachability = std::make_shared<eng::FakeReachability>();
  std::shared_ptr<PlayerViewModel> player =
      std::make_shared<PlayerViewModel>(std::make_shared<PlayerBundleV1>(PlayerBundleV1::GenerateNew()));
  ZRPlatform platform;
};

TEST_F(ZRPlatformTest, InitSetsTheServiceUpWithSavedGames) {
  ZRPlatform fresh;
  fresh.isNowLogin = true;
  fresh.Init();
  EXPECT_FALSE(fresh.isNowLogin);
  EXPECT_EQ(fresh.mAutoSaveName, "ZRAutosaved_v3");
  EXPECT_EQ(games->calls, std::vector<std::string>{"initialise saved-games"});
}

TEST_F(ZRPlatformTest, ASignInReportsTheLevelAchievementsTheLevelHasReached) {
  const struct {
    int level;
    int reported;
  } cases[] = {{9, 0}, {10, 1}, {45, 4}, {80, 8}, {120, 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    games->calls.clear();
    player->PlayerBundle->PlayerGroup.m_level = c.level;
    platform.ProcessAuthentication(true);
    EXPECT_EQ(LevelAchievementsReported(), c.reported);
    EXPECT_TRUE(platform.isNowLogin);
    EXPECT_TRUE(player->LoadPlatfromLogin());
  }
  EXPECT_EQ(games->calls.back(), "progress achievement_level_80 100");
}

TEST_F(ZRPlatformTest, AFailedSignInStoresTheFlagAsFalseAndReportsNothing) {
  player->PlayerBundle->PlayerGroup.m_level = 80;
  games->signInSucceeds = false;
  platform.Login();
  EXPECT_EQ(games->calls, std::vector<std::string>{"authenticate"});
  EXPECT_FALSE(player->LoadPlatfromLogin());
  EXPECT_TRUE(platform.isNowLogin);
}

TEST_F(ZRPlatformTest, WithoutANetworkLoginDoesNothing) {
  reachability->reachable = false;
  platform.isNowLogin = true;
  platform.Login();
  EXPECT_TRUE(games->calls.empty());
  EXPECT_TRUE(platform.isNowLogin);
}

TEST_F(ZRPlatformTest, ASignedInPlayerIsTakenWithoutAskingAgain) {
  games->user = games->account;
  platform.Login();
  EXPECT_TRUE(games->calls.empty());
  EXPECT_TRUE(platform.isNowLogin);
  EXPECT_TRUE(platform.Authenticated());
}

TEST_F(ZRPlatformTest, ScoresAreReportedOnlyWhileSignedIn) {
  platform.ReportScore(500, TARNWICK_LEADERBOARD_WORLD, [](bool) {});
  EXPECT_TRUE(games->calls.empty());
  games->user = games->account;
  platform.ReportScore(500, TARNWICK_LEADERBOARD_WORLD, [](bool) {});
  EXPECT_EQ(games->calls, std::vector<std::string>{"score " TARNWICK_LEADERBOARD_WORLD " 500"});
}

TEST_F(ZRPlatformTest, SigningOutClearsTheStoredFlagOnlyWhenSignedIn) {
  player->PlayerBundle->GameInfo.m_isauthenticated = true;
  player->SavePlatfromLogin();
  player->PlayerBundle->GameInfo.m_isauthenticated = false;  // changed in memory only
  platform.SignOut();
  EXPECT_TRUE(player->LoadPlatfromLogin());
  EXPECT_TRUE(games->calls.empty());

  games->user = games->account;
  platform.SignOut();
  EXPECT_FALSE(player->LoadPlatfromLogin());
  EXPECT_EQ(games->calls, std::vector<std::string>{"sign out"});
}

TEST_F(ZRPlatformTest, TheLobbysSilentSignInAsksForNoScreen) {
  platform.SignInSilently();
  EXPECT_EQ(games->calls.front(), "authenticate silent");
}

}  // namespace

namespace {

TEST_F(ZRPlatformTest, OverTheLocalServiceASignInUnlocksTheReachedLevelsOnce) {
  test::TempDir dir;
  auto local = std::make_shared<eng::LocalGamesService>(dir / eng::LocalGamesService::kFileName, 0);
  local->SetHeadlessChoice(eng::GamesDatabase::kSecondAccountId);
  eng::GamesService::Set(local);
  platform.Init();
  player->PlayerBundle->PlayerGroup.m_level = 25;
  platform.Login();
  harness.StepFrames(3);
  ASSERT_TRUE(platform.Authenticated());
  EXPECT_TRUE(player->LoadPlatfromLogin());
  platform.ProcessAuthentication(true);  // every answer reports again; unlocked stays unlocked
  harness.StepFrames(2);

  std::vector<eng::AchievementState> unlocked;
  local->LoadAchievements([&](bool, std::vector<eng::AchievementState> states) { unlocked = std::move(states); });
  harness.StepFrames(1);
  ASSERT_EQ(unlocked.size(), 2u);
  EXPECT_EQ(unlocked[0].id, "achievement_level_10");
  EXPECT_EQ(unlocked[1].id, "achievement_level_20");
  EXPECT_TRUE(unlocked[0].unlocked && unlocked[1].unlocked);
}

}  // namespace
