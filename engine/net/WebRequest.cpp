/*
 * Runs an HTTP transfer through curl's multi interface, so that it advances in small steps on the
 * caller's thread. A factory calls Start, which sets up a Transfer; Poll pushes it on, Append
 * collects the reply, and curl's completion message leads to Finish. Finish releases the Transfer
 * and either accepts the body, storing an asset in the download cache, or calls Fail; done_ is set
 * both ways. A usable cached asset is done without any Transfer.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <array>

#include "engine/net/DownloadCache.h"
#include "engine/services/Log.h"

namespace eng {

namespace {

bool CurlReady() {
  static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return ready;
}

// Table-driven CRC-32, with the table built on the first call. The text "123456789" gives
// 0xCBF43926, and empty data gives 0.
std::uint32_t Crc32(const std::string& data) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char byte : data) crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

// Bytes moved over bytes announced; 0 while the size is unknown.
float Ratio(CURL* easy, CURLINFO moved, CURLINFO announced) {
  curl_off_t part = 0, whole = -1;
  curl_easy_getinfo(easy, moved, &part);
  curl_easy_getinfo(easy, announced, &whole);
  // curl reports -1 for a length it does not know. With 512 of 2048 bytes moved the result is
  // 0.25.
  if (whole <= 0) return 0.0f;
  return part >= whole ? 1.0f : static_cast<float>(part) / static_cast<float>(whole);
}

}  // namespace

struct WebRequest::Transfer {
  CURL* easy = nullptr;
  CURLM* multi = nullptr;
  curl_slist* headers = nullptr;
  char errorText[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    // The order matters: the easy handle must leave the multi handle before either is cleaned up,
    // and the header list must outlive the easy handle, which only points to it.
    if (multi && easy) curl_multi_remove_handle(multi, easy);
    if (easy) curl_easy_cleanup(easy);
    if (multi) curl_multi_cleanup(multi);
    curl_slist_free_all(headers);
  }
};

WebRequest::WebRequest(std::string url) : url_(std::move(url)) {}

WebRequest::~WebRequest() = default;

std::unique_ptr<WebRequest> WebRequest::Get(const std::string& url) {
  std::unique_ptr<WebRequest> request(new WebRequest(url));
  request->Start(nullptr, {});
  return request;
}

std::unique_ptr<WebRequest> WebRequest::GetAsset(const std::string& url, std::int32_t version, std::uint32_t crc) {
  std::unique_ptr<WebRequest> request(new WebRequest(url));
  // Set before Start, because Finish reads these fields to check and store the download.
  request->assetVersion_ = version;
  request->assetCrc_ = crc;
  request->isAsset_ = true;
  // A kept copy with the wrong checksum is passed over and fetched again. A hit leaves
  // responseCode() at 0, as no server answered.
  if (auto cached = DownloadCache::Load(url, version); cached && (crc == 0 || Crc32(*cached) == crc)) {
    request->body_ = std::move(*cached);
    request->done_ = true;
    return request;
  }
  request->Start(nullptr, {});
  return request;
}

std::unique_ptr<WebRequest> WebRequest::Post(const std::string& url, const WebForm& form) {
  std::unique_ptr<WebRequest> request(new WebRequest(url));
  const std::string body = form.Encoded();
  // Start makes curl copy the body, so the local string may go when this returns.
  request->Start(&body, {{"Content-Type", "application/x-www-form-urlencoded"}});
  return request;
}

std::unique_ptr<WebRequest> WebRequest::Post(const std::string& url, std::string bytes, const Headers& headers) {
  std::unique_ptr<WebRequest> request(new WebRequest(url));
  request->Start(&bytes, headers);
  return request;
}

// A null body makes a GET; a non-null one makes a POST, even when it is empty. On an early Fail,
// transfer_ may stay set, but done_ keeps Poll away from it.
void WebRequest::Start(const std::string* body, const Headers& headers) {
  if (!CurlReady()) return Fail("the network library did not start");
  transfer_ = std::make_unique<Transfer>();
  transfer_->easy = curl_easy_init();
  transfer_->multi = curl_multi_init();
  if (!transfer_->easy || !transfer_->multi) return Fail("the network library could not make a request");
  CURL* easy = transfer_->easy;
  curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, url_.starts_with("https:") ? "https" : "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(transferTimeout.count()));
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectTimeout.count()));
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer_->errorText);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Append);
  // curl keeps this pointer, so the request must stay at one address; the factories create it on
  // the heap.
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  if (body) {
    // The size must be set before COPYPOSTFIELDS, which copies that many bytes. Without it curl
    // would stop at the first zero byte.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body->c_str());
  }
  for (const auto& [name, value] : headers)
    transfer_->headers = curl_slist_append(transfer_->headers, (name + ": " + value).c_str());
  if (transfer_->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer_->headers);
  if (curl_multi_add_handle(transfer_->multi, easy) != CURLM_OK) Fail("the network library refused the request");
}

void WebRequest::Poll() {
  if (done_ || !transfer_) return;
  int running = 0;
  curl_multi_perform(transfer_->multi, &running);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(transfer_->multi, &queued)) {
    // Returns at once, because Finish destroys the multi handle that owns the message; reading on
    // would use freed memory.
    if (message->msg == CURLMSG_DONE) return Finish(message->data.result);
  }
}

void WebRequest::Finish(int curlCode) {
  // Whatever the outcome, the connection closes now rather than idling until the request goes.
  std::unique_ptr<Transfer> transfer = std::move(transfer_);
  // Tested before the curl code, since Append's refusal reaches curl as a plain write error that
  // would hide the real reason.
  if (tooLarge_) return Fail("reply larger than " + std::to_string(kMaximumReply) + " bytes");
  if (curlCode != CURLE_OK) {
    const std::string detail = transfer->errorText[0] ? transfer->errorText
                                                       : curl_easy_strerror(static_cast<CURLcode>(curlCode));
    return Fail(detail);
  }
  curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status_);
  if (status_ >= 400) return Fail("HTTP status " + std::to_string(status_));
  // The checksum comes before the store, so a mismatched download never enters the cache. A
  // checksum of 0 skips the test.
  if (assetCrc_ != 0 && Crc32(body_) != assetCrc_) return Fail("download does not match its checksum");
  // The result is ignored: a file that cannot be written costs a later download, not this request.
  if (isAsset_) DownloadCache::Store(url_, assetVersion_, body_);
  done_ = true;
}

// Drops a partial body so that text() is empty after a failure. status_ stays, so responseCode()
// still shows a 404, for example.
void WebRequest::Fail(std::string error) {
  error_ = std::move(error);
  body_.clear();
  done_ = true;
  Log::Warning(LogCategory::Service, "Web request to " + LoggableAddress(url_) + " failed: " + error_);
}

std::size_t WebRequest::Append(char* data, std::size_t size, std::size_t count, void* self) {
  auto* request = static_cast<WebRequest*>(self);
  const std::size_t bytes = size * count;
  // A reply of exactly kMaximumReply bytes still fits.
  if (request->body_.size() + bytes > kMaximumReply) {
    request->tooLarge_ = true;
    return 0;  // stops the transfer
  }
  request->body_.append(data, bytes);
  return bytes;
}

float WebRequest::downloadProgress() const {
  // Also 1 after a failure, so progress alone does not tell success; error() does.
  if (done_) return 1.0f;
  return transfer_ ? Ratio(transfer_->easy, CURLINFO_SIZE_DOWNLOAD_T, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T) : 0.0f;
}

float WebRequest::uploadProgress() const {
  if (done_) return 1.0f;
  return transfer_ ? Ratio(transfer_->easy, CURLINFO_SIZE_UPLOAD_T, CURLINFO_CONTENT_LENGTH_UPLOAD_T) : 0.0f;
}

std::string WebRequest::LoggableAddress(const std::string& url) {
  // With neither mark present, find_first_of gives npos and substr keeps the whole address.
  return url.substr(0, url.find_first_of("?#"));
}

}  // namespace eng
