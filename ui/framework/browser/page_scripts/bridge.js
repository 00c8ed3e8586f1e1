// The body of the function that makes the bridge's script object. The names between at signs are
// numbers from ../page_protocol.txt.
// Receives `dispatch` (the module's entry for answers), `hostObject` (the name of the host's
// global API object, whose `invokeText` is the command call answering the result's JSON text),
// `event` and `reserve` (the event entry and the one that makes room in the inbox) and `heap`
// (the module's memory as bytes, which is a new array once the memory grows).
  const types = ['click', 'input', 'change', 'keydown'];
  const textOf = (v) => (v === undefined || v === null) ? '' : String(v);
  const encoder = new TextEncoder();
  let inbox = 0;
  let room = 0;
  // Writes `text` as UTF-8 at `at` and returns its length in bytes; short ASCII texts byte by
  // byte, as an encoder call costs more. A UTF-16 unit takes at most three bytes.
  const put = (bytes, at, text) => {
    const length = text.length;
    for (let i = 0; i < length; i++) {
      const c = text.charCodeAt(i);
      if (c > 127) return encoder.encodeInto(text, bytes.subarray(at, at + 3 * length)).written;
      bytes[at + i] = c;
    }
    return length;
  };
  const post = (target, flag, value, key) => {
    const need = 3 * (value.length + key.length);
    if (need > room) {
      room = Math.max(need, 2 * room, 256);
      inbox = reserve(room);
    }
    const bytes = heap();
    const valueLength = put(bytes, inbox, value);
    event(target, flag, valueLength, put(bytes, inbox + valueLength, key));
  };
  // Inputs whose keys edit text; the other types are buttons, boxes and pickers.
  const notText = ['button', 'checkbox', 'color', 'file', 'hidden', 'image', 'radio', 'range',
                   'reset', 'submit'];
  const textEntry = (t) => t instanceof HTMLTextAreaElement ||
      (t instanceof HTMLInputElement && !notText.includes(t.type)) ? @EventFlag_TextEntry@ : 0;
  const keyFlags = (event) => textEntry(event.target) | (event.shiftKey ? @EventFlag_Shift@ : 0);
  const responses = new Map();
  let nextResponse = 1;
  const documentListeners = types.map((type, index) => (event) => {
    const target = event.target || {};
    post(0, index | keyFlags(event), textOf(target.value), textOf(event.key));
  });
  return {
    // The later clicks of one multi-click sequence (`detail` above 1) reach only the control
    // that its first click hit: the first click may have removed its control, moved another
    // under the pointer or opened another screen. Clicks from the keyboard have `detail` 0.
    listen(root) {
      let sequenceControl = null;
      const outsideSequence = (event, node) => {
        if (event.type !== 'click') return false;
        if (event.detail <= 1) sequenceControl = node;
        return node !== sequenceControl;
      };
      types.forEach((type, index) => root.addEventListener(type, (event) => {
        let node = event.target;
        while (node && node.__mg === undefined) node = node.parentNode;
        if (outsideSequence(event, node) || !node) return;
        const target = event.target;
        post(node.__mg, index | (target.checked ? @EventFlag_Checked@ : 0) | keyFlags(event),
             textOf(target.value), textOf(event.key));
      }));
    },
    listenOnDocument(index, on) {
      if (on) document.addEventListener(types[index], documentListeners[index]);
      else document.removeEventListener(types[index], documentListeners[index]);
    },
    fetch(id, url) {
      Promise.resolve().then(() => fetch(new Request(url))).then((response) => {
        const handle = nextResponse++;
        responses.set(handle, response);
        dispatch(@Dispatch_Fetched@, id, handle, '');
      }, (error) => dispatch(@Dispatch_Fetched@, id, -1, String(error)));
    },
    readText(id, handle) {
      const response = responses.get(handle);
      responses.delete(handle);
      Promise.resolve().then(() => response.text()).then(
          (text) => dispatch(@Dispatch_BodyRead@, id, 1, text), (error) => dispatch(@Dispatch_BodyRead@, id, 0, String(error)));
    },
    dropResponse(handle) { responses.delete(handle); },
    setTimer(id, ms) { return setTimeout(() => dispatch(@Dispatch_Timer@, id, 0, ''), ms); },
    clearTimer(handle) { clearTimeout(handle); },
    // The result's text reaches the module as the host wrote it (flag 1), the module reads it
    // itself; a refusal's text as it is (flag 0).
    invoke(id, command, argsJson) {
      let call;
      try {
        call = window[hostObject].invokeText(command, JSON.parse(argsJson));
      } catch (error) {
        call = Promise.reject(error);
      }
      Promise.resolve(call).then((text) => dispatch(@Dispatch_Answer@, id, 1, String(text)),
                                 (error) => dispatch(@Dispatch_Answer@, id, 0, String(error)));
    },
  };
