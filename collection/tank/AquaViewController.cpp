/*
 * Runs the page of one tank. Show resets the page and builds the cells and the fish school for the
 * tank chosen in AquaSlotManager; Update then drives growth, feeding, labels and touch input each
 * frame. SetGrid copies the model's slots into m_listData, and each cell draws the entry with its
 * own index. A tapped cell sets m_SelectSlotIndex, through which the explain and growth panels
 * find their fish. Two routines run alongside: the countdown that enters watch mode and the move
 * or sell effect, during which no other fish can be picked.
 */
#include "collection/tank/AquaViewController.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "collection/aquarium/AquaFeeding.h"
#include "collection/aquarium/AquaGrowth.h"
#include "collection/aquarium/AquaSlotManager.h"
#include "collection/book/BookWidgets.h"
#include "collection/tank/AquaCell.h"
#include "collection/tank/AquaEnvironmentLayout.h"
#include "collection/tank/AquaFishLook.h"
#include "collection/tank/AquaFishSchool.h"
#include "data/DataManager.h"
#include "data/tables/BF_Table.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/routine/Waits.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Layers.h"
#include "fishing/FightingViewModel.h"
#include "fishing/InGameSceneController.h"
#include "fishing/InterfaceModelView.h"
#include "frame/app/BF_App.h"
#include "frame/localization/BF_Localization.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "frame/sound/BF_Sound.h"
#include "frame/sound/BF_Vibration.h"
#include "lobby/BaseUIViewController.h"
#include "model/NumberText.h"
#include "model/PlayerViewModel.h"
#include "platform/StorePurchaseHooks.h"
#include "platform/ZRADs.h"
#include "platform/ZRTimeServer.h"

using BaseFrame::BF_App;
using BaseFrame::BF_Sound;
using BaseFrame::eSound;
using BaseFrame::ePageUi;
using BaseFrame::FlowNavigationHelper;

namespace {

constexpr const char* kWatchRoutine = "WatchTimer";
constexpr const char* kMoveSellRoutine = "MoveSellEffect";
constexpr const char* kSwimClip = "f_general_swim_1";
constexpr const char* kTouchClip = "abc";
constexpr int kDemoFirstId = 1;
constexpr int kDemoEndId = 77;     // exclusive: ids 1 to 76 in watch mode
constexpr int kPreviewEndId = 66;  // exclusive: ids 0 to 65 in a preview
// SlideBottomMenu subtracts the shown value from its target, so the menu's anchored y ends at 0
// when shown and at -220 when hidden.
constexpr float kBottomMenuShownY = 640;
constexpr float kBottomMenuHiddenY = 420;
constexpr float kSlideSeconds = 0.2f;
constexpr float kTurnStart = 135;
// Drag pixels per degree, with the sign turned round: a drag of 30 to the right changes the angle
// by -10 degrees.
constexpr float kTurnDivisor = -3;
constexpr float kModelUnits = 100;  // canvas units a model unit spans on the growth panel

std::string Common(const std::string& key) { return BaseFrame::BF_Localization::Instance().GetTextCommon(key); }

bool Shown(const eng::Ref<eng::GameObject>& object) { return object && object->activeSelf(); }

// The bottom menu hangs from the bottom edge: at y 640 it shows, at 420 it is below the screen.
void SlideBottomMenu(eng::GameObject& menu, float y) {
  // The cast is unchecked, so the menu has to sit on a RectTransform.
  auto* rect = static_cast<eng::RectTransform*>(menu.transform());
  // A slide still under way is stopped first; otherwise two tweens would pull at the same position
  // when the mode flips quickly.
  eng::Tween::Kill(rect);
  eng::Tween::AnchorPos(rect, {rect->anchoredPosition.x, y - kBottomMenuShownY}, kSlideSeconds)
      .SetEase(eng::Ease::Linear)
      .SetUnscaled();
}

BaseUIViewController* TopBar() { return dynamic_cast<BaseUIViewController*>(InGameSceneController::TopBar()); }

}  // namespace

AquaSlotManager& AquaViewController::Aquarium() const { return AquaSlotManager::Instance(); }

DateTime AquaViewController::Now() const { return DateTime::UnbiasedNow(); }

void AquaViewController::Awake() {
  ViewController::Awake();
  // Registered here with the default length; StartMoveSellEffect registers it again under the same
  // name with the seconds it is given.
  RegisterRoutine(kMoveSellRoutine, [this] { return MoveSellEffect(kMoveSellSeconds); });
}

void AquaViewController::Start() {
  auto& hooks = ZRADs::Instance().m_AdCombine->hooks;
  eng::Ref<AquaViewController> self(this);
  // The hook stays installed after this page is gone, as OnDestroy does not remove it, hence the
  // Ref that is tested on each call.
  hooks.showAquariumFeedStock = [self] {
    if (AquaViewController* page = self.get()) page->ShowFeedStock();
  };
  // The feed offer's video is the ad front's rewarded video.
  if (!Aquarium().showFeedVideo) Aquarium().showFeedVideo = [] { ZRADs::Instance().m_AdCombine->ShowRewardBasedVideo(); };
}

void AquaViewController::OnDestroy() {
  // Hide unregisters the page as well; this covers a page destroyed while it is still open.
  BookWidgets::UnregisterPage<IAquaPopupOwner>(this);
  // Cleared only if this page set it; otherwise the callback of the shop or the tank selection
  // would be lost.
  if (m_backdropInstalled) StorePurchaseHooks::Installed().purchaseBackdrop = nullptr;
}

// The store's backdrop goes on the first open page of the shop, the tank selection and this page.
void AquaViewController::InstallPurchaseBackdrop() {
  auto& backdrop = StorePurchaseHooks::Installed().purchaseBackdrop;
  if (backdrop) return;
  eng::Ref<AquaViewController> self(this);
  backdrop = [self](bool on) {
    if (AquaViewController* page = self.get()) page->OnPurchase(on);
  };
  m_backdropInstalled = true;
}

// ---- Opening ----------------------------------------------------------------

void AquaViewController::Show() {
  ViewController::Show();
  gameObject()->SetActive(true);
  BookWidgets::RegisterPage<IAquaPopupOwner>(this);
  InstallPurchaseBackdrop();
  if (BF_App::Ioc().IsRegistered<PlayerViewModel>()) playerVm = BF_App::Ioc().GetInstance<PlayerViewModel>();
  if (BF_App::Ioc().IsRegistered<FightingViewModel>()) fightVm = BF_App::Ioc().GetInstance<FightingViewModel>();
  // A back key the shop handed over on another visit is not this visit's.
  DataManager::isShopBackAqua = false;
  DataManager::IsPrevPageAqua = false;
  OpenEnvironment();
  m_isMoveSellEffect = false;
  m_SelectMoveAqua = -1;
  ShowTankBackground();
  m_isShowDemoFish = false;
  if (m_isWatchMode) OnGameMode();  // shown again straight from watch mode: its buttons come back
  m_PreSelectSlotObj = nullptr;
  // m_SelectAquaID starts at 0 and template ids at 1. SetGrid takes the growth time from this row.
  m_pAquaTemplate = Aquarium().GetTemplate(static_cast<std::uint16_t>(Aquarium().m_SelectAquaID + 1));
  m_SelectSlotIndex = -1;
  SetActiveFeedPopup(false);
  if (m_pShareBtn) m_pShareBtn->gameObject()->SetActive(false);
  BookWidgets::SetActive(m_pScreenShotLogo, false);
  OnPurchase(false);
  m_FlagAquaPopup = kNone;
  CreateListItem();
  SetGrid(Aquarium().m_SelectAquaID, true);
  // The music switch is the sound service's: it keeps the tune silent when music is off.
  BF_Sound::Instance().StopEverything();
  BF_Sound::Instance().PlayBgm(eSound::BGM_Fishtank);
  if (m_pWatchModeBtn) m_pWatchModeBtn->gameObject()->SetActive(false);
  // Besides hiding the list, this clears the selection and starts the countdown to watch mode,
  // replacing one OnGameMode may have started above.
  SetActiveFishSlot(false);
  SetActiveFishExplain(false);
  SetActiveFishGrow(false);
  SetActiveFishAllSellBtn(false);
  SetActiveFishMaxAllSellBtn(false);
  BookWidgets::SetActive(m_pFeedStockBtn, true);
  SetActiveFishFeedBtn(true);
  SetActiveAquaMoveSelectPopup(false);
  BookWidgets::SetActive(m_pBottomMenu, true);
  ShowFeedStock();
  // A preview swims demo fish and hides the bottom menu. StartDemoSchool also sets
  // m_isShowDemoFish, which keeps watch mode from adding a second demo school.
  if (Aquarium().m_PreviewAqua) {
    BookWidgets::SetActive(m_pBottomMenu, false);
    StartDemoSchool(eng::Random::Range(0, kPreviewEndId));
  }
}

void AquaViewController::OpenEnvironment() {
  // A school that was found earlier means the environment is open already, so later visits reuse
  // it.
  if (m_pFishControll) return;
  eng::GameObject* environment = eng::Templates::Instantiate(AquaEnvironmentLayout::kTemplateName);
  if (!environment) {
    eng::Log::Error(eng::LogCategory::Contents, "The aquarium has no environment template; its tank shows no fish");
    return;
  }
  m_pEnvironment = environment;
  m_pFishControll = environment->GetComponentInChildren<AquaFishSchool>();
  if (eng::Transform* spot = environment->transform()->Find("FishGrowSpot")) {
    m_pGrowSpot = spot;
    m_pTurntable = spot->Find("Turntable");
  }
}

void AquaViewController::ShowTankBackground() {
  if (!m_pEnvironment) return;
  for (int tank = 1; tank <= kTanks; ++tank) {
    if (eng::Transform* background = m_pEnvironment->transform()->Find(AquaEnvironmentLayout::BackgroundName(tank))) {
      // Background names count from 1 while the selected id counts from 0: with id 2, the
      // background of tank 3 shows and the others are switched off.
      background->gameObject()->SetActive(tank == Aquarium().m_SelectAquaID + 1);
      background->SetLocalScale({AquaEnvironmentLayout::kBackgroundWidth, AquaEnvironmentLayout::kBackgroundHeight, 1});
    }
  }
}

void AquaViewController::Hide() {
  BookWidgets::UnregisterPage<IAquaPopupOwner>(this);
  BF_Sound::Instance().StopEverything();
  ViewController::Hide();
}

void AquaViewController::OnForeground(const std::string& closedEntityName) {
  ViewController::OnForeground(closedEntityName);
  // The shop pops itself on the back key and hands the same key on to this page.
  if (DataManager::isShopBackAqua) m_shopBackFrame = eng::Time::frameCount();
  DataManager::IsPrevPageAqua = false;
  // ShopBtnAction deactivates the page before it pushes the shop, so the way back from there goes
  // through a full Show. A page that was merely covered only needs its music, growth spot and swim
  // clip back.
  if (!gameObject()->activeSelf()) {
    Show();
    return;
  }
  BF_Sound::Instance().PlayBgm(eSound::BGM_Fishtank);
  if (m_pGrowSpot) m_pGrowSpot->gameObject()->SetActive(true);
  if (m_pTurntable) {
    if (auto* clips = m_pTurntable->gameObject()->GetComponentInChildren<eng::Animation>()) clips->Play(kSwimClip);
  }
}

void AquaViewController::OnBackground() {
  ViewController::OnBackground();
  // Whatever opens over this page (the shop button, the top bar's coins, the no-money question's
  // shop) opens over the aquarium.
  DataManager::IsPrevPageAqua = true;
  // The growth model stands in the environment, not under this page's object, so it has to be
  // switched off separately.
  if (m_pGrowSpot) m_pGrowSpot->gameObject()->SetActive(false);
  BF_Sound::Instance().StopEverything();
}

// ---- The slot list ------------------------------------------------------------

void AquaViewController::CreateListItem() {
  if (!m_pCellContent) return;
  const int slots = Aquarium().SlotMax();
  const int wanted = slots < kMaxSlots ? slots + 1 : kMaxSlots;
  // Cells are kept while the count stays; only a new count rebuilds them.
  const bool same = static_cast<int>(m_cellList.size()) == wanted &&
                    std::all_of(m_cellList.begin(), m_cellList.end(), [](const auto& cell) { return bool(cell); });
  if (same) return;
  for (const auto& cell : m_cellList) {
    if (cell) eng::Destroy(cell->gameObject());
  }
  m_cellList.clear();
  // Without a factory the list stays empty, and UpdateAllCellData then has nothing to draw.
  if (!makeCell) return;
  for (int i = 0; i < wanted; ++i) {
    AquaCell* cell = makeCell(m_pCellContent->transform(), i);
    cell->m_pPage = this;
    cell->transform()->SetLocalScale({1, 1, 1});
    m_cellList.emplace_back(cell);
  }
}

// Fills m_listData in a fixed order: the fish, the empty slots, then the add-slot entry if the
// tank is below kMaxSlots. With 3 fish and 10 slots, entries 0 to 2 are fish, 3 to 9 are empty and
// 10 is the add entry. rebuildSchool also replaces the swimming fish; the refresh in Update passes
// false so that they swim on undisturbed.
void AquaViewController::SetGrid(int tank, bool rebuildSchool) {
  AquaSlotManager& aquarium = Aquarium();
  std::vector<AquaSlot> fish = aquarium.GetAquaList(tank);
  if (m_pTankCount)
    m_pTankCount->text = "(" + std::to_string(fish.size()) + "/" + std::to_string(aquarium.SlotMax(tank)) + ")";
  m_listData.clear();
  // Read once per pass, so InitGrowTime works from the same moment for every fish.
  const eng::TimePoint server = ZRTimeServer::GetTimeServer();
  ZRTimeServer::m_TimeServerDateTime = server;
  const DateTime now = DateTime::FromLocalTimePoint(server);
  if (rebuildSchool) {
    // The picked cell and the old fish are dropped before new ones are added; otherwise the school
    // would hold both sets.
    m_PreSelectSlotObj = nullptr;
    if (m_pFishControll) m_pFishControll->ZRAllRemoveFish();
  }
  for (int i = 0; i < static_cast<int>(fish.size()); ++i) {
    // The vector above is a local copy, so the growth time is set through the model's pointer
    // instead. The entry for the cell is copied only afterwards and thus carries the updated time.
    AquaSlot* kept = aquarium.GetTemplate(tank, i);
    if (!kept) continue;
    AquaGrowth::InitGrowTime(*kept, now, m_pAquaTemplate);
    m_listData.push_back(AquaCellData{i, 0, *kept});
    if (rebuildSchool && m_pFishControll) {
      const tbl_fishInfo row = BF_Table::Instance().GetTblFishInfo(kept->m_FishID);
      const float growth = static_cast<float>(m_pAquaTemplate.fGrowth_Time);
      // With a growth time of 3600 and 900 left, the fish is drawn at 0.75 of its growth. A growth
      // time of 0 counts as fully grown, which also avoids the division.
      const float grown = growth > 0 ? 1.0f - static_cast<float>(kept->GrowTime()) / growth : 1.0f;
      m_pFishControll->ZRAddFish(i, kept->m_FishID, kept->m_isSpecialFish, AquaFishLook::Of(row, kept->m_FishLength, grown));
    }
  }
  for (int i = static_cast<int>(fish.size()); i < aquarium.SlotMax(tank); ++i) {
    AquaSlot empty;
    empty.m_AquaID = tank;
    m_listData.push_back(AquaCellData{i, 0, empty});
  }
  if (aquarium.SlotMax(tank) < kMaxSlots) {
    AquaSlot add;
    add.m_AquaID = tank;
    add.m_FishID = AquaCellData::kAddSlotFishId;
    m_listData.push_back(AquaCellData{static_cast<int>(m_listData.size()), 0, add});
  }
  UpdateAllCellData();
}

// Cell i shows entry i. Cells beyond the data are switched off rather than destroyed, as
// CreateListItem alone decides how many there are.
void AquaViewController::UpdateAllCellData() {
  const bool us = playerVm && playerVm->GetUSAUnit();
  for (std::size_t i = 0; i < m_cellList.size(); ++i) {
    AquaCell* cell = m_cellList[i].get();
    if (!cell) continue;
    cell->gameObject()->SetActive(i < m_listData.size());
    if (i < m_listData.size()) cell->UpdateData(m_listData[i], m_pAquaTemplate.fGrowth_Time, us);
  }
  // Done after the loop, so the picked cell stays without its grade mark however often the list is
  // refreshed.
  if (auto* picked = m_PreSelectSlotObj ? m_PreSelectSlotObj->GetComponent<AquaCell>() : nullptr)
    picked->SetGradeMark(false);
}

// Looks the fish up in the model on each call instead of keeping a pointer, which could go stale
// when the tank's list changes. Null means nothing is picked or the slot has no entry, so callers
// have to test the result.
AquaSlot* AquaViewController::SelectedFish() {
  return m_SelectSlotIndex < 0 ? nullptr : Aquarium().GetTemplate(Aquarium().m_SelectAquaID, m_SelectSlotIndex);
}

void AquaViewController::OnUIAquaEventResult(eng::GameObject* cellObject, eAquaSlotType type) {
  if (type == eAquaSlotType::AddSlot) {
    m_FlagAquaPopup = kAddSlot;
    // Up to kFreeSlotLimit slots the question shows a price of 0; beyond that it shows the
    // template's slot price.
    const bool video = Aquarium().SlotMax() <= kFreeSlotLimit;
    Confirm(m_bFlagMaxFish, 22, true, video ? "0" : NumberText::N0(m_pAquaTemplate.nAdd_Slot_Price_Cost), "", 0,
            false);
    return;
  }
  if (type != eAquaSlotType::FishSlot || !cellObject) return;
  int index = -1;
  try {
    // A cell's object name is its slot index. A name that does not start with a number, or one too
    // large for an int, makes stoi throw, and the tap is ignored.
    index = std::stoi(cellObject->name());
  } catch (const std::exception&) {
    return;
  }
  // A second tap on the picked cell changes nothing. During the move or sell effect no other fish
  // can be picked, because the effect closes the detail panels when it ends.
  if (m_PreSelectSlotObj.get() == cellObject || m_isMoveSellEffect) return;
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Button);
  if (auto* previous = m_PreSelectSlotObj ? m_PreSelectSlotObj->GetComponent<AquaCell>() : nullptr)
    previous->SetGradeMark(true);
  if (auto* cell = cellObject->GetComponent<AquaCell>()) cell->SetGradeMark(false);
  // Set before the panels open, since both find their fish through SelectedFish.
  m_SelectSlotIndex = index;
  if (AquaSlot* fish = SelectedFish()) fish->m_SlotID = index;
  SetActiveFishExplain(true);
  SetActiveFishGrow(true);
  SetActiveFishAllSellBtn(false);
  SetActiveFishMaxAllSellBtn(false);
  m_PreSelectSlotObj = cellObject;
}

// ---- Panels -------------------------------------------------------------------

bool AquaViewController::SlotListOpen() const { return Shown(m_pSlotCloseBtn); }
bool AquaViewController::GrowPanelOpen() const { return Shown(m_pGrowPanel); }
bool AquaViewController::MovePopupOpen() const { return Shown(m_pMovePopup); }

// Opening the list stops the countdown, so that watch mode does not start over it. Closing it
// restores the picked cell's grade mark, forgets the selection and starts the countdown again.
void AquaViewController::SetActiveFishSlot(bool show) {
  BookWidgets::SetActive(m_pSlotOpenBtn, !show);
  BookWidgets::SetActive(m_pSlotCloseBtn, show);
  BookWidgets::SetActive(m_pSlotPanel, show);
  if (m_pTankName) {
    BookWidgets::SetFitted(*m_pTankName,
                           BaseFrame::BF_Localization::Instance().GetTextAquarium(
                               "Aquarium_Name_" + std::to_string(Aquarium().m_SelectAquaID + 1)),
                           32, 18);
  }
  if (show) {
    StopRoutine(kWatchRoutine);
    return;
  }
  if (auto* previous = m_PreSelectSlotObj ? m_PreSelectSlotObj->GetComponent<AquaCell>() : nullptr)
    previous->SetGradeMark(true);
  m_PreSelectSlotObj = nullptr;
  m_SelectSlotIndex = -1;
  StartWatchTimer(kFirstWatchSeconds);
}

void AquaViewController::SetActiveFishExplain(bool show) {
  BookWidgets::SetActive(m_pExplainPanel, show);
  AquaSlot* fish = SelectedFish();
  if (!show || !fish) return;
  if (m_pMapName) {
    m_pMapName->text =
        BaseFrame::BF_Localization::Instance().GetTextTbl_map("tbl_map_Name_" + std::to_string(fish->m_MapID));
  }
  if (m_pCatchDate) m_pCatchDate->text = fish->m_Date;
  if (m_pSellMoney) m_pSellMoney->text = NumberText::N0(fish->m_CurrentSellMoney());
}

void AquaViewController::SetActiveFishGrow(bool show) {
  BookWidgets::SetActive(m_pGrowPanel, show);
  BookWidgets::SetActive(m_pMoveEffect, false);
  AquaSlot* fish = SelectedFish();
  if (!show || !fish) return;
  PlaceGrowModel(*fish);
  const int mark = AquaCell::GradeMarkOf(fish->m_FishID, fish->m_isSpecialFish);
  // Only the mark whose index matches stays on; an index outside the array leaves them all off.
  for (int i = 0; i < static_cast<int>(m_pGrowGradeMarks.size()); ++i)
    BookWidgets::SetActive(m_pGrowGradeMarks[static_cast<std::size_t>(i)], i == mark);
  if (m_pGrowName) {
    BookWidgets::SetFitted(*m_pGrowName, BaseFrame::BF_Localization::Instance().GetTextTbl_fishInfo(
                                             "tbl_fishInfo_" + std::to_string(fish->m_FishID)),
                           40, 24);
  }
  if (m_pMaxSellMoney) m_pMaxSellMoney->text = NumberText::N0(fish->m_MaxSellMoney());
  if (m_pExtFeedMoney) m_pExtFeedMoney->text = "+" + NumberText::N0(fish->m_ExtFeedMoney());
  ShowGrowTime();
}

// Puts a fresh model of the fish on the turntable and resets the size and the angle. With no
// turntable it does nothing; if no model can be made, the turntable is left empty.
void AquaViewController::PlaceGrowModel(const AquaSlot& fish) {
  eng::Transform* turntable = m_pTurntable.get();
  if (!turntable) return;
  // Goes from the last child to the first, so the remaining indexes hold even if a child leaves
  // the list at once.
  for (int i = turntable->childCount() - 1; i >= 0; --i) eng::Destroy(turntable->GetChild(i)->gameObject());
  eng::GameObject* model = BF_Table::Instance().CreateFishObj(fish.m_FishID, fish.m_isSpecialFish);
  if (!model) return;
  const tbl_fishInfo row = BF_Table::Instance().GetTblFishInfo(fish.m_FishID);
  AquaFishLook::OfKind(row).ApplyTo(*model, 1);
  eng::Layers::SetLayerRecursively(*model, eng::Layers::NameToLayer("UI"));
  model->transform()->SetParent(turntable, false);
  model->transform()->SetLocalPosition(eng::Vector3::zero());
  model->transform()->SetLocalRotation(eng::Quaternion::Euler(0, -90, 0));
  if (m_pGrowPanel && m_pGrowSpot) {
    // The panel's view is pointed at the spot in the environment, because the model stands there
    // and not inside the panel.
    if (auto* view = m_pGrowPanel->GetComponentInChildren<InterfaceModelView>()) view->shownPoint = m_pGrowSpot->position();
  }
  if (m_pGrowSpot) {
    // A table scale of 250 gives 2.5; zero or less falls back to 1, as the model would otherwise
    // vanish or be mirrored.
    const float scale = row.fBook_Pop_Scale > 0 ? static_cast<float>(row.fBook_Pop_Scale) / kModelUnits : 1.0f;
    m_pGrowSpot->SetLocalScale({scale, scale, scale});
  }
  // Each newly placed fish starts at 220 + 135 = 355 degrees. TurnModel adds the same kTurnStart,
  // so the first drag continues from here without a jump.
  m_fRotValue = 220;
  turntable->SetLocalRotation(eng::Quaternion::Euler(0, m_fRotValue + kTurnStart, 0));
}

void AquaViewController::ShowGrowTime() {
  AquaSlot* fish = SelectedFish();
  if (!fish || !GrowPanelOpen()) return;
  const int growth = m_pAquaTemplate.fGrowth_Time;
  const std::uint32_t left = fish->GrowTime();
  // With a growth time of 7200 and 5400 left, the gauge stands at 0.25 and the text reads "1h
  // 30m". The clamp keeps the gauge at 0 when more time is left than the template's growth time.
  const float fill = growth > 0 ? std::clamp(1.0f - static_cast<float>(left) / static_cast<float>(growth), 0.0f, 1.0f) : 1.0f;
  if (m_pGrowGauge) m_pGrowGauge->SetFillAmount(fill);
  if (!m_pGrowTime) return;
  if (fill < 1.0f) {
    char text[32];
    std::snprintf(text, sizeof text, "%uh %02um", left / 3600, (left % 3600) / 60);
    m_pGrowTime->text = text;
  } else {
    m_pGrowTime->text = "MAX";
  }
}

void AquaViewController::SetActiveFishFeedBtn(bool show) { BookWidgets::SetActive(m_pFeedBtn, show); }
void AquaViewController::SetActiveNowFeedBtn(bool show) { BookWidgets::SetActive(m_pFeedReady, show); }
void AquaViewController::SetActiveFishMaxAllSellBtn(bool show) { BookWidgets::SetActive(m_pMaxAllSellBtn, show); }
void AquaViewController::SetActiveFishAllSellBtn(bool show) { BookWidgets::SetActive(m_pAllSellBtn, show); }

void AquaViewController::ShowFeedStock() {
  if (m_pFeedStockLabel) m_pFeedStockLabel->text = std::to_string(Aquarium().m_FishFood);
}

// Shows one of three faces: feeding, ready or waiting. Feeding comes first and locks the button.
// Otherwise feed in stock makes the button ready even during the cool-down, in which case the
// label still counts down.
void AquaViewController::ShowFeedBtnTime() {
  if (!Shown(m_pFeedBtn)) return;
  const bool feeding = m_pFishControll && m_pFishControll->m_isNowFeeding;
  if (auto* button = m_pFeedBtn->GetComponent<eng::Button>()) button->SetInteractable(!feeding);
  if (feeding) {
    BookWidgets::SetActive(m_pFeedReady, false);
    BookWidgets::SetActive(m_pFeedWait, false);
    BookWidgets::SetActive(m_pFeedFeeding, true);
    return;
  }
  BookWidgets::SetActive(m_pFeedFeeding, false);
  const std::uint32_t cool = Aquarium().FeedBtnCoolTime();
  const bool stock = Aquarium().m_FishFood > 0;
  BookWidgets::SetActive(m_pFeedReady, cool == 0 || stock);
  BookWidgets::SetActive(m_pFeedWait, cool > 0 && !stock);
  if (!m_pFeedLabel) return;
  if (cool > 0) {
    char text[32];
    // 125 seconds read as "2:05".
    std::snprintf(text, sizeof text, "%u:%02u", cool / 60, cool % 60);
    m_pFeedLabel->text = text;
  } else {
    m_pFeedLabel->text = Common("Common_Title_Free_L");
  }
}

// ---- Per frame ----------------------------------------------------------------

void AquaViewController::Update() {
  if (!IsVisible) return;
  // A back key the shop handed over lives only for the frame it was pressed in.
  if (DataManager::isShopBackAqua && eng::Time::frameCount() != m_shopBackFrame) DataManager::isShopBackAqua = false;
  FollowSlotUnlockVideo();
  const DateTime now = Now();
  // The cool-down and the growth times are advanced before the labels below are drawn, so they
  // show this frame's values.
  AquaGrowth::UpdateFeedBtnTime(Aquarium(), now, m_pAquaTemplate);
  AquaGrowth::UpdateGrowTime(Aquarium(), now);
  ShowFeedBtnTime();
  ShowGrowTime();
  if (m_pMoveOkBtn) m_pMoveOkBtn->SetInteractable(m_SelectMoveAqua != -1);
  FollowTankPurchase();
  // OnGameMode and AquaSlotBtnAction switch these buttons on without looking at the tank; this
  // check, run each frame, takes them away again in a preview or an empty tank.
  if (Aquarium().m_PreviewAqua || Aquarium().SlotUsed() == 0) {
    SetActiveFishFeedBtn(false);
    SetActiveFishAllSellBtn(false);
    SetActiveFishMaxAllSellBtn(false);
  }
  // The open list is refilled every frame, which keeps its growth times running.
  if (SlotListOpen()) SetGrid(Aquarium().m_SelectAquaID, false);
  if (AquaSlot* fish = SelectedFish(); fish && m_pSellMoney && Shown(m_pExplainPanel)) {
    const std::string value = NumberText::N0(fish->m_CurrentSellMoney());
    if (m_pSellMoney->text != value) m_pSellMoney->text = value;
  }
  if (!m_isWatchMode) {
    // Each tap restarts the countdown. The feed stock button is hidden while the slot list is
    // open, so a tap in the list does not bring back the countdown that SetActiveFishSlot stopped.
    if (eng::Input::GetMouseButtonDown() && Shown(m_pFeedStockBtn)) StartWatchTimer(kWatchSeconds);
    TurnModel();
  } else if (eng::Input::GetMouseButtonDown() && m_pWatchModeBtn && !m_pWatchModeBtn->gameObject()->activeSelf()) {
    // A tap in watch mode does not leave it; it only brings up the watch-mode button.
    m_pWatchModeBtn->gameObject()->SetActive(true);
  }
}

// A drag begins only with a press whose y is above half the screen height, and then goes on
// anywhere until no touch is left. m_fDeltaTouch holds the last x, so each frame adds just the
// movement since the one before.
void AquaViewController::TurnModel() {
  if (!GrowPanelOpen() || !m_pTurntable) return;
  const eng::Vector2 at = eng::Input::mousePosition();
  if (eng::Input::GetMouseButtonDown() && at.y > static_cast<float>(eng::Screen::height()) / 2) {
    m_flagOnTouch = true;
    m_fDeltaTouch = at.x;
  } else if (m_flagOnTouch && eng::Input::touchCount() == 0) {
    m_flagOnTouch = false;
  }
  if (!m_flagOnTouch) return;
  m_fRotValue += (at.x - m_fDeltaTouch) / kTurnDivisor;
  m_fDeltaTouch = at.x;
  m_pTurntable->SetLocalRotation(eng::Quaternion::Euler(0, m_fRotValue + kTurnStart, 0));
}

// ---- Watch mode ---------------------------------------------------------------

void AquaViewController::StartWatchTimer(float seconds) {
  StopRoutine(kWatchRoutine);
  RegisterRoutine(kWatchRoutine, [this, seconds] { return WatchTimer(seconds); });
  StartRoutine(kWatchRoutine);
}

eng::Routine AquaViewController::WatchTimer(float seconds) {
  co_await eng::WaitForSeconds(seconds);
  EnterWatchMode();
}

void AquaViewController::EnterWatchMode() {
  if (m_pBackBtn) m_pBackBtn->gameObject()->SetActive(false);
  if (m_pShopBtn) m_pShopBtn->gameObject()->SetActive(false);
  BookWidgets::SetActive(m_pHeaderGroup, false);  // the screen is the tank's alone
  if (m_pBottomMenu) {
    SlideBottomMenu(*m_pBottomMenu, kBottomMenuHiddenY);
  }
  if (BaseUIViewController* bar = TopBar()) bar->Up();
  m_isWatchMode = true;
  // Update stops calling TurnModel in watch mode, so a drag in progress would never be ended there
  // and is dropped here.
  m_flagOnTouch = false;
  SetActiveFishFeedBtn(false);
  // An empty tank gets its demo school once per visit: the flag is still set when watch mode comes
  // round again, and Show clears it.
  if (Aquarium().SlotUsed() == 0 && !m_isShowDemoFish) StartDemoSchool(eng::Random::Range(kDemoFirstId, kDemoEndId));
}

void AquaViewController::StartDemoSchool(int fishId) {
  m_isShowDemoFish = true;
  if (m_pFishControll) m_pFishControll->ZRAddFishDemo(fishId);
  ShowTankBackground();
}

void AquaViewController::AquaWindowBtnAction() {
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Button);
  OnGameMode();
}

// Puts back what EnterWatchMode hid and starts the countdown again. Demo fish added in watch mode
// go on swimming.
void AquaViewController::OnGameMode() {
  m_isWatchMode = false;
  if (m_pBackBtn) m_pBackBtn->gameObject()->SetActive(true);
  if (m_pShopBtn) m_pShopBtn->gameObject()->SetActive(true);
  BookWidgets::SetActive(m_pHeaderGroup, true);
  if (m_pBottomMenu) {
    SlideBottomMenu(*m_pBottomMenu, kBottomMenuShownY);
  }
  if (m_pWatchModeBtn) m_pWatchModeBtn->gameObject()->SetActive(false);
  if (BaseUIViewController* bar = TopBar()) bar->Down();
  SetActiveFishFeedBtn(true);
  StartWatchTimer(kWatchSeconds);
}

// ---- Back key and the other buttons --------------------------------------------

void AquaViewController::OnBackKey() {
  if (DataManager::isShopBackAqua) {
    DataManager::isShopBackAqua = false;
    // A flag raised in this frame means the shop has already used this key press, so it is
    // swallowed here. An older flag is just cleared, and the key is handled as usual.
    if (eng::Time::frameCount() == m_shopBackFrame) return;
  }
  if (MovePopupOpen()) {
    SetActiveAquaMoveSelectPopup(false);
    return;
  }
  if (m_flagFeedPopup) {
    SetActiveFeedPopup(false);
    return;
  }
  if (playerVm && playerVm->PlayerBundle->GameSystemGroup.m_flagLevelUp) {
    BaseFrame::BF_PopupManager::OpenLevelUpPopup();
    return;
  }
  if (fightVm && fightVm->m_flagPopup) return;
  if (GrowPanelOpen()) {
    SetActiveFishSlot(false);
    CloseDetails();
    BookWidgets::SetActive(m_pFeedStockBtn, true);
    SetActiveFishFeedBtn(true);
    SetActiveFishAllSellBtn(false);
    SetActiveFishMaxAllSellBtn(false);
    return;
  }
  if (m_isWatchMode) {
    OnGameMode();
    return;
  }
  Hide();
  FlowNavigationHelper::Pop(this);
  FlowNavigationHelper::ChangeScene(BaseFrame::eScene::ZR_02_InGame, ePageUi::AquaSelect_Ui);
}

// The same button opens and closes the list. While it is open, the feed and feed stock buttons
// give way to the two sell-all buttons.
void AquaViewController::AquaSlotBtnAction() {
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Pop);
  if (!SlotListOpen()) {
    SetActiveFishSlot(true);
    SetActiveFishFeedBtn(false);
    BookWidgets::SetActive(m_pFeedStockBtn, false);
    SetActiveFishAllSellBtn(true);
    SetActiveFishMaxAllSellBtn(true);
    // Fills the cells at once, so the list does not open with the contents of its last refresh.
    SetGrid(Aquarium().m_SelectAquaID, false);
    return;
  }
  SetActiveFishSlot(false);
  SetActiveFishFeedBtn(true);
  BookWidgets::SetActive(m_pFeedStockBtn, true);
  ShowFeedStock();
  SetActiveFishAllSellBtn(false);
  SetActiveFishMaxAllSellBtn(false);
  CloseDetails();
}

void AquaViewController::CloseDetails() {
  SetActiveFishExplain(false);
  SetActiveFishGrow(false);
}

void AquaViewController::ShopBtnAction() {
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Button);
  const std::string shop(BaseFrame::ToString(ePageUi::Shop_Ui));
  // Tested before the page deactivates itself, so without a shop template the aquarium stays on
  // screen.
  if (!eng::Templates::Has(shop)) {
    eng::Log::Info(eng::LogCategory::Contents, "The aquarium's shop button: the shop is not built yet");
    return;
  }
  DataManager::IsPrevPageAqua = true;
  gameObject()->SetActive(false);
  FlowNavigationHelper::PushPage(ePageUi::Shop_Ui);
}

void AquaViewController::WaveBtnAction() {
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Button);
  if (!playerVm) return;
  // A reference into the player's bundle: the toggle changes the kept flag itself, and
  // SaveAquaWave runs after it.
  bool& wave = playerVm->PlayerBundle->AquaGroup.m_flagAquaWave;
  wave = !wave;
  playerVm->SaveAquaWave();
}

void AquaViewController::FishGrowSpotBtnAction() {
  if (!m_pTurntable) return;
  auto* clips = m_pTurntable->gameObject()->GetComponentInChildren<eng::Animation>();
  // Taps are ignored until the touch clip has ended. The swim clip is queued behind it, so the
  // model goes back to swimming instead of standing still.
  if (!clips || clips->IsPlaying(kTouchClip)) return;
  BaseFrame::BF_Vibration::Vibrate();
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Touch);
  clips->Play(kTouchClip);
  clips->PlayQueued(kSwimClip);
}

void AquaViewController::OnPurchase(bool on) { BookWidgets::SetActive(m_pPurchaseBack, on); }

// ---- Effects ------------------------------------------------------------------

void AquaViewController::StartMoveSellEffect(float seconds) {
  StopRoutine(kMoveSellRoutine);
  RegisterRoutine(kMoveSellRoutine, [this, seconds] { return MoveSellEffect(seconds); });
  StartRoutine(kMoveSellRoutine);
}

// Shows the effect for the given seconds, then closes the detail panels. The flag is released
// last, so no other fish can be picked while the panels of the moved or sold one are still open.
eng::Routine AquaViewController::MoveSellEffect(float seconds) {
  m_isMoveSellEffect = true;
  BookWidgets::SetActive(m_pMoveEffect, true);
  co_await eng::WaitForSeconds(seconds);
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Touch);
  BookWidgets::SetActive(m_pMoveEffect, false);
  CloseDetails();
  m_isMoveSellEffect = false;
}
