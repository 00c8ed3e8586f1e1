#pragma once
// Scripts that drive the program's page through the inspector, as a user would.

#include <string>

namespace mg::test {

// Helpers every script below starts with: `until` polls a condition for at most half a minute,
// `type` replaces a field's text as typing does (the input event follows), `press` clicks the
// first button with this text below `root`.
inline constexpr const char* kPagePrelude = R"js(
  const until = (test, what) => new Promise((resolve, reject) => {
    const end = Date.now() + 30000;
    const poll = () => {
      const value = test();
      if (value) return resolve(value);
      if (Date.now() > end) return reject('timed out waiting for ' + what);
      setTimeout(poll, 5);
    };
    poll();
  });
  const type = (field, text) => {
    field.focus();
    field.value = text;
    field.dispatchEvent(new Event('input', { bubbles: true }));
  };
  const button = (text, root = document) =>
      [...root.querySelectorAll('button')].find((b) => b.textContent === text);
  const press = (text, root) => button(text, root).click();
)js";

// `body` as an async function of the page with the helpers above; its value is awaited.
inline std::string page_script(const std::string& body) {
  return std::string("(async () => {") + kPagePrelude + body + "})()";
}

}  // namespace mg::test
