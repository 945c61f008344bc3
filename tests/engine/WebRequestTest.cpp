/*
 * Fetches from a small web server that runs inside the test and checks what a WebRequest reports
 * when it ends. Requests make progress only through Poll, so PollUntilDone stands in for the frame
 * loop before the tests read error, text or status. The fixture starts a server for each test and
 * captures the log. The tests cover form encoding, replies that must be refused, addresses that
 * are not web addresses, and assets kept by version.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "engine/net/WebRequest.h"
#include "engine/services/Log.h"
#include "standin/StandInWebServer.h"

namespace {

using Hostility = StandInWebServer::Hostility;
using Level = eng::Log::Level;

// The resource directory is a macro that the build has to define.
const std::filesystem::path kContent = std::filesystem::path(TARNWICK_RESOURCE_DIR) / "StandInWeb";

// Polls as the frame loop would, until the request ends or real time runs out.
void PollUntilDone(eng::WebRequest& request) {
  // The steady clock is not moved by changes to the system time. After five seconds the function
  // simply returns, so a request that hangs shows up in the caller's checks and does not block the
  // run.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!request.isDone() && std::chrono::steady_clock::now() < deadline) request.Poll();
}

class WebRequestTest : public ::testing::Test {
 protected:
  // ASSERT macros cannot be used in a constructor, so a server that fails to start is recorded and
  // the test body still runs.
  WebRequestTest() { EXPECT_TRUE(server.Start()); }
  std::string Reward() const { return server.BaseUrl() + StandInWebServer::kRewardPath; }

  StandInWebServer server{kContent};
  // Captures from before the test body starts, so the lines of its first request are included.
  eng::Log::ScopedCapture log;
};

TEST_F(WebRequestTest, GetsAServedFile) {
  auto request = eng::WebRequest::Get(server.BaseUrl() + "/index.html");
  PollUntilDone(*request);
  EXPECT_TRUE(request->error().empty()) << request->error();
  EXPECT_EQ(request->responseCode(), 200);
  EXPECT_NE(request->text().find("web stand-in"), std::string::npos);
  EXPECT_FLOAT_EQ(request->downloadProgress(), 1.0f);
}

TEST_F(WebRequestTest, PostsFormFieldsInOrderAndEncoded) {
  eng::WebForm form;
  form.AddField("gameid", "1047");
  form.AddField("idx", "A B&idx=C");
  auto request = eng::WebRequest::Post(Reward(), form);
  PollUntilDone(*request);
  EXPECT_TRUE(request->error().empty()) << request->error();
  // The space becomes %20, & becomes %26 and = becomes %3D, so a value that contains "&idx="
  // cannot be read as a second field.
  EXPECT_EQ(server.lastRewardBody(), "gameid=1047&idx=A%20B%26idx%3DC");
}

struct Refusal {
  const char* name;
  Hostility hostility;
  const char* expected;  // in the error text
};

// Joins the server fixture with a parameter, so the plain tests above need none.
class WebRequestRefusalTest : public WebRequestTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(WebRequestRefusalTest, EndsInAnErrorWithALogLine) {
  server.SetHostility(GetParam().hostility);
  // The query carries a marker word: the log line must name the page, but no captured line may
  // show the query.
  auto request = eng::WebRequest::Post(Reward() + "?idx=PRIVATE", std::string("x"));
  PollUntilDone(*request);
  ASSERT_TRUE(request->isDone());
  EXPECT_NE(request->error().find(GetParam().expected), std::string::npos) << request->error();
  // Part of a reply may have arrived before the failure, but none of it is handed out.
  EXPECT_TRUE(request->text().empty());
  EXPECT_TRUE(log.Contains(Level::Warning, {"GameReward.aspx", GetParam().expected}));
  for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("PRIVATE"), std::string::npos) << line.text;
}

INSTANTIATE_TEST_SUITE_P(
    HostileServer, WebRequestRefusalTest,
    ::testing::Values(Refusal{"HugeReply", Hostility::HugeReply, "larger than 4194304 bytes"},
                      Refusal{"RedirectToFile", Hostility::RedirectToFile, "file"},
                      Refusal{"ClosesMidReply", Hostility::ClosesMidReply, "transfer closed"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebRequestTest, OnlyWebAddressesAreFetched) {
  for (const char* address : {"file:///etc/passwd", "ftp://127.0.0.1/", "gopher://127.0.0.1/"}) {
    auto request = eng::WebRequest::Get(address);
    PollUntilDone(*request);
    EXPECT_FALSE(request->error().empty()) << address;
    EXPECT_TRUE(request->text().empty()) << address;
  }
}

TEST_F(WebRequestTest, AnErrorStatusOrAServerThatIsDownIsAnError) {
  auto missing = eng::WebRequest::Get(server.BaseUrl() + "/missing.json");
  PollUntilDone(*missing);
  // The transfer itself succeeds here: the status alone makes it an error.
  EXPECT_EQ(missing->error(), "HTTP status 404");
  const std::string address = server.BaseUrl() + "/index.html";
  server.Stop();
  auto down = eng::WebRequest::Get(address);
  PollUntilDone(*down);
  EXPECT_FALSE(down->error().empty());
}

// The second argument of GetAsset is the version and the third the checksum, where 0 lets the
// download through unchecked. The steps build on each other: a refused download, a good one that
// is kept, and then requests made with the server down.
TEST_F(WebRequestTest, AnAssetIsKeptPerVersionAndMustMatchItsChecksum) {
  const std::string address = server.BaseUrl() + "/index.html";
  auto wrong = eng::WebRequest::GetAsset(address, 1, 0x12345678u);
  PollUntilDone(*wrong);
  EXPECT_EQ(wrong->error(), "download does not match its checksum");
  auto fresh = eng::WebRequest::GetAsset(address, 1, 0);
  PollUntilDone(*fresh);
  ASSERT_TRUE(fresh->error().empty()) << fresh->error();
  EXPECT_EQ(fresh->assetVersion(), 1);

  server.Stop();
  auto kept = eng::WebRequest::GetAsset(address, 1, 0);
  EXPECT_TRUE(kept->isDone());  // no network needed
  EXPECT_EQ(kept->text(), fresh->text());
  // Only version 1 was kept, so version 2 has to go to the network and fails there.
  auto newer = eng::WebRequest::GetAsset(address, 2, 0);
  PollUntilDone(*newer);
  EXPECT_FALSE(newer->error().empty());
  auto damaged = eng::WebRequest::GetAsset(address, 1, 0x12345678u);  // the kept copy does not match
  PollUntilDone(*damaged);
  EXPECT_FALSE(damaged->error().empty());
}

}  // namespace
