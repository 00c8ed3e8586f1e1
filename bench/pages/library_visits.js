// Runs in the page at the library screen, with the settle and plain-cards scripts evaluated
// before it: ROUNDS times, the plain build of the same cards (the reference), "Open" on the first
// card to the first wizard page, and "Back to Library" to every card present and the page idle.
// Each button has the focus as a real click gives it, so the page finds the control to keep it
// on. The cards' entries come from the host's own listing.
// Answers { plain: times, open: times, home: times } in milliseconds.
(async (ROUNDS, plainCards) => {
  const listing = await window.marrowgate.invoke('list_characters', {});
  const count = listing.length;
  const runs = { plain: [], open: [], home: [] };
  for (let round = 0; round < ROUNDS; ++round) {
    runs.plain.push(await plainCards(listing));
    const open = document.querySelector('.character-card .btn-primary');
    open.focus();
    let start = performance.now();
    open.click();
    runs.open.push(await window.__settle(start, () =>
      document.querySelector('.wizard-layout .step-content') && !document.querySelector('.home-screen')));
    const back = document.querySelector('.rail-library-btn');
    back.focus();
    start = performance.now();
    back.click();
    runs.home.push(await window.__settle(start, () =>
      document.querySelectorAll('.character-card').length === count));
  }
  return runs;
})
