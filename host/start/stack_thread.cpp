/*
 * Runs one job on a new thread with a chosen stack size and blocks until it ends, turning pthread
 * error codes into errors with the system's text.
 */
#include "host/start/stack_thread.h"

#include <pthread.h>

#include <cstring>
#include <string>

namespace mg::host {

Status run_on_thread(std::size_t stack_bytes, std::string_view name,
                     const std::function<void()>& job) {
  pthread_attr_t attributes;
  if (const int error = pthread_attr_init(&attributes); error != 0) {
    return Error{std::strerror(error)};
  }
  int error = pthread_attr_setstacksize(&attributes, stack_bytes);
  pthread_t thread{};
  if (error == 0) {
    // job is passed by address; it outlives the thread because this function joins before
    // returning.
    error = pthread_create(
        &thread, &attributes,
        [](void* work) -> void* {
          (*static_cast<const std::function<void()>*>(work))();
          return nullptr;
        },
        const_cast<std::function<void()>*>(&job));
  }
  // The attributes are destroyed on every path, and a failed setstacksize skips thread creation.
  pthread_attr_destroy(&attributes);
  if (error != 0) return Error{std::strerror(error)};
  // Thread names are at most 15 bytes; a name is only a debugging aid.
  pthread_setname_np(thread, std::string(name.substr(0, 15)).c_str());
  pthread_join(thread, nullptr);
  return {};
}

}  // namespace mg::host
