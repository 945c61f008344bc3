/*
 * Forwards the ad interface to a view component on its own scene object, which does the loading,
 * drawing and event firing. The view is created with the ad and destroyed with it; calls made when
 * the view is already gone do nothing.
 */
#include "engine/ads/LocalAd.h"

#include "engine/core/GameObject.h"

namespace eng {

LocalAd::LocalAd(AdFormat format, AdPosition position, std::shared_ptr<const LocalAdOptions> options) {
  GameObject* go = GameObject::Create("LocalAd");
  DontDestroyOnLoad(go);  // ads outlive scene changes, as the network's views do
  LocalAdView* view = go->AddComponent<LocalAdView>();
  // The view gets a pointer to this ad's own events, so callbacks assigned after construction are
  // still seen.
  view->Setup(format, position, std::move(options), &events);
  view_ = view;
}

LocalAd::~LocalAd() {
  if (LocalAdView* view = view_.get()) {
    // Detach comes before Destroy because the events the view points to die with this ad.
    view->Detach();
    Destroy(view->gameObject());
  }
}

void LocalAd::Load(const AdRequest&) {
  if (LocalAdView* view = view_.get()) view->BeginLoad();
}

bool LocalAd::IsLoaded() const {
  const LocalAdView* view = view_.get();
  return view && view->IsLoaded();
}

void LocalAd::Show() {
  if (LocalAdView* view = view_.get()) view->Show();
}

void LocalAd::Hide() {
  if (LocalAdView* view = view_.get()) view->Hide();
}

}  // namespace eng
