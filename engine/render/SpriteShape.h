#pragma once

namespace eng {

// Outlines a procedural sprite can take.
enum class SpriteShape { Rect, RoundedRect, Circle, Ellipse, Capsule, Triangle, Diamond, Star, Fish };

// Which way a triangle points or a fish swims.
enum class SpriteFacing { Up, Down, Left, Right };

}  // namespace eng
