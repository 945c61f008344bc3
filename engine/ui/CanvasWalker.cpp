/*
 * Flattens the canvas trees into one list in drawing order. Walk searches each scene root for its
 * outermost enabled canvases, then Visit goes down from there, handing layout, clip, alpha and
 * gating from parent to child. Nodes gather in buckets, which Take sorts and joins at the end.
 */
#include "engine/ui/CanvasWalker.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectMask2D.h"

namespace eng {

namespace {

// One stretch of the drawing order that is sorted as a whole: a canvas with the descendants that
// have no place of their own.
struct Bucket {
  const Canvas* canvas;
  std::size_t found;
  std::vector<UiNode> nodes;
};

class Walk {
 public:
  // Stops at the first enabled canvas on a branch, since Visit deals with those nested in it. A
  // disabled canvas is searched through like any other object.
  void FromRoot(GameObject& root) {
    if (!root.activeSelf()) return;
    // Objects outside the canvases keep no parts: only interface objects are worth remembering.
    auto* canvas = root.GetComponent<Canvas>();
    if (canvas && canvas->enabled()) {
      canvas->SyncRectTransform();
      UiNode node;
      node.object = &root;
      node.parts = UiParts::Of(root);
      node.layout = canvas->RootLayout();
      Visit(node, OpenBucket(canvas));
      return;
    }
    for (Transform* child : root.transform()->children()) FromRoot(*child->gameObject());
  }

  std::vector<UiNode> Take() {
    // The sort must be stable for ties to keep the order found: orders 0, 5, 0 come out as first,
    // third, second.
    std::stable_sort(buckets_.begin(), buckets_.end(),
                     [](const Bucket& a, const Bucket& b) { return a.canvas->sortingOrder < b.canvas->sortingOrder; });
    std::vector<UiNode> all;
    for (Bucket& bucket : buckets_) all.insert(all.end(), bucket.nodes.begin(), bucket.nodes.end());
    return all;
  }

 private:
  // Returns an index, not a reference, because opening another bucket during the walk can move the
  // vector's contents.
  std::size_t OpenBucket(const Canvas* canvas) {
    buckets_.push_back({canvas, buckets_.size(), {}});
    return buckets_.size() - 1;
  }

  // `node` has its layout and inherited state; this adds its own components' effect.
  void Visit(UiNode node, std::size_t bucket) {
    GameObject& go = *node.object;
    const UiParts& parts = *node.parts;
    if (CanvasGroup* group = parts.group; group && group->enabled()) {
      node.alpha *= group->alpha;
      node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
      node.interactable = node.interactable && group->interactable;
    }
    if (Canvas* canvas = parts.canvas; canvas && canvas->enabled()) {
      node.canvas = canvas;
      // The bucket is empty only for the root canvas, which already owns it. For a nested canvas
      // the new index is passed down, so its whole subtree moves with it, while its later siblings
      // stay in the old bucket.
      if (canvas->overrideSorting && !buckets_[bucket].nodes.empty()) bucket = OpenBucket(canvas);
    }
    if (node.canvas == nullptr) node.canvas = buckets_[bucket].canvas;
    buckets_[bucket].nodes.push_back(node);

    // The node is already listed with its own clip, so a mask cuts its descendants but not itself.
    // Nested masks narrow the clip to their overlap.
    UiNode inherited = node;
    if (RectMask2D* mask = parts.mask; mask && mask->enabled()) {
      inherited.clip = node.clip ? RectF::Intersect(*node.clip, node.layout.rect) : node.layout.rect;
    }
    // Must come before the loop, which reads the rectangles that Arrange writes.
    if (GridLayoutGroup* grid = parts.grid; grid && grid->enabled()) grid->Arrange(node.layout);
    for (Transform* child : go.transform()->children()) {
      GameObject& next = *child->gameObject();
      if (!next.activeSelf()) continue;
      UiNode childNode = inherited;
      childNode.object = &next;
      childNode.parts = UiParts::Of(next);
      RectTransform* rect = childNode.parts->rect;
      childNode.layout = rect ? RectLayout::Place(*rect, node.layout) : RectLayout::PassThrough(*child, node.layout);
      Visit(childNode, bucket);
    }
  }

  std::vector<Bucket> buckets_;
};

}  // namespace

std::vector<UiNode> CanvasWalker::Collect() {
  Walk walk;
  Engine& engine = Engine::Get();
  for (const auto& scene : engine.scenes())
    for (GameObject* root : scene->GetRootGameObjects()) walk.FromRoot(*root);
  for (GameObject* root : engine.persistentScene().GetRootGameObjects()) walk.FromRoot(*root);
  return walk.Take();
}

}  // namespace eng
