// Tells the host how many keys the page has received, so that a click that follows them can wait
// until they are in. Listening on the window in the capture phase, before any script of the
// page, it sees every key the page is given; keys sent by script are not the user's. The host
// calls this function when it injects it, with the shell's function that posts to the key
// counter's channel; it also reads the count as `marrowgateKeyCount` when it asks the page.
((post) => {
  "use strict";
  let received = 0;
  window.addEventListener("keydown", (event) => {
    if (event.isTrusted) post(++received);
  }, true);
  Object.defineProperty(window, "marrowgateKeyCount", {
    get: () => received,
    enumerable: false,
    configurable: false,
  });
})
