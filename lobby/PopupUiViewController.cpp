/*
 * Runs the common popup, one reused screen that serves as notice, question, reward message and
 * more. Show wipes the previous mode; a setup method then fills in texts, flags and actions, and
 * Present copies them to the widgets every frame. Setup therefore has to follow Show, or its
 * values are lost. Buttons run the stored actions, and most of these close through OnBackKey,
 * which pops the popup, runs the one-time callbacks and tells the fight model. The fight model may
 * be absent, so its uses are guarded.
 */
#include "lobby/PopupUiViewController.h"

#include "fishing/InGameViewController.h"
#include "lobby/VelmoraCsRewardLookup.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "collection/tank/AquaViewController.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteBank.h"
#include "engine/render/HexColor.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/services/Log.h"
#include "engine/tween/Tween.h"
#include "fishing/FightingViewModel.h"
#include "frame/localization/BF_Localization.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/sound/BF_Sound.h"
#include "frame/util/BF_Util.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "frame/app/BF_App.h"
#include "model/PlayerViewModel.h"
#include "model/QuestManager.h"
#include "lobby/ReadyViewController.h"
#include "shop/ShopViewController.h"
#include "data/DataManager.h"
#include "data/define/Define.h"
#include "engine/device/Device.h"
#include "fishing/InGameViewController.h"
#include "lobby/SelectPopupAnswers.h"
#include "platform/ADMOB_TYPE.h"
#include "platform/AD_TYPE.h"
#include "platform/Moregame_ui.h"
#include "platform/ZRADCombine.h"
#include "platform/ZRADs.h"
#include "platform/ZRPlatform.h"

namespace {

using BaseFrame::BF_Localization;
using BaseFrame::BF_Sound;
using BaseFrame::eSound;

// For code that cannot go on without a player: it throws instead of returning null. Places that
// can do without one test playerVm() themselves.
PlayerViewModel& Player() {
  const auto& player = BaseFrame::BF_PopupManager::playerVm();
  if (!player) throw std::logic_error("PopupUiViewController: BF_PopupManager::Init has not run, so there is no player");
  return *player;
}

std::string PopupText(const std::string& key) { return BF_Localization::Instance().GetTextPopup(key); }

std::string CommonText(const std::string& key) { return BF_Localization::Instance().GetTextCommon(key); }

// "#,0": thousands separated by commas, no decimals.
std::string Grouped(long long value) {
  // The sign is taken off first and put back at the end; otherwise -123 would count as four
  // characters and become "-,123".
  std::string digits = std::to_string(value < 0 ? -value : value);
  // Goes from right to left so that an inserted comma does not shift the positions still to come:
  // 1234567 gets one at 4, then at 1, giving 1,234,567. With three digits the loop starts at 0 and
  // adds none.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
  return value < 0 ? "-" + digits : digits;
}

// The first flag that is set wins, in the order food, M coin, needle; with none set the amount is
// in coins.
const char* MoneyIcon(bool isFood, bool isMCoin, bool isNeedle) {
  if (isFood) return "IC_feed";
  if (isMCoin) return "IC_bcoin";
  if (isNeedle) return "IC_hook";
  return "IC_coin";
}

// The drawn sprite of an atlas icon, until the atlases exist.
std::string DrawnIcon(const std::string& sprite) {
  // A sprite that exists under its real name wins, so the substitutes below drop out as soon as
  // the icon is in the bank.
  if (eng::Graphics::sprites().Has(sprite)) return sprite;
  if (sprite == "IC_coin") return "coin";
  // rfind from position 0 tests the start of the name, which covers the three names CapsuleIcon
  // can return.
  if (sprite == "IC_bcoin" || sprite.rfind("IM_capsule", 0) == 0) return "icon_buff";
  if (sprite == "IC_feed") return "bubble";
  if (sprite == "IC_hook") return "needle";
  return "icon_placeholder";
}

const char* CapsuleIcon(bool isCoinCapsule, bool isStrikingCapsule) {
  if (isCoinCapsule) return "IM_capsule_coin";
  if (isStrikingCapsule) return "IM_capsule_stk";
  return "IM_capsule_xp";
}

// If the text does not parse, value_or falls back to white, so the label still gets a colour.
const eng::Color kPanelTextColour = eng::HexColor::Parse("#3a2a18").value_or(eng::Color::white());
const eng::Color kQuestDoneColour = eng::HexColor::Parse("#e0a010").value_or(eng::Color::white());

// A button of a screen this build has not got: one line, nothing else.
void ScreenMissing(const std::string& what) {
  eng::Log::Info(eng::LogCategory::Navigation, "Popup: " + what + " is not available in this build");
}

// Present calls this every frame, so SetActive runs just on a real change. A part the layout did
// not build is skipped.
void SetShown(const eng::Ref<eng::GameObject>& part, bool shown) {
  if (part && part->activeSelf() != shown) part->SetActive(shown);
}

void SetText(const eng::Ref<eng::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

void PopupUiViewController::Show() {
  ViewController::Show();
  // A pooled popup comes back with the last mode's texts, buttons and actions; a scene change pops
  // every popup without closing it, so the closing flags and the end action are cleared here too.
  _isQuestPopup = false;
  _isFishBookPopup = false;
  endCall = nullptr;
  _noticeTxt.clear();
  _rewardItemTxt.clear();
  _rewardItemImg.clear();
  _npcInfoTxt.clear();
  _npcLevelUpRootShown = false;
  _npcBookRewardRootShown = false;
  _velmoraCsRootShown = false;
  _multiinfoRootShown = false;
  _multiStartShown = false;
  _baseTouchText.clear();
  _noticeAdBuffTxt.clear();
  _rewardExpTxt.clear();
  _noticeYellow = false;
  _btnGroupShown = false;
  _moreGameRootShown = false;
  ResetCharacter();
  _noticePos = kCommonPos;
  _okAction = nullptr;
  _cancelAction = nullptr;
  _touchAction = nullptr;
  _itemCard = PopupItemCard();
  _dismissAction = nullptr;
  // Draws the cleared state at once, so the last mode's texts are not left standing until the next
  // LateUpdate.
  Present();
  Punch();
}

// Gives the panel a short bounce of 8 percent in width and height over 0.2 seconds. It runs on
// unscaled time, so a slowed or stopped game clock does not hold it up.
void PopupUiViewController::Punch() {
  if (!widgets.noticeParent) return;
  eng::Transform* panel = widgets.noticeParent->transform();
  eng::Tween::Kill(panel, true);  // a reused popup starts from its own scale
  eng::Tween::PunchScale(panel, {0.08f, 0.08f, 0}, 0.2f, 4, 0.5f).SetUnscaled();
}

// False when there is no fight model, so the back key works as usual outside a fight.
bool PopupUiViewController::ClosedByFightDriver() const {
  const auto& fight = BaseFrame::BF_PopupManager::fightVm();
  return fight && (fight->m_flagPopupSpecialBuff || fight->m_flagRandomAds || fight->m_flagContinue ||
                   fight->m_flagPopupWild);
}

void PopupUiViewController::OnBackKey() {
  // The special-buff, random-ad, continue and wild cards are closed by the fight driver, which
  // clears its flag and then sends the back key again.
  if (ClosedByFightDriver() || _npcHookAdsRootShown) return;
  if (_itemCard.secretShown) return;  // closed by its own two buttons
  // The level-up reward is paid out by closing. The flag is cleared right after, so another back
  // key does not pay again.
  if (_npcLevelUpRootShown) {
    LevelUpReward();
    _npcLevelUpRootShown = false;
  }
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Pop);
  // The popup is popped before the callbacks run, so a callback that opens another popup does not
  // find this one still on top.
  BaseFrame::FlowNavigationHelper::Pop(this);
  ViewController::OnBackKey();
  _isFishBookPopup = false;
  _isQuestPopup = false;
  // exchange empties the member before the call, so an action that closes the popup again cannot
  // run a second time. The end call below follows the same rule.
  if (_dismissAction) std::exchange(_dismissAction, nullptr)();
  if (endCall) {
    auto call = std::move(endCall);
    endCall = nullptr;
    call();
  }
  if (velmoraCs_) velmoraCs_->OnQuestionClosed();
  CharacterClosing();
  if (const auto& fight = BaseFrame::BF_PopupManager::fightVm()) fight->OnPopupClosed();
}

// An unset action makes the press do nothing, as for a notice, where no OK action is bound.
void PopupUiViewController::OnOkButton() {
  if (_okAction) _okAction();
}

void PopupUiViewController::OnCancelButton() {
  if (_cancelAction) _cancelAction();
}

void PopupUiViewController::OnTouchButton() {
  if (_touchAction) _touchAction();
}

void PopupUiViewController::MoreGameBtnAction() {
  eng::GameObject* button = widgets.moreGameRootBtn.get();
  if (auto* more = button ? button->GetComponent<Moregame_ui>() : nullptr) more->Button_GotoMoreGame();
}

void PopupUiViewController::LateUpdate() { Present(); }

// Derives the whole view from the fields. Change the fields and not the widgets: a text, colour or
// position set directly on a widget handled here is overwritten on the next frame.
void PopupUiViewController::Present() {
  // A talking character's text takes the place of the message, so the two are not shown together.
  SetText(widgets.noticeTxt, _npcInfoTxt.empty() ? _noticeTxt : std::string());
  SetText(widgets.noticeAdBuffTxt, _noticeAdBuffTxt);
  SetText(widgets.rewardItemTxt, _rewardItemTxt);
  SetText(widgets.rewardExpTxt, _rewardExpTxt.empty() ? std::string() : "EXP +" + _rewardExpTxt);
  if (widgets.noticeTxt) widgets.noticeTxt->color = _noticeYellow ? kQuestDoneColour : kPanelTextColour;
  SetText(widgets.npcInfoTxt, _npcInfoTxt);
  SetText(widgets.baseTouchText, _baseTouchText);
  SetText(widgets.btnGroupOkTxt, CommonText("Common_Btn_OK"));
  SetText(widgets.btnGroupCancelTxt, CommonText("Common_Btn_Cancel"));
  SetText(widgets.moreGameTxt, CommonText("Common_Btn_MoreGames"));
  // Either part is enough, since a treasure sets an icon without a text. The experience label is a
  // child of this line, so experience alone does not make it appear.
  const bool rewardShown = !_rewardItemImg.empty() || !_rewardItemTxt.empty();
  SetShown(widgets.rewardRoot, rewardShown);
  // A question with a price line: the message and the line move up to leave the buttons room.
  const bool priced = rewardShown && _btnGroupShown;
  // At -60 the 80-high line reaches down to -100, past the button group's top edge at -72; at -14
  // it ends at -54 and clears the buttons.
  if (widgets.rewardRoot) static_cast<eng::RectTransform*>(widgets.rewardRoot->transform())->anchoredPosition = {0, priced ? -14.0f : -60.0f};
  if (widgets.noticeTxt) static_cast<eng::RectTransform*>(widgets.noticeTxt->transform())->anchoredPosition = {0, priced ? 96.0f : 60.0f};
  // The sprite is looked up again just when the icon name changes, not on each frame. _drawnIcon
  // remembers what the picture currently holds, so Show does not reset it.
  if (widgets.rewardItemImg && _drawnIcon != _rewardItemImg) {
    _drawnIcon = _rewardItemImg;
    widgets.rewardItemImg->SetSprite(eng::Graphics::GetSprite(DrawnIcon(_rewardItemImg)));
  }
  SetShown(widgets.npcRoot, !_npcInfoTxt.empty());
  SetShown(widgets.npcLevelUpRoot, _npcLevelUpRootShown);
  SetShown(widgets.btnGroupRoot, _btnGroupShown);
  SetShown(widgets.moreGameRootBtn, _moreGameRootShown);
  SetShown(widgets.multiStartBtn, _multiStartShown);
  SetShown(widgets.velmoraCsRoot, _velmoraCsRootShown);
  SetText(widgets.velmoraMoveTxt, CommonText("Common_Title_CustomerSupport_L"));
  if (widgets.noticeParent)
    static_cast<eng::RectTransform*>(widgets.noticeParent->transform())->anchoredPosition = _noticePos;
  PresentCharacter();
  PresentItems();
}

// Turns the popup into a question. The touch action is dropped so that a stray tap does not answer
// it, and the caller has to bind OK and cancel afterwards. Reward fields are left alone, so a
// question can carry a price line.
void PopupUiViewController::ShowQuestion(const std::string& message) {
  _btnGroupShown = true;
  _baseTouchText.clear();
  _touchAction = nullptr;
  _noticeAdBuffTxt.clear();
  _noticeTxt = message;
}

void PopupUiViewController::SetNoticePopup(const std::string& message) {
  uiBasePopup(message, false, 0, false, false, false, false, false, false, false);
}

// The number's meaning follows the flags, tested in the order money, capsule, treasure: an amount,
// a count, or an item index. The food, M coin and needle flags matter just with flagMoney, the
// coin and striking capsule flags just with isXPCapsule. With none of the three the message stands
// alone.
void PopupUiViewController::uiBasePopup(const std::string& szMessage, bool flagMoney, int nFishMoney, bool isFood,
                                        bool isMCoin, bool isNeedle, bool isXPCapsule, bool isCoinCapsule,
                                        bool isStrikingCapsule, bool isTreasure) {
  _baseTouchText = PopupText("Popup_88");
  _btnGroupShown = false;
  _touchAction = [this] { OnBackKey(); };
  const auto& fight = BaseFrame::BF_PopupManager::fightVm();
  if (fight) fight->m_flagPopup = true;
  const bool isQuest = fight && fight->IsQuest;
  if (flagMoney) {
    _rewardItemTxt = Grouped(nFishMoney);
    _rewardItemImg = MoneyIcon(isFood, isMCoin, isNeedle);
    // A quest reward skips the coin sound here.
    if (!isQuest) BF_Sound::Instance().PlayEffect(eSound::FX_UI_Coin);
  } else if (isXPCapsule) {
    _rewardItemTxt = "X" + std::to_string(nFishMoney);
    _rewardItemImg = CapsuleIcon(isCoinCapsule, isStrikingCapsule);
  } else if (isTreasure) {
    // The index is offset to form the sprite name: 12 gives "tbl_item_6012".
    _rewardItemImg = "tbl_item_" + std::to_string(nFishMoney + 6000);
  }
  _noticeTxt = szMessage.empty() ? PopupText("Popup_56") : szMessage;
  // Comes after the message is set, because a finished quest replaces it.
  if (isQuest) PlaceQuestMessage(flagMoney || isXPCapsule);
}

void PopupUiViewController::PlaceQuestMessage(bool moneyOrCapsule) {
  // Fifty per player level: level 30 gives 1500, which Present shows as "EXP +1,500". The label is
  // filled even if the quest is not finished yet.
  _rewardExpTxt = Grouped(static_cast<long long>(Player().GetLevel()) * 50);
  if (!QuestManager::Instance().FinishQuest()) return;
  // A finished quest says so where the quest text stood.
  if (moneyOrCapsule) {
    _noticeTxt = PopupText("Popup_81");
    _noticeYellow = true;
  }
}

void PopupUiViewController::uiBaseSelectPopup(const std::string& szMessage, std::uint16_t wType) {
  // Has to come before the binding: ShowQuestion clears the second line, which types 8 and 9 then
  // fill in.
  ShowQuestion(szMessage);
  m_wSelectType = wType;
  BindSelectButtons(wType);
}

void PopupUiViewController::BindSelectButtons(std::uint16_t wType) {
  // Values above 32767 turn negative in the cast; 65535 becomes -1 and falls through to the
  // default.
  switch (static_cast<std::int16_t>(wType)) {
    case 2:
      _noticePos = kGameExitPos;
      _moreGameRootShown = true;
      _okAction = [this] { GameExitBtnAction(); };
      break;
    case 7:
      // Set as soon as the question appears, not on OK. Without a player this step is skipped and
      // the question still shows.
      if (const auto& player = BaseFrame::BF_PopupManager::playerVm())
        player->PlayerBundle->GameSystemGroup.m_flagOpenSecret = true;
      ShowSecretOpen();
      _okAction = [this] { OpenSecretBtnAction(); };
      break;
    case 1:
      _okAction = [] { SelectPopupAnswers::LeaveFishing(); };
      break;
    case 3:
      _okAction = [this] { OpenReviewPage(); };
      break;
    case 4:
      _okAction = [this] {
        // Closes the question and clears the sync flag before the load starts, so neither is still
        // pending while it runs.
        OnBackKey();
        if (const auto& fight = BaseFrame::BF_PopupManager::fightVm()) fight->uiBaseSyncSave = false;
        ZRPlatform::Instance().AutoLoad();
      };
      break;
    case 5:
      // The back key declines as cancel does: the other account must not stay signed in.
      _dismissAction = [] { SelectPopupAnswers::DeclineAccountSwitch(); };
      _okAction = [this] {
        // Accepting also closes through OnBackKey, which would run the decline action, so that is
        // removed first.
        _dismissAction = nullptr;
        OnBackKey();
        SelectPopupAnswers::AcceptAccountSwitch();
      };
      break;
    case 8:
      _noticeAdBuffTxt = CommonText("Common_Title_Striking_Damage_M") + " +50%";
      _okAction = [this] { ADBoatOKBtnAction(); };
      break;
    case 9:
      _noticeAdBuffTxt = CommonText("Common_Title_Unlimited_Hook_M");
      _okAction = [this] { ADTurtleOKBtnAction(); };
      break;
    case 101:
      _okAction = [] {
        auto& ioc = BaseFrame::BF_App::Ioc();
        // Looked up at the time of the press; if no shop is registered, the press does nothing.
        if (ioc.IsRegistered<ShopViewController>()) ioc.GetInstance<ShopViewController>()->Select_Ok_BtnAction();
      };
      break;
    default: return;  // nothing bound
  }
  // Shared by the types bound above; the default case has returned before this line.
  _cancelAction = [this] { OnBackKey(); };
}

void PopupUiViewController::GameExitBtnAction() {
  ZRADs::Instance().m_AdCombine->Combine_Show(AD_TYPE::BANNER, ADMOB_TYPE::MIDDLE, false);
  // The save has to come before GameQuit, while the game is still running.
  Player().SaveBeforeExit();
  BaseFrame::BF_App::Instance().GameQuit();
}

// The lobby's secret buttons turn to "open" as soon as the question shows.
void PopupUiViewController::ShowSecretOpen() {
  if (!BaseFrame::BF_App::Ioc().IsRegistered<InGameViewController>()) return;
  // The ready page may be unset or of another type; the cast then gives null and the buttons are
  // left as they are.
  auto* lobby = dynamic_cast<ReadyViewController*>(BaseFrame::BF_App::Ioc().GetInstance<InGameViewController>()->_readyVc.get());
  if (!lobby) return;
  SetShown(lobby->_secretOffBtn, false);
  SetShown(lobby->_secretOpenBtn, false);
  SetShown(lobby->_secretOnBtn, true);
}

void PopupUiViewController::OpenReviewPage() {
  OnBackKey();
  BaseFrame::BF_Util::OpenUrl("market://details?id=" + Define::ANROID_ID);
}

void PopupUiViewController::ADBoatOKBtnAction() { StartAdVideo(DataManager::isAdBoat, "ADBoat_Click"); }

void PopupUiViewController::ADTurtleOKBtnAction() { StartAdVideo(DataManager::isAdTurtle, "ADTurtle_Click"); }

// Shared by both reward videos. The flag is a reference to a DataManager value, so it outlasts
// this popup and tells which reward the video is for. It is set just before the video is requested
// and stays untouched when the device is offline.
void PopupUiViewController::StartAdVideo(bool& rewardFlag, const char* screen) {
  const bool online = eng::Device::Reachability().IsReachable();
  // This popup closes first, so the offline notice opens after it is gone instead of on top of it.
  OnBackKey();
  if (!online) return BaseFrame::BF_PopupManager::OpenNoticePopup(PopupText("Popup_9"));
  rewardFlag = true;
  ZRPlatform::Instance().AnalyticsLogScreen(screen);
  ZRADs::Instance().m_AdCombine->Combine_Show(AD_TYPE::VIDEO, ADMOB_TYPE::BAND, false);
}

void PopupUiViewController::CloseSelectPopup() {
  // Type 2, the exit question, is what sets this flag; declining it asks for the banner before
  // closing.
  if (_moreGameRootShown) ZRADs::Instance().m_AdCombine->Combine_Show(AD_TYPE::BANNER, ADMOB_TYPE::MIDDLE, false);
  OnBackKey();
}

// The flags are set before the scene change so that they are in place when the game scene starts.
// OnBackKey is not called, so the closing callbacks do not run on this path.
void PopupUiViewController::OpenSecretBtnAction() {
  if (const auto& fight = BaseFrame::BF_PopupManager::fightVm()) {
    fight->IsOpenMenuBefore = false;
    fight->_flagSecretPopup = true;
  }
  PlayerViewModel& player = Player();
  player.IsSecretMode(true);
  player.SetFlagRetry(false);
  BaseFrame::FlowNavigationHelper::ChangeScene(BaseFrame::eScene::ZR_02_InGame, BaseFrame::ePageUi::InGame_Ui);
}

void PopupUiViewController::uiBaseEndCallPopup(const std::string& szMessage, std::function<void()> endcall) {
  SetNoticePopup(szMessage);
  // Runs once, when OnBackKey closes the popup. Showing the popup again before that drops it.
  endCall = std::move(endcall);
}

void PopupUiViewController::SetAddCoinPopup(int AddCoin) {
  uiBasePopup(PopupText("Popup_4"), true, AddCoin, false, false, false, false, false, false, false);
}

void PopupUiViewController::SetAddFishFoodPopup(int fishFood) {
  // The cast keeps the low 16 bits: 0 to 65535 pass unchanged, while 70000 would show as 4,464.
  uiBasePopup(PopupText("Popup_27"), true, static_cast<std::uint16_t>(fishFood), true, false, false, false, false,
              false, false);
}

// Close to uiBasePopup, but the coin sound plays even without money, an empty message stays empty
// and quest handling is left out. It does not hide OK and cancel itself and relies on Show having
// done so.
void PopupUiViewController::FishBookPopup(const std::string& szMessage, bool flagMoney, int nFishMoney) {
  _isFishBookPopup = true;
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Coin);
  _baseTouchText = PopupText("Popup_88");
  _touchAction = [this] { OnBackKey(); };
  if (const auto& fight = BaseFrame::BF_PopupManager::fightVm()) fight->m_flagPopup = true;
  _noticeTxt = szMessage;
  if (!flagMoney) return;
  _rewardItemTxt = Grouped(nFishMoney);
  _rewardItemImg = "IC_coin";
}

void PopupUiViewController::TreasurePopup(const std::string& szMessage, bool flag) {
  SetNoticePopup(szMessage);
  if (flag) _baseTouchText.clear();  // the help picture fills the screen; the touch still closes it
}

void PopupUiViewController::SetTreasureHelpPopup(std::function<void()> endAction) {
  TreasurePopup(PopupText("Popup_54"), true);
  // An empty action leaves endCall as it was.
  if (endAction) endCall = std::move(endAction);
}

void PopupUiViewController::OpenMultiInfo() {
  _multiinfoRootShown = true;
  _noticeTxt = PopupText("Popup_42");
  _baseTouchText = PopupText("Popup_88");
  _touchAction = [this] { OnBackKey(); };
  const PlayerViewModel& player = Player();
  // The start button needs the minimum level and is withheld in secret mode.
  _multiStartShown = player.GetLevel() >= ReadyViewController::kMultiLevel && !player.PlayerBundle->GameSystemGroup.m_secretMode;
}

void PopupUiViewController::MultiStartBtnAction() {
  if (!_multiStartShown) return;
  // Closes before the template check, so the popup is gone whether or not the lobby can be opened.
  OnBackKey();
  const std::string page(BaseFrame::ToString(BaseFrame::ePageUi::MultiReady_Ui));
  if (!eng::Templates::Has(page)) {
    ScreenMissing("the multiplayer lobby");
    return;
  }
  BaseFrame::FlowNavigationHelper::PushPage(BaseFrame::ePageUi::MultiReady_Ui);
}

// OK runs the caller's action as it is, so closing the popup is up to that action; cancel closes
// it here.
void PopupUiViewController::SetSmeltConfirmPopup(std::function<void()> okAction) {
  ShowQuestion(PopupText("Popup_91"));
  _noticePos = kGameExitPos;
  _okAction = std::move(okAction);
  _cancelAction = [this] { OnBackKey(); };
}

void PopupUiViewController::SetNoMoneyPopup() {
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Button);
  ShowQuestion(PopupText("Popup_3"));
  _okAction = [this] {
    // The question is closed before the shop is touched, so it does not stay open over the page.
    OnBackKey();
    Player().PlayerBundle->GameSystemGroup.m_flagCheckCoin = true;  // the shop opens on its coin list
    if (!eng::Templates::Has(std::string(BaseFrame::ToString(BaseFrame::ePageUi::Shop_Ui)))) return ScreenMissing("the shop");
    // From inside the shop: the open page shows again on its coin packs, no second shop on top.
    if (BaseFrame::FlowNavigationHelper::IsForegroundPage(BaseFrame::ePageUi::Shop_Ui)) {
      BaseFrame::FlowNavigationHelper::GetPageViewController<BaseFrame::ViewController>(BaseFrame::ePageUi::Shop_Ui)->Show();
      return;
    }
    BaseFrame::FlowNavigationHelper::PushPage(BaseFrame::ePageUi::Shop_Ui);
  };
  _cancelAction = [this] { OnBackKey(); };
}

void PopupUiViewController::SetAddPopup() {
  const auto& fight = BaseFrame::BF_PopupManager::fightVm();
  // Without a fight model this counts as not kept and picks the second text.
  const bool kept = fight && fight->KeepCatch();
  SetNoticePopup(PopupText(kept ? "Popup_24" : "Popup_25"));
}

void PopupUiViewController::SetSellPopup() {
  const auto& fight = BaseFrame::BF_PopupManager::fightVm();
  if (!fight) return SetNoticePopup(PopupText("Popup_4"));
  // The sale has to run first, because the amount shown is read from the model afterwards.
  fight->SellCatch();
  uiBasePopup(PopupText("Popup_4"), true, fight->m_nFishMoney, false, false, false, false, false, false, false);
}

void PopupUiViewController::SetReleasePopup() {
  const auto& fight = BaseFrame::BF_PopupManager::fightVm();
  // ReleaseCatch does the release and returns the experience for it; without a fight model the
  // message shows 0 XP.
  const std::uint32_t exp = fight ? fight->ReleaseCatch() : 0;
  SetNoticePopup(PopupText("Popup_5") + "\n\n" + std::to_string(exp) + " XP");
}

void PopupUiViewController::ExitPopup() { uiBaseSelectPopup(PopupText("Popup_10"), 2); }

void PopupUiViewController::SetSecretOpenPopup() { uiBaseSelectPopup(PopupText("Popup_48"), 7); }

// Constructor and destructor are defined here because destroying velmoraCs_ needs the complete
// VelmoraCsRewardLookup type, which this file includes.
PopupUiViewController::PopupUiViewController() = default;
PopupUiViewController::~PopupUiViewController() = default;

void PopupUiViewController::SetVelmoraCsPopup() {
  // Created on first use and kept for later calls; from then on OnBackKey reports each completed
  // close to it.
  if (!velmoraCs_) velmoraCs_ = std::make_unique<VelmoraCsRewardLookup>(*this, BaseFrame::BF_PopupManager::playerVm());
  velmoraCs_->SetVelmoraCsPopup();
}

// The two actions use velmoraCs_ unchecked, so SetVelmoraCsPopup must have created it beforehand.
void PopupUiViewController::UiBaseCsPopup() {
  ShowQuestion(PopupText("Popup_44"));  // a reward may wait: OK asks the server
  _velmoraCsRootShown = true;
  _okAction = [this] { velmoraCs_->VelmoraBtnOkAction(); };
  _cancelAction = [this] { velmoraCs_->VelmoraBtnCancelAction(); };
}

void PopupUiViewController::VelmoraBtnMoveAction() {
  if (velmoraCs_) velmoraCs_->VelmoraBtnMoveAction();
}

// This overload takes a text key, while the long one takes the finished message; passing a message
// here would look it up as a key.
void PopupUiViewController::uiBasePopup(const std::string& key) { SetNoticePopup(PopupText(key)); }

void PopupUiViewController::ClosePopup() { OnBackKey(); }

// Goes through the popup manager instead of rewriting this popup, so the current mode's fields
// stay as they are.
void PopupUiViewController::OpenNoticePopup(const std::string& key) {
  BaseFrame::BF_PopupManager::OpenNoticePopup(PopupText(key));
}

void PopupUiViewController::OnPurchase(bool shown) {
  // The page is searched for on each call, so nothing goes stale across scene changes; if none is
  // found, the call does nothing.
  if (InGameViewController* page = eng::GameObject::FindFirst<InGameViewController>()) page->OnPurchase(shown);
}
