#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

// Flips a UI image through the sprites whose names start with a prefix, at a fixed frame rate;
// one component holds several animations and the prefix picks one.
class SpriteAnimation : public eng::Behaviour {
 public:
  using SpriteList = std::vector<std::shared_ptr<const eng::Sprite>>;

  int mFPS = 30;
  std::string mPrefix;
  bool mLoop = true;
  SpriteList mSpriteList;       // every sprite it may show, set in the template
  eng::Ref<eng::Image> mSprite;  // its own object's image when not set

  int frames() const { return static_cast<int>(mCurrentSpriteNames.size()); }
  int framesPerSecond() const { return mFPS; }
  void framesPerSecond(int fps) { mFPS = fps; }
  bool loop() const { return mLoop; }
  void loop(bool value) { mLoop = value; }
  bool isPlaying() const { return mActive; }
  const std::string& namePrefix() const { return mPrefix; }
  // A new prefix rebuilds the frames; the frame index and the running state stay.
  void namePrefix(const std::string& prefix);
  int index() const { return mIndex; }

  void RebuildSpriteList();
  // Back to the first frame, running.
  void Reset();

 protected:
  void Start() override { RebuildSpriteList(); }
  void Update() override;

 private:
  float mDelta = 0;
  int mIndex = 0;
  bool mActive = true;
  SpriteList mCurrentSpriteNames;  // the frames of the prefix, sorted by name
};
