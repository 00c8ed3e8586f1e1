// Installed before the page's own scripts (a runner appends the call, passing the condition of a
// usable screen): notes in `window.__phases` when each phase of the page's start ends, in
// milliseconds since the navigation started, and resolves `window.__phasesDone` with them once
// the condition holds and the next frame is drawn. Requests are counted by what the page's
// script asks for and, where the browser records them, by its resource timing (preloads too).
((usable) => {
  const phases = window.__phases = { asked: {}, requested: {} };
  const note = (name) => { if (!(name in phases)) phases[name] = performance.now(); };
  const kindOf = (path) => path.endsWith('_bg.wasm') ? 'module' : path.startsWith('/assets/data/') ? 'catalogue'
                         : path.endsWith('.js') ? 'glue' : path.endsWith('.css') ? 'stylesheet' : path;

  const realFetch = window.fetch;
  window.fetch = function (input, ...rest) {
    const kind = kindOf(new URL(input instanceof Request ? input.url : String(input), location.href).pathname);
    phases.asked[kind] = (phases.asked[kind] || 0) + 1;
    note(kind + ' fetch called');
    return realFetch.call(this, input, ...rest).then((response) => {
      phases[kind + ' fetch answered'] = performance.now();  // the last of several
      return response;
    });
  };
  for (const name of ['instantiateStreaming', 'instantiate', 'compileStreaming', 'compile']) {
    const real = WebAssembly[name];
    WebAssembly[name] = function (...args) {
      note(name + ' called');
      return real.apply(this, args).then((result) => { note(name + ' done'); return result; });
    };
  }

  window.__phasesDone = new Promise((resolve) => {
    const finish = () => requestAnimationFrame(() => setTimeout(() => {
      note('usable');
      for (const entry of performance.getEntriesByType('resource')) {
        const kind = kindOf(new URL(entry.name).pathname);
        phases.requested[kind] = (phases.requested[kind] || 0) + 1;
        phases[kind + ' received'] = Math.max(phases[kind + ' received'] ?? 0, entry.responseEnd);
      }
      // A reload first lets the old document go, which can take longer than the new one's start.
      const navigation = performance.getEntriesByType('navigation')[0];
      if (navigation) {
        phases['page received'] = navigation.responseEnd;
        phases['old page unloaded'] = navigation.unloadEventEnd;
      }
      resolve(phases);
    }));
    const check = () => {
      if (document.getElementById('app-wrap')) note('root frame');
      if (document.querySelector('.home-screen')) note('home screen');
      return usable();
    };
    const observer = new MutationObserver(() => {
      if (check()) { observer.disconnect(); finish(); }
    });
    observer.observe(document, { childList: true, subtree: true });
  });
})
