// A scripted stand-in for the host's global API object, installed before the page's scripts run.
// It records every call (the argument as the host would receive it: JSON text, so `undefined`
// members are gone) and answers from `window.__hostAnswers[command]`: { resolve: value } or
// { reject: text }; a command without an answer resolves to null. `invokeText` answers the
// value's JSON text, as the host writes it.
(() => {
  window.__hostCalls = [];
  window.__hostAnswers = {};
  const call = (command, args) => {
    const sent = args === undefined ? {} : args;
    window.__hostCalls.push({ command, args: JSON.stringify(sent) });
    return window.__hostAnswers[command] ?? { resolve: null };
  };
  window.marrowgate = Object.freeze({
    invoke(command, args) {
      const answer = call(command, args);
      if ('reject' in answer) return Promise.reject(answer.reject);
      return Promise.resolve(answer.resolve);
    },
    invokeText(command, args) {
      const answer = call(command, args);
      if ('reject' in answer) return Promise.reject(answer.reject);
      return Promise.resolve(JSON.stringify(answer.resolve) ?? 'null');
    },
  });
})();
