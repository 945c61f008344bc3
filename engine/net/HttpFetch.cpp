/*
 * Performs a whole GET inside one call: the address is checked, a fresh curl handle is set up, and
 * the calling thread waits until the transfer ends. Append gathers the reply into a string local
 * to the call, so calls share nothing here but curl's one-time start-up.
 */
#include "engine/net/HttpFetch.h"

#include <curl/curl.h>

#include <memory>

#include "engine/net/WebRequest.h"

namespace eng {

namespace {

constexpr std::size_t kMaximumBody = WebRequest::kMaximumReply;

size_t Append(char* data, size_t size, size_t count, void* user) {
  auto* body = static_cast<std::string*>(user);
  const size_t bytes = size * count;
  // Returning fewer bytes than were offered makes curl end with a write error, so Get gives
  // nullopt rather than a cut-off body.
  if (body->size() + bytes > kMaximumBody) return 0;  // stops the transfer
  body->append(data, bytes);
  return bytes;
}

bool IsWebUrl(const std::string& url) { return url.starts_with("http://") || url.starts_with("https://"); }

}  // namespace

std::optional<std::string> HttpFetch::Get(const std::string& url, std::chrono::milliseconds timeout) {
  if (!IsWebUrl(url)) return std::nullopt;
  // Runs once, at the first accepted address; a failed start is remembered and refuses later calls
  // too.
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (!initialised) return std::nullopt;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) return std::nullopt;
  std::string body;
  curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl.get(), CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "http,https");
  curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
  curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Append);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
  if (curl_easy_perform(curl.get()) != CURLE_OK) return std::nullopt;
  long status = 0;
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
  // Status 0 means that no response code was received.
  if (status >= 400 || status == 0) return std::nullopt;
  return body;
}

}  // namespace eng
