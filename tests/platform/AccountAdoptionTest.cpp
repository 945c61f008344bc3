/*
 * Follows a guest's saved progress into the first account that signs in. GuestPlays fills the
 * store with no user set, ProcessStarts forgets the user held in memory, and Start builds a player
 * model that reads the store again. AdoptIfFirst sits between two such starts, so what the second
 * one sees must come from the store. The other tests cover a device that already has a user and a
 * store that cannot be written.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/bundle/PlayerBundleJson.h"
#include "data/define/Define.h"
#include "data/persist/PersistedEntries.h"
#include "data/prefs/SecurityPlayerPrefs.h"
#include "data/tables/BF_Table.h"
#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/Resources.h"
#include "model/PlayerViewModel.h"
#include "platform/AccountAdoption.h"
#include "platform/UnbiasedTime.h"
#include "platform/ZRTimeServer.h"
#include "support/Harness.h"

namespace {

// Loaded at the first call and kept for the whole run, since the tables are costly to read and are
// only handed out as const.
const BF_Table& Tables() {
  static BF_Table* tables = [] {
    auto* loaded = new BF_Table([](const std::string& name) { return eng::Resources::LoadText(name); });
    loaded->Init();
    return loaded;
  }();
  return *tables;
}

// A device whose guest has played for a while before the games service first reports a player.
class AccountAdoptionTest : public ::testing::Test {
 protected:
  AccountAdoptionTest() {
    UnbiasedTime::SetNtpServer("", 0);
    ZRTimeServer::ResetForTests();
    ProcessStarts();
  }
  // The user and the time server are static state, so they are put back for the tests that follow
  // in the same process.
  ~AccountAdoptionTest() override {
    ProcessStarts();
    UnbiasedTime::SetNtpServer("pool.ntp.org", 123);
  }

  // A new process: nothing held in memory, the user restored from the store at the next start.
  static void ProcessStarts() {
    SecurityPlayerPrefs::UserID.clear();
    SecurityPlayerPrefs::UserName.clear();
  }

  // The bundle passed in is newly generated; the model fills it from the store, which is why a
  // coin count saved earlier shows up right after this call.
  static std::shared_ptr<PlayerViewModel> Start() {
    return std::make_shared<PlayerViewModel>(std::make_shared<PlayerBundleV1>(PlayerBundleV1::GenerateNew(Tables())),
                                             Tables());
  }

  // What the guest's play left in the store, under the device's (empty) prefix.
  static void GuestPlays() {
    // Each change below stands for a different kind of entry, so that an adoption that forgets one
    // group is noticed.
    auto guest = Start();
    PlayerBundleV1& bundle = *guest->PlayerBundle;
    bundle.PlayerGroup.m_coin = 4321;
    bundle.InAppGroup.InAppEventCoin1 = true;                  // a paid flag
    bundle.SmeltingGroup.m_wRodAbilityValue[1] = 2.5f;         // a smelting option
    bundle.TimeCheatGroup.m_wAdCoinEndTimestamp = DateTime::Now().AddSeconds(600);  // a timer
    bundle.GameSystemGroup.m_flagVibration = false;            // a setting
    ASSERT_TRUE(PersistedEntries::SaveAll(bundle));
    ASSERT_TRUE(SecurityPlayerPrefs::SetString(Define::KEY_AQUA_SLOT_DATA, kAquarium));  // kept outside the bundle
  }

  static constexpr const char* kAquarium = "1;0;0;0;0;0;0;0";

  // Loaded over one base, so the fields nothing persists (drawn afresh by each new bundle) agree.
  std::string EveryStoredEntry() const {
    // Starts from a copy of base, so two calls differ only in what the store returned.
    PlayerBundleV1 bundle = base;
    PersistedEntries::LoadAll(bundle);
    return PlayerBundleJson::ToText(bundle);
  }

  test::Harness harness;
  eng::Log::ScopedCapture quiet;
  // Members are built in this order, so the harness and the log capture are up before the tables
  // load, and base stays the same for the whole test.
  const PlayerBundleV1 base = PlayerBundleV1::GenerateNew(Tables());
};

TEST_F(AccountAdoptionTest, TheFirstSignedInAccountKeepsEveryEntryAtTheNextStart) {
  GuestPlays();
  ProcessStarts();
  // Taken while no user is set, so this is the guest's view, to compare with the account's view at
  // the end.
  const std::string guestEntries = EveryStoredEntry();
  auto player = Start();
  ASSERT_TRUE(AccountAdoption::AdoptIfFirst({"G123", "Mina"}, *player));

  // Forgets the adopted user in memory; UserID and UserName can only come back through the store.
  ProcessStarts();
  auto next = Start();
  EXPECT_EQ(SecurityPlayerPrefs::UserID, "G123");
  EXPECT_EQ(SecurityPlayerPrefs::UserName, "Mina");
  const PlayerBundleV1& bundle = *next->PlayerBundle;
  EXPECT_EQ(bundle.PlayerGroup.m_coin, 4321);
  EXPECT_TRUE(bundle.InAppGroup.InAppEventCoin1);
  EXPECT_EQ(bundle.SmeltingGroup.m_wRodAbilityValue[1], 2.5f);
  EXPECT_FALSE(bundle.GameSystemGroup.m_flagVibration);
  EXPECT_EQ(SecurityPlayerPrefs::GetString(Define::KEY_AQUA_SLOT_DATA, ""), kAquarium);
  // Compared with == inside EXPECT_TRUE, which keeps two complete bundle texts out of the failure
  // message.
  EXPECT_TRUE(EveryStoredEntry() == guestEntries) << "an entry reads otherwise under the adopted account";
}

TEST_F(AccountAdoptionTest, AStoreWithAUserAlreadyAdoptsNobody) {
  SecurityPlayerPrefs::UserID = "G1";
  auto player = Start();
  player->PlayerBundle->PlayerGroup.m_coin = 99;
  EXPECT_FALSE(AccountAdoption::AdoptIfFirst({"G2", "Other"}, *player));
  EXPECT_EQ(SecurityPlayerPrefs::UserID, "G1");
  // Entries are kept under a prefix per user, so the test switches to G2 to see that nothing was
  // written there, not even the 99 coins.
  SecurityPlayerPrefs::UserID = "G2";
  EXPECT_EQ(SecurityPlayerPrefs::GetSecurityValue("Money"), "");
}

TEST_F(AccountAdoptionTest, AFailedWriteLeavesTheDeviceWithoutAUser) {
  GuestPlays();
  // The model is made while the store still works; only the adoption itself meets the failure.
  auto player = Start();
  eng::PlayerPrefs::Close();
  // Nothing can be created under /proc, so this open fails and leaves no store to write to.
  ASSERT_TRUE(eng::PlayerPrefs::Open("/proc/no-store-here/prefs.db") == false);
  EXPECT_FALSE(AccountAdoption::AdoptIfFirst({"G123", "Mina"}, *player));
  // The user is set only if the writes succeed; a UserID left behind here would point at an
  // account without the guest's entries.
  EXPECT_TRUE(SecurityPlayerPrefs::UserID.empty());
  EXPECT_TRUE(quiet.Contains(eng::Log::Level::Error, {"could not be stored under the signed-in account"}));
}

}  // namespace
