#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"

// One web request for the request queue (HttpClient): what to send, filled by fluent setters, and the
// handlers of its outcome. The queue runs exactly one of complete, error or time-out, then finish.
class HttpRequest {
 public:
  enum class RequestType { eGet = 0, eGetAsset = 1, ePostForm = 2, ePostBytes = 3, ePostByteWithHeader = 4 };
  // The web request is null for the finish handler and for an error raised before anything was sent.
  using Handler = std::function<void(eng::WebRequest*, HttpRequest&)>;

  HttpRequest& Get(std::string address);
  HttpRequest& GetAsset(std::string address, std::int32_t version, std::uint32_t crc);
  HttpRequest& PostForm(std::string address, eng::WebForm fields);
  HttpRequest& PostBytes(std::string address, std::string body);
  HttpRequest& PostBytes(std::string address, std::string body, eng::WebRequest::Headers extraHeaders);
  HttpRequest& ThrPriority(int priority);

  HttpRequest& OnComplete(Handler handler);
  HttpRequest& OnTimeOut(Handler handler);
  HttpRequest& OnError(Handler handler);
  HttpRequest& OnFinish(Handler handler);
  HttpRequest& OnDownloadProgress(Handler handler);
  HttpRequest& OnUploadProgress(Handler handler);

  bool hasCompleteHandler() const { return static_cast<bool>(onComplete); }
  bool hasTimeOutHandler() const { return static_cast<bool>(onTimeOut); }
  bool hasErrorHandler() const { return static_cast<bool>(onError); }
  bool hasOnFinishHandler() const { return static_cast<bool>(onFinish); }
  bool hasDownloadProgressHandler() const { return static_cast<bool>(onDownloadProgress); }
  bool hasUploadProgressHandler() const { return static_cast<bool>(onUploadProgress); }

  // Each calls its handler, when set, with cachedWWW (finish: with no web request) and this request.
  void OnComplete();
  void OnTimeOut();
  void OnError();
  void OnFinish();
  void OnDownloadProgress();
  void OnUploadProgress();

  // The engine request for this description; none when the address is empty.
  std::unique_ptr<eng::WebRequest> MakeWebRequest() const;

  RequestType requestType = RequestType::eGet;
  std::string url;
  std::string bytes;
  eng::WebRequest::Headers headers;
  eng::WebForm form;
  std::int32_t assetVersion = 0;
  std::uint32_t assetCRC = 0;
  int _priority = 2;
  eng::WebRequest* cachedWWW = nullptr;  // the running web request, set only while it runs

  Handler onComplete, onTimeOut, onError, onFinish, onDownloadProgress, onUploadProgress;

 private:
  static void Call(const Handler& handler, eng::WebRequest* www, HttpRequest& request);
};
