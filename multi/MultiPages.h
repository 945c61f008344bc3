#pragma once
#include <memory>

#include "frame/app/BF_App.h"

// The multiplayer pages sit in the app container while they are up, so that the room service and
// the fight model reach them; the container holds them without owning them, and a page leaves it
// before it is destroyed.
struct MultiPages {
  template <class Page>
  static void Register(Page* page) {
    eng::DiContainer& ioc = BaseFrame::BF_App::Ioc();
    if (!ioc.IsRegistered<Page>()) ioc.RegisterInstance(std::shared_ptr<Page>(page, [](Page*) {}));
  }
  template <class Page>
  static void Unregister(const Page* page) {
    eng::DiContainer& ioc = BaseFrame::BF_App::Ioc();
    if (ioc.IsRegistered<Page>() && ioc.GetInstance<Page>().get() == page) ioc.Unregister<Page>();
  }
  // The registered page, or null.
  template <class Page>
  static Page* Get() {
    eng::DiContainer& ioc = BaseFrame::BF_App::Ioc();
    return ioc.IsRegistered<Page>() ? ioc.GetInstance<Page>().get() : nullptr;
  }
  template <class Page>
  static bool IsRegistered(const Page* page) {
    return page && Get<Page>() == page;
  }
};
