/*
 * Supplies the screens, scene controllers and engine setup that the navigation tests share. The
 * fixture registers a template for each screen name, gives the pool a row with the same name and
 * installs the app's bindings, so a push can spawn a pooled screen. Screens and controllers write
 * into the fixture's single log, which lets a test compare the order of calls across objects.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/TableMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "frame/app/BF_App.h"
#include "frame/pool/BF_PoolManager.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "frame/views/SceneController.h"
#include "frame/views/ViewController.h"
#include "frame/views/ViewControllerEffector.h"
#include "support/Harness.h"

namespace navtest {

// Shared by the screens and scene controllers of a test: "<who>.<what>" lines in call order.
struct CallLog {
  std::vector<std::string> lines;
  void Add(const std::string& line) { lines.push_back(line); }
  void Clear() { lines.clear(); }
};

// A page or popup that records what the navigator tells it and pops itself on the back key.
class TestScreen : public BaseFrame::ViewController {
 public:
  // The log is held by reference and must outlive the screen.
  TestScreen(CallLog& log, std::string name) : log_(log), name_(std::move(name)) {}
  bool closeable = true;

  void OpenUri(const std::string& uri, const BaseFrame::UriParameters& parameters) override {
    // Only the number of parameters is recorded, not their values: one parameter with the URI
    // "tab" gives "<name>.OpenUri(tab,1)".
    log_.Add(name_ + ".OpenUri(" + uri + "," + std::to_string(parameters.size()) + ")");
  }
  bool IsCloseableAsBackKey() override { return closeable; }
  void OnBackKey() override {
    log_.Add(name_ + ".OnBackKey");
    // The back key is logged before the pop, so lines that the pop makes other screens write come
    // after it.
    BaseFrame::FlowNavigationHelper::Pop(this);
    ViewController::OnBackKey();
  }
  void OnForeground(const std::string& closed) override { log_.Add(name_ + ".OnForeground(" + closed + ")"); }
  void OnBackground() override { log_.Add(name_ + ".OnBackground"); }

 private:
  CallLog& log_;
  std::string name_;
};

// A scene's root controller that records the navigator's calls.
class TestSceneController : public BaseFrame::SceneController {
 public:
  TestSceneController(CallLog& log, std::string name) : log_(log), name_(std::move(name)) {}
  std::function<void()> onInitialize;
  std::function<void(const std::string&)> onOpenUri;

  void OpenUri(const std::string& uri, const BaseFrame::UriParameters&) override {
    log_.Add(name_ + ".OpenUri(" + uri + ")");
    // The hook runs after the line is logged, so a page it pushes records its own calls later.
    if (onOpenUri) onOpenUri(uri);
  }
  void Initialize() override {
    SceneController::Initialize();
    log_.Add(name_ + ".Initialize");
    if (onInitialize) onInitialize();
  }
  void Finalized() override { log_.Add(name_ + ".Finalized"); }

 private:
  CallLog& log_;
  std::string name_;
};

inline tbl_pool UiRow(int index, const std::string& name) {
  tbl_pool row;
  row.hasValue = true;
  row.index = index;
  row.category = "Ui";
  row.path = "Prefabs/UI/";
  row.template_Name = name;
  row.parentName = "PoolRoot";
  return row;
}

// Screens with a canvas group and a fading effector, as the game's templates are made.
inline void RegisterScreen(CallLog& log, const std::string& name, bool withEffector = true) {
  // The name and the flag are copied because the lambda outlives this call. The log is captured by
  // reference, so the template may only be instantiated while that log exists.
  eng::Templates::Register(name, [&log, name, withEffector](eng::Transform* parent) {
    eng::GameObject* go = eng::GameObject::CreateUI(name, parent);
    if (withEffector) {
      go->AddComponent<eng::CanvasGroup>();
      go->AddComponent<BaseFrame::ViewControllerEffector>();
    }
    go->AddComponent<TestScreen>(log, name);
    return go;
  });
}

// A fresh engine with the navigator, the Ui pool of the named screens and the app's bindings.
class NavigationFixture : public ::testing::Test {
 protected:
  NavigationFixture() {
    const std::vector<std::string> screens = {"Shop_Ui", "FishBook_Ui", "InGame_Ui", "Base_Ui", "Popup_Ui",
                                              "Menu_Popup", "Setting_Popup", "Notice_System", "Banner_Custom"};
    TableMap<tbl_pool> rows;
    int index = 1;
    for (const std::string& name : screens) {
      RegisterScreen(log, name);
      rows.Add(index, UiRow(index, name));
      ++index;
    }
    // A template with no controller, canvas group or effector; after the nine named screens it
    // gets index 10.
    eng::Templates::Register("Bare_Ui", [](eng::Transform* parent) { return eng::GameObject::CreateUI("Bare_Ui", parent); });
    rows.Add(index, UiRow(index, "Bare_Ui"));
    // The pool manager is a singleton, so pools left by an earlier test are dropped before this
    // test's rows go in.
    BaseFrame::BF_PoolManager::Instance().UnloadPool();
    BaseFrame::BF_PoolManager::Instance().Init(rows);
    BaseFrame::BF_App::Instance().InstallBindings();
  }

  BaseFrame::FlowNavigation& Navigator() { return BaseFrame::FlowNavigationHelper::Navigator(); }
  // Names come in history order, oldest entry first.
  std::vector<std::string> HistoryNames() {
    std::vector<std::string> names;
    for (const auto& entry : Navigator().History()) names.push_back(entry->name);
    return names;
  }

  // Declared before the harness and so destroyed after it, which keeps the log valid while the
  // harness shuts down.
  CallLog log;
  test::Harness h;
};

}  // namespace navtest
