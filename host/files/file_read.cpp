#include "host/files/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "host/files/os_error.h"
#include "host/json/reader.h"

namespace mg::host {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kByteOrderMarkText = "the file starts with a byte order mark";

// Reads to the end of the file into `content`, sized up front from the file's metadata so a
// large index is read in place rather than through a growing buffer; answers the first
// failure's errno, or 0.
int read_all(int fd, std::string& content) {
  struct stat info;
  if (::fstat(fd, &info) != 0) return errno;
  std::size_t filled = 0;
  content.resize(info.st_size > 0 ? static_cast<std::size_t>(info.st_size) + 1 : 4096);
  for (;;) {
    if (filled == content.size()) content.resize(content.size() * 2);
    const ssize_t got = ::read(fd, content.data() + filled, content.size() - filled);
    if (got < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  content.resize(filled);
  return 0;
}

}  // namespace

Result<std::string> read_file_bytes(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return os_error(errno);
  std::string content;
  const int failure = read_all(fd, content);
  ::close(fd);
  if (failure != 0) return os_error(failure);
  return content;
}

Result<std::string> read_utf8_file(const std::filesystem::path& path) {
  auto read = read_file_bytes(path);
  if (!read) return read;
  if (!json::is_valid_utf8(*read)) return os_error(EILSEQ);
  if (read->starts_with(kByteOrderMark)) return Error{std::string(kByteOrderMarkText)};
  return read;
}

}  // namespace mg::host
