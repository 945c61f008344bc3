/*
 * Drives the top bar from two shared view models, which Awake fetches before anything else uses
 * them. Start wires the buttons and subscribes the texts to the player's figures, while a
 * one-second tick handles the needle countdown. Update polls what has no subscription here: the
 * full needle count, the choice of currency and the page in front. Button presses lead to the
 * menu, the shop, the player's info or out of the secret stage.
 */
#include "lobby/BaseUIViewController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/define/Define.h"
#include "data/prefs/BF_PlayerPrefs.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/reactive/Observables.h"
#include "engine/render/Graphics.h"
#include "engine/services/Log.h"
#include "engine/tween/Tween.h"
#include "fishing/FightingViewModel.h"
#include "fishing/IFsmGetter.h"
#include "fishing/InGameFsm.h"
#include "fishing/InGameViewController.h"
#include "frame/app/BF_App.h"
#include "frame/localization/BF_Localization.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "frame/navigation/eScene.h"
#include "lobby/MenuViewController.h"
#include "model/PlayerViewModel.h"

using BaseFrame::BF_App;
using BaseFrame::FlowNavigationHelper;
using BaseFrame::ePageUi;

namespace {

// On the 88 high menu button the top edge lies 44 above the centre. A mark 30 high centred at 36
// covers 21 to 51, so it sticks out by 7.
constexpr eng::Vector2 kNewMarkPos{0, 36};

void ScreenMissing(const std::string& what) {
  eng::Log::Info(eng::LogCategory::Navigation, "Top bar: " + what + " is not available in this build");
}

// "#,0": thousands separated by commas.
std::string Grouped(long long value) {
  // Commas go in from the right, so the positions still to come do not shift: 1234567 becomes
  // 1234,567 at 4 and then 1,234,567 at 1. The size is cast to int because a two-digit number must
  // give -1 and skip the loop, not wrap around. The sign is put back last, so it is never counted
  // as a digit.
  std::string digits = std::to_string(value < 0 ? -value : value);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
  return value < 0 ? "-" + digits : digits;
}

template <class T>
std::shared_ptr<T> Lent(T* object) {
  // The empty deleter keeps the container from deleting a component it does not own. The pointer
  // therefore does not keep the bar alive, which is why OnDestroy has to unregister it.
  return std::shared_ptr<T>(object, [](T*) {});
}

InGameFsm* Fsm() {
  // Without a registered getter there is no state machine, and FsmIn then answers false for every
  // state.
  if (!BF_App::Ioc().IsRegistered<IFsmGetter>()) return nullptr;
  return BF_App::Ioc().GetInstance<IFsmGetter>()->GetFsm();
}

bool FsmIn(InGameState state) {
  InGameFsm* fsm = Fsm();
  return fsm && fsm->IsInState(state);
}

bool InGameSceneActive() {
  eng::Scene* scene = eng::SceneManager::GetActiveScene();
  return scene && scene->name() == BaseFrame::ToString(BaseFrame::eScene::ZR_02_InGame);
}

void SetShown(const eng::Ref<eng::GameObject>& part, bool shown) {
  // FollowFront comes here from Update, so SetActive is called only on a real change.
  if (part && part->activeSelf() != shown) part->SetActive(shown);
}

}  // namespace

void BaseUIViewController::Awake() {
  ViewController::Awake();
  // The first top bar stays registered until the container is reset.
  if (!BF_App::Ioc().IsRegistered<BaseUIViewController>()) BF_App::Ioc().RegisterInstance(Lent(this));
  _playerVM = BF_App::Ioc().GetInstance<PlayerViewModel>();
  _fightVM = BF_App::Ioc().GetInstance<FightingViewModel>();
}

void BaseUIViewController::OnDestroy() {
  // A destroyed bar must not be handed out by the container.
  auto& ioc = BF_App::Ioc();
  // A second bar leaves the first one registered in Awake, so only the registered bar itself may
  // remove the entry.
  if (ioc.IsRegistered<BaseUIViewController>() && ioc.GetInstance<BaseUIViewController>().get() == this)
    ioc.Unregister<BaseUIViewController>();
}

void BaseUIViewController::Show() {
  ViewController::Show();
  ShowCoins();
}

void BaseUIViewController::Start() {
  if (!IsVisible) Show();
  BindButtons();
  SubscribeFigures();
}

void BaseUIViewController::BindButtons() {
  if (_menuBtn) _menuBtn->onClick.AddListener([this] { MenuBtnAction(); });
  if (_levelBtn) _levelBtn->onClick.AddListener([this] { LevelBtnAction(); });
  if (_needleBtn) _needleBtn->onClick.AddListener([this] { NiddleBtnAction(); });
  if (_coinBtn) _coinBtn->onClick.AddListener([this] { CoinBtnAction(); });
}

void BaseUIViewController::SubscribeFigures() {
  // AddTo(this) ties each subscription to the bar's life, because the handlers capture this.
  _playerVM->Level.Subscribe([this](int) {
    if (_levelTxt) _levelTxt->text = _playerVM->GetLevelText();
  }).AddTo(this);
  _playerVM->Exp.Subscribe([this](std::int64_t) {
    if (!_levelExpGaugeImg) return;
    _levelExpGaugeImg->SetFillAmount(_playerVM->GetExpPercent());
    // The text is made from the clamped gauge value, so it stays within 0% and 100%: a fill of
    // 0.456 reads 46%.
    const float fill = std::clamp(_levelExpGaugeImg->fillAmount(), 0.0f, 1.0f);
    if (_levelExpTxt) _levelExpTxt->text = std::to_string(std::lround(fill * 100)) + "%";
  }).AddTo(this);
  _playerVM->Needle.Subscribe([this](int) {
    if (_needleAmountTxt) _needleAmountTxt->text = _playerVM->GetNeedleText();
  }).AddTo(this);
  // Both currencies stay subscribed, and the flag decides which of them may write the shared text.
  // A switch of currency changes neither figure, so ShowCoins has to redraw it.
  _playerVM->Coin.Subscribe([this](int coin) {
    if (!m_isShowBCoin && _coinAmountTxt) _coinAmountTxt->text = Grouped(coin);
  }).AddTo(this);
  _playerVM->MCoin.Subscribe([this](int mcoin) {
    if (m_isShowBCoin && _coinAmountTxt) _coinAmountTxt->text = Grouped(mcoin);
  }).AddTo(this);
  // The recharge runs on real time: it goes on while a menu has stopped the game.
  eng::Observables::Interval(1, false).Subscribe([this](long) { ChargeTick(); }).AddTo(this);
}

void BaseUIViewController::ChargeTick() {
  // At the maximum the countdown stops, and Update puts MAX in its place. Below it the remaining
  // time is read after SetNeedle and shown as minutes and seconds: 125 becomes 02:05.
  if (_playerVM->GetNeedle() >= _playerVM->GetMaxNeedle()) return;
  BF_App::Instance().timers().SetNeedle(eng::TimePoint{}, true);
  const int seconds = _playerVM->GetNeedleTime();
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
  if (_needleChargeTxt) _needleChargeTxt->text = text;
}

void BaseUIViewController::Update() {
  // The comparison with MAX lets this run once when the needles become full, which also puts the
  // cool time back to its full length. The next countdown text written by ChargeTick arms it
  // again.
  if (_playerVM->GetNeedle() >= _playerVM->GetMaxNeedle() && _needleChargeTxt && _needleChargeTxt->text != "MAX") {
    _needleChargeTxt->text = "MAX";
    _playerVM->SetNeedleTime(PlayerNeedles::kNeedleCoolTime);
  }
  // m_isShowBCoin is a public field that is set without a call, so a change is found by comparing
  // it with the value last drawn.
  if (m_isShowBCoin != _shownBCoin) ShowCoins();
  FollowFront();
}

void BaseUIViewController::ShowCoins() {
  _shownBCoin = m_isShowBCoin;
  _coinIconSprite = m_isShowBCoin ? "IC_bcoin" : "IC_coin";
  if (_coinImg) _coinImg->SetSprite(eng::Graphics::GetSprite(m_isShowBCoin ? "icon_buff" : "coin"));
  if (_coinAmountTxt) _coinAmountTxt->text = Grouped(m_isShowBCoin ? _playerVM->GetMCoin() : _playerVM->GetCoin());
}

void BaseUIViewController::FollowFront() {
  // The fishing page in front shows the menu bars; any other page, or the secret stage, shows the
  // back arrow. The current icon name is tested too, so the icons are switched only when they must
  // change.
  const bool inGameInFront = FlowNavigationHelper::IsForegroundPage(ePageUi::InGame_Ui);
  const bool secret = _playerVM->IsSecretMode();
  if (inGameInFront && !secret && _menuIconSprite.find("IC_back") != std::string::npos)
    SetMenuIcon("IC_menu");
  else if ((secret || !inGameInFront) && _menuIconSprite.find("IC_menu") != std::string::npos)
    SetMenuIcon("IC_back");
  // Outside the in-game scene the button's active state is left as it is.
  if (_menuBtn && InGameSceneActive()) SetShown(eng::Ref<eng::GameObject>(_menuBtn->gameObject()), MenuButtonWanted());
}

bool BaseUIViewController::MenuButtonWanted() const {
  return FlowNavigationHelper::IsForegroundPage(ePageUi::InGame_Ui) && _fightVM->m_nPhase <= 0 &&
         FsmIn(InGameState::Ready);
}

void BaseUIViewController::SetMenuIcon(const std::string& sprite) {
  _menuIconSprite = sprite;
  SetShown(_menuBtnIcon, sprite == "IC_menu");
  SetShown(_menuBtnBackIcon, sprite == "IC_back");
}

void BaseUIViewController::Slide(float y) {
  if (!_infoGroup) return;
  auto* rect = static_cast<eng::RectTransform*>(_infoGroup->transform());
  // A slide still running is stopped first, or two tweens would pull the group to different
  // heights. The new one starts from the current position and keeps x. It runs on unscaled time,
  // so it also moves while the game is stopped.
  eng::Tween::Kill(rect);
  eng::Tween::AnchorPos(rect, {rect->anchoredPosition.x, y}, kSlideSeconds)
      .SetEase(eng::Ease::Linear)
      .SetLoops(1)
      .SetUnscaled();
}

void BaseUIViewController::Up() { Slide(kUpY); }

void BaseUIViewController::Down() { Slide(kDownY); }

void BaseUIViewController::MenuOpenCheck() {
  if (_fightVM->IsOpenMenuBefore) MenuViewController::Push();
}

void BaseUIViewController::MenuBtnAction() {
  // In the secret stage the button is a way out only in the Ready state; in other states it falls
  // through to the menu.
  if (_playerVM->IsSecretMode() && FsmIn(InGameState::Ready)) {
    // Leaves the secret stage.
    _playerVM->IsSecretMode(false);
    _playerVM->SetFlagRetry(false);
    FlowNavigationHelper::ChangeScene(BaseFrame::eScene::ZR_02_InGame, ePageUi::InGame_Ui);
    return;
  }
  if (!_fightVM->IsOpenMenuBefore) MenuViewController::Push();
}

void BaseUIViewController::LevelBtnAction() {
  if (!eng::Templates::Has(std::string(BaseFrame::ToString(BaseFrame::ePopupUi::MyInfo_Popup)))) return ScreenMissing("my info");
  BaseFrame::BF_PopupManager::OpenMyInfo();
}

void BaseUIViewController::NiddleBtnAction() {
  // Cleared so that MenuOpenCheck does not bring the menu back after a shop visit that began from
  // the bar.
  _fightVM->IsOpenMenuBefore = false;
  _playerVM->PlayerBundle->GameSystemGroup.m_flagCheckNeedle = true;
  OpenShop();
}

void BaseUIViewController::CoinBtnAction() {
  _fightVM->IsOpenMenuBefore = false;
  // Premium coins lead to a notice, and the shop is not opened from here.
  if (m_isShowBCoin) {
    BaseFrame::BF_PopupManager::OpenNoticePopup(
        BaseFrame::BF_Localization::Instance().GetTextPopup("Popup_57"));
    return;
  }
  _playerVM->PlayerBundle->GameSystemGroup.m_flagCheckCoin = true;
  OpenShop();
}

void BaseUIViewController::OpenShop() {
  if (!eng::Templates::Has(std::string(BaseFrame::ToString(ePageUi::Shop_Ui)))) return ScreenMissing("the shop");
  // A shop page that already exists is shown again, not pushed a second time.
  if (FlowNavigationHelper::HasPage(ePageUi::Shop_Ui)) {
    FlowNavigationHelper::GetPageViewController<BaseFrame::ViewController>(ePageUi::Shop_Ui)->Show();
    return;
  }
  // Read before the push, since afterwards the top of the history would no longer be the page the
  // shop was opened from.
  ePageUiString = FlowNavigationHelper::Navigator().PeekHistory();
  FlowNavigationHelper::PushPage(ePageUi::Shop_Ui);
}

eng::GameObject* BaseUIViewController::NewMark(eng::Transform* parent) {
  eng::GameObject* mark = eng::Instantiate(m_pNewObject, parent);
  if (!mark) return nullptr;
  auto* rect = static_cast<eng::RectTransform*>(mark->transform());
  rect->anchoredPosition = kNewMarkPos;
  rect->SetLocalScale({1, 1, 1});
  return mark;
}

void BaseUIViewController::SetMenuNew() {
  const bool anyNew = _playerVM->GetFlagTreasureNew() || _playerVM->GetFlagBookNew() || _playerVM->GetFlagMapNew();
  if (!anyNew) {
    // The references are cleared along with the marks, because a set _pMenuNew is what stops a new
    // mark from being made below.
    if (_pMenuNew) eng::Destroy(_pMenuNew.get());
    if (_pPauseNew) eng::Destroy(_pPauseNew.get());
    _pMenuNew = nullptr;
    _pPauseNew = nullptr;
    return;
  }
  // An existing menu mark means the work is done, so repeated calls do not stack marks. In the
  // secret stage no mark is added until the phase rises above 0.
  if (_pMenuNew || (_playerVM->IsSecretMode() && _fightVM->m_nPhase <= 0)) return;
  if (_menuBtn) _pMenuNew = NewMark(_menuBtn->gameObject()->transform());
  if (BF_App::Ioc().IsRegistered<InGameViewController>()) {
    auto page = BF_App::Ioc().GetInstance<InGameViewController>();
    if (page->m_pPauseButton) _pPauseNew = NewMark(page->m_pPauseButton->transform());
  }
}

void BaseUIViewController::OnApplicationQuit() {
  BF_PlayerPrefs::SetInt(Define::KEY_NIDDLE_AMOUNT, _playerVM->GetNeedle());
}
