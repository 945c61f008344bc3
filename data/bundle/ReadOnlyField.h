#pragma once

// A value the JSON form writes but never reads back (a computed property).
template <class T>
struct ReadOnlyField {
  T value;
};
