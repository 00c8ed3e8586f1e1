// Tells the host how many keys the page has received, so that a click that follows them can wait
// until they are in. Listening on the window in the capture phase, before any script of the
// page, it sees every key the page is given; keys sent by script are not the user's.
(() => {
  "use strict";
  const handler = window.webkit.messageHandlers.marrowgateKeys;
  const post = handler.postMessage.bind(handler);
  let received = 0;
  window.addEventListener("keydown", (event) => {
    if (event.isTrusted) post(++received);
  }, true);
})();
