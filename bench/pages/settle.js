// `window.__settle(start, done)` resolves once `done()` holds, then waits for the next frame and
// the task after it, so the time includes style, layout and paint; answers the milliseconds since
// `start`.
window.__settle = (start, done) => new Promise((resolve) => {
  const finish = () => requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - start)));
  if (done()) return finish();
  const observer = new MutationObserver(() => {
    if (done()) { observer.disconnect(); finish(); }
  });
  observer.observe(document, { childList: true, subtree: true, characterData: true, attributes: true });
});
