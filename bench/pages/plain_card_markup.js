// Appends the library's cards for `listing` to `list` as plain script builds them, with the same
// classes and one click listener per button.
((list, listing) => {
  const element = (tag, className, text) => {
    const node = document.createElement(tag);
    node.className = className;
    if (text !== undefined) node.textContent = text;
    return node;
  };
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
    list.append(card);
  }
})
