#include "platform/HttpClient.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/routine/Waits.h"

namespace {

// Marks a request as running, and clears the marks however its routine ends, stopped with its carrier
// included.
class RunningRequest {
 public:
  RunningRequest(HttpRequest& request, eng::WebRequest* www, bool& running) : request_(request), running_(running) {
    request_.cachedWWW = www;
    running_ = true;
  }
  ~RunningRequest() {
    request_.cachedWWW = nullptr;
    running_ = false;
  }
  RunningRequest(const RunningRequest&) = delete;
  RunningRequest& operator=(const RunningRequest&) = delete;

 private:
  HttpRequest& request_;
  bool& running_;
};

}  // namespace

void HttpClient::Request(std::shared_ptr<HttpRequest> request) { _requestQueue.push_back(std::move(request)); }

bool HttpClient::isBusy() const {
  return requestRunning_ || !_requestQueue.empty() || nextTask_ < _taskQueue.size();
}

void HttpClient::OnEnable() {
  // A stopped routine (its object was deactivated) starts afresh and carries on with the queues.
  if (!_task.IsRunning()) _task = StartRoutine(QueueRoutine());
}

eng::WaitUntil HttpClient::NextEnabledFrame() {
  return eng::WaitUntil([this] { return enabled(); });
}

eng::Routine HttpClient::QueueRoutine() {
  for (;;) {
    // A routine started afresh after a deactivation first finishes the batch it was given.
    while (nextTask_ < _taskQueue.size()) {
      // A handler may have disabled the component: the rest of the batch waits with it.
      if (!enabled()) co_await NextEnabledFrame();
      std::shared_ptr<HttpRequest> request = _taskQueue[nextTask_++];
      co_await RequestRoutine(std::move(request));
    }
    _taskQueue.clear();
    nextTask_ = 0;
    while (_requestQueue.empty()) co_await NextEnabledFrame();
    _taskQueue = std::move(_requestQueue);
    _requestQueue.clear();
  }
}

eng::Routine HttpClient::RequestRoutine(std::shared_ptr<HttpRequest> request) {
  std::unique_ptr<eng::WebRequest> www = request->MakeWebRequest();
  if (!www) {
    request->OnError();
    request->OnFinish();
    co_return;
  }
  RunningRequest running(*request, www.get(), requestRunning_);
  const double start = eng::Time::timeAsDouble();
  float lastDownload = 0, lastUpload = 0;
  for (bool firstFrame = true;; firstFrame = false) {
    www->Poll();
    if (!firstFrame && www->isDone()) break;
    if (_timeOut > 0 && eng::Time::timeAsDouble() - start > _timeOut) break;
    ReportProgress(*request, lastDownload, lastUpload);
    co_await NextEnabledFrame();
  }
  if (!www->error().empty()) {
    request->OnError();
  } else if (www->isDone()) {
    request->OnComplete();
  } else {
    request->OnTimeOut();
  }
  request->OnFinish();
}

void HttpClient::ReportProgress(HttpRequest& request, float& lastDownload, float& lastUpload) {
  if (request.hasDownloadProgressHandler() && request.cachedWWW->downloadProgress() != lastDownload) {
    lastDownload = request.cachedWWW->downloadProgress();
    request.OnDownloadProgress();
  }
  if (request.hasUploadProgressHandler() && request.cachedWWW->uploadProgress() != lastUpload) {
    lastUpload = request.cachedWWW->uploadProgress();
    request.OnUploadProgress();
  }
}
