#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "StoreTest.h"
#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"
#include "platform/StorePurchaseHooks.h"

namespace {

// The game dies at a chosen point of a purchase: a forked child runs the purchase over the
// scratch folder's files, says when it has reached the point, and is killed there with SIGKILL.
// The test then starts the game anew over the same files.
class StoreKillTest : public StoreTest {
 protected:
  // `body` gets the call that reports the point reached; the child stops there until killed.
  void KillChildAt(const std::function<void(const std::function<void()>& reached)>& body) {
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(channel[0]);
      eng::Log::ScopedCapture quiet;
      eng::PlayerPrefs::Open(dir / "prefs.db");
      player = NewPlayer();
      body([&] {
        const char mark = 'k';
        if (write(channel[1], &mark, 1) != 1) _exit(2);
        for (;;) pause();
      });
      _exit(3);  // the point was never reached
    }
    close(channel[1]);
    char mark = 0;
    const bool reached = read(channel[0], &mark, 1) == 1;
    close(channel[0]);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(reached) << "the child ended before the point, status " << status;
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  }

  // The next start of the game over the files the child left.
  void Restart() {
    eng::PlayerPrefs::Open(dir / "prefs.db");
    player = NewPlayer();
    StartWithStandIn();
  }
};

// Takes the payment and dies before the game hears of it.
class DiesOnDelivery : public eng::IStoreListener {
 public:
  explicit DiesOnDelivery(std::function<void()> reached) : reached_(std::move(reached)) {}
  void OnInitialized(const std::vector<eng::StoreProduct>&) override {}
  void OnInitializeFailed(const std::string&) override {}
  ProcessingResult ProcessPurchase(const eng::StorePurchase&) override {
    reached_();
    return ProcessingResult::Pending;
  }
  void OnPurchaseFailed(const std::string&, eng::StoreFailureReason) override {}

 private:
  std::function<void()> reached_;
};

TEST_F(StoreKillTest, KilledAfterPaymentBeforeTheGrantIsRedeliveredAndGrantedOnceAtTheNextStart) {
  const int startCoins = player->GetCoin();
  KillChildAt([&](const std::function<void()>& reached) {
    DiesOnDelivery game(reached);
    eng::LocalStore store(StandInSettings(), sheet);
    store.Initialize({"coin_10000"}, game);
    store.InitiatePurchase("coin_10000");
  });
  EXPECT_EQ(PendingInStandIn(), 1u);

  Restart();
  EXPECT_EQ(player->GetCoin(), startCoins + 24000);
  EXPECT_TRUE(player->PlayerBundle->InAppGroup.InAppEventCoin1);
  EXPECT_EQ(notices, std::vector<std::string>{"Popup_96"});
  EXPECT_EQ(PendingInStandIn(), 0u);

  Restart();
  EXPECT_EQ(player->GetCoin(), startCoins + 24000);
  EXPECT_EQ(autoSaves, 1);
}

TEST_F(StoreKillTest, KilledAfterTheGrantBeforeConfirmationGrantsNothingTwice) {
  const int startCoins = player->GetCoin();
  KillChildAt([&](const std::function<void()>& reached) {
    // The games-service save comes after the grant's write and before the confirmation.
    StorePurchaseHooks::Installed().autoSave = reached;
    StartWithStandIn();
    Buy("coin_10000");
  });
  EXPECT_EQ(PendingInStandIn(), 1u);

  Restart();
  EXPECT_EQ(player->GetCoin(), startCoins + 24000);
  EXPECT_EQ(autoSaves, 0);
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(PendingInStandIn(), 0u);

  // Bought again: a later purchase, so the plain amount.
  Buy("coin_10000");
  EXPECT_EQ(player->GetCoin(), startCoins + 36000);
}

}  // namespace
