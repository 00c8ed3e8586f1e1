// The page's host API: one frozen object on the window. `invoke(cmd, args)` sends a call to the
// host and answers a promise that is fulfilled with the parsed JSON result or rejected with the
// error text as a plain string. `invokeText(cmd, args)` is the same call fulfilled with the
// result's JSON text as the host wrote it, for a caller that reads JSON itself (the page module
// does): a large answer is then not parsed here only to be written out again. `closing()` is the
// window's last word to the page: it fires the window event "marrowgate-close", on which the
// page sends what it still has to save, and answers once every call made so far has settled.
// The host calls this function when it injects it, with the shell's function that posts to the
// host API's channel and answers a promise of the reply, and with the call's key.
((post, key) => {
  "use strict";
  const { stringify, parse } = JSON;
  const unsettled = new Set();

  // A Map travels as a plain object and a byte array as an array of numbers; members whose value
  // is undefined are left out by JSON itself.
  const plain = (name, value) => {
    if (value instanceof Map) return Object.fromEntries(value);
    if (ArrayBuffer.isView(value) && !(value instanceof DataView)) return Array.from(value);
    return value;
  };

  // `read` turns the result's JSON text into what the call is fulfilled with.
  const send = (cmd, args, read) => {
    let text;
    try {
      text = args === undefined ? "{}" : stringify(args, plain) ?? "null";
    } catch (error) {
      return Promise.reject(String(error));
    }
    // The answer is "1" and the JSON text of the result, or "0" and the error text.
    const call = post({ cmd: String(cmd), key, args: text }).then((answer) => {
      if (answer[0] === "1") return read(answer.slice(1));
      throw answer.slice(1);
    });
    const settled = call.then(() => {}, () => {});
    unsettled.add(settled);
    settled.then(() => unsettled.delete(settled));
    return call;
  };
  const invoke = (cmd, args) => send(cmd, args, parse);
  const invokeText = (cmd, args) => send(cmd, args, String);

  // Calls started while waiting (a save whose timer fired meanwhile) are waited for too.
  const closing = async () => {
    window.dispatchEvent(new Event("marrowgate-close"));
    while (unsettled.size > 0) await Promise.all(unsettled);
  };

  Object.defineProperty(window, "marrowgate", {
    value: Object.freeze({ invoke, invokeText, closing }),
    enumerable: false,
    configurable: false,
    writable: false,
  });
})
