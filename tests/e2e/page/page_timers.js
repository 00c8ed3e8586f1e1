// Keeps count of the page's timers still to fire, installed before the page's scripts run. Every
// later action of the page's own (a save on its delay) starts from one of them, so a test that
// checks that nothing more comes waits until `window.__timersPending()` answers 0.
(() => {
  const pending = new Set();
  const { setTimeout: set, clearTimeout: clear } = window;
  window.setTimeout = (callback, delay, ...args) => {
    const id = set(() => {
      pending.delete(id);
      callback(...args);
    }, delay);
    pending.add(id);
    return id;
  };
  window.clearTimeout = (id) => {
    pending.delete(id);
    clear(id);
  };
  window.__timersPending = () => pending.size;
})();
