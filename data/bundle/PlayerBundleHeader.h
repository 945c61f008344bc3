#pragma once

// The shape a stored bundle is first read into, to learn its version.
struct PlayerBundleHeader {
  int version = 0;
};
