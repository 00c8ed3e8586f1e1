/*
 * Hands out a loopback port the kernel reports free, and tells who listens on it. The check
 * matches the listening socket's inode from /proc/net/tcp against the socket links in the
 * process's descriptor folder, read afresh on each call.
 */
#include "local_port.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace mg::test {
namespace {

// The inode of the socket listening on 127.0.0.1:`port`, from the kernel's table of TCP sockets
// (addresses and ports in hexadecimal, 0A the listening state); 0 when none listens.
unsigned long listening_inode(int port) {
  // Builds the local-address field as the table writes it: port 8080 gives 0100007F:1F90, and the
  // width pads port 80 to 0050.
  std::ostringstream local;
  local << "0100007F:" << std::uppercase << std::hex;
  local.width(4);
  local.fill('0');
  local << port;
  std::ifstream table("/proc/net/tcp");
  std::string line;
  std::getline(table, line);  // the heading
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    // The inode is the tenth whitespace-separated field; the nine before it are read only to step
    // past them.
    std::string slot, address, remote, state, queues, timer, retransmits, uid, timeout;
    unsigned long inode = 0;
    fields >> slot >> address >> remote >> state >> queues >> timer >> retransmits >> uid >>
        timeout >> inode;
    if (address == local.str() && state == "0A") return inode;
  }
  return 0;
}

}  // namespace

int free_local_port() {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // The address's port is 0, so the kernel picks a free port; getsockname reads it back before
  // close releases it.
  bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
  getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  close(probe);
  return ntohs(address.sin_port);
}

bool listens_on(int pid, int port) {
  const unsigned long inode = listening_inode(port);
  if (inode == 0) return false;
  const std::string socket = "socket:[" + std::to_string(inode) + "]";
  std::error_code error;
  const std::filesystem::path descriptors = "/proc/" + std::to_string(pid) + "/fd";
  for (const auto& entry : std::filesystem::directory_iterator(descriptors, error)) {
    if (std::filesystem::read_symlink(entry.path(), error).string() == socket) return true;
  }
  return false;
}

}  // namespace mg::test
