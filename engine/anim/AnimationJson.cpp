/*
 * Reads animation clips and animator controllers from JSON text into engine objects, and refuses
 * the whole text at the first mistake. The small readers check one value each and throw
 * FormatError with the path of the bad spot, such as "clips[0].curves[2].keys[1]"; Parse catches
 * that, fills the caller's error and returns null. A controller is read in a fixed order,
 * parameters, clips, states, then transitions, because each later part is checked against names
 * from the earlier ones.
 */
#include "engine/anim/AnimationJson.h"

#include <array>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "engine/core/CoreLog.h"

namespace eng {

namespace {

using nlohmann::json;

// Thrown inside the parser only; turned into the caller's error text.
struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Marked noreturn because callers such as Named and Member go on as if the check had passed.
[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw FormatError(where + ": " + what); }

// The result points into the parsed document, which lives until the reader called by Parse
// returns. Callers check that they hold an object first, so that the error names the real problem.
const json& Member(const json& object, const char* key, const std::string& where) {
  auto it = object.find(key);
  if (it == object.end()) Fail(where, std::string("missing \"") + key + "\"");
  return *it;
}

float Number(const json& value, const std::string& where) {
  if (!value.is_number()) Fail(where, "expected a number");
  float n = value.get<float>();
  // A number too large for a float, such as 1e39, becomes infinite. Refusing it means a tangent
  // written in the text is finite and can't turn a curve into steps.
  if (!std::isfinite(n)) Fail(where, "number out of range");
  return n;
}

float NumberOr(const json& object, const char* key, float fallback, const std::string& where) {
  auto it = object.find(key);
  // Only an absent key takes the fallback; one that is present with the wrong type, null included,
  // still fails.
  return it == object.end() ? fallback : Number(*it, where + "." + key);
}

std::string Text(const json& value, const std::string& where) {
  if (!value.is_string()) Fail(where, "expected a string");
  return value.get<std::string>();
}

std::string TextOr(const json& object, const char* key, const std::string& fallback, const std::string& where) {
  auto it = object.find(key);
  return it == object.end() ? fallback : Text(*it, where + "." + key);
}

bool BoolOr(const json& object, const char* key, bool fallback, const std::string& where) {
  auto it = object.find(key);
  if (it == object.end()) return fallback;
  // Strict: 0, 1 or "true" in quotes are refused.
  if (!it->is_boolean()) Fail(where + "." + key, "expected true or false");
  return it->get<bool>();
}

const json& Array(const json& value, const std::string& where) {
  if (!value.is_array()) Fail(where, "expected an array");
  return value;
}

// Finds the value by exact, case-sensitive name. A miss lists the accepted names, so adding an
// entry to a table updates the error text as well.
template <class Enum, std::size_t N>
Enum Named(const std::array<std::pair<const char*, Enum>, N>& names, const std::string& text, const std::string& where) {
  for (const auto& [name, value] : names)
    if (text == name) return value;
  std::string known;
  for (const auto& entry : names) known += std::string(known.empty() ? "" : ", ") + entry.first;
  Fail(where, "unknown value \"" + text + "\" (one of " + known + ")");
}

constexpr std::array<std::pair<const char*, WrapMode>, 5> kWrapModes{{{"Default", WrapMode::Default},
                                                                       {"Once", WrapMode::Once},
                                                                       {"Loop", WrapMode::Loop},
                                                                       {"PingPong", WrapMode::PingPong},
                                                                       {"ClampForever", WrapMode::ClampForever}}};

constexpr std::array<std::pair<const char*, AnimatorControllerParameter::Type>, 4> kParameterTypes{
    {{"Float", AnimatorControllerParameter::Type::Float},
     {"Int", AnimatorControllerParameter::Type::Int},
     {"Bool", AnimatorControllerParameter::Type::Bool},
     {"Trigger", AnimatorControllerParameter::Type::Trigger}}};

constexpr std::array<std::pair<const char*, AnimatorCondition::Mode>, 6> kConditionModes{
    {{"If", AnimatorCondition::Mode::If},
     {"IfNot", AnimatorCondition::Mode::IfNot},
     {"Greater", AnimatorCondition::Mode::Greater},
     {"Less", AnimatorCondition::Mode::Less},
     {"Equals", AnimatorCondition::Mode::Equals},
     {"NotEqual", AnimatorCondition::Mode::NotEqual}}};

// Keys are [time, value], [time, value, inTangent, outTangent] or objects with those names.
// Keys without tangents are joined by straight lines.
AnimationCurve ReadCurve(const json& keys, const std::string& where) {
  std::vector<Keyframe> frames;
  // Runs parallel to frames: whether a key brought its own tangents or needs the slopes worked out
  // below.
  std::vector<bool> hasTangents;
  for (std::size_t i = 0; i < Array(keys, where).size(); ++i) {
    const json& k = keys[i];
    std::string at = where + "[" + std::to_string(i) + "]";
    Keyframe key;
    bool tangents = false;
    if (k.is_array()) {
      // Three numbers are refused, as one tangent alone wouldn't say which side it belongs to.
      if (k.size() != 2 && k.size() != 4) Fail(at, "a key is [time, value] or [time, value, in, out]");
      key.time = Number(k[0], at);
      key.value = Number(k[1], at);
      if (k.size() == 4) {
        key.inTangent = Number(k[2], at);
        key.outTangent = Number(k[3], at);
        tangents = true;
      }
    } else if (k.is_object()) {
      key.time = Number(Member(k, "time", at), at + ".time");
      key.value = Number(Member(k, "value", at), at + ".value");
      // One tangent is enough to count as having them; the other is then 0, not the slope to the
      // neighbour.
      tangents = k.contains("inTangent") || k.contains("outTangent");
      key.inTangent = NumberOr(k, "inTangent", 0, at);
      key.outTangent = NumberOr(k, "outTangent", 0, at);
    } else {
      Fail(at, "a key is an array or an object");
    }
    // The curve would sort the keys itself, but the slopes below are taken between neighbours in
    // this list. Equal times pass and make a jump.
    if (!frames.empty() && key.time < frames.back().time) Fail(at, "keys must be in time order");
    frames.push_back(key);
    hasTangents.push_back(tangents);
  }
  if (frames.empty()) Fail(where, "a curve needs at least one key");
  // Each segment sets the outgoing tangent of its first key and the incoming one of its second.
  // For [0, 0], [1, 10], [3, 10] the slopes are 10 and 0, so the middle key gets 10 in and 0 out.
  // A key with its own tangents keeps them, while its neighbour still gets the straight slope.
  for (std::size_t i = 0; i + 1 < frames.size(); ++i) {
    float span = frames[i + 1].time - frames[i].time;
    float slope = span > 0 ? (frames[i + 1].value - frames[i].value) / span : 0.0f;
    if (!hasTangents[i]) frames[i].outTangent = slope;
    if (!hasTangents[i + 1]) frames[i + 1].inTangent = slope;
  }
  return AnimationCurve(std::move(frames));
}

std::shared_ptr<AnimationClip> ReadClip(const json& root, const std::string& where) {
  if (!root.is_object()) Fail(where, "a clip is an object");
  std::string name = Text(Member(root, "name", where), where + ".name");
  // An absent wrapMode reads as Default, which goes through the same table as a written one.
  auto clip = std::make_shared<AnimationClip>(
      name, Named(kWrapModes, TextOr(root, "wrapMode", "Default", where), where + ".wrapMode"));
  if (root.contains("length")) {
    float length = Number(root["length"], where + ".length");
    // Without a length the clip runs to its last key or event. Zero has to be refused here,
    // because the clip would take it as a length that was set.
    if (length <= 0) Fail(where + ".length", "a length must be above zero");
    clip->SetLength(length);
  }
  if (root.contains("curves")) {
    const json& curves = Array(root["curves"], where + ".curves");
    for (std::size_t i = 0; i < curves.size(); ++i) {
      std::string at = where + ".curves[" + std::to_string(i) + "]";
      const json& c = curves[i];
      if (!c.is_object()) Fail(at, "a curve is an object");
      std::string property = Text(Member(c, "property", at), at + ".property");
      if (property.empty()) Fail(at + ".property", "empty property name");
      // An empty path is the fallback. Two entries with the same path and property don't fail: the
      // later one replaces the earlier.
      clip->SetCurve(TextOr(c, "path", "", at), property, ReadCurve(Member(c, "keys", at), at + ".keys"));
    }
  }
  if (root.contains("events")) {
    const json& events = Array(root["events"], where + ".events");
    for (std::size_t i = 0; i < events.size(); ++i) {
      std::string at = where + ".events[" + std::to_string(i) + "]";
      const json& e = events[i];
      if (!e.is_object()) Fail(at, "an event is an object");
      AnimationEvent event;
      event.time = Number(Member(e, "time", at), at + ".time");
      event.functionName = Text(Member(e, "function", at), at + ".function");
      event.stringParameter = TextOr(e, "string", "", at);
      event.floatParameter = NumberOr(e, "float", 0, at);
      // Rounded to the nearest whole number, halves away from zero, so 2.5 becomes 3.
      event.intParameter = static_cast<int>(std::lround(NumberOr(e, "int", 0, at)));
      // Events may be listed in any order, unlike keys, because AddEvent puts each in its place by
      // time.
      clip->AddEvent(std::move(event));
    }
  }
  return clip;
}

// Parameters are optional, but they have to be in the controller before the transitions are read,
// since CheckCondition looks them up there.
void ReadParameters(const json& root, AnimatorController& controller) {
  if (!root.contains("parameters")) return;
  const json& parameters = Array(root["parameters"], "parameters");
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    std::string at = "parameters[" + std::to_string(i) + "]";
    const json& p = parameters[i];
    if (!p.is_object()) Fail(at, "a parameter is an object");
    AnimatorControllerParameter parameter;
    parameter.name = Text(Member(p, "name", at), at + ".name");
    parameter.type = Named(kParameterTypes, Text(Member(p, "type", at), at + ".type"), at + ".type");
    using Type = AnimatorControllerParameter::Type;
    if (p.contains("default")) {
      const json& d = p["default"];
      // The declared type decides how the default is read: a number for Float and Int, the latter
      // rounded, and true or false for Bool. A Trigger has no starting value, so a default given
      // for one is ignored.
      if (parameter.type == Type::Float) parameter.defaultFloat = Number(d, at + ".default");
      if (parameter.type == Type::Int) parameter.defaultInt = static_cast<int>(std::lround(Number(d, at + ".default")));
      if (parameter.type == Type::Bool) {
        if (!d.is_boolean()) Fail(at + ".default", "expected true or false");
        parameter.defaultBool = d.get<bool>();
      }
    }
    controller.AddParameter(std::move(parameter));
  }
}

std::map<std::string, std::shared_ptr<const AnimationClip>> ReadClips(const json& root) {
  std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
  if (!root.contains("clips")) return clips;
  const json& list = Array(root["clips"], "clips");
  for (std::size_t i = 0; i < list.size(); ++i) {
    auto clip = ReadClip(list[i], "clips[" + std::to_string(i) + "]");
    // With two clips of the same name the later one wins, and states can refer only to that one.
    clips[clip->name] = clip;
  }
  return clips;
}

// Adds the states in file order, each with its clip looked up by name. At least one state is
// required, whereas clips and parameters may be left out altogether.
void ReadStates(const json& root, const std::map<std::string, std::shared_ptr<const AnimationClip>>& clips,
                AnimatorController& controller) {
  const json& states = Array(Member(root, "states", "controller"), "states");
  if (states.empty()) Fail("states", "a controller needs at least one state");
  for (std::size_t i = 0; i < states.size(); ++i) {
    std::string at = "states[" + std::to_string(i) + "]";
    const json& s = states[i];
    if (!s.is_object()) Fail(at, "a state is an object");
    std::string name = Text(Member(s, "name", at), at + ".name");
    // Stays null for a state that names no clip, which is allowed; a name that isn't in the list
    // is refused.
    std::shared_ptr<const AnimationClip> clip;
    if (s.contains("clip")) {
      std::string clipName = Text(s["clip"], at + ".clip");
      auto it = clips.find(clipName);
      if (it == clips.end()) Fail(at + ".clip", "no clip named \"" + clipName + "\" in \"clips\"");
      clip = it->second;
    }
    const float speed = NumberOr(s, "speed", 1.0f, at);
    if (speed <= 0) Fail(at + ".speed", "a speed must be above zero");
    controller.AddState(name, clip, speed);
  }
  // Read after the loop so that it can name any state, whatever its place in the list.
  if (root.contains("defaultState")) {
    std::string name = Text(root["defaultState"], "defaultState");
    if (!controller.SetDefaultState(name)) Fail("defaultState", "no state named \"" + name + "\"");
  }
}

// Checks a condition against the declared parameters, so that a misspelt name or an unfitting mode
// is refused at load instead of going unnoticed in play.
void CheckCondition(const AnimatorCondition& condition, const AnimatorController& controller, const std::string& at) {
  using Type = AnimatorControllerParameter::Type;
  using Mode = AnimatorCondition::Mode;
  for (const AnimatorControllerParameter& p : controller.parameters()) {
    if (p.name != condition.parameter) continue;
    bool boolLike = p.type == Type::Bool || p.type == Type::Trigger;
    bool testsTruth = condition.mode == Mode::If || condition.mode == Mode::IfNot;
    // Bool and Trigger go with If and IfNot, Float and Int with the other four. Greater on a Bool
    // fails, and so does If on a Float.
    if (boolLike != testsTruth) Fail(at + ".mode", "this mode cannot test parameter \"" + p.name + "\"");
    return;
  }
  Fail(at + ".parameter", "no parameter named \"" + condition.parameter + "\"");
}

void ReadTransitions(const json& root, AnimatorController& controller) {
  if (!root.contains("transitions")) return;
  const json& transitions = Array(root["transitions"], "transitions");
  for (std::size_t i = 0; i < transitions.size(); ++i) {
    std::string at = "transitions[" + std::to_string(i) + "]";
    const json& t = transitions[i];
    if (!t.is_object()) Fail(at, "a transition is an object");
    std::string from = Text(Member(t, "from", at), at + ".from");
    std::string to = Text(Member(t, "to", at), at + ".to");
    // "AnyState" is reserved as a source and is passed on as an empty name, so a state that is
    // really called that can't be named in "from". In "to" it gets no special treatment and has to
    // be an existing state.
    bool fromAny = from == "AnyState";
    if (!fromAny && !controller.FindState(from)) Fail(at + ".from", "no state named \"" + from + "\"");
    if (!controller.FindState(to)) Fail(at + ".to", "no state named \"" + to + "\"");
    // The transition joins the controller before its fields are read. A failure further down
    // leaves it half filled, but the exception discards the whole controller with it.
    AnimatorTransition& transition = controller.AddTransition(fromAny ? std::string{} : from, to);
    // Left out, these give a transition with no exit time and zero duration, whose duration counts
    // as fixed.
    transition.hasExitTime = BoolOr(t, "hasExitTime", false, at);
    transition.exitTime = NumberOr(t, "exitTime", 1.0f, at);
    transition.duration = NumberOr(t, "duration", 0.0f, at);
    transition.hasFixedDuration = BoolOr(t, "fixedDuration", true, at);
    if (t.contains("conditions")) {
      const json& conditions = Array(t["conditions"], at + ".conditions");
      for (std::size_t k = 0; k < conditions.size(); ++k) {
        std::string cat = at + ".conditions[" + std::to_string(k) + "]";
        const json& c = conditions[k];
        if (!c.is_object()) Fail(cat, "a condition is an object");
        AnimatorCondition condition;
        condition.parameter = Text(Member(c, "parameter", cat), cat + ".parameter");
        condition.mode = Named(kConditionModes, Text(Member(c, "mode", cat), cat + ".mode"), cat + ".mode");
        // The threshold is optional for every mode, so a Greater without one compares with 0.
        condition.threshold = NumberOr(c, "threshold", 0.0f, cat);
        CheckCondition(condition, controller, cat);
        transition.conditions.push_back(std::move(condition));
      }
    }
    // With neither of the two, nothing would say when the transition is to be taken.
    if (!transition.hasExitTime && transition.conditions.empty())
      Fail(at, "a transition needs an exit time or a condition");
  }
}

// `what` names the resource kind in the log line of a refusal.
template <class Result, class Reader>
std::shared_ptr<Result> Parse(std::string_view text, std::string& error, const char* what, Reader read) {
  // Cleared first, so after the call a non-empty error means a refusal and not a leftover from an
  // earlier one.
  error.clear();
  try {
    // Covers both syntax errors thrown by json::parse and format errors thrown by the reader. What
    // the reader had built so far is released as the exception unwinds, so the caller never gets a
    // partial object.
    return read(json::parse(text));
  } catch (const json::exception& e) {
    error = std::string("not valid JSON: ") + e.what();
  } catch (const FormatError& e) {
    error = e.what();
  }
  core_log::Error(std::string(what) + " refused: " + error);
  return nullptr;
}

}  // namespace

// The word "clip" is the root of the paths in error texts, as in "clip.events[1].time: expected a
// number".
std::shared_ptr<AnimationClip> AnimationJson::ParseClip(std::string_view text, std::string& error) {
  return Parse<AnimationClip>(text, error, "Animation clip",
                              [](const json& root) { return ReadClip(root, "clip"); });
}

std::shared_ptr<AnimatorController> AnimationJson::ParseController(std::string_view text, std::string& error) {
  return Parse<AnimatorController>(text, error, "Animator controller", [](const json& root) {
    if (!root.is_object()) Fail("controller", "a controller is an object");
    auto controller = std::make_shared<AnimatorController>(TextOr(root, "name", "", "controller"));
    ReadParameters(root, *controller);
    // The clip map is a temporary that lasts for this call; the states take their shared pointers
    // from it.
    ReadStates(root, ReadClips(root), *controller);
    // Has to come last: it needs the states for both ends of a transition and the parameters for
    // its conditions.
    ReadTransitions(root, *controller);
    return controller;
  });
}

}  // namespace eng
