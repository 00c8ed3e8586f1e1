// Hands links meant for a new browsing context to the desktop's default handler: a primary
// click without Meta or Alt on a link that opens in a new context (target "_blank", or Ctrl or
// Shift held) to an http, https, mailto or tel address. Every other click behaves as usual.
(() => {
  "use strict";
  const host = window.marrowgate;
  const schemes = ["http:", "https:", "mailto:", "tel:"];

  window.addEventListener("click", (event) => {
    if (event.defaultPrevented || event.button !== 0 || event.metaKey || event.altKey) return;
    const link = event.composedPath().find(
      (node) => node instanceof HTMLAnchorElement || node instanceof HTMLAreaElement);
    if (!link || !link.href) return;
    const newContext = link.target === "_blank" || event.ctrlKey || event.shiftKey;
    if (!newContext) return;
    let url;
    try {
      url = new URL(link.href);
    } catch {
      return;
    }
    if (!schemes.includes(url.protocol)) return;
    event.preventDefault();
    host.invoke("opener:open_url", { url: url.href }).catch((error) => console.error(error));
  });
})();
