/*
 * Fills 16 bytes from getrandom and encodes them as Z85 text.
 */
#include "host/bridge/invocation_key.h"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "host/bridge/z85.h"

namespace mg::host {

Result<std::string> make_invocation_key() {
  std::array<std::uint8_t, 16> bytes{};
  std::size_t filled = 0;
  // getrandom may return fewer bytes than asked for, or be interrupted. The loop retries on EINTR
  // and continues after the bytes already filled.
  while (filled < bytes.size()) {
    const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0)
      return Error{std::string("no random bytes for the invocation key: ") + std::strerror(errno)};
    filled += static_cast<std::size_t>(got);
  }
  return *z85_encode(bytes);
}

}  // namespace mg::host
