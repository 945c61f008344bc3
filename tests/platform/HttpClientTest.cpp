/*
 * Checks the order in which HttpClient runs its queue and calls back. Each request gets one of
 * complete, error or time-out and then finish, and the next starts only after that. Handlers write
 * short texts into events, and comparing the whole list also reveals surplus or misplaced calls.
 * The later tests separate disabling the component, deactivating its object and destroying it,
 * which differ in what happens to waiting and running requests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/services/Log.h"
#include "platform/HttpClient.h"
#include "standin/StandInWebServer.h"
#include "support/Harness.h"

namespace {

const std::filesystem::path kContent = std::filesystem::path(TARNWICK_RESOURCE_DIR) / "StandInWeb";

class HttpClientTest : public ::testing::Test {
 protected:
  HttpClientTest() {
    EXPECT_TRUE(server.Start());
    client = eng::GameObject::Create("Client")->AddComponent<HttpClient>();
  }

  // A request that writes "<name>:<outcome>" for each handler it gets.
  std::shared_ptr<HttpRequest> Recorded(const std::string& name, const std::string& path = "/index.html") {
    auto request = std::make_shared<HttpRequest>();
    // An empty path leaves the address empty, for tests that set their own with PostBytes
    // afterwards.
    request->Get(path.empty() ? std::string() : server.BaseUrl() + path);
    // The name is captured by copy because the handlers run long after this function has returned.
    request->OnComplete([this, name](eng::WebRequest*, HttpRequest&) { events.push_back(name + ":complete"); })
        .OnError([this, name](eng::WebRequest*, HttpRequest&) { events.push_back(name + ":error"); })
        .OnTimeOut([this, name](eng::WebRequest*, HttpRequest&) { events.push_back(name + ":timeout"); })
        .OnFinish([this, name](eng::WebRequest* www, HttpRequest& r) {
          // Finish is handed no web request. The one that was used is still reachable through
          // cachedWWW.
          EXPECT_EQ(www, nullptr);
          EXPECT_NE(r.cachedWWW, nullptr);
          events.push_back(name + ":finish");
        });
    return request;
  }
  // Counts "at least", so a step that delivers several events at once still ends the wait.
  bool Seen(std::size_t count) const { return events.size() >= count; }

  test::Harness h;
  StandInWebServer server{kContent};
  HttpClient* client = nullptr;
  std::vector<std::string> events;
};

TEST_F(HttpClientTest, RequestsOfOneFrameRunOneAtATimeInOrder) {
  auto first = Recorded("a"), second = Recorded("b"), third = Recorded("c");
  // Setting a handler again replaces the recorded one, so "a:finish" has to be written here and
  // appears once.
  first->OnFinish([&](eng::WebRequest*, HttpRequest&) {
    EXPECT_EQ(second->cachedWWW, nullptr);  // not started before its predecessor finished
    events.push_back("a:finish");
  });
  client->Request(first);
  client->Request(second);
  client->Request(third);
  // Three requests with two events each.
  ASSERT_TRUE(h.StepUntilAnswered([&] { return Seen(6); }));
  EXPECT_EQ(events, (std::vector<std::string>{"a:complete", "a:finish", "b:complete", "b:finish", "c:complete",
                                              "c:finish"}));
}

TEST_F(HttpClientTest, ARequestSubmittedMeanwhileWaitsForTheWholeBatch) {
  auto first = Recorded("a");
  first->OnComplete([&](eng::WebRequest* www, HttpRequest&) {
    EXPECT_NE(www->text().find("web stand-in"), std::string::npos);
    events.push_back("a:complete");
    // Submitted from inside a handler while "b" is still waiting, so it must come after "b" and
    // not directly after "a".
    client->Request(Recorded("late"));
  });
  client->Request(first);
  client->Request(Recorded("b"));
  ASSERT_TRUE(h.StepUntilAnswered([&] { return Seen(6); }));
  EXPECT_EQ(events, (std::vector<std::string>{"a:complete", "a:finish", "b:complete", "b:finish", "late:complete",
                                              "late:finish"}));
}

TEST_F(HttpClientTest, FailuresEndInErrorThenFinishAndNeverAsComplete) {
  eng::Log::ScopedCapture log;
  // It has no address, so there is no web request to pass to the error handler. Finish still
  // follows.
  auto empty = std::make_shared<HttpRequest>();
  empty->OnError([&](eng::WebRequest* www, HttpRequest&) {
    EXPECT_EQ(www, nullptr);
    events.push_back("empty:error");
  }).OnFinish([&](eng::WebRequest*, HttpRequest&) { events.push_back("empty:finish"); });
  client->Request(empty);
  client->Request(Recorded("missing", "/missing.json"));
  ASSERT_TRUE(h.StepUntilAnswered([&] { return Seen(4); }));
  // A 404 answer counts as an error, and the exact list shows that neither request reported
  // complete.
  EXPECT_EQ(events, (std::vector<std::string>{"empty:error", "empty:finish", "missing:error", "missing:finish"}));
}

TEST_F(HttpClientTest, ARequestWithoutHandlersRunsAndTheQueueGoesOn) {
  // Without handlers the request leaves no event, so the one after it proves that the queue moved
  // on.
  auto silent = std::make_shared<HttpRequest>();
  silent->Get(server.BaseUrl() + "/index.html");
  client->Request(silent);
  client->Request(Recorded("next"));
  ASSERT_TRUE(h.StepUntilAnswered([&] { return Seen(2); }));
  EXPECT_EQ(events, (std::vector<std::string>{"next:complete", "next:finish"}));
}

TEST_F(HttpClientTest, ASlowServerTimesOutOnlyWithATimeOutSet) {
  server.SetHostility(StandInWebServer::Hostility::Slow);
  auto slow = Recorded("slow", "");
  slow->PostBytes(server.BaseUrl() + StandInWebServer::kRewardPath, "x");
  client->Request(slow);
  h.StepSeconds(20);  // no time-out by default: still waiting
  EXPECT_TRUE(events.empty());

  // The old client is still occupied by the slow request, so a fresh one takes over. The pointer
  // must be reassigned, as its object is gone.
  eng::DestroyImmediate(client->gameObject());
  client = eng::GameObject::Create("Timed")->AddComponent<HttpClient>();
  // Set before the request is submitted. Stepping 1.1 seconds then just passes the limit of 1, and
  // the time-out is reported in place of an error.
  client->_timeOut = 1;
  auto timed = Recorded("timed", "");
  timed->PostBytes(server.BaseUrl() + StandInWebServer::kRewardPath, "x");
  client->Request(timed);
  h.StepSeconds(1.1f);
  EXPECT_EQ(events, (std::vector<std::string>{"timed:timeout", "timed:finish"}));
}

TEST_F(HttpClientTest, ADisabledClientHoldsItsQueueWithoutCallbacks) {
  auto first = Recorded("a");
  first->OnFinish([&](eng::WebRequest*, HttpRequest&) {
    events.push_back("a:finish");
    // Disabled from within the finish handler, at the moment when "b" would be next.
    client->SetEnabled(false);
  });
  client->Request(first);
  client->Request(Recorded("b"));
  ASSERT_TRUE(h.StepUntilAnswered([&] { return Seen(2); }));
  // The condition is never true, so this simply runs for 100 milliseconds and gives an unwanted
  // request time to show itself.
  h.StepUntilAnswered([] { return false; }, std::chrono::milliseconds(100));
  EXPECT_EQ(events, (std::vector<std::string>{"a:complete", "a:finish"}));

  // Enabling alone resumes the queue; nothing has to be submitted again.
  client->SetEnabled(true);
  ASSERT_TRUE(h.StepUntilAnswered([&] { return Seen(4); }));
  EXPECT_EQ(events, (std::vector<std::string>{"a:complete", "a:finish", "b:complete", "b:finish"}));
}

TEST_F(HttpClientTest, ARequestInFlightReportsNothingWhileItsClientIsDisabled) {
  client->Request(Recorded("a"));
  // One frame starts the request, so it is already under way when the client is disabled.
  h.StepFrames(1);
  client->SetEnabled(false);
  h.StepUntilAnswered([] { return false; }, std::chrono::milliseconds(100));  // the server has answered
  EXPECT_TRUE(events.empty());
  client->SetEnabled(true);
  // The answer that came in meanwhile is not lost but delivered once the client is enabled.
  ASSERT_TRUE(h.StepUntilAnswered([&] { return Seen(2); }));
  EXPECT_EQ(events, (std::vector<std::string>{"a:complete", "a:finish"}));
}

TEST_F(HttpClientTest, ADeactivatedClientLosesOnlyTheRequestInFlight) {
  client->Request(Recorded("a"));
  client->Request(Recorded("b"));
  h.StepFrames(1);
  ASSERT_TRUE(client->isBusy());
  // Unlike disabling the component, deactivating the object ends the running request. "a" gets no
  // event at all, not even finish, while "b" stays queued and runs after reactivation.
  client->gameObject()->SetActive(false);
  h.StepUntilAnswered([] { return false; }, std::chrono::milliseconds(100));
  EXPECT_TRUE(events.empty());
  client->gameObject()->SetActive(true);
  ASSERT_TRUE(h.StepUntilAnswered([&] { return Seen(2); }));
  EXPECT_EQ(events, (std::vector<std::string>{"b:complete", "b:finish"}));
  // The abandoned request must not leave the client marked busy, or later requests could be held
  // up.
  EXPECT_FALSE(client->isBusy());
}

TEST_F(HttpClientTest, ADestroyedClientDropsWhatIsQueued) {
  client->Request(Recorded("a"));
  client->Request(Recorded("b"));
  h.StepFrames(1);
  // Takes both the running and the waiting request with it, without error or finish. The client
  // pointer must not be used after this.
  eng::DestroyImmediate(client->gameObject());
  h.StepUntilAnswered([] { return false; }, std::chrono::milliseconds(100));
  EXPECT_TRUE(events.empty());
}

}  // namespace
