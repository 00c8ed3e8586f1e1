#pragma once
// Keeps a second copy of the program off the library a first copy uses: two copies that save
// into one data folder overwrite each other's index. The lock is an exclusive flock on the data
// folder itself, so the folder holds no file of its own for it; it lasts until the process ends
// and no child process inherits it.

#include <filesystem>

namespace mg::host {

class LibraryLock {
 public:
  enum class State {
    held,         // this process has the library to itself
    busy,         // another process holds it
    unavailable,  // the folder cannot be made or locked (a read-only home, a file system
                  // without locks): the library's own commands say what fails
  };

  // Creates the folder when it is missing, then locks it without waiting.
  static LibraryLock take(const std::filesystem::path& folder);

  LibraryLock(LibraryLock&& other) noexcept;
  LibraryLock& operator=(LibraryLock&& other) noexcept;
  ~LibraryLock();

  State state() const { return state_; }

 private:
  LibraryLock(int descriptor, State state) : descriptor_(descriptor), state_(state) {}

  int descriptor_;
  State state_;
};

}  // namespace mg::host
