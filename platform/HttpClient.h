#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/routine/Waits.h"
#include "platform/HttpRequest.h"

// The request queue: runs its requests one at a time, in the order they were submitted, on the frame
// loop, and reports each through the request's handlers. Disabling the component holds the queue where
// it is, with no handler called, until it is enabled again; destroying it drops what is queued.
class HttpClient : public eng::Behaviour {
 public:
  void Request(std::shared_ptr<HttpRequest> request);
  void SetClientID(std::string id) { clientID_ = std::move(id); }
  const std::string& clientID() const { return clientID_; }
  // A request is queued or running. A request cut off when the object was deactivated (which stops
  // the queue's routine, transfer and all) no longer counts: it gets no handler and is not retried.
  bool isBusy() const;

  float _timeOut = -1;  // seconds of scaled game time per request; 0 or less: none

 protected:
  void OnEnable() override;

 private:
  eng::Routine QueueRoutine();
  eng::Routine RequestRoutine(std::shared_ptr<HttpRequest> request);
  // Waits at least one frame, and on while the component is disabled.
  eng::WaitUntil NextEnabledFrame();
  void ReportProgress(HttpRequest& request, float& lastDownload, float& lastUpload);

  std::string clientID_;
  std::vector<std::shared_ptr<HttpRequest>> _requestQueue;  // submitted, not yet taken
  std::vector<std::shared_ptr<HttpRequest>> _taskQueue;     // the batch being worked through
  std::size_t nextTask_ = 0;                                 // next of _taskQueue to run
  bool requestRunning_ = false;                              // cleared however its routine ends
  eng::Coroutine _task;
};
