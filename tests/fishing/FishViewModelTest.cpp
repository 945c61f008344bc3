#include "fishing/FishViewModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CastObjectTest.h"
#include "data/tables/TableMap.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/services/Random.h"
#include "engine/world/Layers.h"
#include "fishing/FishingClips.h"
#include "frame/app/BF_App.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "frame/views/ViewController.h"
#include "frame/pool/BF_PoolManager.h"
#include "model/EventMgr.h"
#include "support/UiPoolRow.h"

namespace {

using BaseFrame::BF_App;

// The container's fight model, recording what the twin reports to it.
class RecordingFightingViewModel : public FightingViewModel {
 public:
  using FightingViewModel::FightingViewModel;
  void OnCallBackResult(int nValue, eng::Object* /*pObject*/) override { calls.push_back(nValue); }
  std::vector<int> calls;
};

class FishViewModelTest : public CastObjectTest {
 protected:
  FishViewModelTest() : row(HookedFishRow()) {
    row.nHp = 1000000;  // 200000 HP: no cap touches a hit
    player->PlayerBundle->PlayerGroup.m_rollingReelSpeed = 0;  // one hit a second, no reel term
    BF_App::Instance().InstallBindings();
    BF_App::Ioc().RegisterInstance<PlayerViewModel>(player);
    BF_App::Ioc().RegisterInstance<FightingViewModel>(recorder);
  }
  ~FishViewModelTest() override { events.reset(); }

  // The container's twin, attached to a spawned fish and set up over `row`.
  std::shared_ptr<FishViewModel> Spawn() {
    fish = eng::Instantiate("Fish_New/" + row.szResourcePath);
    auto twin = BF_App::Ioc().GetInstance<FishViewModel>();
    twin->AttachTo(*fish);
    SettingFishData data;
    data.pFishTable = row;
    data.pDanger = danger;
    data.pLabelDistance = label;
    data.pSplashEffect = "Test/Splash";
    twin->LoadData(data);
    twin->m_pFishInfo.wStrength = static_cast<std::uint16_t>(player->GetStr());  // no strength term
    return twin;
  }
  // One hit, always with the same draws; the damage it dealt.
  static int Hit(FishViewModel& twin) {
    eng::Random::InitState(7);
    twin.m_nHp = twin.m_nMaxHp;
    twin.m_fAttackTime = 1e6;
    twin.OnDamage();
    return twin.m_nDamage;
  }
  // A strike under way: the event's and the fight model's flags, one strike point of distance 1.
  void Strike(FishViewModel& twin) {
    events = std::make_shared<EventMgr>(recorder.get(), nullptr, "Fighting", player);
    events->m_flagStriking = true;
    events->m_fStrikingDistance = 1;  // g = (11 - 1) / 10 = 1
    twin.SetEventMgr(events);
    recorder->m_flagStriking = true;
    twin.TugStatus(true);
  }

  std::shared_ptr<RecordingFightingViewModel> recorder = std::make_shared<RecordingFightingViewModel>(player);
  std::shared_ptr<EventMgr> events;
  eng::GameObject* danger = eng::GameObject::Create("Danger");
  eng::Text* label = eng::GameObject::CreateUI("Distance")->AddComponent<eng::Text>();
  eng::GameObject* fish = nullptr;
  tbl_fishInfo row;
};

TEST_F(FishViewModelTest, TheContainerMakesItOverTheBundleAndTheSetUpLeavesTheHudAsItIs) {
  danger->SetActive(true);
  label->color = eng::Color{1, 0, 0, 1};
  auto twin = Spawn();
  EXPECT_EQ(twin->MyChar, player->PlayerBundle);
  EXPECT_EQ(twin->playerVM, player);
  EXPECT_EQ(twin->fightingVM, recorder);
  ASSERT_TRUE(twin->GetMouthDummy());
  EXPECT_EQ(twin->GetMouthDummy()->gameObject()->name(), "Fish_mouth");
  EXPECT_FLOAT_EQ(fish->transform()->localScale().x, 1.0f);
  EXPECT_EQ(twin->m_nMaxHp, 200000);
  EXPECT_FLOAT_EQ(twin->m_fMaxLineDistance, player->GetLineLength() + player->GetLineBuffValue());
  EXPECT_FALSE(twin->VSMode);
  EXPECT_EQ(twin->m_pUI, "");
  // The handles are taken, but the marker and the label's colour stay as they were.
  EXPECT_EQ(twin->m_pDanger.get(), danger);
  EXPECT_TRUE(danger->activeSelf());
  EXPECT_EQ(label->color, (eng::Color{1, 0, 0, 1}));
  ASSERT_TRUE(twin->m_pAnimationClips[5]);
  EXPECT_EQ(twin->m_pAnimationClips[5]->name, "f_landingjump");
}

// The attack sum counts the first aquarium buff outside secret mode, nothing in its place in secret
// mode, and never special-buff item 1.
TEST_F(FishViewModelTest, TheAquariumBuffAddsToTheAttackOnlyOutsideSecretMode) {
  struct Case {
    bool secret;
    std::uint16_t aquarium;
    std::uint16_t specialItem1;
    bool gains;
  };
  auto twin = Spawn();
  PlayerBundleV1& bundle = *player->PlayerBundle;
  const float levels = (static_cast<float>(player->GetLevel()) + 100) / (10 + 100);
  const float gain = 1000 * 110.0f / (10 + 100) * levels;  // c x 110 / (wDP + 100) x levels x 1
  for (const Case& c : {Case{false, 1000, 0, true}, Case{true, 1000, 0, false}, Case{false, 0, 1000, false}}) {
    bundle.GameSystemGroup.m_secretMode = c.secret;
    bundle.AquaGroup.m_AquariumBuff[0] = 0;
    player->SetSpecialBuffItem(1, 0);
    const int base = Hit(*twin);
    bundle.AquaGroup.m_AquariumBuff[0] = c.aquarium;
    player->SetSpecialBuffItem(1, c.specialItem1);
    EXPECT_NEAR(Hit(*twin) - base, c.gains ? gain : 0, 1) << c.secret << " " << c.aquarium << " " << c.specialItem1;
  }
}

// Both forms of the power strike take twice the fish level off the strike damage.
TEST_F(FishViewModelTest, ThePowerStrikeTakesTheFishLevelOffInBothForms) {
  auto twin = Spawn();
  player->PlayerBundle->PlayerGroup.m_strikingDamage = 50;  // 50 - 2 x level 10 = 30 per cent
  for (const bool lure : {false, true}) {
    player->PlayerBundle->GameSystemGroup.m_wLureEffect = lure;
    twin->SetEventMgr(nullptr);
    const int plain = Hit(*twin);
    Strike(*twin);
    const float factor = lure ? 1 + 1 + 30.0f / 100 : 1 + 30.0f / 100;
    EXPECT_EQ(Hit(*twin), static_cast<int>(static_cast<float>(plain) * factor)) << lure;
    recorder->m_flagStriking = false;
  }
}

// Special-buff item 2 adds to the reel speed of the strike's pull: a tenth of it per dexterity.
TEST_F(FishViewModelTest, SpecialBuffItemTwoSpeedsTheReeledStrike) {
  auto twin = Spawn();
  Strike(*twin);
  twin->m_fStartDistance = 40;
  const auto pulled = [&](std::uint16_t item2) {
    player->SetSpecialBuffItem(2, item2);
    twin->m_fDistance = 30;
    twin->UpdateFishDistance();
    return 30 - twin->m_fDistance;
  };
  const float plain = pulled(0);
  const float buffed = pulled(5);
  const float a = player->GetAttackSpeed();
  EXPECT_GT(plain, 0);
  EXPECT_NEAR(buffed - plain, 0.5f * 10 / 60 / a * eng::Time::deltaTime() * 60, 1e-4f);
}

// With the match page in front the set-up is a match: a hit adds to the room's total only, and the
// counter shows hundreds as "K".
TEST_F(FishViewModelTest, WithTheMatchPageInFrontAHitOnlyAddsToTheTotal) {
  eng::Templates::Register(FishViewModel::kMatchPage, [](eng::Transform* parent) {
    eng::GameObject* screen = eng::GameObject::CreateUI(FishViewModel::kMatchPage, parent);
    screen->AddComponent<BaseFrame::ViewController>();
    return screen;
  });
  TableMap<tbl_pool> rows;
  rows.Add(1, test::UiPoolRow(1, FishViewModel::kMatchPage));
  BaseFrame::BF_PoolManager::Instance().UnloadPool();
  BaseFrame::BF_PoolManager::Instance().Init(rows);
  BaseFrame::FlowNavigationHelper::PushCustom(FishViewModel::kMatchPage);
  player->PlayerBundle->GameSystemGroup.m_flagOnePunch = true;  // a match keeps the fish's HP
  MultiGroupBundle& multi = player->PlayerBundle->MultiGroup;
  multi.m_MultiPlayerInfoList.resize(4);
  multi.m_MultiMySlotIndex = 0;
  auto twin = Spawn();
  EXPECT_TRUE(twin->VSMode);
  EXPECT_EQ(twin->m_pUI, "Fishing_multi");
  EXPECT_EQ(twin->m_nMaxHp, 1000000);  // neither one punch nor the fifth: the row's HP
  const int damage = Hit(*twin);
  ASSERT_GT(damage, 0);
  EXPECT_EQ(multi.m_MultiTotalDamage, damage);
  EXPECT_EQ(multi.m_MultiPlayerInfoList[0].Damage, 0);
  EXPECT_EQ(twin->m_nHp, twin->m_nMaxHp);
  multi.m_MultiTotalDamage = multi.m_PreMultiTotalDamage = 1234;
  twin->ShowTotalDamage();
  EXPECT_EQ(label->text, "12.3K");
}

// The twin plays its own clip names; the scene's fish carry clips under them.
TEST_F(FishViewModelTest, EachOperationPlaysTheTwinsClips) {
  struct Case {
    const char* operation;
    std::function<void(FishViewModel&)> run;
    const char* playing;
    const char* next;  // what plays once the first clip is over
  };
  const std::vector<Case> cases = {
      {"CatchFish", [](FishViewModel& t) { t.CatchFish(); }, "f_struggle", nullptr},
      {"SetFishViewMode", [](FishViewModel& t) { t.SetFishViewMode(); }, "f_idle", nullptr},
      {"FishEventJump", [](FishViewModel& t) { t.FishEventJump(); }, "f_fightingjump", "f_swim"},
      {"FishFailJump", [](FishViewModel& t) { t.FishFailJump(); }, "f_fightingjump", "f_fightingjump"},
      {"PlayCatchStruggle", [](FishViewModel& t) { t.PlayCatchStruggle(); }, "f_struggle", "f_idle"},
      {"PlayStruggle", [](FishViewModel& t) { t.PlayStruggle(); }, "f_struggle", "f_idle"},
  };
  for (const Case& c : cases) {
    auto twin = Spawn();
    eng::Animation& clips = *twin->m_pAnimation;
    clips.AddClip(FishingClips::Load("FishAni_new/f_general_landing_idle_1"), "f_idle");
    clips.AddClip(FishingClips::Load("FishAni_new/f_general_landing_struggle_1"), "f_struggle");
    clips.AddClip(FishingClips::Load("FishAni_new/f_general_fighting_jump_1"), "f_fightingjump");
    clips.AddClip(FishingClips::Load("FishAni_new/f_general_swim_1"), "f_swim");
    c.run(*twin);
    EXPECT_TRUE(clips.IsPlaying(c.playing)) << c.operation;
    if (c.next) {
      h.StepFrames(static_cast<int>(clips.GetClip(c.playing)->length() / h.delta()) + 2);
      EXPECT_TRUE(clips.IsPlaying(c.next)) << c.operation;
    }
    eng::Destroy(fish);
    h.StepFrames(1);
  }
}

TEST_F(FishViewModelTest, TheResultCardShowsTheFishOnTheInterfaceLayerAtItsOwnPlace) {
  auto twin = Spawn();
  twin->SetFishViewMode();
  EXPECT_EQ(fish->layer, eng::Layers::NameToLayer("UI"));
  const eng::Vector3 at = fish->transform()->position();
  EXPECT_FLOAT_EQ(at.x, -0.24f);
  EXPECT_FLOAT_EQ(at.y, 0.52f);
  EXPECT_FLOAT_EQ(at.z, -0.26f);
}

// The jump's schedules carry the model weakly: they splash for a live one and stay silent once the
// container's model is gone.
TEST_F(FishViewModelTest, TheJumpSplashesFromItsScheduleUnlessTheModelIsGone) {
  int splashes = 0;
  eng::Templates::Register("Test/Splash", [&splashes](eng::Transform* parent) {
    ++splashes;
    return eng::GameObject::Create("splash", parent);
  });
  auto twin = Spawn();
  twin->FishEventJump();
  h.StepFrames(200);
  EXPECT_EQ(splashes, 1);
  twin->FishEventJump();
  BF_App::Ioc().Reset();
  twin.reset();
  h.StepFrames(200);
  EXPECT_EQ(splashes, 1);
}

TEST_F(FishViewModelTest, WithoutAFishTheSetUpDoesNothing) {
  auto twin = BF_App::Ioc().GetInstance<FishViewModel>();
  SettingFishData data;
  data.pFishTable = row;
  twin->LoadData(data);
  EXPECT_FALSE(twin->GetMouthDummy());
  EXPECT_EQ(twin->m_nMaxHp, 100);
  twin->FishEventJump();
  twin->CatchFish();
  twin->SetFishViewMode();
  EXPECT_FALSE(twin->FishDie());
}

}  // namespace
