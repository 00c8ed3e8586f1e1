// A scripted stand-in for the host's global API object, installed before the page's scripts run.
// It records every call (the argument as the host would receive it: JSON text, so `undefined`
// members are gone) and answers from `window.__hostAnswers[command]`: { resolve: value } or
// { reject: text }; a command without an answer resolves to null. `invokeText` answers the
// value's JSON text, as the host writes it.
(() => {
  window.__hostCalls = [];
  window.__hostAnswers = {};
  // `write` turns the answer's value into what the call is fulfilled with.
  const call = (command, args, write) => {
    const sent = args === undefined ? {} : args;
    window.__hostCalls.push({ command, args: JSON.stringify(sent) });
    const answer = window.__hostAnswers[command] ?? { resolve: null };
    if ('reject' in answer) return Promise.reject(answer.reject);
    return Promise.resolve(write(answer.resolve));
  };
  window.marrowgate = Object.freeze({
    invoke: (command, args) => call(command, args, (value) => value),
    invokeText: (command, args) => call(command, args, (value) => JSON.stringify(value) ?? 'null'),
  });
})();
