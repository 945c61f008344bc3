// Cost of interface event dispatch: headless frames over a page of about 60 interface objects
// (buttons with labels, a grid of cells, a backdrop), with the pointer resting or moving, beside
// the floor of the same page with no event system.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kDelta = 1.0f / 60.0f;
constexpr int kButtons = 10;  // each a button with a label: 20 objects
constexpr int kCells = 36;    // grid cells

eng::GameObject* Box(const std::string& name, eng::Transform* parent, eng::Vector2 centre, eng::Vector2 size) {
  eng::GameObject* go = eng::GameObject::CreateUI(name, parent);
  eng::RectTransform* rt = go->rectTransform();
  rt->anchorMin = rt->anchorMax = {0, 0};
  rt->anchoredPosition = centre;
  rt->sizeDelta = size;
  return go;
}

// 1 canvas + 1 backdrop + 20 button objects + 1 grid + 36 cells = 59 objects.
void BuildPage() {
  eng::Screen::SetSize(720, 1280);
  eng::GameObject* canvas = eng::GameObject::CreateUI("Canvas");
  canvas->AddComponent<eng::Canvas>();
  canvas->AddComponent<eng::CanvasScaler>();
  eng::GameObject* backdrop = Box("Backdrop", canvas->transform(), {360, 640}, {720, 1280});
  backdrop->AddComponent<eng::Image>();
  for (int i = 0; i < kButtons; ++i) {
    eng::GameObject* button = Box("Button" + std::to_string(i), canvas->transform(),
                                  {120.0f + 120.0f * static_cast<float>(i % 5), 1150.0f - 110.0f * static_cast<float>(i / 5)},
                                  {110, 100});
    button->AddComponent<eng::Image>();
    button->AddComponent<eng::Button>();
    eng::GameObject* label = eng::GameObject::CreateUI("Label", button->transform());
    label->rectTransform()->Stretch();
    label->AddComponent<eng::Text>()->text = "Go";
  }
  eng::GameObject* grid = Box("Grid", canvas->transform(), {360, 500}, {660, 660});
  grid->AddComponent<eng::GridLayoutGroup>()->cellSize = {110, 110};
  for (int i = 0; i < kCells; ++i) {
    eng::GameObject* cell = eng::GameObject::CreateUI("Cell" + std::to_string(i), grid->transform());
    cell->AddComponent<eng::Image>();
  }
}

void Fresh(bool withEventSystem) {
  eng::Engine::Shutdown();
  BuildPage();
  if (withEventSystem) eng::GameObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
  eng::Engine::Get().PushEvent(eng::PlatformEvent{eng::PlatformEvent::Type::PointerMove, {300, 500}});
  eng::Engine::Get().Step(kDelta);
}

void BM_UiPageFloor(benchmark::State& state) {
  Fresh(false);
  for (auto _ : state) eng::Engine::Get().Step(kDelta);
  eng::Engine::Shutdown();
}
BENCHMARK(BM_UiPageFloor)->Unit(benchmark::kMicrosecond);

void BM_UiPagePointerResting(benchmark::State& state) {
  Fresh(true);
  for (auto _ : state) eng::Engine::Get().Step(kDelta);
  eng::Engine::Shutdown();
}
BENCHMARK(BM_UiPagePointerResting)->Unit(benchmark::kMicrosecond);

// Held down and swept to and fro over the grid: a walk every frame, the cost with work to do.
void BM_UiPagePointerDragging(benchmark::State& state) {
  Fresh(true);
  eng::Engine::Get().PushEvent(eng::PlatformEvent{eng::PlatformEvent::Type::PointerDown, {300, 500}});
  eng::Engine::Get().Step(kDelta);
  float x = 300;
  for (auto _ : state) {
    x = x > 400 ? 300 : x + 1;
    eng::Engine::Get().PushEvent(eng::PlatformEvent{eng::PlatformEvent::Type::PointerMove, {x, 500}});
    eng::Engine::Get().Step(kDelta);
  }
  eng::Engine::Shutdown();
}
BENCHMARK(BM_UiPagePointerDragging)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
