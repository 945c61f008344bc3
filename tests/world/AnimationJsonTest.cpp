#include "engine/anim/AnimationJson.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "support/Harness.h"
#include "tests/world/CapturedLog.h"

namespace {

using eng::AnimationJson;

TEST(AnimationJson, ReadsAClipWithCurvesAndEvents) {
  std::string error;
  auto clip = AnimationJson::ParseClip(R"({
    "name": "d_bite_tug", "wrapMode": "PingPong", "length": 2,
    "curves": [
      {"property": "localPosition.y", "keys": [[0, 0], [1, 2]]},
      {"path": "Reel", "property": "localEulerAngles.z",
       "keys": [{"time": 0, "value": 0, "outTangent": 0}, {"time": 1, "value": 90, "inTangent": 0}]},
      {"property": "RodX", "keys": [[0, 1]]}
    ],
    "events": [{"time": 0.8, "function": "Late"}, {"time": 0.2, "function": "Early", "string": "s", "float": 1.5, "int": 4}]
  })", error);
  ASSERT_NE(clip, nullptr) << error;
  EXPECT_EQ(clip->name, "d_bite_tug");
  EXPECT_EQ(clip->wrapMode, eng::WrapMode::PingPong);
  EXPECT_FLOAT_EQ(clip->length(), 2.0f);
  ASSERT_EQ(clip->bindings().size(), 3u);
  EXPECT_FLOAT_EQ(clip->bindings()[0].curve.Evaluate(0.5f), 1.0f);  // straight line without tangents
  EXPECT_EQ(clip->bindings()[1].path, "Reel");
  EXPECT_FLOAT_EQ(clip->bindings()[1].curve.Evaluate(0.5f), 45.0f);
  EXPECT_LT(clip->bindings()[1].curve.Evaluate(0.25f), 22.5f);  // flat tangents ease in
  EXPECT_EQ(clip->bindings()[2].property, eng::AnimatedProperty::Float);
  EXPECT_EQ(clip->bindings()[2].floatName, "RodX");
  ASSERT_EQ(clip->events().size(), 2u);
  EXPECT_EQ(clip->events()[0].functionName, "Early");
  EXPECT_EQ(clip->events()[0].stringParameter, "s");
  EXPECT_FLOAT_EQ(clip->events()[0].floatParameter, 1.5f);
  EXPECT_EQ(clip->events()[0].intParameter, 4);
}

struct BadText {
  const char* name;
  const char* text;
  const char* error;
};

class BadClipTest : public ::testing::TestWithParam<BadText> {};

TEST_P(BadClipTest, IsRefusedWithAMessageSayingWhere) {
  world_test::CapturedLog log;
  std::string error;
  EXPECT_EQ(AnimationJson::ParseClip(GetParam().text, error), nullptr);
  EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
  EXPECT_EQ(log.Count("Animation clip refused: " + error), 1) << log.Text();
}

INSTANTIATE_TEST_SUITE_P(
    Clips, BadClipTest,
    ::testing::Values(
        BadText{"NotJson", "{\"name\": ", "not valid JSON"},
        BadText{"NoName", R"({"wrapMode": "Loop"})", "clip: missing \"name\""},
        BadText{"UnknownWrap", R"({"name": "a", "wrapMode": "Bounce"})", "clip.wrapMode: unknown value \"Bounce\""},
        BadText{"NegativeLength", R"({"name": "a", "length": -1})", "clip.length: a length must be above zero"},
        BadText{"ZeroLength", R"({"name": "a", "length": 0})", "clip.length: a length must be above zero"},
        BadText{"EndlessLength", R"({"name": "a", "length": 1e39})", "clip.length: number out of range"},
        BadText{"KeysOutOfOrder", R"({"name": "a", "curves": [{"property": "x", "keys": [[1, 0], [0, 1]]}]})",
                "clip.curves[0].keys[1]: keys must be in time order"},
        BadText{"ShortKey", R"({"name": "a", "curves": [{"property": "x", "keys": [[1]]}]})", "clip.curves[0].keys[0]"},
        BadText{"NoKeys", R"({"name": "a", "curves": [{"property": "x", "keys": []}]})", "at least one key"},
        BadText{"EventWithoutFunction", R"({"name": "a", "events": [{"time": 1}]})", "clip.events[0]: missing \"function\""},
        BadText{"TextForNumber", R"({"name": "a", "length": "long"})", "clip.length: expected a number"}),
    [](const auto& info) { return std::string(info.param.name); });

constexpr const char* kController = R"({
  "name": "camera",
  "parameters": [{"name": "Go", "type": "Trigger"}, {"name": "Speed", "type": "Float", "default": 2}],
  "clips": [{"name": "still", "wrapMode": "Loop", "curves": [{"property": "localPosition.x", "keys": [[0, 0], [1, 0]]}]},
            {"name": "swing", "curves": [{"property": "localPosition.x", "keys": [[0, 5], [0.5, 5]]}]}],
  "defaultState": "Management",
  "states": [{"name": "Fighting", "clip": "swing"}, {"name": "Management", "clip": "still", "speed": 2}],
  "transitions": [{"from": "Management", "to": "Fighting", "conditions": [{"parameter": "Go", "mode": "If"}]},
                  {"from": "AnyState", "to": "Management",
                   "conditions": [{"parameter": "Speed", "mode": "Less", "threshold": 1}], "duration": 0.5}]
})";

TEST(AnimationJson, ReadsAControllerThatAnAnimatorRuns) {
  std::string error;
  auto controller = AnimationJson::ParseController(kController, error);
  ASSERT_NE(controller, nullptr) << error;
  EXPECT_EQ(controller->defaultState()->name, "Management");
  EXPECT_FLOAT_EQ(controller->FindState("Management")->speed, 2.0f);
  EXPECT_EQ(controller->animationClips().size(), 2u);
  ASSERT_EQ(controller->transitions().size(), 2u);
  EXPECT_TRUE(controller->transitions()[1].from.empty());

  test::Harness h(0.25f);
  auto* animator = eng::GameObject::Create("camera")->AddComponent<eng::Animator>();
  animator->SetController(controller);
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2.0f);
  h.StepFrames(1);
  animator->SetTrigger("Go");
  h.StepFrames(1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Fighting"));
  EXPECT_FLOAT_EQ(animator->transform()->localPosition().x, 5.0f);
}

class BadControllerTest : public ::testing::TestWithParam<BadText> {};

TEST_P(BadControllerTest, IsRefusedWithAMessageSayingWhere) {
  world_test::CapturedLog log;
  std::string error;
  EXPECT_EQ(AnimationJson::ParseController(GetParam().text, error), nullptr);
  EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
  EXPECT_EQ(log.Count("Animator controller refused: " + error), 1) << log.Text();
}

INSTANTIATE_TEST_SUITE_P(
    Controllers, BadControllerTest,
    ::testing::Values(
        BadText{"NoStates", R"({"states": []})", "states: a controller needs at least one state"},
        BadText{"MissingClip", R"({"states": [{"name": "A", "clip": "nope"}]})", "states[0].clip: no clip named \"nope\""},
        BadText{"BadDefault", R"({"states": [{"name": "A"}], "defaultState": "B"})", "defaultState: no state named \"B\""},
        BadText{"TransitionToNowhere", R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "hasExitTime": true}]})",
                "transitions[0].to: no state named \"B\""},
        BadText{"UnknownParameter",
                R"({"states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "Go", "mode": "If"}]}]})",
                "transitions[0].conditions[0].parameter: no parameter named \"Go\""},
        BadText{"ModeForWrongType",
                R"({"parameters": [{"name": "Go", "type": "Trigger"}], "states": [{"name": "A"}, {"name": "B"}],
                    "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "Go", "mode": "Greater"}]}]})",
                "conditions[0].mode: this mode cannot test parameter \"Go\""},
        BadText{"NeverTaken", R"({"states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B"}]})",
                "transitions[0]: a transition needs an exit time or a condition"},
        BadText{"ZeroSpeed", R"({"states": [{"name": "A", "speed": 0}]})", "states[0].speed: a speed must be above zero"},
        BadText{"NegativeSpeed", R"({"states": [{"name": "A", "speed": -2}]})", "states[0].speed: a speed must be above zero"},
        BadText{"EndlessSpeed", R"({"states": [{"name": "A", "speed": 1e39}]})", "states[0].speed: number out of range"},
        BadText{"ClipOfNoLength", R"({"clips": [{"name": "c", "length": 0}], "states": [{"name": "A", "clip": "c"}]})",
                "clips[0].length: a length must be above zero"},
        BadText{"UnknownType", R"({"parameters": [{"name": "P", "type": "Vector"}], "states": [{"name": "A"}]})",
                "parameters[0].type: unknown value \"Vector\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
