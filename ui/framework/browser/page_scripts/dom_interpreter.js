// The body of the function that makes the document interpreter: it keeps the document nodes by id
// and applies a batch of operations. The names between at signs are numbers from
// ../page_protocol.txt.
// A routed element carries its id in `__mg`, so that delegated events find their way back; the
// body is the container.
// Short ASCII texts are built directly: a decoder call per text costs more.
  const nodes = [undefined, document.body];
  document.body.__mg = 1;
  const strings = [];
  const decoder = new TextDecoder();
  const decode = (bytes, at, length) => {
    if (length > 32) return decoder.decode(bytes.subarray(at, at + length));
    let text = '';
    for (let i = at; i < at + length; i++) {
      const c = bytes[i];
      if (c > 127) return decoder.decode(bytes.subarray(at, at + length));
      text += String.fromCharCode(c);
    }
    return text;
  };
  return {
    node(id) { return nodes[id]; },
    apply(words, bytes) {
      const focused = focusKeeper.hold();
      let i = 0;
      const text = () => {
        const first = words[i++];
        const second = words[i++];
        return first === @SharedText_Marker@ ? strings[second] : decode(bytes, first, second);
      };
      while (i < words.length) {
        switch (words[i++]) {
          case @Op_CreateElement@: { const id = words[i++]; nodes[id] = document.createElement(text()); break; }
          case @Op_CreateText@: { const id = words[i++]; nodes[id] = document.createTextNode(text()); break; }
          case @Op_SetText@: { const node = nodes[words[i++]]; node.nodeValue = text(); break; }
          case @Op_SetAttribute@: { const node = nodes[words[i++]]; const name = text(); node.setAttribute(name, text()); break; }
          case @Op_RemoveAttribute@: { const node = nodes[words[i++]]; node.removeAttribute(text()); break; }
          case @Op_SetValue@: { const node = nodes[words[i++]]; const value = text(); if (node.value !== value) node.value = value; break; }
          case @Op_SyncChecked@: { const node = nodes[words[i++]]; const on = words[i++] === 1; if (node.checked !== on) node.checked = on; break; }
          case @Op_InsertBefore@: { const parent = nodes[words[i++]]; const child = nodes[words[i++]]; const before = words[i++];
                    parent.insertBefore(child, before === 0 ? null : nodes[before]); break; }
          case @Op_Remove@: nodes[words[i++]].remove(); break;
          case @Op_Release@: { const end = i + 1 + words[i]; for (i++; i < end; i++) nodes[words[i]] = undefined; break; }
          case @Op_RemoveChildren@: nodes[words[i++]].textContent = ''; break;
          case @Op_DefineText@: { const number = words[i++]; strings[number] = text(); break; }
          case @Op_SetTextContent@: { const node = nodes[words[i++]]; const content = text(); const only = node.firstChild;
                     if (only !== null && content !== '') only.nodeValue = content; else node.textContent = content; break; }
          case @Op_RouteEvents@: { const id = words[i++]; nodes[id].__mg = id; break; }
          default: throw new Error('marrowgate: unknown document operation ' + words[i - 1]);
        }
      }
      focusKeeper.restore(focused);
    },
  };
