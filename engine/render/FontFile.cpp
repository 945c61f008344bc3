/*
 * Maps a regular, non-empty file read-only and shares the mapping through a shared_ptr, whose last
 * owner triggers the unmap.
 */
#include "engine/render/FontFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/services/Log.h"

namespace eng {

std::shared_ptr<const FontFile> FontFile::Map(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    Log::Warning(LogCategory::System, "Font: cannot open " + path + ": " + std::strerror(errno));
    return nullptr;
  }
  struct stat info {};
  void* data = MAP_FAILED;
  // mmap refuses a zero length, and a directory is no font, so both leave data at MAP_FAILED and
  // take the failure path below.
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
    data = mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
  }
  // Kept before close, which may change errno ahead of the log message.
  int error = errno;
  close(fd);  // the mapping stays valid without the descriptor
  if (data == MAP_FAILED) {
    Log::Warning(LogCategory::System, "Font: cannot map " + path + ": " +
                                          (info.st_size > 0 ? std::strerror(error) : "not a font file"));
    return nullptr;
  }
  return std::shared_ptr<const FontFile>(new FontFile(data, static_cast<std::size_t>(info.st_size)));
}

FontFile::~FontFile() { munmap(data_, size_); }

}  // namespace eng
