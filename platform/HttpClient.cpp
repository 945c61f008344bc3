#include "platform/HttpClient.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/routine/Waits.h"

namespace {

// Clears the request's running web request however its routine ends, stopped with its carrier included.
class CachedWebRequest {
 public:
  CachedWebRequest(HttpRequest& request, eng::WebRequest* www) : request_(request) { request_.cachedWWW = www; }
  ~CachedWebRequest() { request_.cachedWWW = nullptr; }
  CachedWebRequest(const CachedWebRequest&) = delete;
  CachedWebRequest& operator=(const CachedWebRequest&) = delete;

 private:
  HttpRequest& request_;
};

}  // namespace

void HttpClient::Request(std::shared_ptr<HttpRequest> request) { _requestQueue.push_back(std::move(request)); }

void HttpClient::OnEnable() {
  // A stopped routine (its object was deactivated) starts afresh and carries on with the queues.
  if (!_task.IsRunning()) _task = StartRoutine(QueueRoutine());
}

eng::WaitUntil HttpClient::NextEnabledFrame() {
  return eng::WaitUntil([this] { return enabled(); });
}

eng::Routine HttpClient::QueueRoutine() {
  for (;;) {
    while (_requestQueue.empty()) co_await NextEnabledFrame();
    _taskQueue.insert(_taskQueue.end(), _requestQueue.begin(), _requestQueue.end());
    _requestQueue.clear();
    while (nextTask_ < _taskQueue.size()) {
      // A handler may have disabled the component: the rest of the batch waits with it.
      if (!enabled()) co_await NextEnabledFrame();
      std::shared_ptr<HttpRequest> request = _taskQueue[nextTask_++];
      co_await RequestRoutine(std::move(request));
    }
    _taskQueue.clear();
    nextTask_ = 0;
  }
}

eng::Routine HttpClient::RequestRoutine(std::shared_ptr<HttpRequest> request) {
  std::unique_ptr<eng::WebRequest> www = request->MakeWebRequest();
  if (!www) {
    request->OnError();
    request->OnFinish();
    co_return;
  }
  CachedWebRequest cached(*request, www.get());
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
