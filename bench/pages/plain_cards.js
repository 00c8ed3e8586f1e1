// The library's cards for `listing` built by plain script beside the real list (hidden
// meanwhile), with the same classes and one click listener per button, to the page idle; then
// they are removed again. Needs `window.__settle` (settle.js). Answers the milliseconds taken.
(async (listing) => {
  const list = document.querySelector('.character-card').parentElement;
  const element = (tag, className, text) => {
    const node = document.createElement(tag);
    node.className = className;
    if (text !== undefined) node.textContent = text;
    return node;
  };
  const start = performance.now();
  list.style.display = 'none';
  const plain = list.cloneNode(false);
  plain.style.display = '';
  for (const entry of listing) {
    const card = element('div', 'character-card');
    const info = element('div', 'character-card-info');
    info.append(element('span', 'character-name', entry.name),
                element('span', 'character-meta', `${entry.metatype} \u2014 ${entry.archetype}`),
                element('span', 'character-modified', entry.last_modified));
    const actions = element('div', 'character-card-actions');
    for (const [className, text] of [['btn-primary', 'Open'], ['btn-secondary', 'PDF'],
                                     ['btn-secondary', 'Foundry'], ['btn-danger', 'Delete']]) {
      const button = element('button', className, text);
      button.addEventListener('click', () => { window.__plainClicked = entry.id; });
      actions.append(button);
    }
    card.append(info, actions);
    plain.append(card);
  }
  list.after(plain);
  const time = await window.__settle(start, () => true);
  plain.remove();
  list.style.display = '';
  return time;
})
