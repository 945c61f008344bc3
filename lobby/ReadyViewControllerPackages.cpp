// The lobby's package offers: hook packs, level-up packages with their level rewards, the start pack.
#include <string>

#include "data/bundle/PlayerBundleV1.h"
#include "data/define/DefineSettings.h"
#include "data/define/eLanguage.h"
#include "engine/core/Transform.h"
#include "engine/device/Device.h"
#include "engine/services/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "fishing/InGameViewController.h"
#include "frame/app/BF_App.h"
#include "frame/localization/BF_Localization.h"
#include "frame/sound/BF_Sound.h"
#include "frame/util/BF_Util.h"
#include "frame/util/StringFormat.h"
#include "lobby/BaseUIViewController.h"
#include "lobby/LobbyStoreOffer.h"
#include "lobby/ReadyViewController.h"
#include "lobby/ReadyViewParts.h"
#include "model/PlayerModelHooks.h"
#include "model/PlayerViewModel.h"
#include "platform/StorePurchaseHooks.h"

using BaseFrame::BF_App;

namespace {

// Runs three kinds of offer, each with a panel that is opened, priced, bought from and closed.
// Taps go to LobbyStoreOffer with a product id, and the result comes back later through the hooks
// set by InstallOfferHooks, which redraw or close the panels. For level-up packs,
// LevelUpPackageInit redraws the whole panel from the bought flags, the player's level and the
// collected flags, and LevelUpPackageCheck sets the red dot from the same data. Opening one of the
// three main panels raises the top bar and closing it lowers the bar, so a panel should be closed
// through its own method.
constexpr const char* kHookPackIds[] = {"coinmhook_1", "coinmhook_2", "coinmhook_3"};
// Pack numbers start at 1 and positions at 0: pack 2 is entry 1. The order must match the cases in
// LevelUpPackBought, or a purchase would be offered under the wrong pack.
constexpr const char* kLevelUpPackIds[] = {"levelup_pack_1", "levelup_pack_2", "levelup_pack_3"};
constexpr const char* kStartPackId = "start_pack_2020";

// Channels are bytes divided by 255, so 229 is about 0.90. Open and waiting share one orange and
// differ only in opacity, where 200 gives about 0.78.
const eng::Color kRewardOpen{229 / 255.0f, 108 / 255.0f, 42 / 255.0f, 1};
const eng::Color kRewardWaiting{229 / 255.0f, 108 / 255.0f, 42 / 255.0f, 200 / 255.0f};
const eng::Color kRewardDone{101 / 255.0f, 101 / 255.0f, 101 / 255.0f, 1};

using ReadyViewParts::IsShown;
using ReadyViewParts::OnClick;
using ReadyViewParts::SetShown;

void TopBar(bool up) {
  // The bar may not be registered yet, so this is asked before the instance is fetched; the panel
  // then opens or closes without moving it.
  if (!BF_App::Ioc().IsRegistered<BaseUIViewController>()) return;
  BaseUIViewController& bar = *BF_App::Ioc().GetInstance<BaseUIViewController>();
  up ? bar.Up() : bar.Down();
}

bool KoreanOnly() { return BF_App::Instance().language == static_cast<int>(eLanguage::Korean); }

std::string Common(const char* key) { return BaseFrame::BF_Localization::Instance().GetTextCommon(key); }

// Before the store has answered, the label keeps what the template wrote.
void ShowPrice(const eng::Ref<eng::Text>& label, const char* productId) {
  // With no network the store is not asked, and the text already on the label stays.
  if (!label || !eng::Device::Reachability().IsReachable()) return;
  if (const std::optional<std::string> price = LobbyStoreOffer::LocalPrice(productId)) label->text = *price;
}

// Child 0 is the text, 1 the not-yet mark, 2 the done mark.
void DrawRewardButton(eng::Button& button, bool enabled, eng::Color colour, const std::string& text, bool waiting,
                      bool done) {
  button.SetInteractable(enabled);
  if (auto* image = button.gameObject()->GetComponent<eng::Image>()) image->color = colour;
  eng::Transform* at = button.gameObject()->transform();
  // The three children are addressed by position. A button with fewer keeps its new colour and
  // enabled state but gets no text or marks.
  if (at->childCount() < 3) return;
  if (auto* label = at->GetChild(0)->gameObject()->GetComponent<eng::Text>()) label->text = text;
  at->GetChild(1)->gameObject()->SetActive(waiting);
  at->GetChild(2)->gameObject()->SetActive(done);
}

// A collectable reward's glow breathes until it is collected.
void Highlight(const eng::Ref<eng::GameObject>& glow) {
  eng::GameObject* go = glow.get();
  if (!go) return;
  go->SetActive(true);
  eng::Transform* at = go->transform();
  // LevelUpPackageInit can run many times while the panel is open. The old tween is ended and the
  // scale put back to 1 first, since otherwise tweens would pile up or the new one would start
  // from a half-grown size.
  eng::Tween::Kill(at);
  at->SetLocalScale({1, 1, 1});
  // Minus one repeats without end, back and forth, so the glow runs until LevelUpPackageInit kills
  // it. Unscaled time keeps it moving when the game's time scale is changed.
  eng::Tween::Scale(at, {1.08f, 1.15f, 1}, 0.6f).SetLoops(-1, eng::LoopType::Yoyo).SetUnscaled();
}

}  // namespace

void ReadyViewController::BindPackageButtons() {
  PackageOfferWidgets& p = packages;
  OnClick(_packageBtn, [this] { PackageBtnAction(); });
  OnClick(p._packageCloseBtn, [this] { PackageCloseBtnAction(); });
  for (int i = 0; i < PackageOfferWidgets::kPacks; ++i) {
    // The index is captured by value, as the loop variable is gone by the time of a tap. Handlers
    // take pack numbers from 1, hence i + 1.
    OnClick(p._packageBuyBtn[i], [this, i] { PackageBuy(i + 1); });
    OnClick(p.m_pLevelUpPackageTap[i], [this, i] { LevelUpPackageSelect(i + 1); });
    OnClick(p.m_pLevelUpPackageBuyBtn[i], [this, i] { LevelUpPackageBuy(i + 1); });
  }
  OnClick(p.m_pCoolingOff_Btn, [this] { CoolingoffBtnAction(); });
  OnClick(p.m_pLevelUpCoolingOff, [this] { CoolingoffBtnAction(); });
  OnClick(m_pLevelUpPackageBtn, [this] { LevelUpPackageBtnAction(); });
  OnClick(p.m_pLevelUpPackageCloseBtn, [this] { LevelUpPackagePopupClose(); });
  for (const LevelUpPackageReward& reward : LevelUpPackageReward::All()) {
    // The number is copied out so that the handler holds a plain value. Reward numbers start at 1,
    // and reward 1 uses button 0.
    const int num = reward.num;
    OnClick(p.m_pLevelUpPackageRewardBtn[num - 1], [this, num] { OnLevelUpPackageRewardBtnAction(num); });
  }
  OnClick(p.m_pLevelUpPackageRewardCloseBtn, [this] { CloseLevelUpPackageRewardPopup(); });
  OnClick(_startpackBtn, [this] { OpenStartPackBtAction(); });
  OnClick(p._startpackBuyBtn, [this] { BuyStartPackBtnAction(); });
  OnClick(p._startpackCloseBtn, [this] { CloseStartPackBtnAction(); });
}

// Needs the player model to be set. A bought pack shows its base part and an unbought one its
// event part, never both.
void ReadyViewController::PackageBtnAction() {
  PackageOfferWidgets& p = packages;
  const InAppGroupBundle& bought = Player()->PlayerBundle->InAppGroup;
  const bool flags[] = {bought.InAppEventPackage1, bought.InAppEventPackage2, bought.InAppEventPackage3};
  SetShown(p.m_pPackagePopup, true);
  for (int i = 0; i < PackageOfferWidgets::kPacks; ++i) {
    SetShown(p._packageBase[i], flags[i]);
    SetShown(p._packageEvent[i], !flags[i]);
  }
  // Stays visible while at least one pack is unbought: with packs 1 and 2 bought and 3 not, it
  // still shows.
  SetShown(p._packageInAppEventLabel, !(flags[0] && flags[1] && flags[2]));
  TopBar(true);
  SetShown(p.m_pCoolingOff_Btn, KoreanOnly());
  for (int i = 0; i < PackageOfferWidgets::kPacks; ++i) ShowPrice(p._packageLocalPrice[i], kHookPackIds[i]);
}

void ReadyViewController::PackageCloseBtnAction() {
  SetShown(packages.m_pPackagePopup, false);
  TopBar(false);
}

void ReadyViewController::PackageBuy(int type) {
  if (type < 1 || type > PackageOfferWidgets::kPacks) return;
  // The panel closes only when Buy returns true; otherwise it stays open for another try. Type 2
  // picks entry 1, "coinmhook_2".
  if (LobbyStoreOffer::Buy(kHookPackIds[type - 1])) PackageCloseBtnAction();
}

void ReadyViewController::LevelUpPackageBtnAction() {
  SetShown(packages.m_pLevelUpPackagePopup, true);
  LevelUpPackageInit();
  TopBar(true);
  SetShown(packages.m_pLevelUpCoolingOff, KoreanOnly());
}

void ReadyViewController::LevelUpPackagePopupClose() {
  SetShown(packages.m_pLevelUpPackagePopup, false);
  TopBar(false);
}

// A number outside 1 to 3 leaves the selected tab alone but still redraws the contents.
void ReadyViewController::LevelUpPackageSelect(int tap) {
  PackageOfferWidgets& p = packages;
  if (tap >= 1 && tap <= PackageOfferWidgets::kPacks) {
    for (int i = 0; i < PackageOfferWidgets::kPacks; ++i) {
      const bool on = i == tap - 1;
      SetShown(p.m_pLevelUpPackageRootOn[i], on);
      SetShown(p.m_pLevelUpPackageRoot[i], on);
      SetShown(p.m_pLevelUpPackageRootOff[i], !on);
    }
  }
  LevelUpPackageInit();
}

// The panel stays open here. The bought state appears when the store's hook calls
// LevelUpPackageInit.
void ReadyViewController::LevelUpPackageBuy(int num) {
  if (num < 1 || num > PackageOfferWidgets::kPacks) return;
  LobbyStoreOffer::Buy(kLevelUpPackIds[num - 1]);
}

// Maps a pack number to its own flag in the bundle. Other numbers count as not bought; the player
// model must be set.
bool ReadyViewController::LevelUpPackBought(int pack) const {
  const InAppGroupBundle& bought = Player()->PlayerBundle->InAppGroup;
  switch (pack) {
    case 1: return bought.InAppLevelUpPack1;
    case 2: return bought.InAppLevelUpPack2;
    case 3: return bought.InAppLevelUpPack3;
    default: return false;
  }
}

// Draws in two passes: the first puts all rewards into the closed look and stops their glows, and
// the second draws over those of bought packs. Because nothing is carried over from the last
// drawing, it can be called after a purchase, a claim or a tab change.
void ReadyViewController::LevelUpPackageInit() {
  PlayerViewModel* player = Player();
  if (!player) return;
  PackageOfferWidgets& p = packages;
  for (int i = 0; i < PackageOfferWidgets::kPacks; ++i) ShowPrice(p.m_pLevelUpPackage_LocalPrice[i], kLevelUpPackIds[i]);
  const std::string claim = Common("Common_Title_Acquired");
  const std::string done = Common("Common_Title_Complete");
  const std::string title = BaseFrame::BF_Localization::Instance().GetTextPopup("Popup_102");
  for (const LevelUpPackageReward& reward : LevelUpPackageReward::All()) {
    const std::size_t at = static_cast<std::size_t>(reward.num - 1);
    if (eng::Text* label = p.m_pLevelUpPackageTitleText[at].get()) label->text = StringFormat::Format(title, reward.level);
    if (eng::Button* button = p.m_pLevelUpPackageRewardBtn[at].get()) {
      DrawRewardButton(*button, false, kRewardWaiting, claim, false, false);
    }
    if (eng::GameObject* glow = p.m_pLevelUpPackageTween[at].get()) {
      // The endless tween is killed before its object is hidden, or it would go on working on a
      // hidden glow.
      eng::Tween::Kill(glow->transform());
      glow->SetActive(false);
    }
  }
  const PlayerInfoGroupBundle& info = player->PlayerBundle->PlayerInfoGroup;
  for (int pack = 1; pack <= PackageOfferWidgets::kPacks; ++pack) {
    if (!LevelUpPackBought(pack)) continue;
    // These two are only ever hidden by this method, so a pack that is not bought keeps whatever
    // state they already have.
    SetShown(p.m_pLevelUpPackageBuyBtn[pack - 1], false);
    SetShown(p.m_pLevelUpPackageLock[pack - 1], false);
    for (const LevelUpPackageReward& reward : LevelUpPackageReward::All()) {
      if (reward.pack != pack) continue;
      const std::size_t at = static_cast<std::size_t>(reward.num - 1);
      eng::Button* button = p.m_pLevelUpPackageRewardBtn[at].get();
      if (!button) continue;
      // The starting look for a bought pack, with the not-yet mark. It stays when the level is too
      // low: a reward set for level 20 keeps it at level 19 and moves on to one of the two looks
      // below at 20.
      DrawRewardButton(*button, false, kRewardWaiting, "", true, false);
      if (player->GetLevel() < reward.level) continue;
      // The reward table holds a pointer to the member that records its collection, so one loop
      // serves all rewards without a case for each.
      if (info.*reward.collected) {
        DrawRewardButton(*button, false, kRewardDone, done, false, true);
      } else {
        DrawRewardButton(*button, true, kRewardOpen, claim, false, false);
        Highlight(p.m_pLevelUpPackageTween[at]);
      }
    }
  }
}

// Tests only the range of the number. That the reward is due is settled by LevelUpPackageInit,
// which enables the button for that state alone, so a caller other than the button must test level
// and collected flag itself.
void ReadyViewController::OnLevelUpPackageRewardBtnAction(int num) {
  PlayerViewModel* player = Player();
  if (num >= 1 && num <= LevelUpPackageReward::kCount && player) {
    const LevelUpPackageReward& reward = LevelUpPackageReward::All()[static_cast<std::size_t>(num - 1)];
    OpenLevelUpPackageRewardPopup(reward.coins);
    // The flag is set and its save called before the coins are added. The redraw must follow,
    // because it reads this flag to disable the button and stop the glow.
    player->PlayerBundle->PlayerInfoGroup.*reward.collected = true;
    (player->*reward.save)();
    player->AddCoin(reward.coins);
    player->SaveCoin();
    LevelUpPackageInit();
  }
  LevelUpPackageCheck();
}

// Shows the amount only; the coins are added by OnLevelUpPackageRewardBtnAction.
void ReadyViewController::OpenLevelUpPackageRewardPopup(int coin) {
  BaseFrame::BF_Sound::Instance().PlayEffect(BaseFrame::eSound::FX_UI_Coin);
  SetShown(packages.m_pLevelUpPackageRewardPopup, true);
  if (eng::Text* label = packages.m_pLevelUpPackageRewardCoinText.get()) {
    label->text = BaseFrame::BF_Util::GetThousandCommaText(coin);
  }
}

void ReadyViewController::CloseLevelUpPackageRewardPopup() { SetShown(packages.m_pLevelUpPackageRewardPopup, false); }

// Each bought pack overwrites the dot in the order 1, 2, 3: the last bought pack decides.
void ReadyViewController::LevelUpPackageCheck() {
  PlayerViewModel* player = Player();
  if (!player) return;
  // Hidden first, so that a player without a bought pack sees no dot.
  SetShown(packages.m_pLevelIpPackageRedBeen, false);
  const PlayerInfoGroupBundle& info = player->PlayerBundle->PlayerInfoGroup;
  for (int pack = 1; pack <= PackageOfferWidgets::kPacks; ++pack) {
    if (!LevelUpPackBought(pack)) continue;
    bool due = false;
    for (const LevelUpPackageReward& reward : LevelUpPackageReward::All()) {
      // A reward is due when it belongs to this pack, is not collected and its level is reached;
      // one such reward is enough.
      if (reward.pack == pack && !(info.*reward.collected) && player->GetLevel() >= reward.level) due = true;
    }
    SetShown(packages.m_pLevelIpPackageRedBeen, due);
  }
}

void ReadyViewController::OpenStartPackBtAction() {
  PackageOfferWidgets& p = packages;
  SetShown(p._startpackRoot, true);
  if (eng::GameObject* tween = p._startpackTween.get()) {
    // Any punch left from an earlier opening is ended first, so that two tweens never work on the
    // same scale.
    eng::Tween::Kill(tween->transform(), true);
    eng::Tween::PunchScale(tween->transform(), {0.08f, 0.08f, 0}, 0.2f, 4, 0.5f).SetUnscaled();
  }
  TopBar(true);
  ShowPrice(p._startpackBuyPriceText, kStartPackId);
  SetShown(p._startCoolingOff, KoreanOnly());
}

void ReadyViewController::CloseStartPackBtnAction() {
  SetShown(packages._startpackRoot, false);
  TopBar(false);
}

// The result of Buy is not used: the panel closes through the startPackBought hook once the pack
// is granted.
void ReadyViewController::BuyStartPackBtnAction() { LobbyStoreOffer::Buy(kStartPackId); }

void ReadyViewController::CoolingoffBtnAction() {
  const std::string host = TARNWICK_MAKER_WEB_HOST;
  // The host is tested before the path is joined on, since the joined text would never be empty.
  if (host.empty()) {
    eng::Log::Info(eng::LogCategory::Contents, "Refund policy: no maker web site is set; nothing opened");
    return;
  }
  BaseFrame::BF_Util::OpenUrl(host + "/refundkr.html");
}

// Closes one panel for each call. The reward notice comes before the level-up packages because it
// opens on top of them: with both open, the first back press closes the notice and the second the
// packages. True tells the caller that the press was used.
bool ReadyViewController::ClosePackagePanel() {
  PackageOfferWidgets& p = packages;
  if (IsShown(p.m_pPackagePopup)) {
    PackageCloseBtnAction();
  } else if (IsShown(p.m_pLevelUpPackageRewardPopup)) {
    CloseLevelUpPackageRewardPopup();
  } else if (IsShown(p.m_pLevelUpPackagePopup)) {
    LevelUpPackagePopupClose();
  } else if (IsShown(p._startpackRoot)) {
    CloseStartPackBtnAction();
  } else {
    return false;
  }
  return true;
}

// The store's grant and the player's level-up reach this page while it lives.
void ReadyViewController::InstallOfferHooks() {
  // The hooks live outside this page and may be called after it is gone, so they hold a ref and
  // test it on each call instead of capturing this.
  eng::Ref<ReadyViewController> self(this);
  StorePurchaseHooks& store = StorePurchaseHooks::Installed();
  store.levelUpPackageInit = [self] {
    if (ReadyViewController* page = self.get()) page->LevelUpPackageInit();
  };
  store.startPackBought = [self] {
    ReadyViewController* page = self.get();
    if (!page) return;
    // A bought start pack redraws the capsules, removes the offer's button and closes its panel,
    // which also lowers the top bar.
    page->SetCapsuleUI();
    SetShown(page->_startpackBtn, false);
    page->CloseStartPackBtnAction();
  };
  PlayerModelHooks::Installed().levelUpPackageCheck = [self] {
    if (ReadyViewController* page = self.get()) page->LevelUpPackageCheck();
  };
  // The back-key hook goes on the in-game page, so that ref has to be set before this method runs;
  // without it the hook is left out. Once the lobby is gone, the hook answers false.
  if (InGameViewController* ingame = _ingameVc.get()) {
    ingame->closeLobbyPanel = [self] {
      ReadyViewController* page = self.get();
      return page && page->ClosePackagePanel();
    };
  }
}
