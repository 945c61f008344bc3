/*
 * Checks two animation managers that sort an engine Animation player's clips into numbered groups
 * and move through them over time. KQAnimationMgr finds its clips on the player by name, while
 * VWAnimationMgr is handed each clip with a group id, a type and a play count. The engine advances
 * the clips and the managers keep their own clock, so a test has to step both with the same delta.
 * When a one-time group has run out, the manager falls back to its standing group within an
 * update.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/services/Log.h"
#include "frame/anim/legacy/KQAnimationMgr.h"
#include "frame/anim/legacy/VWAnimationMgr.h"
#include "support/Harness.h"

namespace {

using namespace BaseFrame;

std::shared_ptr<eng::AnimationClip> Clip(const std::string& name, float seconds,
                                         eng::WrapMode wrap = eng::WrapMode::Default) {
  auto clip = std::make_shared<eng::AnimationClip>(name, wrap);
  clip->SetLength(seconds);
  return clip;
}

class LegacyAnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    character_ = eng::GameObject::Create("character");
    player_ = character_->AddComponent<eng::Animation>();
    // Switched off so that a clip seen playing was started by the code under test.
    player_->playAutomatically = false;
  }
  // Steps the engine and the owner's update together, as the owner's Update would.
  template <class Update>
  void Run(int frames, Update update) {
    // The engine steps first and the same delta then goes to the update, so the player's clips and
    // the group's timers cover equal time.
    for (int i = 0; i < frames; ++i) {
      harness_.StepFrames(1);
      update(harness_.delta());
    }
  }

  // One frame is 0.1 s, so frame counts in these tests read as tenths of a second: 30 frames are 3
  // s.
  test::Harness harness_{0.1f};
  eng::GameObject* character_ = nullptr;
  eng::Animation* player_ = nullptr;
};

TEST_F(LegacyAnimationTest, CharacterSetUpGroupsItsClipsByName) {
  for (const char* name : {"Idle", "RightMotion", "Shoot", "Victory", "Ceremony01", "Ceremony06", "Wave"})
    player_->AddClip(Clip(name, 1.0f));
  KQAnimationMgr characters(character_, 1, 2);
  characters.SetUpPlayerAnimation();
  KQGroupAnimation* stand = characters.GetAnimationGroup(0);
  ASSERT_NE(stand, nullptr);
  EXPECT_EQ(stand->m_szName, "Idle");
  EXPECT_EQ(stand->GetAnimationName(1), "RightMotion");
  // An index past the last entry gives an empty name instead of failing; this group has just the
  // two entries 0 and 1.
  EXPECT_EQ(stand->GetAnimationName(2), "");
  EXPECT_TRUE(stand->IsHaveAniType(eAniType::Loop));
  EXPECT_FALSE(stand->IsHaveAniType(eAniType::Once));
  ASSERT_NE(characters.GetAnimationGroup(21), nullptr);
  ASSERT_NE(characters.GetAnimationGroup(10), nullptr);
  // The faster speed has to be set on the player's state as well as on the group's entry, because
  // the engine plays by the first and the manager keeps the second.
  EXPECT_FLOAT_EQ(player_->GetState("Shoot")->speed, 1.75f);
  EXPECT_FLOAT_EQ(characters.GetAnimationGroup(10)->GetAnimation(0)->m_fSpeed, 1.75f);
  EXPECT_NE(characters.GetAnimationGroup(40), nullptr);
  EXPECT_NE(characters.GetAnimationGroup(45), nullptr);
  // Only Ceremony01 and Ceremony06 were added, so group 41 in between does not exist: ids stay
  // tied to the clip names and do not close up around missing ones.
  EXPECT_EQ(characters.GetAnimationGroup(41), nullptr);
  EXPECT_EQ(characters.GetAnimationGroup(31), nullptr);  // no "Lose" clip
  characters.OnLose();  // a missing group changes nothing
  EXPECT_EQ(characters.GetCurrentAnimationGroup(), nullptr);
}

TEST_F(LegacyAnimationTest, ShotPlaysOnceThenTheStandGroupLoopsWithoutEnd) {
  player_->AddClip(Clip("Idle", 1.0f));
  player_->AddClip(Clip("Shoot", 0.7f));
  KQAnimationMgr characters(character_, 0, 0);
  characters.SetUpPlayerAnimation();
  characters.OnAwakeAnimation();
  // Three seconds is three lengths of the Idle clip, enough to show that the loop does not run
  // out.
  Run(30, [&](float dt) { characters.OnUpdate(dt); });
  EXPECT_EQ(characters.GetCurrentAnimationGroup()->m_wID, 0);
  EXPECT_TRUE(characters.IsPlayEnd());  // the looping group still plays
  characters.OnShot(0);
  // The current group changes inside OnShot itself; the clip is expected to be playing only after
  // the next update.
  EXPECT_TRUE(characters.IsShotAnimation());
  Run(1, [&](float dt) { characters.OnUpdate(dt); });
  EXPECT_TRUE(player_->IsPlaying("Shoot"));
  // 0.7 s at 1.75 times speed: the clip ends after 0.4 s, the entry after its 0.7 s.
  Run(9, [&](float dt) { characters.OnUpdate(dt); });
  EXPECT_EQ(characters.GetCurrentAnimationGroup()->m_wID, 0);
  EXPECT_FALSE(characters.IsShotAnimation());
}

TEST_F(LegacyAnimationTest, GroupMovesThroughItsEntriesAndModeFourStartsNothing) {
  player_->AddClip(Clip("Jump", 0.3f));
  player_->AddClip(Clip("Land", 0.3f));
  KQGroupAnimation group(30, "Jump", character_);
  group.AddAnimation(*player_->GetState("Jump"), eAniType::Once);
  group.AddAnimation(*player_->GetState("Land"), eAniType::Once, 0.2f);
  // The total adds both clip lengths and the second entry's extra time: 0.3 + 0.3 + 0.2 = 0.8 s.
  EXPECT_FLOAT_EQ(group.m_fTotalAniTime, 0.8f);
  EXPECT_TRUE(group.IsJumpAnimation());
  ASSERT_TRUE(group.OnStartPlay(4));
  // The call succeeds and the index moves to 1 as if the first entry had begun, yet the player
  // stays idle. The index therefore is no proof that a clip is playing.
  EXPECT_EQ(group.m_bAniIndex, 1);
  harness_.StepFrames(2);
  EXPECT_FALSE(player_->isPlaying());

  ASSERT_TRUE(group.OnStartPlay(0));
  // Four frames make 0.4 s, which is past the first clip's 0.3 s but short of the 0.8 s total.
  Run(4, [&](float dt) { group.OnUpdate(dt); });
  EXPECT_EQ(group.m_bAniIndex, 2);  // the second entry has started
  EXPECT_EQ(group.CanAnimationChange(), 1);
  // Ten frames in all make 1.0 s, beyond the 0.8 s total, so the group has stopped by itself.
  Run(6, [&](float dt) { group.OnUpdate(dt); });
  EXPECT_FALSE(group.m_flagPlaying);
  // Without an object there is no player to drive, and starting reports false.
  EXPECT_FALSE(KQGroupAnimation(1, "none", nullptr).OnStartPlay(0));
}

TEST_F(LegacyAnimationTest, RandomCeremonyNeverDrawsTheSixth) {
  for (int n = 1; n <= 6; ++n) player_->AddClip(Clip("Ceremony0" + std::to_string(n), 1.0f));
  KQAnimationMgr characters(character_, 0, 0);
  characters.SetUpPlayerAnimation();
  std::set<int> drawn;
  // With five evenly drawn ceremonies, the chance of missing a given one in 200 draws is 0.8 to
  // the power of 200, about 4e-20, so the exact set comparison is dependable. Group 45 exists here
  // but is left out of the draw.
  for (int i = 0; i < 200; ++i) {
    characters.OnRandomCeremony();
    drawn.insert(characters.GetCurrentAnimationGroup()->m_wID);
  }
  EXPECT_EQ(drawn, (std::set<int>{40, 41, 42, 43, 44}));
}

TEST_F(LegacyAnimationTest, ActionGroupEndsIntoTheDefaultStandInTheSameUpdate) {
  VWAnimationMgr unit(player_);
  unit.AddAnimationClip(VWAnimationMgr::kStand, Clip("stand", 1.0f, eng::WrapMode::Loop), eAniType::None, 1);
  unit.AddAnimationClip(VWAnimationMgr::kAttack, Clip("swing", 0.3f), eAniType::Once, 1);
  // The count of 2 turns the requested Once into Time, which makes the entry last 2 x 0.2 = 0.4 s.
  // In the stand's case None becomes Loop, taken from a clip that wraps.
  unit.AddAnimationClip(VWAnimationMgr::kAttack, Clip("recover", 0.2f), eAniType::Once, 2);  // lasts two lengths
  EXPECT_EQ(unit.GetGroupAnimation(VWAnimationMgr::kStand)->m_listAniClip[0].m_eAniType, eAniType::Loop);
  EXPECT_EQ(unit.GetGroupAnimation(VWAnimationMgr::kAttack)->m_listAniClip[1].m_eAniType, eAniType::Time);
  unit.AwakeAnimation(false);
  EXPECT_EQ(unit.current()->m_nID, VWAnimationMgr::kStand);
  unit.OnAttack(0);
  EXPECT_FLOAT_EQ(unit.current()->m_fTotalTime, 0.7f);
  bool finished = false;
  int frames = 0;
  // The cap of 20 frames turns a group that does not end into a failed assertion instead of a
  // hang.
  while (!finished && frames < 20) {
    harness_.StepFrames(1);
    ++frames;
    // True is returned in the very update that ends the group, and by then current() is already
    // the stand; a caller that wants the finished group has to note it beforehand.
    finished = unit.OnUpdate(harness_.delta());
    if (!finished) {
      EXPECT_EQ(unit.current()->m_nID, VWAnimationMgr::kAttack);
    }
  }
  ASSERT_TRUE(finished);
  EXPECT_GE(frames, 7);  // 0.3 s of swing, then 0.4 s of recovery
  EXPECT_EQ(unit.current()->m_nID, VWAnimationMgr::kStand);
  Run(20, [&](float dt) { EXPECT_FALSE(unit.OnUpdate(dt)); });  // the stand loops
}

TEST_F(LegacyAnimationTest, MissingClipsAndGroupsAreLogged) {
  VWAnimationMgr unit(player_);
  eng::Log::ScopedCapture capture;
  EXPECT_EQ(unit.AddAnimationClip(20, nullptr, eAniType::Once, 1), nullptr);
  unit.OnChangeAnimation(77);
  EXPECT_EQ(unit.current(), nullptr);
  // With no current group the update also returns true, so the result alone does not tell a
  // finished group from an empty manager.
  EXPECT_TRUE(unit.OnUpdate(0.1f));
  EXPECT_TRUE(capture.Contains(eng::Log::Level::Warning, {"not exit aniclip id:20"}));
  EXPECT_TRUE(capture.Contains(eng::Log::Level::Warning, {"not exit nid:77"}));
  unit.AwakeAnimation(true);  // neither spawn nor stand exists
  EXPECT_EQ(unit.current(), nullptr);
}

}  // namespace
