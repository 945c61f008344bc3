/*
 * Runs UiNavigation with pooled fake screens and popups and checks its screen stack, its list of
 * sub views and its handling of the back key. The fixture registers a template and a pool row for
 * each entity, fills the pool and gives the navigator its two parent groups. Entities write the
 * calls they receive into one shared list, which tests clear before the step they examine. The
 * Escape key goes in as a platform event, so it takes the same path as a real press. Sub views get
 * it before the current screen does.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/TableMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "frame/app/BF_App.h"
#include "frame/navigation/UiNavigation.h"
#include "frame/pool/BF_PoolManager.h"
#include "support/Harness.h"

namespace {

using namespace BaseFrame;

// Shared by all entities and kept between tests, so the fixture clears it before each one.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// A screen or popup that notes what the navigator asks of it; a popup closes itself on the back key.
class Entity : public UiNavigationEntity {
 public:
  explicit Entity(std::string name) : name_(std::move(name)) {}
  // The answer given to the navigator; false makes the screen refuse the back key.
  bool closeable = true;
  bool closesOnBack = false;

  void OpenUri(const std::string& uri, const UriParameters& parameters) override {
    // Notes the number of parameters, not their values: "tab/2" with none gives
    // "OpenUri(tab/2,0)".
    Calls().push_back(name_ + ".OpenUri(" + uri + "," + std::to_string(parameters.size()) + ")");
  }
  bool IsCloseableAsBackKey() override { return closeable; }
  void ProcessBackKey() override {
    Calls().push_back(name_ + ".ProcessBackKey");
    if (closesOnBack) CloseUi();
  }
  void CloseUi() override {
    Calls().push_back(name_ + ".CloseUi");
    // The base does the actual closing; without this call a popup would stay active and in the
    // navigator's list.
    UiNavigationEntity::CloseUi();
  }

 private:
  std::string name_;
};

// Describes one pool entry. The name must equal the one given to Templates::Register, as it links
// the row to its factory.
tbl_pool UiRow(int index, const std::string& name) {
  tbl_pool row;
  row.hasValue = true;
  row.index = index;
  row.category = "Ui";
  row.path = "Prefabs/UI/";
  row.template_Name = name;
  row.parentName = "PoolRoot";
  return row;
}

class UiNavigationTest : public ::testing::Test {
 protected:
  UiNavigationTest() {
    Calls().clear();
    TableMap<tbl_pool> rows;
    int index = 1;
    // Smelting_Ui has no entry here, which the last test depends on.
    for (const char* name : {"Base_Ui", "Shop_Ui", "FishBook_Ui", "InGame_Ui", "Notice_Popup", "Reward_Popup"}) {
      const bool popup = std::string(name).ends_with("_Popup");
      // Captures by value, because the factory is called long after this loop has ended.
      eng::Templates::Register(name, [name, popup](eng::Transform* parent) {
        eng::GameObject* go = eng::GameObject::CreateUI(name, parent);
        go->AddComponent<Entity>(name)->closesOnBack = popup;
        return go;
      });
      rows.Add(index, UiRow(index, name));
      ++index;
    }
    // The pool manager is a singleton, so whatever it holds is dropped before the new rows go in.
    BF_PoolManager::Instance().UnloadPool();
    BF_PoolManager::Instance().Init(rows);
    navigation = &UiNavigation::Instance();
    navigation->_contentGroup = eng::GameObject::CreateUI("Content")->transform();
    navigation->_contentPopupGroup = eng::GameObject::CreateUI("Popups")->transform();
  }
  // Runs before the members are destroyed, so the pool is emptied while the harness still exists.
  ~UiNavigationTest() override { BF_PoolManager::Instance().UnloadPool(); }

  // Takes two frames. The key is released in a frame of its own, so that the next call counts as a
  // new press.
  void PressBack() {
    eng::Engine::Get().PushEvent({eng::PlatformEvent::Type::KeyDown, {}, eng::Key::Escape});
    h.StepFrames(1);
    eng::Engine::Get().PushEvent({eng::PlatformEvent::Type::KeyUp, {}, eng::Key::Escape});
    h.StepFrames(1);
  }
  std::string Current() const {
    auto* entity = navigation->GetCurrentBaseUi<Entity>();
    return entity ? entity->gameObject()->name() : "none";
  }
  // Lists the bottom screen first, the current one last.
  std::vector<eGameUi> Stack() const {
    std::vector<eGameUi> screens;
    for (const GameUiDesc& desc : navigation->gameUiStack()) screens.push_back(desc.uiType);
    return screens;
  }

  test::Harness h;
  UiNavigation* navigation = nullptr;
};

TEST_F(UiNavigationTest, PushingScreensStacksThemAndTheBackKeyReturnsToThePreviousOne) {
  std::vector<eGameUi> seen;
  auto watch = navigation->CurrentGameUi.Subscribe([&](eGameUi screen) { seen.push_back(screen); });
  navigation->PushGameUi(eGameUi::Base_Ui);
  Entity* shop = navigation->PushGameUi<Entity>(eGameUi::Shop_Ui, "tab/2", {1, 2});
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->transform()->parent(), navigation->_contentGroup.get());
  // With two entries on the stack, this is the screen below the current one.
  EXPECT_EQ(navigation->GetPrevGameUi(), eGameUi::Base_Ui);
  navigation->PushGameUi(eGameUi::FishBook_Ui);
  EXPECT_EQ(navigation->GetPrevGameUi(), eGameUi::Shop_Ui);
  EXPECT_FALSE(shop->gameObject()->activeSelf());  // one screen at a time
  Calls().clear();

  PressBack();
  EXPECT_EQ(Current(), "Shop_Ui");
  EXPECT_EQ(Stack(), (std::vector<eGameUi>{eGameUi::Base_Ui, eGameUi::Shop_Ui}));
  // Restored with its uri but without its parameters; with three entries left the screen below.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"FishBook_Ui.ProcessBackKey", "FishBook_Ui.CloseUi",
                                               "Shop_Ui.OpenUri(tab/2,0)"}));
  EXPECT_EQ(navigation->GetPrevGameUi(), eGameUi::Shop_Ui);  // two entries: the restored screen itself
  EXPECT_EQ(navigation->CurrentGameUi.value(), eGameUi::Shop_Ui);
  EXPECT_EQ(seen.back(), eGameUi::Shop_Ui);
  // The restored screen goes to child index 2, or to the last place when the group has fewer than
  // three children.
  EXPECT_EQ(navigation->GetCurrentBaseUi<Entity>()->transform()->GetSiblingIndex(),
            std::min(2, navigation->_contentGroup->childCount() - 1));

  PressBack();
  EXPECT_EQ(Current(), "Base_Ui");
  // A single entry left on the stack has no predecessor.
  EXPECT_EQ(navigation->GetPrevGameUi(), eGameUi::Null);
  PressBack();  // the last screen leaves: the game screen is changed in
  EXPECT_EQ(Current(), "InGame_Ui");
  // The game screen replaces the emptied stack, so nothing lies below it.
  EXPECT_EQ(Stack(), std::vector<eGameUi>{eGameUi::InGame_Ui});
}

TEST_F(UiNavigationTest, BackKeyWithTwoPopupsOpenGoesToTheUpperOneOnly) {
  navigation->PushGameUi(eGameUi::Base_Ui);
  eng::RectTransform* notice = navigation->PushContentPopup("Notice_Popup", "hello");
  eng::RectTransform* reward = navigation->PushContentPopup("Reward_Popup");
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(notice->parent(), navigation->_contentPopupGroup.get());
  Calls().clear();
  PressBack();
  // Neither the lower popup nor the screen hears of the press.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Reward_Popup.ProcessBackKey", "Reward_Popup.CloseUi"}));
  ASSERT_EQ(navigation->subViews().size(), 1u);  // the popup closed itself, and so left the list
  EXPECT_FALSE(reward->gameObject()->activeSelf());
  EXPECT_EQ(Current(), "Base_Ui");
  PressBack();
  // The press before closed the notice; this one reaches Base_Ui, the last screen, and so brings
  // in the game screen.
  PressBack();
  EXPECT_EQ(Current(), "InGame_Ui");  // popups first, then the screen
}

TEST_F(UiNavigationTest, BackHandlerStaysUntilUnregistered) {
  navigation->PushGameUi(eGameUi::Base_Ui);
  int backs = 0;
  // Kept in a variable because the handler is found again by identity, not by what it does.
  BackEvent handler = MakeBackEvent([&] { ++backs; });
  navigation->RegisterBackEvent(handler);
  PressBack();
  PressBack();
  EXPECT_EQ(backs, 2);
  // The handler takes the key each time and is not used up, so the screen never receives it.
  EXPECT_EQ(Current(), "Base_Ui");
  navigation->UnregisterBackEvent(MakeBackEvent([] {}));  // another handler: nothing removed
  EXPECT_EQ(navigation->subViews().size(), 1u);
  navigation->UnregisterBackEvent(handler);
  EXPECT_TRUE(navigation->subViews().empty());
  navigation->PopBackEvent();  // on an empty list: nothing
}

TEST_F(UiNavigationTest, ChangedScreenIsRestoredWithoutItsUri) {
  navigation->PushGameUi(eGameUi::Base_Ui);
  navigation->ChangeGameUi(eGameUi::Shop_Ui, "tab/1", {7});
  // The stack holds one entry, yet the screen before the change is still reported.
  EXPECT_EQ(navigation->GetPrevGameUi(), eGameUi::Base_Ui);
  // A change replaces the stack instead of adding to it.
  EXPECT_EQ(Stack(), std::vector<eGameUi>{eGameUi::Shop_Ui});
  navigation->PushGameUi(eGameUi::FishBook_Ui);
  Calls().clear();
  PressBack();
  EXPECT_EQ(Current(), "Shop_Ui");
  // No OpenUri for Shop_Ui: the uri given to ChangeGameUi is not kept in its stack entry.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"FishBook_Ui.ProcessBackKey", "FishBook_Ui.CloseUi"}));
  navigation->SetUriInCurrentGameUi("tab/3");
  // The uri is written into the top entry, the one used when the screen is restored later.
  EXPECT_EQ(navigation->gameUiStack().back().uri, "tab/3");
}

TEST_F(UiNavigationTest, BackKeyIsIgnoredWhileTheAppRestartsOrTheScreenRefuses) {
  auto* screen = navigation->PushGameUi<Entity>(eGameUi::Shop_Ui);
  BF_App::Instance().isRestartApp = true;
  PressBack();
  // Put back at once, because the app object is shared and the next press has to be refused for
  // the screen's own reason.
  BF_App::Instance().isRestartApp = false;
  EXPECT_EQ(Current(), "Shop_Ui");
  screen->closeable = false;
  PressBack();
  EXPECT_EQ(Current(), "Shop_Ui");
  // The list was not cleared after the push, so this also shows that a push without a uri makes no
  // OpenUri call.
  EXPECT_TRUE(Calls().empty());
}

TEST_F(UiNavigationTest, ClearingCallsEveryBackEventAndClearAllViewDespawnsEverything) {
  navigation->PushGameUi(eGameUi::Base_Ui);
  std::vector<int> order;
  navigation->RegisterBackEvent(MakeBackEvent([&] { order.push_back(1); }));
  navigation->RegisterBackEvent(MakeBackEvent([&] { order.push_back(2); }));
  eng::RectTransform* notice = navigation->PushContentPopup("Notice_Popup");
  navigation->AllClearPopup();
  // Handlers run in the order of registration, unlike the back key, which goes to the uppermost
  // view only.
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_EQ(navigation->subViews().size(), 2u);  // the popup closed itself; bare handlers stay
  navigation->PushContentPopup("Reward_Popup");
  navigation->ClearAllView();
  // Here the bare handlers go too, which AllClearPopup had left in place.
  EXPECT_TRUE(navigation->subViews().empty());
  EXPECT_EQ(Current(), "none");
  // A closed popup is returned to the pool and switched off rather than destroyed, so the pointer
  // can still be read.
  EXPECT_FALSE(notice->gameObject()->activeSelf());
}

TEST_F(UiNavigationTest, ScreenWithoutATemplateIsLoggedAndNothingChanges) {
  navigation->PushGameUi(eGameUi::Base_Ui);
  EXPECT_EQ(navigation->PushGameUi(eGameUi::Smelting_Ui), nullptr);
  // The failed push returns null before anything is published, so the observed screen stays the
  // old one.
  EXPECT_EQ(navigation->CurrentGameUi.value(), eGameUi::Base_Ui);
}

}  // namespace
