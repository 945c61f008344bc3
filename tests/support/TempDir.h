#pragma once
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace test {

// A fresh directory under the system's temp folder, removed with everything in it at the end.
// Unique per instance, so tests running side by side never share one.
class TempDir {
 public:
  explicit TempDir(const std::string& prefix = "tarnwick") {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::filesystem::filesystem_error("mkdtemp", std::error_code(errno, std::generic_category()));
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace test
