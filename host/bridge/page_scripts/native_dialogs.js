// Replaces the page's message boxes with the desktop's own: `alert` shows its text and returns
// at once; `confirm` answers a promise of the user's yes or no instead of a boolean.
(() => {
  "use strict";
  const host = window.marrowgate;
  const text = (message) => (message === undefined ? "" : String(message));

  window.alert = (message) => {
    host.invoke("dialog:message", { message: text(message) }).catch((error) => console.error(error));
  };
  window.confirm = (message) =>
    host.invoke("dialog:confirm", { message: text(message) }).catch((error) => {
      console.error(error);
      return false;
    });
})();
