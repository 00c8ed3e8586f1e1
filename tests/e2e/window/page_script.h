#pragma once
// Scripts that drive the program's page through the inspector, as a user would.

#include <string>

namespace mg::test {

// Helpers every script below starts with: `until` polls a condition for at most half a minute,
// `type` replaces a field's text as typing does (the input event follows), `press` clicks the
// first button with this text below `root`, `newCharacter(name)` creates a character through the
// library's dialog (the wizard then opens on it), `step(n)` shows wizard step n (from 1) by its
// stepper entry, and `libraryCallsDone()` settles once every library call the page has sent so
// far has taken effect (the host takes them one at a time in the order sent, and this listing
// comes after them).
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
  const newCharacter = async (name) => {
    await until(() => document.querySelector('.home-screen'), 'the library');
    press('New Character');
    type(await until(() => document.querySelector('.modal #char-name'), 'the dialog'), name);
    press('Create');
  };
  const step = async (n) => {
    document.querySelectorAll('.stepper-step')[n - 1].click();
    await until(() => document.querySelectorAll('.stepper-step')[n - 1].classList.contains('active'),
                'step ' + n);
  };
  const libraryCallsDone = () => window.marrowgate.invoke('list_characters', null);
)js";

// `body` as an async function of the page with the helpers above; its value is awaited.
inline std::string page_script(const std::string& body) {
  return std::string("(async () => {") + kPagePrelude + body + "})()";
}

}  // namespace mg::test
