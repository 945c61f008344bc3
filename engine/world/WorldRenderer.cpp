/*
 * Produces the frame's draw list camera by camera. For each camera, the active renderers on layers
 * it draws are gathered with their sort values, sorted, and asked in that order to append their
 * items. Items are not sorted again afterwards, so their place follows from their renderer's.
 */
#include "engine/world/WorldRenderer.h"

#include <algorithm>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/world/Camera.h"
#include "engine/world/Renderer.h"
#include "engine/world/SortingLayers.h"

namespace eng {

namespace {

struct Candidate {
  const Renderer* renderer;
  int sortingLayer;
  float viewDepth;
};

bool DrawsBefore(const Candidate& a, const Candidate& b) {
  auto key = [](const Candidate& c) {
    // Farther first, so nearer things are drawn over them.
    return std::make_tuple(c.sortingLayer, c.renderer->sortingOrder, c.renderer->renderQueue(), -c.viewDepth);
  };
  return key(a) < key(b);
}

}  // namespace

DrawList WorldRenderer::Build() const {
  DrawList list;
  for (const Camera* camera : Camera::allCameras()) {
    // Other clear modes add no Clear item to the list.
    if (camera->clearFlags == Camera::ClearFlags::SolidColor) {
      DrawItem clear;
      clear.kind = DrawItem::Kind::Clear;
      clear.clearColor = camera->backgroundColor;
      clear.camera = camera;
      list.push_back(std::move(clear));
    }
    AppendCamera(*camera, list);
  }
  return list;
}

void WorldRenderer::AppendCamera(const Camera& camera, DrawList& out) const {
  std::vector<Candidate> candidates;
  for (const Renderer* renderer : Renderer::All()) {
    if (!renderer->isActiveAndEnabled() || !camera.Draws(renderer->gameObject()->layer)) continue;
    // The layer name is resolved once per renderer here, so the sort compares numbers instead of
    // searching names.
    candidates.push_back({renderer, SortingLayers::SortValueOf(renderer->sortingLayerName),
                          camera.WorldToCameraSpace(renderer->transform()->position()).z});
  }
  // Stable, so equal keys keep creation order.
  std::stable_sort(candidates.begin(), candidates.end(), DrawsBefore);
  DrawContext context(camera, spriteSizes_, pixelsPerUnit_);
  for (const Candidate& c : candidates) c.renderer->AppendDrawItems(context, out);
}

}  // namespace eng
