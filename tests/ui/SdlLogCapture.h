/*
 * Redirects SDL's process-wide log output into a list of strings for as long as an object lives,
 * then puts the earlier output function back.
 */
#pragma once
#include <SDL.h>

#include <string>
#include <vector>

// Collects SDL log lines while alive (and keeps expected warnings out of the test output).
class SdlLogCapture {
 public:
  SdlLogCapture() {
    // The earlier function must be fetched before it is replaced, or the destructor would
    // reinstall `Collect` with a pointer to a dead object.
    SDL_LogGetOutputFunction(&previous_, &previousData_);
    SDL_LogSetOutputFunction(&SdlLogCapture::Collect, this);
  }
  ~SdlLogCapture() { SDL_LogSetOutputFunction(previous_, previousData_); }
  // SDL holds the raw `this`, and a copy would restore the output function a second time.
  SdlLogCapture(const SdlLogCapture&) = delete;
  SdlLogCapture& operator=(const SdlLogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  // Counts lines, not occurrences: each line adds 0 or 1.
  int CountContaining(const std::string& part) const {
    int n = 0;
    for (const auto& line : lines_) n += line.find(part) != std::string::npos;
    return n;
  }

 private:
  static void Collect(void* self, int, SDL_LogPriority, const char* message) {
    static_cast<SdlLogCapture*>(self)->lines_.emplace_back(message);
  }

  SDL_LogOutputFunction previous_ = nullptr;
  void* previousData_ = nullptr;
  std::vector<std::string> lines_;
};
