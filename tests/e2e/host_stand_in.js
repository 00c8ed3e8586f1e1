// A scripted stand-in for the host's global API object, installed before the page's scripts run.
// It records every call (the argument as the host would receive it: JSON text, so `undefined`
// members are gone) and answers from `window.__hostAnswers[command]`: { resolve: value } or
// { reject: text }; a command without an answer resolves to null.
(() => {
  window.__hostCalls = [];
  window.__hostAnswers = {};
  window.marrowgate = Object.freeze({
    invoke(command, args) {
      const sent = args === undefined ? {} : args;
      window.__hostCalls.push({ command, args: JSON.stringify(sent) });
      const answer = window.__hostAnswers[command];
      if (answer && 'reject' in answer) return Promise.reject(answer.reject);
      return Promise.resolve(answer ? answer.resolve : null);
    },
  });
})();
