/*
 * A compile-time table from Type to name: NameOf uses the enumerator's value as an index into
 * kNames. The two orders must therefore match, and the compiler does not check that they do. A new
 * type needs an enumerator, a constant, an entry at the same position in kNames and a larger array
 * size. The More_ names stand outside the enumeration and are used directly.
 */
#pragma once
#include <array>
#include <cstddef>
#include <string_view>

namespace BaseFrame {

// Resource and term names of the images and texts that differ by language.
class Language {
 public:
  // Values run from 0 without gaps: Test is 0, Main_Bonus_Package 11, Main_Release 18. An
  // enumerator inserted in the middle shifts the later ones, and their entries in kNames must
  // shift with them.
  enum class Type {
    Test,
    GDPR_01,
    GDPR_02,
    GDPR_03,
    GDPR_04,
    GDPR_05,
    GDPR_06,
    GDPR_07,
    GDPR_08,
    GDPR_09,
    GDPR_10,
    Main_Bonus_Package,
    Popup_Bonus_Package,
    Main_New_Recode,
    Main_New_Fish,
    Main_Buff,
    Main_Shop,
    Main_More,
    Main_Release,
  };

  // The constants can share the enumerators' names because Type is scoped: Language::Test is the
  // string, Language::Type::Test the value. The views point at string literals, so they stay valid
  // for the whole run.
  static constexpr std::string_view Test = "Title/Test_01";
  static constexpr std::string_view GDPR_01 = "gdpr/title_gdpr";
  static constexpr std::string_view GDPR_02 = "gdpr/content_gdpr";
  static constexpr std::string_view GDPR_03 = "gdpr/learnmore";
  static constexpr std::string_view GDPR_04 = "gdpr/bt_agree_a";
  static constexpr std::string_view GDPR_05 = "gdpr/bt_agree_b";
  static constexpr std::string_view GDPR_06 = "gdpr/bt_disagree";
  static constexpr std::string_view GDPR_07 = "gdpr/title_notice";
  static constexpr std::string_view GDPR_08 = "gdpr/content_notice";
  static constexpr std::string_view GDPR_09 = "gdpr/bt_yes";
  static constexpr std::string_view GDPR_10 = "gdpr/bt_no";
  // Upper and lower case are mixed in this group ("ic_free" beside "IC_shop"), so keep each
  // spelling exactly.
  static constexpr std::string_view Main_Bonus_Package = "zr_start_pack_img01_icon";
  static constexpr std::string_view Popup_Bonus_Package = "2020startpack";
  static constexpr std::string_view Main_New_Recode = "IC_mk_new_record";
  static constexpr std::string_view Main_New_Fish = "IC_mk_new";
  static constexpr std::string_view Main_Buff = "ic_free";
  static constexpr std::string_view Main_Shop = "IC_shop";
  static constexpr std::string_view Main_More = "IC_moregame";
  static constexpr std::string_view Main_Release = "release";

  // Sprites of the more-games screen, asked for by name.
  static constexpr std::string_view More_Install_0 = "MoreGames/ad_install_0";
  static constexpr std::string_view More_Install_1 = "MoreGames/ad_install_1";
  static constexpr std::string_view More_Bg = "MoreGames/bg_v";
  static constexpr std::string_view More_Gotit = "MoreGames/gotit";
  static constexpr std::string_view More_More = "MoreGames/more";
  static constexpr std::string_view More_Start = "MoreGames/start";
  static constexpr std::string_view More_Title = "MoreGames/title_v1";

  // The name of each type, in the order of Type.
  static constexpr std::array<std::string_view, 19> kNames = {
      Test,           GDPR_01,    GDPR_02,         GDPR_03,       GDPR_04,      GDPR_05,   GDPR_06,
      GDPR_07,        GDPR_08,    GDPR_09,         GDPR_10,       Main_Bonus_Package, Popup_Bonus_Package,
      Main_New_Recode, Main_New_Fish, Main_Buff,   Main_Shop,     Main_More,    Main_Release};

  // Type::Main_Buff has value 15 and gives "ic_free". A value cast from outside 0 to 18 makes at()
  // throw std::out_of_range, or fails to compile in a constant expression.
  static constexpr std::string_view NameOf(Type type) { return kNames.at(static_cast<std::size_t>(type)); }
};

}  // namespace BaseFrame
