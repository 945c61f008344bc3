/*
 * Plays an animator through a state with sounds attached and reads the resulting calls from a
 * recording audio backend. Frame steps make the state changes, while the mixer is updated by hand,
 * so the test decides how much of the enter delay has passed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "frame/anim/StateBehaviourSounds.h"
#include "frame/sound/SoundHelper.h"
#include "support/Harness.h"

namespace {

using namespace BaseFrame;

TEST(StateBehaviourSoundsTest, PlaysTheEnterSoundAfterItsDelayAndTheExitSoundAtOnce) {
  test::Harness harness;
  auto backend = std::make_unique<eng::NullAudioBackend>(8000);
  // Taken before the move, since the mixer owns the backend afterwards.
  eng::NullAudioBackend* calls = backend.get();
  eng::AudioMixer& mixer = eng::AudioMixer::Instance();
  mixer.UseBackend(std::move(backend));
  mixer.MuteBus("BusEffect", false);
  SoundHelper::LoadSwitches();

  auto controller = std::make_shared<eng::AnimatorController>("reel");
  controller->AddState("Idle");
  controller->AddState("Reel");
  auto* animator = eng::GameObject::Create("reel")->AddComponent<eng::Animator>();
  animator->SetController(controller);
  auto sounds = std::make_shared<StateBehaviourSounds>();
  sounds->_enterSoundName = "FX_UI_Button";
  sounds->_enterSoundDelay = 0.5f;
  sounds->_exitSoundName = "FX_Sea_Ripple";
  animator->AddBehaviour(sounds, "Reel");
  animator->AddBehaviour(std::make_shared<StateBehaviourSounds>(), "Idle");  // no names: plays nothing

  // Enters Idle first, so that Reel is a real state change.
  harness.StepFrames(1);
  animator->Play("Reel");
  harness.StepFrames(1);
  calls->ClearCalls();
  mixer.Update(0.4f);
  EXPECT_TRUE(calls->Calls().empty());
  // 0.4 + 0.2 = 0.6 s is past the 0.5 s delay; the enter sound starts before Reel is left.
  mixer.Update(0.2f);
  animator->Play("Idle");
  harness.StepFrames(1);
  mixer.Update(0.01f);
  std::vector<std::string> played;
  // Other actions are skipped; group carries the sound's name.
  for (const auto& call : calls->Calls())
    if (call.action == "play") played.push_back(call.group);
  EXPECT_EQ(played, (std::vector<std::string>{"FX_UI_Button", "FX_Sea_Ripple"}));
  mixer.Close();
}

}  // namespace
