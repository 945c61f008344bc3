#pragma once
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

// A record kept for trying the serialiser by hand; nothing uses it.
struct TestClass {
  std::string myString;
  eng::Ref<eng::GameObject> go;
  int go_id = 0;
  eng::Vector3 somePosition;
  eng::Color color;
  std::array<int, 3> myArray{1, 2, 3};
};
