/*
 * Pins the texts and numbers of the navigation enums and the defaults of the configuration
 * builder. The scene tests see these texts again as history names, so a renamed enumerator changes
 * more than its own text.
 */
#include <gtest/gtest.h>

#include "frame/navigation/FlowNavigationConfiguration.h"
#include "frame/navigation/eGameScene.h"
#include "frame/navigation/ePageUi.h"
#include "frame/navigation/ePopupUi.h"
#include "frame/navigation/eScene.h"

namespace {

using namespace BaseFrame;

TEST(NavigationNamesTest, EnumTextsAreTheExternalNames) {
  EXPECT_EQ(ToString(eScene::ZR_02_InGame), "ZR_02_InGame");
  // The two scene enums agree up to the aquarium and part from there.
  EXPECT_EQ(static_cast<int>(eScene::ZR_03_Aqua), static_cast<int>(eGameScene::ZR_03_Aqua));
  // The number 5 means a different scene in each enum, so a value past ZR_03_Aqua must not be cast
  // from one to the other.
  EXPECT_EQ(ToString(static_cast<eScene>(5)), "ZR_04_Multi");
  EXPECT_EQ(ToString(static_cast<eGameScene>(5)), "MoreScene");
  EXPECT_EQ(static_cast<int>(eScene::MoreScene), 6);
  EXPECT_EQ(ToString(ePageUi::Null), "Null");
  EXPECT_EQ(static_cast<int>(ePageUi::InGame_Ui), 4);
  EXPECT_EQ(ToString(ePageUi::InGame_Ui), "InGame_Ui");
  EXPECT_EQ(ToString(ePageUi::TreasureBook_Ui), "TreasureBook_Ui");
  EXPECT_EQ(static_cast<int>(ePageUi::Max), 13);
  EXPECT_EQ(ToString(ePopupUi::Popup_Ui), "Popup_Ui");
  EXPECT_EQ(ToString(ePopupUi::Setting_Popup), "Setting_Popup");
}

TEST(NavigationNamesTest, BuilderDefaultsAndChaining) {
  FlowNavigationConfiguration plain = FlowNavigationConfiguration::Builder().SetName("Shop_Ui").Build();
  EXPECT_EQ(plain.Name, "Shop_Ui");
  EXPECT_EQ(plain.Layer, UiLayer::Page);
  EXPECT_FALSE(plain.IsSingle);
  EXPECT_TRUE(plain.Uri.empty());
  EXPECT_TRUE(plain.UriParameters.empty());

  FlowNavigationConfiguration::Builder builder;
  // The chain's result is dropped, yet the later Build sees each setting, because the setters
  // change this builder itself.
  builder.SetName("Menu_Popup").SetLayer(UiLayer::Popup).SetSingleMode().SetUri("tab").SetUriParameters({3});
  FlowNavigationConfiguration full = builder.Build();
  EXPECT_EQ(full.Layer, UiLayer::Popup);
  EXPECT_TRUE(full.IsSingle);
  EXPECT_EQ(full.Uri, "tab");
  ASSERT_EQ(full.UriParameters.size(), 1u);
  // The cast must name the stored type exactly; std::any_cast throws on another one.
  EXPECT_EQ(std::any_cast<int>(full.UriParameters[0]), 3);
  EXPECT_EQ(builder.GetName(), "Menu_Popup");
}

}  // namespace
