#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace eng {

// A sound loaded by its resource path ("Sound/SFX/FX_UI_Pop"): the last part names the sound in the
// sound folder, which plays it by that name. Knows its length without an audio device.
class AudioClip {
 public:
  AudioClip(std::string name, double lengthSeconds) : name_(std::move(name)), length_(lengthSeconds) {}

  // None, with a log line, when the name is not a sound name or the folder has neither a file nor
  // a recipe for it.
  static std::shared_ptr<AudioClip> Load(std::string_view resourcePath);

  const std::string& name() const { return name_; }
  float length() const { return static_cast<float>(length_); }

 private:
  std::string name_;
  double length_;
};

}  // namespace eng
