#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/net/WebForm.h"

namespace eng {

// One web request driven from the frame loop: made by a factory, it transfers only while its owner
// calls Poll (once a frame), never blocks, and ends done with a body or done with an error text.
// Only http and https addresses are fetched, redirects included (an https address is never
// redirected to plain http); a status of 400 or more, a reply over kMaximumReply bytes and a transfer
// longer than the time-out are errors. A failure writes one log line with the address, never a query
// or a body.
class WebRequest {
 public:
  using Headers = std::map<std::string, std::string>;
  static constexpr std::size_t kMaximumReply = 4 * 1024 * 1024;
  // Real time, since a network wait does not stop when the game's time scale is 0.
  static inline std::chrono::milliseconds transferTimeout{30000};
  static inline std::chrono::milliseconds connectTimeout{10000};

  static std::unique_ptr<WebRequest> Get(const std::string& url);
  // A download kept in the DownloadCache under its version: a kept copy (with this CRC-32, 0: any) is done
  // at once, without network; a fresh one must have the CRC-32 and replaces the older versions.
  static std::unique_ptr<WebRequest> GetAsset(const std::string& url, std::int32_t version, std::uint32_t crc);
  static std::unique_ptr<WebRequest> Post(const std::string& url, const WebForm& form);
  static std::unique_ptr<WebRequest> Post(const std::string& url, std::string bytes, const Headers& headers = {});

  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  // Moves the transfer on without waiting; does nothing once it is done.
  void Poll();

  bool isDone() const { return done_; }
  const std::string& error() const { return error_; }
  const std::string& text() const { return body_; }
  long responseCode() const { return status_; }
  float downloadProgress() const;
  float uploadProgress() const;
  const std::string& url() const { return url_; }
  std::int32_t assetVersion() const { return assetVersion_; }
  // Kept for the callers that set it; transfers run on the frame loop, so it orders nothing.
  int threadPriority = 2;

  // The address without its query or fragment: what a log line may show.
  static std::string LoggableAddress(const std::string& url);

 private:
  struct Transfer;
  explicit WebRequest(std::string url);
  void Start(const std::string* body, const Headers& headers);
  void Finish(int curlCode);
  void Fail(std::string error);
  static std::size_t Append(char* data, std::size_t size, std::size_t count, void* self);

  std::string url_;
  std::unique_ptr<Transfer> transfer_;
  std::string body_;
  std::string error_;
  long status_ = 0;
  bool done_ = false;
  bool tooLarge_ = false;
  bool isAsset_ = false;
  std::int32_t assetVersion_ = 0;
  std::uint32_t assetCrc_ = 0;
};

}  // namespace eng
