#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace test {

// A shared log of "<frame>:<who>.<hook>" lines, so tests can compare whole sequences.
struct EventLog {
  std::vector<std::string> lines;
  void Add(const std::string& who, const std::string& what) {
    lines.push_back(std::to_string(eng::Time::frameCount()) + ":" + who + "." + what);
  }
  void Clear() { lines.clear(); }
};

// A behaviour that records every life-cycle hook it receives.
class Recorder : public eng::Behaviour {
 public:
  Recorder(EventLog& log, std::string who) : log_(log), who_(std::move(who)) {}
  void Awake() override { log_.Add(who_, "Awake"); }
  void OnEnable() override { log_.Add(who_, "OnEnable"); }
  void Start() override { log_.Add(who_, "Start"); }
  void Update() override { log_.Add(who_, "Update"); }
  void LateUpdate() override { log_.Add(who_, "LateUpdate"); }
  void OnDisable() override { log_.Add(who_, "OnDisable"); }
  void OnDestroy() override { log_.Add(who_, "OnDestroy"); }
  void OnApplicationPause(bool paused) override { log_.Add(who_, paused ? "Pause" : "Resume"); }

 protected:
  EventLog& log_;
  std::string who_;
};

}  // namespace test
