/*
 * Takes the library lock by opening the data folder and placing a non-blocking exclusive flock on
 * that descriptor. The lock lives as long as the object keeps the descriptor open, and moves hand
 * the descriptor over so that only one object ever closes it.
 */
#include "host/library/library_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace mg::host {

LibraryLock LibraryLock::take(const std::filesystem::path& folder) {
  std::error_code ignored;
  // Errors are ignored here; a folder that cannot be made fails at open below and reads as
  // unavailable.
  std::filesystem::create_directories(folder, ignored);
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return LibraryLock(-1, State::unavailable);
  if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return LibraryLock(descriptor, State::held);
  // Only EWOULDBLOCK means another holder. The unused descriptor is closed, so a failed take keeps
  // nothing open.
  const State state = errno == EWOULDBLOCK ? State::busy : State::unavailable;
  ::close(descriptor);
  return LibraryLock(-1, state);
}

LibraryLock::LibraryLock(LibraryLock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), state_(other.state_) {}

LibraryLock& LibraryLock::operator=(LibraryLock&& other) noexcept {
  if (this != &other) {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = std::exchange(other.descriptor_, -1);
    state_ = other.state_;
  }
  return *this;
}

LibraryLock::~LibraryLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace mg::host
