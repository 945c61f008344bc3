/*
 * Describes one web request and builds the engine's request from it. The address setters fill the
 * fields and choose the request type, MakeWebRequest reads the fields that type needs, and the
 * On... methods come in pairs: with a handler they store it, without arguments they call it. The
 * setters return the request itself, so calls can be chained.
 */
#include "platform/HttpRequest.h"

#include <utility>

// An address setter changes only its own fields and the type. Called after another one, it wins,
// and the older body or form stays behind unread.
HttpRequest& HttpRequest::Get(std::string address) {
  requestType = RequestType::eGet;
  url = std::move(address);
  return *this;
}

HttpRequest& HttpRequest::GetAsset(std::string address, std::int32_t version, std::uint32_t crc) {
  requestType = RequestType::eGetAsset;
  url = std::move(address);
  assetVersion = version;
  assetCRC = crc;
  return *this;
}

HttpRequest& HttpRequest::PostForm(std::string address, eng::WebForm fields) {
  requestType = RequestType::ePostForm;
  url = std::move(address);
  form = std::move(fields);
  return *this;
}

HttpRequest& HttpRequest::PostBytes(std::string address, std::string body) {
  requestType = RequestType::ePostBytes;
  url = std::move(address);
  bytes = std::move(body);
  return *this;
}

// Has its own type so that the headers are sent; after the plain PostBytes, headers left from an
// earlier call are ignored.
HttpRequest& HttpRequest::PostBytes(std::string address, std::string body, eng::WebRequest::Headers extraHeaders) {
  requestType = RequestType::ePostByteWithHeader;
  url = std::move(address);
  bytes = std::move(body);
  headers = std::move(extraHeaders);
  return *this;
}

HttpRequest& HttpRequest::ThrPriority(int priority) {
  _priority = priority;
  return *this;
}

HttpRequest& HttpRequest::OnComplete(Handler handler) {
  onComplete = std::move(handler);
  return *this;
}

HttpRequest& HttpRequest::OnTimeOut(Handler handler) {
  onTimeOut = std::move(handler);
  return *this;
}

HttpRequest& HttpRequest::OnError(Handler handler) {
  onError = std::move(handler);
  return *this;
}

HttpRequest& HttpRequest::OnFinish(Handler handler) {
  onFinish = std::move(handler);
  return *this;
}

HttpRequest& HttpRequest::OnDownloadProgress(Handler handler) {
  onDownloadProgress = std::move(handler);
  return *this;
}

HttpRequest& HttpRequest::OnUploadProgress(Handler handler) {
  onUploadProgress = std::move(handler);
  return *this;
}

void HttpRequest::OnComplete() { Call(onComplete, cachedWWW, *this); }
void HttpRequest::OnTimeOut() { Call(onTimeOut, cachedWWW, *this); }
void HttpRequest::OnError() { Call(onError, cachedWWW, *this); }
// Passes null even if cachedWWW is still set, so a finish handler cannot read the answer; that
// belongs in the outcome handlers.
void HttpRequest::OnFinish() { Call(onFinish, nullptr, *this); }
void HttpRequest::OnDownloadProgress() { Call(onDownloadProgress, cachedWWW, *this); }
void HttpRequest::OnUploadProgress() { Call(onUploadProgress, cachedWWW, *this); }

void HttpRequest::Call(const Handler& handler, eng::WebRequest* www, HttpRequest& request) {
  // Handlers are optional, and calling an empty std::function would throw.
  if (handler) handler(www, request);
}

std::unique_ptr<eng::WebRequest> HttpRequest::MakeWebRequest() const {
  // HttpClient takes null as a failed start and raises error, then finish.
  if (url.empty()) return nullptr;
  std::unique_ptr<eng::WebRequest> www;
  switch (requestType) {
    case RequestType::eGet: www = eng::WebRequest::Get(url); break;
    case RequestType::eGetAsset: www = eng::WebRequest::GetAsset(url, assetVersion, assetCRC); break;
    case RequestType::ePostForm: www = eng::WebRequest::Post(url, form); break;
    case RequestType::ePostBytes: www = eng::WebRequest::Post(url, bytes); break;
    case RequestType::ePostByteWithHeader: www = eng::WebRequest::Post(url, bytes, headers); break;
  }
  // Set here once for all five types, before the request is handed out.
  if (www) www->threadPriority = _priority;
  return www;
}
