#pragma once
// Ports on 127.0.0.1 for a program a test starts: one that is free now, and whether that program
// is the one listening on it.

namespace mg::test {

// A TCP port on 127.0.0.1 that was free a moment ago: another program may take it before the one
// it is meant for binds it.
int free_local_port();

// Whether the process `pid` itself holds the socket that listens on 127.0.0.1:`port`.
bool listens_on(int pid, int port);

}  // namespace mg::test
