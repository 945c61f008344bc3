/*
 * Checks the static openers of BF_PopupManager together with the navigator, the object pool, the
 * sound service and the player model they rely on. The fixture registers small screen templates,
 * fills the pool with matching rows and puts a recording audio backend in the mixer, so a test can
 * open a popup, read its fields through Front() and count the sounds played. Most openers share
 * one pooled PopupUiViewController and differ in the mode they put it in, while the settings and
 * my-info popups have templates of their own. Closing matters as much as opening: end actions,
 * level-up coins and the reuse of the pooled popup all hang on it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "data/define/DefineSettings.h"
#include "data/bundle/PlayerBundleV1.h"
#include "data/tables/BF_Table.h"
#include "data/tables/TableMap.h"
#include "data/tables/tbl_pool.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/FakeReachability.h"
#include "fishing/FightingViewModel.h"
#include "frame/app/BF_App.h"
#include "frame/pool/BF_PoolManager.h"
#include "frame/localization/BF_Localization.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/sound/BF_Sound.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "frame/localization/LocalizationPackage.h"
#include "lobby/PopupUiViewController.h"
#include "lobby/VelmoraCsRewardLookup.h"
#include "model/PlayerViewModel.h"
#include "support/Harness.h"

namespace {

using namespace BaseFrame;

// A popup with a template of its own that counts its show steps.
class CountingPopup : public ViewController {
 public:
  // The base Show runs first and must stay, since this override replaces it for the navigator.
  void Show() override {
    ViewController::Show();
    ++shows;
  }
  int shows = 0;
};

// The pool row and the template registered for a screen are matched by name, so the same string
// has to go to both.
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

template <class Screen>
void RegisterScreen(const std::string& name) {
  // The name is captured by value because the stored factory runs long after this function's
  // argument is gone.
  eng::Templates::Register(name, [name](eng::Transform* parent) {
    eng::GameObject* screen = eng::GameObject::CreateUI(name, parent);
    screen->AddComponent<Screen>();
    return screen;
  });
}

class BF_PopupManagerTest : public ::testing::Test {
 protected:
  BF_PopupManagerTest() {
    RegisterScreen<PopupUiViewController>("Popup_Ui");
    RegisterScreen<CountingPopup>("MyInfo_Popup");
    RegisterScreen<CountingPopup>("Setting_Popup");
    RegisterScreen<CountingPopup>("Shop_Ui");
    TableMap<tbl_pool> rows;
    int index = 1;
    for (const char* name : {"Popup_Ui", "MyInfo_Popup", "Setting_Popup", "Shop_Ui"}) {
      rows.Add(index, UiRow(index, name));
      ++index;
    }
    // The pool is a singleton that outlives a test, so the objects of the previous test are
    // dropped before the new rows go in.
    BF_PoolManager::Instance().UnloadPool();
    BF_PoolManager::Instance().Init(rows);
    if (BF_Table::Instance().tableCount != -1) BF_Table::Instance().Init();  // the shipped tables, once
    DataManager::Instance()._playerBundle = std::make_shared<PlayerBundleV1>(PlayerBundleV1::GenerateNew());
    // The bindings must be in place before BF_PopupManager::Init, which takes its player and fight
    // models from that container.
    BF_App::Instance().InstallBindings();
    BF_PopupManager::Init();
    eng::Device::SetReachability(reachability_);
    // A reward server is set, so the customer-service route shows its question (nothing is sent).
    VelmoraCsRewardLookup::rewardServerHost = "http://127.0.0.1:33364";

    auto backend = std::make_unique<eng::NullAudioBackend>(8000);
    // The raw pointer is taken before the move, as the mixer owns the backend from then on. It may
    // be used only while the mixer keeps that backend.
    backend_ = backend.get();
    eng::AudioMixer::Instance().UseBackend(std::move(backend));
    SwitchSound(true, true);
  }
  ~BF_PopupManagerTest() override {
    // The reward host, the device and the time scale are global, so they are put back here; a
    // tutorial test can leave the time scale at 0.
    VelmoraCsRewardLookup::rewardServerHost = TARNWICK_REWARD_SERVER_HOST;
    eng::AudioMixer::Instance().Close();
    eng::Device::Reset();
    eng::Time::SetTimeScale(1);
  }

  static void SwitchSound(bool sound, bool effect) {
    BF_Sound& service = BF_Sound::Instance();
    // Background music stays on in all cases, so only the two switches passed in can make a
    // difference.
    service.SaveBGMOnOff(true);
    service.SaveEffectOnOff(effect);
    service.SaveSoundOnOff(sound);
  }

  int Plays(const std::string& group) const {
    int count = 0;
    // The comparison yields 0 or 1, which is added to the count.
    for (const auto& call : backend_->Calls()) count += call.action == "play" && call.group == group;
    return count;
  }

  // The common popup in front, if the screen in front is one.
  static PopupUiViewController* Front() {
    const auto& history = FlowNavigationHelper::Navigator().History();
    // The last history entry is the screen in front. The cast gives null when that is a screen
    // with another controller, such as the shop, so a caller that expects a common popup must know
    // one is there.
    return history.empty() ? nullptr : dynamic_cast<PopupUiViewController*>(history.back()->uiEntity.get());
  }

  test::Harness harness_;
  std::shared_ptr<eng::FakeReachability> reachability_ = std::make_shared<eng::FakeReachability>();
  eng::NullAudioBackend* backend_ = nullptr;
};

TEST_F(BF_PopupManagerTest, InitTakesTheModelsOfTheAppContainer) {
  EXPECT_EQ(BF_PopupManager::playerVm(), BF_App::Ioc().GetInstance<PlayerViewModel>());
  EXPECT_EQ(BF_PopupManager::fightVm(), BF_App::Ioc().GetInstance<FightingViewModel>());
  // Installing the bindings again stands for a new scene; a manager that kept its first pointers
  // would then differ from the container.
  BF_App::Instance().InstallBindings();
  BF_PopupManager::Init();  // a new game scene follows the new bindings
  EXPECT_EQ(BF_PopupManager::fightVm(), BF_App::Ioc().GetInstance<FightingViewModel>());
}

// One way to open the common popup: the name goes into the failure trace, open calls the route,
// and check reads the fields of the popup that came to the front.
struct RouteCase {
  const char* name;
  std::function<void()> open;
  std::function<void(const PopupUiViewController&)> check;
};

TEST_F(BF_PopupManagerTest, EveryRouteOpensAFreshCommonPopupInItsMode) {
  using P = const PopupUiViewController&;
  // The cases run one after another on a pooled popup, so each check also shows that the mode
  // before it left nothing behind in the fields it reads. An empty notice falls back to the text
  // Popup_56.
  const std::vector<RouteCase> cases = {
      {"release", BF_PopupManager::OpenFishReleasePopup, [](P p) { EXPECT_EQ(p._noticeTxt, "Popup_5\n\n0 XP"); }},
      {"sell", BF_PopupManager::OpenFishSellPopup, [](P p) { EXPECT_EQ(p._noticeTxt, "Popup_4"); }},
      {"add", BF_PopupManager::OpenFishAddPopup, [](P p) { EXPECT_EQ(p._noticeTxt, "Popup_24"); }},
      {"coins", [] { BF_PopupManager::OpenAddCoinPopup(1234567); },
       [](P p) {
         EXPECT_EQ(p._noticeTxt, "Popup_4");
         EXPECT_EQ(p._rewardItemTxt, "1,234,567");
         EXPECT_EQ(p._rewardItemImg, "IC_coin");
       }},
      {"exit", BF_PopupManager::OpenExitPopup,
       [](P p) {
         EXPECT_EQ(p._noticeTxt, "Popup_10");
         EXPECT_EQ(p.m_wSelectType, 2);
       }},
      {"quest", BF_PopupManager::OpenQuestPopup, [](P p) { EXPECT_TRUE(p._isQuestPopup); }},
      {"customer service", BF_PopupManager::OpenVelmoraCsPopup, [](P p) { EXPECT_TRUE(p._velmoraCsRootShown); }},
      {"level up", BF_PopupManager::OpenLevelUpPopup,
       [](P p) {
         EXPECT_TRUE(p._npcLevelUpRootShown);
         EXPECT_EQ(p._npcInfoTxt, "Tutorial_17");
       }},
      {"strike capsule", BF_PopupManager::OpenStkBuffUsePopup,
       [](P p) {
         EXPECT_EQ(p.m_wBuffType, 101);
         EXPECT_EQ(p._itemCard.title, "Common_Title_Striking_Time_M +20%");
         EXPECT_EQ(p._noticeTxt, "Popup_2");  // none yet: the buy panel
       }},
      {"xp capsule", BF_PopupManager::OpenXpBuffUsePopup,
       [](P p) {
         EXPECT_EQ(p.m_wBuffType, 102);
         EXPECT_EQ(p._itemCard.title, "XP +20%");
       }},
      {"coin capsule", BF_PopupManager::OpenCoinBuffUsePopup,
       [](P p) {
         EXPECT_EQ(p.m_wBuffType, 103);
         EXPECT_EQ(p._itemCard.image, "IM_capsule_coin");
       }},
      {"feed", [] { BF_PopupManager::OpenAddFishFoodPopup(65536 + 30); },
       [](P p) {
         // 65536 + 30 is 65566, and only its low 16 bits are kept, which leaves 30.
         EXPECT_EQ(p._noticeTxt, "Popup_27");
         EXPECT_EQ(p._rewardItemTxt, "30");  // taken as unsigned 16-bit
         EXPECT_EQ(p._rewardItemImg, "IC_feed");
       }},
      {"secret", BF_PopupManager::OpenSecretPopup,
       [](P p) {
         EXPECT_EQ(p._noticeTxt, "Popup_48");
         EXPECT_EQ(p.m_wSelectType, 7);
       }},
      {"smelt", [] { BF_PopupManager::OpenSmeltConfirmPopup([] {}); },
       [](P p) { EXPECT_EQ(p._noticeTxt, "Popup_91"); }},
      {"no money", BF_PopupManager::OpenNoMoneyPopup, [](P p) { EXPECT_EQ(p._noticeTxt, "Popup_3"); }},
      {"notice", [] { BF_PopupManager::OpenNoticePopup("Popup_43"); },
       [](P p) { EXPECT_EQ(p._noticeTxt, "Popup_43"); }},
      {"empty notice", [] { BF_PopupManager::OpenNoticePopup(""); }, [](P p) { EXPECT_EQ(p._noticeTxt, "Popup_56"); }},
      {"treasure help", [] { BF_PopupManager::OpenTreasureHelpPopup({}, nullptr); },
       [](P p) {
         EXPECT_EQ(p._noticeTxt, "Popup_54");
         // An empty end action stays empty in the popup, so closing has nothing to run; the
         // aquarium purchase below passes real ones and finds endCall set.
         EXPECT_FALSE(p.endCall);
       }},
      {"fish book", [] { BF_PopupManager::OpenFishBookRewardPopup(2500); },
       [](P p) {
         EXPECT_TRUE(p._isFishBookPopup);
         EXPECT_EQ(p._noticeTxt, "Popup_6");
         EXPECT_EQ(p._rewardItemTxt, "2,500");
       }},
      {"aquarium buy",
       [] {
         BF_PopupManager::OpenAquariumBuyPopup(
             300, 4, [] {}, [] {});
       },
       [](P p) {
         EXPECT_EQ(p._itemCard.price, "300");
         EXPECT_EQ(p._itemCard.image, "IM_aqua_04");
         EXPECT_TRUE(p.endCall);
       }},
      {"book reward", BF_PopupManager::OpenNPCBookRewardPopup, [](P p) { EXPECT_TRUE(p._npcBookRewardRootShown); }},
      {"tutorial", [] { BF_PopupManager::OnTutorial(true, 5); },
       [](P p) {
         EXPECT_EQ(p._npcInfoTxt, "Tutorial_5");
         EXPECT_EQ(eng::Time::timeScale(), 0);
       }},
      {"aquarium action",
       [] { BF_PopupManager::OpenActiveAquaPopup(false, 62, true, "120", "", 3, true, false, "", ""); },
       [](P p) {
         // The number 62 in the call picks the text key, here Popup_62.
         EXPECT_EQ(p._noticeTxt, "Popup_62");
         EXPECT_EQ(p._rewardItemTxt, "120");
         EXPECT_EQ(p._rewardItemImg, "IC_feed");
       }},
      {"secret ad",
       [] {
         // The video completes over the secret panel: the panel pays twice and a notice says so.
         BF_PopupManager::SpawnCommonPopup()->SecretRewardPopup(1, 100, 2);
         BF_PopupManager::OpenSecretRewradAd();
       },
       [](P p) {
         EXPECT_EQ(p._noticeTxt, "Popup_4");
         EXPECT_EQ(p._rewardItemTxt, "400");
       }},
      {"multiplayer info", BF_PopupManager::OpenMultiInfoPopup, [](P p) { EXPECT_TRUE(p._multiinfoRootShown); }},
  };
  for (const RouteCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A route must add exactly one history entry, and one back press must leave no common popup
    // active. This holds for the secret ad too, although that case makes two calls.
    int before = FlowNavigationHelper::GetHistoryCount();
    c.open();
    ASSERT_EQ(FlowNavigationHelper::GetHistoryCount(), before + 1);
    PopupUiViewController* popup = Front();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsVisible);
    c.check(*popup);
    popup->OnBackKey();
    EXPECT_FALSE(BF_PopupManager::ActivePopup());
  }
}

TEST_F(BF_PopupManagerTest, PopSoundBeforeTheQuestionsNeedsSoundAndEffectsOn) {
  struct Case {
    bool sound, effect;
    int pops;
  };
  // Either switch alone silences the pop: sound off with effects on gives none, and so does sound
  // on with effects off.
  for (const Case& c : {Case{true, true, 1}, Case{true, false, 0}, Case{false, true, 0}}) {
    SwitchSound(c.sound, c.effect);
    // Closing a popup plays FX_UI_Pop as well, so the pops from the last round's back presses are
    // cleared here, and this round is counted before its popups are closed.
    backend_->ClearCalls();
    BF_PopupManager::OpenExitPopup();
    BF_PopupManager::OpenQuestPopup();
    BF_PopupManager::OpenVelmoraCsPopup();
    EXPECT_EQ(Plays("FX_UI_Pop"), 3 * c.pops) << c.sound << c.effect;
    EXPECT_TRUE(Front()->_velmoraCsRootShown) << "the customer-service question is in front";
    while (BF_PopupManager::ActivePopup()) Front()->OnBackKey();
  }
}

TEST_F(BF_PopupManagerTest, OfflineCustomerServiceShowsTheNoNetworkNotice) {
  // The connection is checked when the route is called, so a plain notice comes up in place of the
  // question even though a reward server is set.
  reachability_->reachable = false;
  BF_PopupManager::OpenVelmoraCsPopup();
  EXPECT_EQ(Front()->_noticeTxt, "Popup_9");
  EXPECT_FALSE(Front()->_velmoraCsRootShown);
}

TEST_F(BF_PopupManagerTest, OwnTemplatePopupsOpenInFrontAndShowAgain) {
  BF_PopupManager::OpenNoticePopup("Popup_1");
  ASSERT_TRUE(BF_PopupManager::ActivePopup());
  BF_PopupManager::OpenSetting();
  EXPECT_TRUE(FlowNavigationHelper::IsForegroundPopup(ePopupUi::Setting_Popup));
  // ActivePopup concerns the common popup only: the notice underneath still counts while the
  // settings popup covers it, and after PopAll the my-info popup alone does not.
  EXPECT_TRUE(BF_PopupManager::ActivePopup());
  auto* setting = FlowNavigationHelper::GetPopupViewController<CountingPopup>(ePopupUi::Setting_Popup);
  // Opening runs Show twice, so the Show of such a popup has to bear being repeated.
  EXPECT_EQ(setting->shows, 2);

  FlowNavigationHelper::Navigator().PopAll();
  BF_PopupManager::OpenMyInfo();
  EXPECT_TRUE(FlowNavigationHelper::IsForegroundPopup(ePopupUi::MyInfo_Popup));
  EXPECT_FALSE(BF_PopupManager::ActivePopup());
  EXPECT_EQ(FlowNavigationHelper::GetPopupViewController<CountingPopup>(ePopupUi::MyInfo_Popup)->shows, 2);
}

TEST_F(BF_PopupManagerTest, ClosingPopsThatPopupAndRunsItsEndActionOnceAfterwards) {
  int ends = 0;
  bool closedFirst = false;
  BF_PopupManager::OpenNoticePopup("Popup_1");
  BF_PopupManager::OpenTreasureHelpPopup(
      [&] {
        ++ends;
        // A count of 1 means that only the notice below is left, so the popup has gone from the
        // history by the time its end action runs. An action may therefore open another popup
        // without its being closed by mistake.
        closedFirst = FlowNavigationHelper::GetHistoryCount() == 1;
      },
      nullptr);
  // The two openings may have played sounds of their own; only the closing pop is to be counted.
  backend_->ClearCalls();
  Front()->OnBackKey();
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(closedFirst);
  EXPECT_EQ(Plays("FX_UI_Pop"), 1);
  EXPECT_EQ(Front()->_noticeTxt, "Popup_1");  // the one below is in front again
  Front()->OnBackKey();
  // Closing the notice must not run the treasure popup's action a second time.
  EXPECT_EQ(ends, 1);
}

TEST_F(BF_PopupManagerTest, TreasureHelpPictureMovesIntoThePopup) {
  // The picture starts without a parent, so the parent found afterwards can only come from the
  // popup.
  eng::GameObject* picture = eng::GameObject::CreateUI("HelpImage");
  BF_PopupManager::OpenTreasureHelpPopup({}, picture);
  EXPECT_EQ(picture->transform()->parent(), Front()->transform());
}

TEST_F(BF_PopupManagerTest, OkRunsTheBoundActionAndQuestionsWithoutOneDoNothing) {
  int oks = 0;
  BF_PopupManager::OpenSmeltConfirmPopup([&] { ++oks; });
  Front()->OnOkButton();
  EXPECT_EQ(oks, 1);
  // OK runs the action but leaves this popup open, so whoever passes the action to
  // OpenSmeltConfirmPopup has to close it too.
  EXPECT_TRUE(BF_PopupManager::ActivePopup()) << "the smelting screen closes it itself";
  Front()->OnBackKey();

  BF_PopupManager::OpenNoMoneyPopup();
  Front()->OnOkButton();
  // Here OK closes the question by itself and brings the shop page forward.
  EXPECT_FALSE(BF_PopupManager::ActivePopup());
  EXPECT_TRUE(FlowNavigationHelper::IsForegroundPage(ePageUi::Shop_Ui));

  BF_PopupManager::OpenSecretPopup();
  Front()->OnOkButton();
  // The secret question was opened with no action bound, so OK leaves it standing.
  EXPECT_TRUE(BF_PopupManager::ActivePopup());
}

TEST_F(BF_PopupManagerTest, AReusedPopupStartsFromAClearMode) {
  BF_PopupManager::OpenAquariumBuyPopup(
      300, 1, [] {}, [] {});
  // The pointer stays usable after the back press because the popup returns to the pool and is not
  // destroyed; the next opener gets the same object.
  PopupUiViewController* first = Front();
  first->OnBackKey();
  BF_PopupManager::OpenMultiInfoPopup();
  ASSERT_EQ(Front(), first);  // back from the pool
  // Texts and images from an earlier use would show through in the new mode if they were not
  // cleared on reuse.
  EXPECT_EQ(first->_rewardItemTxt, "");
  EXPECT_EQ(first->_rewardItemImg, "");
  EXPECT_TRUE(first->_multiinfoRootShown);
}

TEST_F(BF_PopupManagerTest, GuideShowsTheTutorialTextOfItsNumberAndJoinsTheHalvesOfTheSplitOnes) {
  BF_Localization::Instance().SetCurrentLanguage("English");
  auto text = [](const std::string& key) { return BF_Localization::Instance().GetTextTutorial(key); };
  struct Case {
    std::uint16_t number;
    std::string expected;
  };
  // Numbers 9 and 16 have their text under two keys, ending in _1 and _2, which must be joined in
  // that order; 5 has a single key.
  for (const Case& c : {Case{5, text("Tutorial_5")}, Case{9, text("Tutorial_9_1") + text("Tutorial_9_2")},
                        Case{16, text("Tutorial_16_1") + text("Tutorial_16_2")}}) {
    BF_PopupManager::OnTutorial(true, c.number);
    EXPECT_EQ(Front()->_npcInfoTxt, c.expected) << c.number;
    // A failed lookup would give the key itself on both sides and pass the comparison above, so
    // the text is also checked for the key's prefix.
    EXPECT_EQ(Front()->_npcInfoTxt.find("Tutorial_"), std::string::npos) << c.number;
  }
  BF_PopupManager::OpenLevelUpPopup();
  EXPECT_EQ(Front()->_npcInfoTxt, text("Tutorial_17"));
  EXPECT_EQ(Front()->_npcInfoTxt.find("Tutorial_"), std::string::npos);
  LocalizationPackage::Reset();  // the other cases read keys, with no language chosen
}

TEST_F(BF_PopupManagerTest, ClosingTheLevelUpPopupPaysThePendingCoinsOnceAndSavesThem) {
  PlayerViewModel& player = *BF_PopupManager::playerVm();
  const int coinsBefore = player.GetCoin();
  // The amount waits in the model while the popup is open. Closing moves it to the purse and sets
  // it back to 0, which keeps a second close from paying it again.
  player.levelUpRewardCoin = 1500;
  BF_PopupManager::OpenLevelUpPopup();
  PopupUiViewController* popup = Front();
  EXPECT_EQ(popup->_rewardItemTxt, "1500");
  EXPECT_EQ(player.GetCoin(), coinsBefore) << "paid when the popup closes";
  popup->OnBackKey();
  EXPECT_EQ(player.GetCoin(), coinsBefore + 1500);
  EXPECT_EQ(player.levelUpRewardCoin, 0);
  // This model starts from a new bundle, so the added coins can only reach it through what was
  // saved.
  PlayerViewModel reloaded(std::make_shared<PlayerBundleV1>(PlayerBundleV1::GenerateNew()));
  EXPECT_EQ(reloaded.GetCoin(), coinsBefore + 1500);

  // The same popup reused for a notice pays nothing.
  player.levelUpRewardCoin = 700;
  // Payment is tied to the level-up mode and not to closing as such: the 700 coins stay pending
  // when a notice closes.
  BF_PopupManager::OpenNoticePopup("Popup_1");
  Front()->OnBackKey();
  EXPECT_EQ(player.GetCoin(), coinsBefore + 1500);
  EXPECT_EQ(player.levelUpRewardCoin, 700);
}

TEST_F(BF_PopupManagerTest, HidingTheGuideRestartsGameTime) {
  BF_PopupManager::OnTutorial(true, 3);
  EXPECT_EQ(eng::Time::timeScale(), 0);
  BF_PopupManager::OnTutorial(false, 0);
  EXPECT_EQ(eng::Time::timeScale(), 1);
  // Hiding the guide empties its text and sets the clock going but leaves the popup in front, so
  // Front() can still be read.
  EXPECT_EQ(Front()->_npcInfoTxt, "");
}

TEST_F(BF_PopupManagerTest, ACommonPopupTemplateWithoutTheHubIsRefused) {
  // This replaces the fixture's template with one that lacks PopupUiViewController, under the same
  // name.
  eng::Templates::Register("Popup_Ui", [](eng::Transform* parent) {
    eng::GameObject* screen = eng::GameObject::CreateUI("Popup_Ui", parent);
    screen->AddComponent<CountingPopup>();
    return screen;
  });
  TableMap<tbl_pool> rows;
  rows.Add(1, UiRow(1, "Popup_Ui"));
  // The pool has to be emptied and filled again, or it could hand out a popup built from the
  // earlier template.
  BF_PoolManager::Instance().UnloadPool();
  BF_PoolManager::Instance().Init(rows);
  // Spawning reports the failure as null, while the openers, which need a popup to fill in, throw.
  EXPECT_EQ(BF_PopupManager::SpawnCommonPopup(), nullptr);
  EXPECT_THROW(BF_PopupManager::OpenNoticePopup("Popup_1"), std::logic_error);
}

struct Holdings {
  std::uint32_t stk, xp, coin;
  int mcoin;
};

// Returns plain numbers and not a link to the model, so a snapshot taken before a reward still
// holds the old counts after it.
Holdings Of(const PlayerViewModel& player) {
  return {player.GetStkTimeCapsuleCount(), player.GetXpCapsuleCount(), player.GetCoinCapsuleCount(), player.GetMCoin()};
}

TEST_F(BF_PopupManagerTest, WildRewardGivesTwoCapsulesOrTwoToFiveMCoinsAndSavesThem) {
  PlayerViewModel& player = *BF_PopupManager::playerVm();
  std::map<std::string, int> kinds;
  std::set<int> mcoinAmounts;
  for (int draw = 0; draw < 200; ++draw) {
    Holdings before = Of(player);
    BF_PopupManager::OnPopupWild();
    Holdings after = Of(player);
    PopupUiViewController& popup = *Front();
    EXPECT_EQ(popup._noticeTxt, "Popup_100");
    // This refers to the popup's own field, so it must not be read after OnBackKey gives the popup
    // back.
    const std::string& icon = popup._rewardItemImg;
    ++kinds[icon];
    Holdings expected = before;
    if (icon == "IM_capsule_stk") expected.stk += 2;
    if (icon == "IM_capsule_xp") expected.xp += 2;
    if (icon == "IM_capsule_coin") expected.coin += 2;
    if (icon == "IC_bcoin") {
      // The number of coins is random, so the real gain is measured, held to 2 to 5 and compared
      // with the text. It then becomes the expected value, while the three capsule counts must
      // stay as they were.
      int gained = after.mcoin - before.mcoin;
      EXPECT_GE(gained, 2);
      EXPECT_LE(gained, 5);
      EXPECT_EQ(popup._rewardItemTxt, std::to_string(gained));
      mcoinAmounts.insert(gained);
      expected.mcoin = after.mcoin;
    } else {
      EXPECT_EQ(popup._rewardItemTxt, "X2");
    }
    EXPECT_EQ(after.stk, expected.stk) << icon;
    EXPECT_EQ(after.xp, expected.xp) << icon;
    EXPECT_EQ(after.coin, expected.coin) << icon;
    EXPECT_EQ(after.mcoin, expected.mcoin) << icon;
    popup.OnBackKey();
  }
  // An icon outside the four known ones would make a fifth entry and fail here, even though its
  // round could pass the count checks.
  EXPECT_EQ(kinds.size(), 4u);
  EXPECT_EQ(mcoinAmounts, (std::set<int>{2, 3, 4, 5}));

  // What was granted is in the store: a model built afresh reads the same holdings.
  PlayerViewModel reloaded(std::make_shared<PlayerBundleV1>(PlayerBundleV1::GenerateNew()));
  Holdings stored = Of(reloaded), live = Of(player);
  EXPECT_EQ(stored.stk, live.stk);
  EXPECT_EQ(stored.xp, live.xp);
  EXPECT_EQ(stored.coin, live.coin);
  EXPECT_EQ(stored.mcoin, live.mcoin);
}

TEST_F(BF_PopupManagerTest, WildRewardBeforeInitIsAProgrammingError) {
  // The pointer is static, but the next test's constructor calls Init, which sets it again.
  BF_PopupManager::playerVm(nullptr);
  EXPECT_THROW(BF_PopupManager::OnPopupWild(), std::logic_error);
  // The model is checked before anything is spawned, so the failure leaves no half-filled popup in
  // front.
  EXPECT_FALSE(BF_PopupManager::ActivePopup()) << "nothing opens";
}

}  // namespace
