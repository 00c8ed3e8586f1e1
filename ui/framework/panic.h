#pragma once
// Panics: a broken invariant at run time. The installed reporter tells it (the page writes it to
// the console's error stream); then the module stops, making no attempt to recover.

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace mg::ui {

// Receives the panic's own text: where it happened and its message.
using PanicReporter = std::function<void(const std::string& text)>;

void set_panic_reporter(PanicReporter reporter);

[[noreturn]] void panic(std::string_view where, std::string_view message);

// Runs one entry from the page (an event, a timer, an answer); an exception that escapes it is a
// panic, so nothing throws back into the page.
template <class F>
void run_entry(std::string_view entry, F&& work) noexcept {
  try {
    std::forward<F>(work)();
  } catch (const std::exception& error) {
    panic(entry, std::string("uncaught exception: ") + error.what());
  } catch (...) {
    panic(entry, "uncaught exception");
  }
}

}  // namespace mg::ui

#define MG_PANIC_STRINGIFY2(x) #x
#define MG_PANIC_STRINGIFY(x) MG_PANIC_STRINGIFY2(x)
#define MG_PANIC(message) ::mg::ui::panic(__FILE__ ":" MG_PANIC_STRINGIFY(__LINE__), message)
