/*
 * Checks how a player's region decides whether the privacy policy is shown. LocalCheckEU tests a
 * country code against a fixed list, while ServerCheckEU asks a server and then shows the policy
 * or stores an agreement. The page objects, the static flags and the stored keys are shared
 * between cases, so each case resets what it reads. The loading page going inactive marks the end
 * of a query.
 */
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/device/FakeDeviceInfo.h"
#include "engine/device/FakeLocale.h"
#include "engine/services/DataDirectory.h"
#include "platform/DeviceConsentPrefs.h"
#include "platform/GDPRManager.h"
#include "standin/StandInWebServer.h"
#include "support/Harness.h"
#include "support/TempDir.h"

namespace {

const std::filesystem::path kContent = std::filesystem::path(TARNWICK_RESOURCE_DIR) / "StandInWeb";

TEST(GDPRManager, ListedCountriesAreTheThirtyOneUpperCaseCodes) {
  // The match is exact: lower case, a trailing space and an empty code all fail. Membership
  // follows the list and not geography, so "NO" and "IS" are in and "CH" is out.
  for (const char* listed : {"GR", "DE", "GB", "IS", "NO", "LI", "HU"}) EXPECT_TRUE(GDPRManager::LocalCheckEU(listed)) << listed;
  for (const char* other : {"CH", "US", "KR", "de", "", "MAX", "DE "}) EXPECT_FALSE(GDPRManager::LocalCheckEU(other)) << other;
}

// The consent scene's manager with its pages, held in the settings flow so its start decides
// nothing; the region query is then run by hand against the web stand-in.
class RegionQueryTest : public ::testing::Test {
 protected:
  RegionQueryTest() {
    eng::DataDirectory::Set(home.path());
    eng::Device::SetInfo(std::make_shared<eng::FakeDeviceInfo>());
    eng::Device::SetLocale(std::make_shared<eng::FakeLocale>());
    // Set before the first frame step below, since the manager's start reads it there.
    DataManager::isplay = true;
    GDPRManager::m_bAgree = GDPRManager::m_bEU = false;
    for (auto* page : {&manager->_PrivacyPolicy, &manager->_PreferencesPrivacyPolicy, &manager->_Loading}) {
      *page = eng::GameObject::Create("page");
      (*page)->SetActive(false);
    }
    manager->_Loading->SetActive(true);
    EXPECT_TRUE(server.Start());
    h.StepFrames(1);
    // Hidden again after the start step, so the query begins with both policy pages closed.
    manager->_PreferencesPrivacyPolicy->SetActive(false);
  }
  ~RegionQueryTest() override {
    DataManager::isplay = false;
    eng::Device::Reset();
    eng::DataDirectory::Set({});
  }

  // The caller has to activate _Loading first, or the wait ends at once without an answer.
  void Ask(const std::string& url) {
    manager->regionQueryUrl = url;
    eng::Coroutine query = manager->StartRoutine(manager->ServerCheckEU());
    ASSERT_TRUE(h.StepUntilAnswered([&] { return !manager->_Loading->activeSelf(); }));
  }

  test::TempDir home;
  test::Harness h;
  StandInWebServer server{kContent};
  GDPRManager* manager = eng::GameObject::Create("GDPRManager")->AddComponent<GDPRManager>();
};

TEST_F(RegionQueryTest, AListedRegionOrNoAnswerShowsThePolicyAndAnOtherGoesOn) {
  struct Case {
    const char* answer;  // what the server says; empty: nobody answers
    bool policyShown, regionStored, agreed;
  };
  // "Y" shows the policy and stores the region, and silence is treated the same way. "N" stores
  // the agreement without showing it. An unknown answer such as "maybe" does neither.
  for (const Case& c : {Case{"Y", true, true, false}, Case{"N", false, false, true}, Case{"", true, true, false},
                        Case{"maybe", false, false, false}}) {
    SCOPED_TRACE(c.answer);
    GDPRManager::m_bAgree = false;
    // Both keys are deleted, so the values loaded below can only have been stored by this case.
    DeviceConsentPrefs::DeleteKey(GDPRManager::kAgreeKey);
    DeviceConsentPrefs::DeleteKey(GDPRManager::kEuKey);
    manager->_PrivacyPolicy->SetActive(false);
    manager->_Loading->SetActive(true);
    server.SetRegionAnswer(c.answer);
    // An empty answer sends the query to port 1 of the local machine, where normally nothing
    // listens, so the connection fails.
    Ask(*c.answer ? server.BaseUrl() + StandInWebServer::kRegionPath : "http://127.0.0.1:1/GdprServer/euip.aspx");
    EXPECT_EQ(manager->_PrivacyPolicy->activeSelf(), c.policyShown);
    EXPECT_EQ(GDPRManager::LoadEu(), c.regionStored);
    EXPECT_EQ(GDPRManager::LoadAgree(), c.agreed);
  }
}

}  // namespace
