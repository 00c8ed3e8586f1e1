// The library's cards for `listing` built by plain script (`buildCards`, plain_card_markup.js)
// beside the real list (hidden meanwhile), to the page idle; then they are removed again. Needs
// `window.__settle` (settle.js). Answers the milliseconds taken.
(async (listing) => {
  const list = document.querySelector('.character-card').parentElement;
  const start = performance.now();
  list.style.display = 'none';
  const plain = list.cloneNode(false);
  plain.style.display = '';
  buildCards(plain, listing);
  list.after(plain);
  const time = await window.__settle(start, () => true);
  plain.remove();
  list.style.display = '';
  return time;
})
