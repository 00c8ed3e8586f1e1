// A preloaded library that counts the file-system calls a process makes on the files below one
// folder and makes one of them fail, or kills the process at it: the call at position
// MG_FAULT_AT (from 1) among openat/open, write, fsync/fdatasync, rename/renameat, close and
// unlink, counted only on paths below MG_FAULT_ROOT and on descriptors opened there.
// MG_FAULT_ACTION is "eio", "enospc" or "kill"; without MG_FAULT_AT every call goes through.
// At exit the number of calls counted is written to MG_FAULT_COUNT_FILE when that is set.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

enum { kMostDescriptors = 65536 };

static char watched[kMostDescriptors];  // descriptors opened below the root
static const char* root;
static size_t root_length;
static long fault_at;
static int fault_errno;
static int fault_kills;
static long counted;

__attribute__((constructor)) static void read_settings(void) {
  root = getenv("MG_FAULT_ROOT");
  root_length = root ? strlen(root) : 0;
  const char* at = getenv("MG_FAULT_AT");
  fault_at = at ? atol(at) : 0;
  const char* action = getenv("MG_FAULT_ACTION");
  fault_kills = action && strcmp(action, "kill") == 0;
  fault_errno = action && strcmp(action, "enospc") == 0 ? ENOSPC : EIO;
}

__attribute__((destructor)) static void write_count(void) {
  const char* file = getenv("MG_FAULT_COUNT_FILE");
  if (!file) return;
  FILE* out = fopen(file, "w");
  if (!out) return;
  fprintf(out, "%ld\n", __atomic_load_n(&counted, __ATOMIC_SEQ_CST));
  fclose(out);
}

static int below_root(const char* path) {
  return root_length > 0 && path && strncmp(path, root, root_length) == 0 &&
         (path[root_length] == '/' || path[root_length] == '\0');
}

static int watched_descriptor(int fd) {
  return fd >= 0 && fd < kMostDescriptors && __atomic_load_n(&watched[fd], __ATOMIC_SEQ_CST);
}

static void watch(int fd, int on) {
  if (fd >= 0 && fd < kMostDescriptors) __atomic_store_n(&watched[fd], (char)on, __ATOMIC_SEQ_CST);
}

// Whether a path, given relative to a folder descriptor or absolute, lies below the root.
static int watched_path(int dirfd, const char* path) {
  if (path && path[0] == '/') return below_root(path);
  return dirfd == AT_FDCWD ? 0 : watched_descriptor(dirfd);
}

// Counts one call; answers 1 when this call is to fail (errno set), and kills the process when
// it is the one to be killed at.
static int strikes(void) {
  const long position = __atomic_add_fetch(&counted, 1, __ATOMIC_SEQ_CST);
  if (fault_at == 0 || position != fault_at) return 0;
  if (fault_kills) kill(getpid(), SIGKILL);
  errno = fault_errno;
  return 1;
}

// The C library's own function, looked up once (copied, as ISO C converts no object pointer to a
// function pointer).
#define REAL(name, type)                      \
  static type real_##name;                    \
  if (!real_##name) {                         \
    void* found = dlsym(RTLD_NEXT, #name);    \
    memcpy(&real_##name, &found, sizeof found); \
  }

static int open_counted(int dirfd, const char* path, int flags, mode_t mode) {
  typedef int (*Openat)(int, const char*, int, ...);
  REAL(openat, Openat);
  const int counts = watched_path(dirfd, path);
  if (counts && strikes()) return -1;
  const int fd = real_openat(dirfd, path, flags, mode);
  if (counts) watch(fd, 1);
  return fd;
}

static mode_t mode_argument(int flags, va_list arguments) {
  return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, mode_t) : 0;
}

int open(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = mode_argument(flags, arguments);
  va_end(arguments);
  return open_counted(AT_FDCWD, path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = mode_argument(flags, arguments);
  va_end(arguments);
  return open_counted(AT_FDCWD, path, flags, mode);
}

int openat(int dirfd, const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = mode_argument(flags, arguments);
  va_end(arguments);
  return open_counted(dirfd, path, flags, mode);
}

int openat64(int dirfd, const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = mode_argument(flags, arguments);
  va_end(arguments);
  return open_counted(dirfd, path, flags, mode);
}

ssize_t write(int fd, const void* bytes, size_t size) {
  typedef ssize_t (*Write)(int, const void*, size_t);
  REAL(write, Write);
  if (watched_descriptor(fd) && strikes()) return -1;
  return real_write(fd, bytes, size);
}

int fsync(int fd) {
  typedef int (*Sync)(int);
  REAL(fsync, Sync);
  if (watched_descriptor(fd) && strikes()) return -1;
  return real_fsync(fd);
}

int fdatasync(int fd) {
  typedef int (*Sync)(int);
  REAL(fdatasync, Sync);
  if (watched_descriptor(fd) && strikes()) return -1;
  return real_fdatasync(fd);
}

// A failed close still releases the descriptor, as on Linux.
int close(int fd) {
  typedef int (*Close)(int);
  REAL(close, Close);
  if (!watched_descriptor(fd)) return real_close(fd);
  const int fails = strikes();
  watch(fd, 0);
  const int closed = real_close(fd);
  if (fails) {
    errno = fault_errno;
    return -1;
  }
  return closed;
}

int rename(const char* from, const char* to) {
  typedef int (*Rename)(const char*, const char*);
  REAL(rename, Rename);
  if ((below_root(from) || below_root(to)) && strikes()) return -1;
  return real_rename(from, to);
}

int renameat(int from_dir, const char* from, int to_dir, const char* to) {
  typedef int (*Renameat)(int, const char*, int, const char*);
  REAL(renameat, Renameat);
  if ((watched_path(from_dir, from) || watched_path(to_dir, to)) && strikes()) return -1;
  return real_renameat(from_dir, from, to_dir, to);
}

int renameat2(int from_dir, const char* from, int to_dir, const char* to, unsigned flags) {
  typedef int (*Renameat2)(int, const char*, int, const char*, unsigned);
  REAL(renameat2, Renameat2);
  if ((watched_path(from_dir, from) || watched_path(to_dir, to)) && strikes()) return -1;
  return real_renameat2(from_dir, from, to_dir, to, flags);
}

int unlink(const char* path) {
  typedef int (*Unlink)(const char*);
  REAL(unlink, Unlink);
  if (below_root(path) && strikes()) return -1;
  return real_unlink(path);
}

int unlinkat(int dirfd, const char* path, int flags) {
  typedef int (*Unlinkat)(int, const char*, int);
  REAL(unlinkat, Unlinkat);
  if (watched_path(dirfd, path) && strikes()) return -1;
  return real_unlinkat(dirfd, path, flags);
}
