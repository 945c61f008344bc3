// The in-game page's set-up and tear-down, its back key and what it does on pause and resume.
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "frame/pool/BF_PoolManager.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "fishing/CastingViewController.h"
#include "fishing/FailureViewController.h"
#include "fishing/FightViewObjects.h"
#include "fishing/FightingViewController.h"
#include "fishing/FightingViewModel.h"
#include "fishing/InGameFsm.h"
#include "fishing/InGameSceneController.h"
#include "fishing/InGameViewController.h"
#include "fishing/LandingViewController.h"
#include "fishing/ResultViewController.h"
#include "fishing/TutorialFsm.h"
#include "frame/app/BF_App.h"
#include "lobby/ReadyViewController.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "frame/sound/BF_Sound.h"
#include "frame/sound/BF_Vibration.h"
#include "model/PlayerViewModel.h"

using BaseFrame::BF_App;
using BaseFrame::BF_Sound;
using BaseFrame::eSound;
using BaseFrame::FlowNavigationHelper;

namespace {

constexpr const char* kUiCameraObject = "BF_Canvas_Camera";

// The page object is owned by its scene; the containers only lend it out while it is spawned.
template <class T>
std::shared_ptr<T> Lent(T* object) {
  // The empty deleter means a container that drops this pointer destroys nothing. It also means
  // that holding the pointer does not keep the page alive, so a holder has to let go of it by the
  // time the scene destroys the page.
  return std::shared_ptr<T>(object, [](T*) {});
}

// An unset reference or an object without a Button is passed over silently. Each call adds one
// more listener, so wiring the same button twice would run its action twice per click.
void OnClick(const eng::Ref<eng::GameObject>& object, std::function<void()> action) {
  if (eng::GameObject* o = object.get())
    if (auto* button = o->GetComponent<eng::Button>()) button->onClick.AddListener(std::move(action));
}

// The menu popup is one of the lobby screens; until the screen pool holds it the request is logged.
void PushMenuPopup() {
  using BaseFrame::BF_PoolManager;
  const std::string name(BaseFrame::ToString(BaseFrame::ePopupUi::Menu_Popup));
  // The pool is looked up by category name and may not exist yet, so both the pool and the
  // template are tested before the push.
  const eng::SpawnPool* screens =
      eng::PoolManager::Get(std::string(BF_PoolManager::CategoryName(BF_PoolManager::Category::Ui)));
  if (!screens || !screens->HasTemplate(name)) {
    eng::Log::Warning(eng::LogCategory::Navigation, "No template " + name + "; the menu stays closed");
    return;
  }
  FlowNavigationHelper::PushPopup(BaseFrame::ePopupUi::Menu_Popup);
}

bool InGameScene() {
  const eng::Scene* active = eng::SceneManager::GetActiveScene();
  return active && active->name() == InGameSceneController::kSceneName;
}

}  // namespace

// The base class wakes first. The result marks start at zero scale, which keeps them invisible
// without deactivating their objects; ResetResultView puts them back to the same scale between
// casts.
void InGameViewController::Awake() {
  ViewController::Awake();
  if (eng::GameObject* camera = eng::GameObject::Find(kUiCameraObject)) m_pUICamera = camera->GetComponent<eng::Camera>();
  if (ResultViewController* result = _resultVc.get())
    for (const auto& mark : {result->m_pTweenScaleMarkNew, result->m_pTweenScaleMarkNewRecord,
                             result->m_pTweenScaleMarkBoss, result->m_pTweenScaleMarkSecret})
      FightViewObjects::Scale(mark, {0, 0, 0});
}

// The page registers itself before any view is constructed, so whatever the Construct calls
// resolve from the container can already find it. SetDefault comes last because entering Ready
// hands control to views that must be wired by then.
void InGameViewController::OnSpawned() {
  BF_App::Ioc().RegisterInstance<IFsmGetter>(Lent<IFsmGetter>(this));
  BF_App::Ioc().RegisterInstance<InGameViewController>(Lent(this));
  InGameSceneController::RegisterObject(this);
  BaseFrame::BF_PopupManager::Init();
  // The labels reach the model here, at spawn, and not in Show, where the page first keeps its own
  // pointer to that model.
  BF_App::Ioc().GetInstance<FightingViewModel>()->m_OneChanceLabels = m_OneChanceLabels;
  if (auto* lobby = dynamic_cast<ReadyViewController*>(_readyVc.get())) lobby->Construct(*this, _failureVc.get());
  if (CastingViewController* casting = _castingVc.get()) casting->Construct();
  if (FightingViewController* fight = _fightingVc.get()) fight->Construct(this);
  if (ResultViewController* result = _resultVc.get()) result->Construct();
  if (FailureViewController* failure = _failureVc.get()) failure->Construct();
  if (LandingViewController* landing = _landingVc.get()) landing->_fsmGetter = this;
  SetDefault();
}

// Takes back the three registrations made in OnSpawned, so nothing can look up a page that is no
// longer spawned, and then hides the views. The explicit Ref conversions give the list a single
// element type, which the braces need.
void InGameViewController::OnDespawned() {
  BF_App::Ioc().Unregister<IFsmGetter>();
  BF_App::Ioc().Unregister<InGameViewController>();
  InGameSceneController::UnregisterObject<InGameViewController>();
  for (const eng::Ref<BaseFrame::ViewController>& view :
       {_readyVc, eng::Ref<BaseFrame::ViewController>(_castingVc), eng::Ref<BaseFrame::ViewController>(_fightingVc),
        eng::Ref<BaseFrame::ViewController>(_resultVc)})
    if (BaseFrame::ViewController* v = view.get()) v->Hide();
}

// InitFsm has to run first: it fills _fsm, which the next line uses unchecked, and gives the
// machine the views that Ready may show.
void InGameViewController::SetDefault() {
  InitFsm();
  _fsm->ChangeState(InGameState::Ready);
}

void InGameViewController::InitFsm() {
  // An existing component is reused, so a page that is spawned again keeps one state machine
  // instead of gaining another. The view references are copied again each time, so they match the
  // page's current ones.
  InGameFsm* fsm = gameObject()->GetComponent<InGameFsm>();
  if (!fsm) fsm = gameObject()->AddComponent<InGameFsm>();
  _fsm = fsm;
  fsm->ReadyVc = _readyVc;
  fsm->CastingVc = _castingVc;
  fsm->FightingVc = _fightingVc;
  fsm->LandingVc = _landingVc;
  fsm->FailureVc = _failureVc;
  // The result view serves as the machine's success view; the names differ on the two sides.
  fsm->SuccessVc = _resultVc;
}

void InGameViewController::Start() {
  OnClick(CrossPromotionFreeDown, [this] { CrossPromotionFreeDownLoad(); });
  OnClick(CrossPromotionClose, [this] { CrossPromotionExit(); });
  // The model pointer is read at the click and not when the listener is added, because Show fills
  // it and may run later than Start. A click before that does nothing.
  OnClick(OneChanceClose, [this] {
    if (_fightingVm) _fightingVm->CloseOpenOneChancePopup();
  });
  OnClick(OneChanceUpgrade, [this] {
    if (_fightingVm) _fightingVm->OneChanceBuy();
  });
  // The pause button opens the top bar's menu; the top bar comes with the lobby screens.
}

void InGameViewController::Show() {
  ViewController::Show();
  // Stopping first restarts the ripple instead of laying a second one over a sound that is still
  // playing when the page is shown again.
  BF_Sound::Instance().StopEffect(eSound::FX_Sea_Ripple);
  BF_Sound::Instance().PlayEffect(eSound::FX_Sea_Ripple, true);
  // Until this point both models are null, which is why the back key, the click handlers and
  // ResetGame test them before use.
  _fightingVm = BF_App::Ioc().GetInstance<FightingViewModel>();
  _playerVm = BF_App::Ioc().GetInstance<PlayerViewModel>();
  _baseVc = InGameSceneController::TopBar();
}

// Counterpart of OnBackground. The IsPlaying test lets the ripple run on undisturbed if Show has
// already started it.
void InGameViewController::OnForeground(const std::string& /*closedEntityName*/) {
  if (!BF_Sound::Instance().IsPlaying(eSound::FX_Sea_Ripple)) BF_Sound::Instance().PlayEffect(eSound::FX_Sea_Ripple, true);
  // The lobby's buff icon and capsule buttons come back here once the lobby screens exist.
}

void InGameViewController::OnBackground() {
  if (BF_Sound::Instance().IsPlaying(eSound::FX_Sea_Ripple)) BF_Sound::Instance().StopEffect(eSound::FX_Sea_Ripple);
}

// Returns false on every path, so the back key never closes the page itself. The key press is
// instead handled here as a side effect that depends on the state: a menu, a popup to close, or
// the exit question.
bool InGameViewController::IsCloseableAsBackKey() {
  // A guided cast keeps the player on the page.
  if (!_fsm || dynamic_cast<TutorialFsm*>(_fsm.get())) return false;
  const bool menuInFront = FlowNavigationHelper::IsForegroundPopup(BaseFrame::ePopupUi::Menu_Popup);
  // A machine without a current state counts as Idle, which falls through to the default case and
  // ignores the key.
  switch (_fsm->GetCurrentInGameState().value_or(InGameState::Idle)) {
    case InGameState::Casting:
      if (!menuInFront) PushMenuPopup();
      break;
    case InGameState::Fighting: {
      FightingViewController* fight = _fightingVc.get();
      // While the fail card is up, the back key opens no menu over it.
      const bool failCardShown = fight && FightViewObjects::Shown(fight->m_pFailFish);
      if (!menuInFront && !failCardShown) PushMenuPopup();
      break;
    }
    case InGameState::Ready:
      // In Ready one press does one thing, tried in this order: the menu, the promotion popup, the
      // offer popup, the lobby panel, the exit popup. For example, with the promotion and the
      // offer both shown, the first press closes the promotion and the second the offer.
      // closeLobbyPanel returns true when it has dealt with the press, so the exit popup comes
      // only when nothing else was open.
      if (!InGameScene()) break;
      if (_fightingVm && _fightingVm->IsOpenMenuBefore)
        FlowNavigationHelper::BackKey();
      else if (FightViewObjects::Shown(CrossPromotion_Popup))
        CrossPromotionExit();
      else if (FightViewObjects::Shown(OneChancePopup) && _fightingVm)
        _fightingVm->CloseOpenOneChancePopup();
      else if (!closeLobbyPanel || !closeLobbyPanel())
        BaseFrame::BF_PopupManager::OpenExitPopup();
      break;
    default:
      break;
  }
  return false;
}

// Runs on pause and on resume alike; only the vibration cancel is limited to the resume. A menu
// pushed at the pause is found by HasPopup at the resume, so no second one is stacked on it.
void InGameViewController::OnApplicationPause(bool pauseStatus) {
  if (!pauseStatus) BaseFrame::BF_Vibration::Cancel();
  // An empty state name means that no state has been entered yet, so there is no cast to
  // interrupt.
  if (!_fsm || _fsm->GetCurrentState().empty()) return;
  const std::optional<InGameState> state = _fsm->GetCurrentInGameState();
  const bool pageInFront = FlowNavigationHelper::IsForegroundPage(BaseFrame::ePageUi::InGame_Ui);
  const bool menuOpen = FlowNavigationHelper::HasPopup(BaseFrame::ePopupUi::Menu_Popup);
  if (!pageInFront || menuOpen) return;
  // Comparing an empty optional with a state gives false, so an unknown state opens nothing. In a
  // fight the menu comes up only while the pause button is shown, that is, when the player could
  // have opened it by hand.
  if (state == InGameState::Casting ||
      (state == InGameState::Fighting && FightViewObjects::Shown(m_pPauseButton)))
    PushMenuPopup();
}

// The top bar reference is set in Show and refreshed by ResetGame; while it is empty only the
// popup is hidden.
void InGameViewController::CrossPromotionExit() {
  FightViewObjects::Show(CrossPromotion_Popup, false);
  if (BaseFrame::ViewController* topBar = _baseVc.get()) topBar->Show();
}

void InGameViewController::CrossPromotionFreeDownLoad() {
  FightViewObjects::Show(CrossPromotion_Popup, false);
  if (BaseFrame::ViewController* topBar = _baseVc.get()) topBar->Show();
  // The download link is the platform layer's (cross-promotion service).
}

void InGameViewController::OnPurchase(bool flag) { FightViewObjects::Show(m_pPurchaseBack, flag); }
void InGameViewController::ViewScreenShotLogo() { FightViewObjects::Show(m_pScreenShotLogo, true); }
void InGameViewController::HideScreenShotLogo() { FightViewObjects::Show(m_pScreenShotLogo, false); }
