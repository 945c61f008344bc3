#pragma once
#include <cstddef>
#include <memory>
#include <string>

namespace eng {

// A font file mapped into memory, read-only. FreeType reads outlines again each time it makes a
// glyph image; from a mapping that is a memory copy instead of a seek and a read on the file.
class FontFile {
 public:
  // Null, with a log line, when the file cannot be opened or mapped.
  static std::shared_ptr<const FontFile> Map(const std::string& path);
  ~FontFile();
  FontFile(const FontFile&) = delete;
  FontFile& operator=(const FontFile&) = delete;

  const void* data() const { return data_; }
  std::size_t size() const { return size_; }

 private:
  FontFile(void* data, std::size_t size) : data_(data), size_(size) {}

  void* data_;
  std::size_t size_;
};

}  // namespace eng
