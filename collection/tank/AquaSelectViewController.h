#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "frame/views/ViewController.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng
class FightingViewModel;
class PlayerViewModel;

// The tank selection page "AquaSelect_Ui" of the game scene: the seven tanks with their state
// (owned, next to buy, locked, full, holding grown fish), each tank's buff and the aquarium's
// total buff; an owned tank opens in the aquarium scene, the next one is bought from the store,
// and any tank not owned can be previewed.
class AquaSelectViewController : public BaseFrame::ViewController {
 public:
  static constexpr int kTanks = 7;
  enum class eAquaIndex { Aqua1, Aqua2, Aqua3, Aqua4, Aqua5, Aqua6, Aqua7, Max };

  void Show() override;
  void Hide() override;
  void OnBackKey() override;
  void OnPurchase(bool on);
  void SetActiveAqua(int tank);
  void SetBuffText();

  void FishTankSlotBtnAction(int tank);
  void FishTankSlotReviewBtnAction(int tank);
  void CoolingOffBtnAction();

  std::array<eng::Ref<eng::Button>, kTanks> m_pUIButtonAqua;
  std::array<eng::Ref<eng::GameObject>, kTanks> m_pLock, m_pMarkFull, m_pMarkMax, m_event, m_piOSAquaPurchase, m_pPreview;
  std::array<eng::Ref<eng::Text>, kTanks> m_pUILabelAquaBuff, m_pUILabelAquaPurchase, m_fishCountTxt;
  std::array<eng::Ref<eng::Text>, 4> m_pBuffText;
  eng::Ref<eng::Button> m_pUIButtonCoolingOff;
  eng::Ref<eng::GameObject> m_pPurchaseBack;
  bool m_isPurchase = false;
  int m_FlagAquaPopup = -1;
  std::uint32_t m_AquaSlotSellMoney = 70000;
  std::shared_ptr<PlayerViewModel> playerVm;
  std::shared_ptr<FightingViewModel> fightVm;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Init();
  void EnterTank(int tank, bool preview);
  bool UsUnit() const;

  bool m_backdropInstalled = false;
};
