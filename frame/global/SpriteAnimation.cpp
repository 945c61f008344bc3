/*
 * RebuildSpriteList picks the frames that match the prefix out of mSpriteList, and Update steps
 * mIndex through them while mActive holds. A change to mSpriteList shows only after a rebuild.
 */
#include "frame/global/SpriteAnimation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void SpriteAnimation::namePrefix(const std::string& prefix) {
  if (prefix == mPrefix) return;
  mPrefix = prefix;
  RebuildSpriteList();
}

void SpriteAnimation::RebuildSpriteList() {
  if (!mSprite) mSprite = gameObject()->GetComponent<eng::Image>();
  mCurrentSpriteNames.clear();
  if (!mSprite) return;
  for (const auto& sprite : mSpriteList)
    if (sprite && sprite->name().starts_with(mPrefix)) mCurrentSpriteNames.push_back(sprite);
  // Plain string order: "a_10" comes before "a_2", so frame numbers need leading zeros.
  std::stable_sort(mCurrentSpriteNames.begin(), mCurrentSpriteNames.end(),
                   [](const auto& a, const auto& b) { return a->name() < b->name(); });
}

void SpriteAnimation::Reset() {
  mActive = true;
  mIndex = 0;
  if (mSprite && !mCurrentSpriteNames.empty()) mSprite->SetSprite(mCurrentSpriteNames.front());
}

void SpriteAnimation::Update() {
  if (!mActive || mCurrentSpriteNames.size() < 2 || mFPS <= 0) return;
  const float rate = 1.0f / static_cast<float>(mFPS);
  mDelta += eng::Time::deltaTime();
  // At most one frame a step: a slow game lags behind rather than skipping frames.
  if (mDelta <= rate) return;
  // Keeping the remainder holds the average rate: at 30 frames per second, 0.040 s leaves about
  // 0.007 s.
  mDelta -= rate;
  ++mIndex;
  // A new prefix can leave mIndex beyond a shorter list; this brings it back to 0.
  if (mIndex >= frames()) {
    mIndex = 0;
    mActive = mLoop;
    // The last frame stays on screen until Reset.
    if (!mLoop) return;
  }
  if (mSprite) mSprite->SetSprite(mCurrentSpriteNames[static_cast<std::size_t>(mIndex)]);
}
