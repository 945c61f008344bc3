/*
 * Drives the static BF_SoundManager against a NullAudioBackend that records calls, so a test
 * compares the plays, stops and volume changes that reached the audio layer instead of listening.
 * Googletest builds a fresh fixture per test, which prepares the table, player data and bindings,
 * hands the backend to the shared AudioMixer, then initialises the manager. The manager's flags
 * and the mixer outlive the fixture, so tests that clear a flag set it again, and the destructor
 * stops the loops before it closes the mixer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "data/bundle/PlayerBundleV1.h"
#include "data/prefs/SecurityPlayerPrefs.h"
#include "data/tables/BF_Table.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/services/Log.h"
#include "frame/app/BF_App.h"
#include "frame/sound/BF_SoundManager.h"
#include "model/PlayerViewModel.h"
#include "support/Harness.h"

namespace {

using BaseFrame::BF_SoundManager;

class BF_SoundManagerTest : public ::testing::Test {
 protected:
  // The bindings are installed before the PlayerViewModel is fetched from the container, and the
  // backend is in place before the manager's Init. The volume of 40 set last is what the tests
  // expect at the backend as 0.4.
  BF_SoundManagerTest() {
    if (BF_Table::Instance().tableCount != -1) BF_Table::Instance().Init();
    DataManager::Instance()._playerBundle = std::make_shared<PlayerBundleV1>(PlayerBundleV1::GenerateNew());
    BaseFrame::BF_App::Instance().InstallBindings();
    auto backend = std::make_unique<eng::NullAudioBackend>(8000);
    // The mixer takes ownership on the next line, so the address is kept first; backend_ only
    // observes.
    backend_ = backend.get();
    Mixer().UseBackend(std::move(backend));
    BF_SoundManager::Init();
    BaseFrame::BF_App::Ioc().GetInstance<PlayerViewModel>()->SetVolume(40);
  }
  ~BF_SoundManagerTest() override {
    BF_SoundManager::OnLoopFXAllStop();
    Mixer().Close();
  }

  static eng::AudioMixer& Mixer() { return eng::AudioMixer::Instance(); }

  std::vector<std::string> Actions() const {
    std::vector<std::string> actions;
    for (const auto& call : backend_->Calls()) actions.push_back(call.action + " " + call.group);
    return actions;
  }

  // Declared first, so it exists before the constructor body runs and is destroyed after the
  // destructor body has closed the mixer.
  test::Harness harness_;
  eng::NullAudioBackend* backend_ = nullptr;
};

TEST_F(BF_SoundManagerTest, TemplatesAreRegisteredInOrderAndALaterIdReplacesAnEarlierOne) {
  struct Case {
    std::uint16_t id;
    std::uint8_t type;
    const char* name;
    const char* resource;
  };
  // Id 3 shows that a name's prefix does not settle its type: BGM_Award is type 2 here with a path
  // under Sound/SFX, while LoadBGM lists a clip of the same name under Sound/BGM.
  for (const Case& c :
       {Case{1, 1, "BGM_Lobby", "Sound/BGM/BGM_Lobby"}, Case{36, 2, "FX_UI_Feed", "Sound/SFX/FX_UI_Feed"},
        Case{3, 2, "BGM_Award", "Sound/SFX/BGM_Award"}, Case{160, 3, "FX_Water_Jump", "Sound/SFX/FX_Water_Jump"},
        Case{46, 2, "FX_Enchant_02", "Sound/SFX/FX_Enchant_02"}}) {
    const auto* sound = BF_SoundManager::GetSoundTemplate(c.id);
    ASSERT_NE(sound, nullptr) << c.id;
    EXPECT_EQ(sound->type, c.type) << c.id;
    EXPECT_EQ(sound->name, c.name) << c.id;
    EXPECT_EQ(sound->resource, c.resource) << c.id;
  }
  EXPECT_EQ(BF_SoundManager::GetSoundTemplate(47), nullptr);
  EXPECT_TRUE(BF_SoundManager::IsLoaded());
}

TEST_F(BF_SoundManagerTest, EffectsPlayAtThePlayersVolumeSettingOnlyWhileTheFlagIsOn) {
  eng::Log::ScopedCapture capture;
  BF_SoundManager::OnFXSoundPlay(4, nullptr, 1.0f);  // the volume argument is not used
  BF_SoundManager::OnFXSoundPlay(99, nullptr, 1.0f);
  BF_SoundManager::m_flagEffect = false;
  BF_SoundManager::OnFXSoundPlay(5, nullptr, 1.0f);
  // Set back before the ASSERT below, which on failure would leave the test with the static flag
  // still off.
  BF_SoundManager::m_flagEffect = true;
  ASSERT_EQ(backend_->Calls().size(), 1u);
  // Of the three requests only id 4 arrives: 99 starts nothing and 5 is dropped while the flag is
  // off. The 0.4 is the player's setting, 40 / 100, not the 1.0 passed in.
  EXPECT_EQ(backend_->Calls()[0], (eng::NullAudioBackend::Call{"play", "FX_UI_Button", 0.4f, 1.0f}));
  EXPECT_TRUE(capture.Contains(eng::Log::Level::Info, {"Sound Play"}));
}

TEST_F(BF_SoundManagerTest, StoppingAnEffectEndsIt) {
  BF_SoundManager::OnFXSoundPlay(7, nullptr, 1.0f);  // a looping one
  BF_SoundManager::OnFXSoundStop(7, nullptr);
  EXPECT_EQ(Actions(), (std::vector<std::string>{"play FX_Sea_Ripple", "stop FX_Sea_Ripple"}));
}

TEST_F(BF_SoundManagerTest, ACreatedSoundBelongsToItsObjectAndPlaysOnlyWhenAsked) {
  eng::GameObject* owner = eng::GameObject::Create("Boat");
  std::optional<BaseFrame::FXSound> effect = BF_SoundManager::OnCreateFXSound(4, owner);
  ASSERT_TRUE(effect);
  EXPECT_EQ(effect->Name(), "FX_UI_Button");
  EXPECT_EQ(effect->Owner(), owner);
  EXPECT_TRUE(backend_->Calls().empty());
  std::optional<BaseFrame::FXSound> loop = BF_SoundManager::OnCreateFXSound(7, owner);
  loop->Play(0.5f);
  Mixer().Update(60);
  EXPECT_TRUE(loop->IsPlaying());  // a looping effect runs until it is stopped
  loop->Stop();
  EXPECT_FALSE(loop->IsPlaying());
  // Creating a sound adds no call, so the button made from id 4 but not played is absent here.
  EXPECT_EQ(Actions(), (std::vector<std::string>{"play FX_Sea_Ripple", "stop FX_Sea_Ripple"}));
  EXPECT_FALSE(BF_SoundManager::OnCreateFXSound(47, owner));
}

TEST_F(BF_SoundManagerTest, TheInGamePageGetsThreeFightClipsAndLoopsTheFirstWhileMusicIsOn) {
  const std::vector<std::string> clips = {"Sound/BGM/BGM_Fighting", "Sound/BGM/BGM_Award", "Sound/BGM/BGM_Fighting_Boss"};
  BaseFrame::InGameMusic page;
  BF_SoundManager::LoadBGM(page);
  EXPECT_EQ(page.m_pBGMClip, clips);
  EXPECT_EQ(page.m_pBGM.clip, "Sound/BGM/BGM_Fighting");
  EXPECT_TRUE(page.m_pBGM.loop);

  BaseFrame::InGameMusic silent;
  BF_SoundManager::m_flagBGM = false;
  BF_SoundManager::LoadBGM(silent);
  BF_SoundManager::m_flagBGM = true;
  // The flag decides only whether the first clip is put on the source; the clip list is filled
  // either way.
  EXPECT_EQ(silent.m_pBGMClip, clips);
  EXPECT_TRUE(silent.m_pBGM.clip.empty());
  EXPECT_FALSE(silent.m_pBGM.loop);
  EXPECT_TRUE(backend_->Calls().empty());  // it fills, it does not play
}

TEST_F(BF_SoundManagerTest, LoopSlotsHoldOneRunningSoundEachAndMuteTogglesBackAndForth) {
  EXPECT_EQ(BF_SoundManager::LoopTemplateId(6), 160);
  BF_SoundManager::OnLoopFXPlay(2);
  // Asking again for a running slot stops its sound and starts it anew, hence play, stop, play for
  // FX_Rod_Spool below.
  BF_SoundManager::OnLoopFXPlay(2);
  BF_SoundManager::OnLoopFXPlay(0);
  Mixer().Update(60);
  EXPECT_TRUE(Mixer().IsPlaying("FX_Rod_Spool"));
  BF_SoundManager::OnLoopFXAllMute();
  BF_SoundManager::OnLoopFXAllPlay();
  BF_SoundManager::OnLoopFXStop(2);
  EXPECT_FALSE(Mixer().IsPlaying("FX_Rod_Spool"));
  BF_SoundManager::OnLoopFXAllStop();
  EXPECT_EQ(Actions(), (std::vector<std::string>{"play FX_Rod_Spool", "stop FX_Rod_Spool", "play FX_Rod_Spool",
                                                 "play FX_Sea_Ripple", "volume FX_Sea_Ripple", "volume FX_Rod_Spool",
                                                 "volume FX_Sea_Ripple", "volume FX_Rod_Spool", "stop FX_Rod_Spool",
                                                 "stop FX_Sea_Ripple"}));
  // Muting walks slot 0 before slot 2, so calls 4 and 5 silence the ripple and then the spool.
  // Calls 6 and 7 bring them back in the same order by volume alone, without a new play.
  EXPECT_EQ(backend_->Calls()[5].volume, 0);
  EXPECT_FLOAT_EQ(backend_->Calls()[7].volume, 0.4f);
}

TEST_F(BF_SoundManagerTest, ReloadingOnlyRebuildsTheLoops) {
  BF_SoundManager::OnLoopFXPlay(1);
  // Loading the templates again ends the loop started in slot 1, while a lookup by id gives the
  // same entry as before.
  BF_SoundManager::LoadSoundTemplateData();
  EXPECT_FALSE(Mixer().IsPlaying("FX_Rod_Unwind"));
  EXPECT_EQ(BF_SoundManager::GetSoundTemplate(36)->name, "FX_UI_Feed");
}

TEST_F(BF_SoundManagerTest, LocalSoundOptionIsStoredPerPlayerAsYOrN) {
  // Only the music flag is cleared, so the two entries must differ: N for music, Y for effects.
  // Saving writes the flags as they stand at that moment.
  BF_SoundManager::m_flagBGM = false;
  BF_SoundManager::OnSaveLocalSoundOption();
  BF_SoundManager::m_flagBGM = true;
  EXPECT_EQ(SecurityPlayerPrefs::GetString("bgm_sound", ""), "N");
  EXPECT_EQ(SecurityPlayerPrefs::GetString("fx_sound", ""), "Y");
}

}  // namespace
