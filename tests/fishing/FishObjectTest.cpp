/*
 * Steps a hooked fish through approach, run-out, fight, landing and escape, and checks its depth,
 * line distance, hit points and the calls that reach the fight model. Tests change the fish row or
 * the player first, spawn the fish, overwrite its public fields and then step frames, so what the
 * set-up derives, such as the maximum hit points, has to be arranged before the spawn. Many
 * expected values follow from the fixed frame step of the harness.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CastObjectTest.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "fishing/FishObject.h"
#include "model/EventMgr.h"

namespace {

using eng::Vector3;

class FishObjectTest : public CastObjectTest {
 protected:
  FishObjectTest() : row(HookedFishRow()) {}
  // Loads `row` as it stands at the call, so a test edits the row first. The frame stepped at the
  // end means that the fish returned has already been through its start.
  FishObject* Spawn() {
    eng::GameObject* model3d = eng::Instantiate("Fish_New/" + row.szResourcePath);
    model3d->transform()->SetPosition({-0.2f, -0.5f, 10});
    auto* fish = model3d->AddComponent<FishObject>();
    fish->playerVM = player;
    fish->m_pUI = model;
    SettingFishData data;
    data.pFishTable = row;
    data.pJumpEffect = "Effect/Prefabs/Water_Jumping";
    data.pSplashEffect = "Test/Splash";
    fish->LoadData(data);
    h.StepFrames(1);  // Start
    return fish;
  }
  // A fish in the fight at the given line distance, the fight started at `start` m.
  FishObject* Fighting(float distance, float start = 40) {
    FishObject* fish = Spawn();
    // The status is changed first because entering a status can write distance and depth, as the
    // run-out does; the test's own values then stand.
    fish->ChangeStatus(FishObject::kFight);
    fish->m_fStartDistance = start;
    fish->m_fDistance = distance;
    fish->m_vFishPos = {0, -0.5f, 15};
    return fish;
  }
  // Registers the template under the name that Spawn() gives as the splash effect, so each splash
  // made adds one to `splashes`.
  void CountSplashes() {
    eng::Templates::Register("Test/Splash", [this](eng::Transform* parent) {
      ++splashes;
      return eng::GameObject::Create("splash", parent);
    });
  }

  tbl_fishInfo row;
  int splashes = 0;
};

TEST_F(FishObjectTest, SetUpFindsTheMouthAndScalesTheFishByItsLength) {
  FishObject* fish = Spawn();
  ASSERT_TRUE(fish->GetMouthDummy());
  EXPECT_EQ(fish->GetMouthDummy()->gameObject()->name(), "Fish_mouth");
  EXPECT_FLOAT_EQ(fish->transform()->localScale().x, 1.0f);  // 9000 is in the band up to 10000
  EXPECT_FLOAT_EQ(fish->m_fMaxLineDistance, player->GetLineLength() + player->GetLineBuffValue());
  // New gear of grade 0, no tutorial: 1000 x 1.0 x 0.2.
  EXPECT_EQ(fish->m_nMaxHp, 200);
  EXPECT_EQ(fish->m_nHp, 200);
  EXPECT_FLOAT_EQ(fish->m_fDistance, 100);
}

TEST_F(FishObjectTest, TheApproachSwimsAwayAtTwoHundredthsAFrame) {
  FishObject* fish = Spawn();
  // Read after the frame that Spawn() steps, so only the 30 frames below count: 30 x 0.02 = 0.6.
  const float z = fish->m_vFishPos.z;
  h.StepFrames(30);
  EXPECT_NEAR(fish->transform()->position().z, z + 30 * 0.02f, 1e-4f);
}

TEST_F(FishObjectTest, TheRunOutTakesTwoSecondsFromTenToFifteen) {
  FishObject* fish = Spawn();
  fish->ChangeStatus(FishObject::kRunOut);
  EXPECT_FLOAT_EQ(fish->transform()->position().z, 10);
  // The logical position holds the end of the run at once, while the transform starts at 10 and
  // travels there.
  EXPECT_FLOAT_EQ(fish->m_vFishPos.z, fish->m_fMaxVFos);
  EXPECT_FLOAT_EQ(fish->m_fDistance, 20);  // level + 10
  // Progress grows by 0.5 x dt a frame, so 60 frames of 1/60 s give 0.5 and a depth of 10 + 0.5 x
  // 5 = 12.5.
  h.StepFrames(60);
  EXPECT_NEAR(fish->transform()->position().z, 12.5f, 1e-3f);
  // 119 frames in all, one short of the end, so the status must not have changed yet.
  h.StepFrames(59);
  EXPECT_EQ(fish->m_nStatus, FishObject::kRunOut);
  h.StepFrames(1);  // frame 120: 120 x 0.5 x dt >= 1
  EXPECT_EQ(fish->m_nStatus, FishObject::kFight);
  EXPECT_FLOAT_EQ(fish->m_vFishPos.z, 15);
  // A short line: 0.65 of the line out plus the fish level.
  EXPECT_FLOAT_EQ(fish->m_fStartDistance, 0.65f * fish->m_fMaxLineDistance + 10);
  EXPECT_FLOAT_EQ(fish->m_fDistance, fish->m_fStartDistance);
  EXPECT_GE(fish->m_fFishDirTime, 1);
  EXPECT_LE(fish->m_fFishDirTime, 3);
}

TEST_F(FishObjectTest, ReelingBringsTheFishToTheBoatAndItLandsOnce) {
  FishObject* fish = Fighting(6);
  fish->m_flagTug = true;
  ASSERT_TRUE(h.StepUntil([&] { return fish->m_nStatus == FishObject::kLanded; }, 600));
  EXPECT_LE(fish->m_vFishPos.z, FishObject::kLandingDepth);
  // Further frames after the landing show that it is reported once and not on each frame.
  h.StepFrames(30);
  EXPECT_EQ(model->Count(FishObject::kCallLanded), 1);
  EXPECT_EQ(model->distanceFails, 0);
}

TEST_F(FishObjectTest, TheLineRunsOutOnTheFirstFrameAtTheMaximum) {
  FishObject* fish = Spawn();
  const float max = fish->m_fMaxLineDistance;
  fish->ChangeStatus(FishObject::kFight);
  fish->m_fStartDistance = 0.5f * max;
  fish->m_fDistance = 0.95f * max;
  h.StepFrames(1);
  EXPECT_EQ(model->distanceFails, 0);
  EXPECT_EQ(fish->m_pUILabelDistance, nullptr);
  // Just short of the maximum, so the little line an idle fish takes in one frame is enough to
  // reach it.
  fish->m_fDistance = max - 1e-4f;
  h.StepFrames(1);  // idle: the fish takes line
  EXPECT_GE(fish->m_fDistance, max);
  EXPECT_EQ(model->distanceFails, 1);
  fish->FishFailJump();  // the fight model's answer: the fish escapes, the fight frames stop
  h.StepFrames(10);
  EXPECT_EQ(model->distanceFails, 1);
  EXPECT_EQ(fish->m_nStatus, FishObject::kEscaped);
}

TEST_F(FishObjectTest, TheDistanceLabelTurnsRedNearTheEndOfTheLine) {
  FishObject* fish = Spawn();
  eng::GameObject* label = eng::GameObject::CreateUI("Distance");
  fish->m_pUILabelDistance = label->AddComponent<eng::Text>();
  fish->MyChar->GameSystemGroup.m_flagUSAUnit = false;
  fish->ChangeStatus(FishObject::kFight);
  fish->m_fStartDistance = 40;
  // 0.92 of the line lies in the red range and the 10 set later does not, so the second half also
  // checks that the colour goes back to white.
  fish->m_fDistance = 0.92f * fish->m_fMaxLineDistance;
  h.StepFrames(1);
  EXPECT_EQ(fish->m_pUILabelDistance->color, (eng::Color{1, 0, 0, 1}));
  EXPECT_EQ(fish->m_pUILabelDistance->text.back(), 'm');
  fish->MyChar->GameSystemGroup.m_flagUSAUnit = true;
  fish->m_fDistance = 10;
  h.StepFrames(1);
  EXPECT_EQ(fish->m_pUILabelDistance->color, eng::Color::white());
  EXPECT_EQ(fish->m_pUILabelDistance->text.substr(fish->m_pUILabelDistance->text.size() - 2), "yd");
}

TEST_F(FishObjectTest, ATapShorterThanOneAttackIntervalNeverHits) {
  FishObject* fish = Fighting(150, 200);  // far enough out not to land during the taps
  // A long line keeps the fish from running out of it at these distances, which would end the
  // fight before the taps are over.
  fish->m_fMaxLineDistance = 1000;
  const float interval = player->GetAttackSpeed();
  ASSERT_GT(interval, 0.1f);
  // The whole frames that fit into one interval. Each tap holds one frame less, yet four taps
  // together exceed the interval, so a hit would show if the attack time were carried over a
  // release.
  const int frames = static_cast<int>(std::floor(interval / h.delta()));
  for (int tap = 0; tap < 4; ++tap) {
    fish->m_flagTug = true;
    h.StepFrames(frames - 1);
    fish->m_flagTug = false;
    h.StepFrames(1);
  }
  EXPECT_EQ(model->Count(FishObject::kCallHit), 0);
  fish->m_flagTug = true;
  ASSERT_TRUE(h.StepUntil([&] { return model->Count(FishObject::kCallHit) == 1; }, frames + 2));
  EXPECT_LT(fish->m_nHp, fish->m_nMaxHp);
}

TEST_F(FishObjectTest, TheHpShareLeftSetsTheDangerOfTheTensionAndNeverResetsIt) {
  struct Case {
    int hp;
    float hpDistance;
  };
  FishObject* fish = Fighting(30);
  // The order of the cases matters. Of 200 hit points, 59 is 29.5 per cent and raises the danger
  // to 1, and 19 is 9.5 per cent and raises it to 2. The 60 and the 150 come after lower values
  // and must leave the danger where it is.
  for (const Case& c : {Case{200, 0}, Case{180, 0}, Case{59, 1}, Case{60, 1}, Case{19, 2}, Case{150, 2}}) {
    fish->m_nHp = c.hp;
    h.StepFrames(1);
    EXPECT_EQ(fish->m_fHpDistance, c.hpDistance) << c.hp;
  }
}

TEST_F(FishObjectTest, TheRetryWeakensTheFishButItsStrengthStopsAtZero) {
  // Set before the spawn because the set-up applies the weakening. With a strength of 1, the
  // reduction has to stop at 0 rather than pass below it.
  player->SetFlagRetry(true);
  row.wStrength = 1;
  FishObject* fish = Spawn();
  EXPECT_EQ(fish->GetFishTemplate().wStrength, 0);
  EXPECT_EQ(fish->m_nMaxHp, 180);  // 200 x 0.9
}

TEST_F(FishObjectTest, AFishWhoseHitPointsComeToNothingKeepsOne) {
  row.nHp = 3;  // 3 x 0.2 truncates to 0
  FishObject* fish = Spawn();
  EXPECT_EQ(fish->m_nMaxHp, 1);
  fish->m_flagTug = true;
  fish->ChangeStatus(FishObject::kFight);
  fish->m_fStartDistance = 40;
  fish->m_fDistance = 30;
  h.StepFrames(120);
  EXPECT_TRUE(fish->FishDie());
  // A share of a maximum of 0 would not be a finite number and could spread into the distance; the
  // minimum of one hit point prevents that.
  EXPECT_TRUE(std::isfinite(fish->m_fDistance));
}

TEST_F(FishObjectTest, AnAttackIntervalOfZeroKeepsTheRatesFinite) {
  FishObject* fish = Fighting(30);
  player->PlayerBundle->PlayerGroup.m_rollingReelSpeed = 1000;  // interval (1000 - 1000) / 1000
  // Confirms the precondition: a rate divided by this interval would be infinite.
  ASSERT_LE(player->GetAttackSpeed(), 0);
  fish->m_flagTug = true;
  h.StepFrames(5);
  EXPECT_TRUE(std::isfinite(fish->m_fDistance));
  EXPECT_TRUE(std::isfinite(fish->m_vFishPos.z));
}

TEST_F(FishObjectTest, HealingStopsAtTheMaximum) {
  FishObject* fish = Spawn();
  fish->m_nHp = 150;
  // A tenth of the maximum of 200 is 20, so 150 becomes 170. The half below would give 170 + 100 =
  // 270 and is held at 200.
  fish->SetFishHP(0.1f);
  EXPECT_EQ(fish->m_nHp, 170);
  fish->SetFishHP(0.5f);
  EXPECT_EQ(fish->m_nHp, 200);
}

TEST_F(FishObjectTest, TheJumpsSplashFromTheirSchedules) {
  CountSplashes();
  FishObject* fish = Fighting(30);
  fish->FishEventJump();
  h.StepFrames(200);
  EXPECT_EQ(splashes, 1);
}

// A schedule carries its fish: once the fish is gone, nothing reaches it.
TEST_F(FishObjectTest, NoScheduleReachesADestroyedFish) {
  CountSplashes();
  FishObject* fish = Fighting(30);
  fish->FishEventJump();
  fish->FishFailJump();
  eng::Destroy(fish->gameObject());
  // As long as the wait in which a jump splashes in the test above, here with two jumps pending
  // when the fish is destroyed.
  h.StepFrames(200);
  EXPECT_EQ(splashes, 0);
}

TEST_F(FishObjectTest, EveryHitIsCappedByTheMapsShareOfTheMaximum) {
  player->PlayerBundle->MapInfoGroup.m_wMapID = 1;
  player->PlayerBundle->PlayerGroup.m_attack = 5000;  // far above any cap
  FishObject* fish = Fighting(150, 200);
  fish->m_fMaxLineDistance = 1000;
  fish->m_flagTug = true;
  // 200 HP on map 1: above 200 / 20 a hit becomes 0..9 + 200 / 21, and the final cap again.
  for (int hit = 0; hit < 5; ++hit) {
    // Five hits of at most 18 take 90 of the 200 hit points, so the fish is still alive for each
    // pass.
    const int before = fish->m_nHp;
    ASSERT_TRUE(h.StepUntil([&] { return fish->m_nHp != before; }, 70));
    // 200 / 21 truncates to 9, which gives 9 + 0 = 9 at the least and 9 + 9 = 18 at the most.
    EXPECT_GE(fish->m_nDamage, 9);
    EXPECT_LE(fish->m_nDamage, 18);
  }
}

TEST_F(FishObjectTest, AOnePunchFishDiesOnTheFirstHitAndADeadFishLosesNoMore) {
  // Set before the fish is spawned, since the set-up turns it into a maximum of one hit point.
  player->PlayerBundle->GameSystemGroup.m_flagOnePunch = true;
  FishObject* fish = Fighting(150, 200);
  fish->m_fMaxLineDistance = 1000;
  ASSERT_EQ(fish->m_nMaxHp, 1);
  fish->m_flagTug = true;
  ASSERT_TRUE(h.StepUntil([&] { return fish->FishDie(); }, 70));
  EXPECT_EQ(model->Count(FishObject::kCallDied), 1);
  EXPECT_GT(fish->m_fDieDistance, 0);  // the distance at the fatal hit, for the dead fish's pull
  const int hp = fish->m_nHp;
  // The reel is still held for over two seconds, long enough for another hit if a dead fish could
  // take one.
  h.StepFrames(130);
  EXPECT_EQ(fish->m_nHp, hp);
  EXPECT_EQ(model->Count(FishObject::kCallDied), 1);
  EXPECT_EQ(model->Count(FishObject::kCallHit), 1);
}

// While the player reels in a strike the depth moves twice: by the depth rule, then the strike tail.
TEST_F(FishObjectTest, AStrikeReeledInPullsTheFishUpTwiceInAFrame) {
  FishObject* fish = Fighting(20, 40);
  EventMgr events(model.get(), fish, "Fighting", player);
  events.m_flagStriking = true;
  // The event manager lives on the stack, so the deleter does nothing and the pointer owns
  // nothing.
  fish->m_pEventMgr = std::shared_ptr<EventMgr>(&events, [](EventMgr*) {});
  model->m_flagStriking = true;
  fish->m_flagTug = true;
  h.StepFrames(1);
  const float b = 40.0f * 20 / 13;
  // The depth rule alone, at the distance after the frame. With b about 61.5, a distance of 20
  // gives 20 x 20.5 / 61.5 + 2.5, about 9.16; a smaller depth shows the second pull.
  const float byRule = fish->m_fDistance * (23 - 2.5f) / b + 2.5f;
  EXPECT_LT(fish->m_vFishPos.z, byRule);
  EXPECT_LT(fish->m_fDistance, 20);
  // The fish outlives this function but `events` does not, so the pointer is dropped before it
  // dangles.
  fish->m_pEventMgr.reset();
}

TEST_F(FishObjectTest, InAMatchTheSharedFishFollowsTheDamageOfAllPlayers) {
  FishObject* fish = Fighting(50, 0.95f * 100);
  // Switched on after the set-up, so the maximum is still the 200 of an ordinary fight.
  fish->VSMode = true;
  fish->m_fMaxLineDistance = 100;
  fish->m_fStartDistance = 95;
  MultiGroupBundle& multi = player->PlayerBundle->MultiGroup;
  multi.m_MultiPlayerInfoList.resize(4);
  // Half the maximum as damage in a single slot: 200 - 100 leaves 100.
  multi.m_MultiPlayerInfoList[1].Damage = fish->m_nMaxHp / 2;
  h.StepFrames(1);
  EXPECT_EQ(fish->m_nHp, fish->m_nMaxHp - fish->m_nMaxHp / 2);
  // HP share 0.5 against a line share of 0.5: idle, the fish takes line at max / 1000 per second.
  const float before = fish->m_fDistance;
  // One second at 60 frames: 100 / 1000 x 1 s = 0.1 of line taken.
  h.StepFrames(60);
  EXPECT_NEAR(fish->m_fDistance, before + 0.1f, 0.01f);
  EXPECT_EQ(model->distanceFails, 0);  // the match model decides its own losses
}

}  // namespace
