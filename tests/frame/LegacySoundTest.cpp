// The older sound templates and instances, on the mixer's silent backend.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/services/Log.h"
#include "frame/sound/legacy/KQSoundMgr.h"
#include "frame/sound/legacy/SoundTemplateMgr.h"
#include "support/Harness.h"

namespace {

using namespace BaseFrame;

class LegacySoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto backend = std::make_unique<eng::NullAudioBackend>(8000);
    // The raw pointer has to be taken before the move, which empties the unique_ptr. The mixer
    // owns the backend afterwards, and this pointer only observes its calls.
    calls = backend.get();
    eng::AudioMixer::Instance().UseBackend(std::move(backend));
    owner = eng::GameObject::Create("Speaker");
    owner->transform()->SetPosition({1, 2, 3});
  }
  // A sound of the sound folder, by its resource path.
  std::shared_ptr<SoundTemplate> Template(std::uint8_t type, const char* path = "Sound/SFX/FX_UI_Button") {
    // The type doubles as the id, so two templates of one type share an id. That does no harm
    // where they go straight into a KQSound, but tests of the template manager choose their own
    // ids.
    return std::make_shared<SoundTemplate>(static_cast<std::uint16_t>(type), type, path);
  }

  // Declared first, so the engine is up before the other members are used and goes down after
  // them.
  test::Harness harness;
  eng::Log::ScopedCapture capture;
  eng::NullAudioBackend* calls = nullptr;
  eng::GameObject* owner = nullptr;
};

TEST_F(LegacySoundTest, ATemplateLoadsItsClipByPathAndAMissingOneHasNone) {
  auto found = Template(SoundTemplate::kEffect);
  ASSERT_TRUE(found->m_flagLoad);
  EXPECT_GT(found->GetPlayTime(), 0.0f);
  auto missing = Template(SoundTemplate::kEffect, "Sound/SFX/NoSuchSound");
  EXPECT_FALSE(missing->m_flagLoad);
  // A missing clip counts as zero seconds, so code that derives timing from it needs no null
  // check.
  EXPECT_EQ(missing->GetPlayTime(), 0.0f);
  KQSound sound(owner, missing);
  sound.OnPlay(1, 1, 0);
  EXPECT_FALSE(sound.m_flagPlay);
  // The mixer's backend must not be reached at all, which is a stronger check than the play flag
  // alone.
  EXPECT_TRUE(calls->Calls().empty());
  EXPECT_FALSE(Template(SoundTemplate::kEffect, "Sound/../../etc/passwd")->m_flagLoad);
  found->UnLoadAsset();
  EXPECT_EQ(found->GetPlayTime(), 0.0f);
  // Unloading drops the clip but keeps the path, so the same template can load it again.
  EXPECT_NE(found->OnLoad(), nullptr);
}

TEST_F(LegacySoundTest, TheManagerKeepsTheFirstTemplateOfAnId) {
  SoundTemplateMgr mgr;
  auto first = mgr.CreateSoundTemplate(7, SoundTemplate::kEffect, "Sound/SFX/FX_UI_Button");
  // The id alone decides: type and path of the second request are ignored, and a caller may get
  // back an effect after asking for music.
  EXPECT_EQ(mgr.CreateSoundTemplate(7, SoundTemplate::kMusic, "Sound/BGM/BGM_Award"), first);
  EXPECT_FALSE(mgr.AddSoundTemplate(std::make_shared<SoundTemplate>(7, SoundTemplate::kMusic, "Sound/BGM/BGM_Award")));
  EXPECT_TRUE(mgr.AddSoundTemplate(std::make_shared<SoundTemplate>(3, SoundTemplate::kMusic, "Sound/BGM/BGM_Award")));
  ASSERT_EQ(mgr.GetCount(), 2);
  // Id 3 was added after id 7 yet comes first, so the list is sorted and does not follow
  // insertion.
  EXPECT_EQ(mgr.GetList().front()->m_wID, 3);  // id order
  EXPECT_EQ(mgr.RemoveSoundTemplate(7), first);
  EXPECT_EQ(mgr.RemoveSoundTemplate(7), nullptr);
  EXPECT_EQ(mgr.GetSoundTemplate(9), nullptr);
}

TEST_F(LegacySoundTest, AnEffectPlaysOnATemporaryObjectThatFollowsTheOwnerAndStopsAfterItsTime) {
  KQSound sound(owner, Template(SoundTemplate::kEffect));
  sound.OnPlay(0.5f, 1, 0);
  ASSERT_TRUE(sound.IsPlaying());
  eng::GameObject* carrier = sound.m_pSoundObject.get();
  ASSERT_NE(carrier, nullptr);
  EXPECT_EQ(carrier->name(), "Audio: FX_UI_Button");
  EXPECT_EQ(carrier->transform()->parent(), owner->transform());
  // The effect leaves the owner without a source of its own; sharing one would let effects cut
  // each other off or disturb the owner's music.
  EXPECT_EQ(owner->GetComponent<eng::AudioSource>(), nullptr);
  EXPECT_FLOAT_EQ(sound.m_pAudioSource->volume(), 0.5f);
  sound.OnUpdate(sound.m_fPlayTime / 2);
  EXPECT_TRUE(sound.m_flagPlay);
  // The two updates add up to one and a half play times, so the effect has certainly run out here.
  sound.OnUpdate(sound.m_fPlayTime);
  EXPECT_FALSE(sound.m_flagPlay);
}

TEST_F(LegacySoundTest, AFadeInStillRunningWhenTheTimeRunsOutKeepsTheEffectPlaying) {
  KQSound sound(owner, Template(SoundTemplate::kEffect));
  sound.SetFadeIn();
  sound.OnPlay(1, 1, 0);
  // With a fade-in requested beforehand, playing starts near silence instead of at the volume
  // passed in. SetFadeIn therefore has to come before OnPlay.
  EXPECT_FLOAT_EQ(sound.m_fCurVolume, 0.01f);
  sound.OnUpdate(sound.m_fPlayTime + 0.1f);
  // The play time is over by 0.1 s, but the end is held back while the fade-in is in progress.
  EXPECT_TRUE(sound.m_flagPlay);
  sound.m_flagFadeOut = true;  // a requested fade-out takes over, a third of the volume per second
  sound.OnUpdate(0.01f);
  // The flag is only a request; the switch of the fade type happens inside the next update.
  EXPECT_EQ(sound.m_bFadeInOutType, KQSound::kFadingOut);
  sound.OnUpdate(1.0f);
  EXPECT_FALSE(sound.m_flagPlay);
}

TEST_F(LegacySoundTest, MusicPlaysOnTheOwnersSourceFadesOutOverThreeSecondsAndMutes) {
  KQSound music(owner, Template(SoundTemplate::kMusic, "Sound/BGM/BGM_Award"));
  music.OnPlay(1, 1, 0);
  eng::AudioSource* source = owner->GetComponent<eng::AudioSource>();
  // Music uses the owner's own source, which is why it can be found with GetComponent, unlike an
  // effect's.
  ASSERT_EQ(music.m_pAudioSource.get(), source);
  EXPECT_TRUE(source->loop);
  music.OnMute();
  EXPECT_TRUE(source->mute());
  music.m_flagFadeOut = true;
  for (int i = 0; i < 5; ++i) music.OnUpdate(0.5f);
  EXPECT_TRUE(music.m_flagPlay);
  // Five updates make 2.5 s at a third of the volume per second: 1 - 2.5 / 3 = 1/6. The next full
  // second would take it below zero, so the music stops there and the source with it.
  EXPECT_NEAR(music.m_fCurVolume, 1.0f / 6, 1e-5);
  music.OnUpdate(1.0f);
  EXPECT_FALSE(music.m_flagPlay);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(LegacySoundTest, ALoopingEffectRunsUntilStopped) {
  KQSound loop(owner, Template(SoundTemplate::kLoopEffect, "Sound/SFX/FX_Sea_Ripple"));
  EXPECT_EQ(loop.m_wPlayCount, KQSound::kLoopPlayCount);
  loop.OnPlay(1, 1, 0);
  // Three clip lengths in one update would end an ordinary effect; the special play count keeps
  // this one going.
  loop.OnUpdate(loop.m_pSoundTemplate->GetPlayTime() * 3);
  EXPECT_TRUE(loop.IsPlaying());
  loop.OnStop();
  EXPECT_FALSE(loop.IsPlaying());
  // Stopping also lets go of the temporary object, so nothing may hold on to its source after
  // OnStop.
  EXPECT_EQ(loop.m_pSoundObject.get(), nullptr);
}

TEST_F(LegacySoundTest, TheSoundManagerNeverKeepsAOneShotAndDropsOneEndedInstancePerUpdate) {
  KQSoundMgr mgr(owner);
  EXPECT_EQ(mgr.CreateKQSound(Template(SoundTemplate::kEffect))->m_bType, SoundTemplate::kEffect);
  // The returned pointer is what holds a one-shot: the manager does not list it, so the caller has
  // to keep and update it.
  EXPECT_EQ(mgr.GetCount(), 0);
  auto music = mgr.CreateKQSound(Template(SoundTemplate::kMusic, "Sound/BGM/BGM_Award"));
  auto loop = mgr.CreateKQSound(Template(SoundTemplate::kLoopEffect, "Sound/SFX/FX_Sea_Ripple"));
  mgr.CreateKQSound(Template(SoundTemplate::kLoopEffect, "Sound/SFX/FX_Sea_Ripple"));  // never played
  music->OnPlay(1, 1, 0);
  loop->OnPlay(1, 1, 0);
  EXPECT_TRUE(mgr.IsPlaying());
  mgr.OnUpdate(0.1f);
  // Three instances were listed. The one that was not played counts as ended and is dropped,
  // leaving the music and the playing loop. An instance must therefore be started before the
  // manager's next update.
  EXPECT_EQ(mgr.GetCount(), 2);
  EXPECT_EQ(mgr.GetKQSound(5), nullptr);
  EXPECT_EQ(mgr.RemoveKQSound(1), loop);
  // Removal also stops the sound, so a caller that still holds the pointer has a silent instance.
  EXPECT_FALSE(loop->m_flagPlay);
  mgr.AllStop();
  EXPECT_FALSE(mgr.IsPlaying());
  mgr.RemoveAll();
  EXPECT_EQ(mgr.GetCount(), 0);
}

}  // namespace
