#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "frame/views/ViewController.h"

class PlayerViewModel;

namespace BaseFrame {

// The page on which the player picks one of the 16 languages.
class LanguageViewController : public ViewController {
 public:
  static constexpr int kLanguageCount = 16;

  // The template's buttons in the order of the language numbers: _btnKorea, _btnEnglish,
  // _btnChineseSimplified, _btnChineseTraditional, _btnJapan, _btnRussian, _btnFrench, _btnGerman,
  // _btnSpanish, _btnPortuguese, _btnItalian, _btnTurkish, _btnHindi, _btnThai, _btnIndonesian,
  // _btnVietnamese. Each button's first child carries its label.
  std::array<eng::Ref<eng::Button>, kLanguageCount> _languageButtons;
  eng::Ref<eng::ScrollRect> _scrollRect;
  eng::Ref<eng::GridLayoutGroup> _grid;  // on the scroll content
  eng::Color _selectedColor = eng::Color::white();
  eng::Color _normalColor = eng::Color::white();

  // The language action of button n: applies and stores language n and marks its label.
  void SelectLanguage(int language);
  // Makes language n (0 to 15) current, stores it for the app and the player, and leaves the
  // visible language components to follow on the next frame.
  void OnChangeLanguage(int language);
  // Grows the scroll content to hold every row of the grid; the width stays.
  void SizeContent();
  void OnSpawned() override;
  void OnBackKey() override;

  // Rows are rounded up, so a last row that is not full can still be scrolled to.
  static float ContentHeight(float cellHeight, float spacingY, int childCount, int constraintCount, float paddingTop,
                             float paddingBottom);

 protected:
  void Start() override;

 private:
  void MarkSelected(int language);

  std::shared_ptr<PlayerViewModel> _playerVM;
  std::vector<eng::Ref<eng::Text>> _langTextArr;
};

}  // namespace BaseFrame
