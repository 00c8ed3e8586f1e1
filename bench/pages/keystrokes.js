// Runs in the page with a character open in the wizard: on each step page, EVENTS events of each
// kind the page has (typing in its first text field, or choosing in its first list when it has
// none; a spinner click on steps 4 and 6; "+ Add" on the gear page), each timed from dispatch to
// the patched document (the framework renders the change, findings included, before dispatch
// returns), and the same typing into a plain field with a plain listener as the reference.
// With `marking`, each timed event lies between the user-timing marks "mg-event-start" and
// "mg-event-end", outside its timing, so that a trace of the page can tell what it did.
// Answers { cases: [{ step, kind, times }], reference: times, plainEach: times }.
(async (EVENTS, marking = false) => {
  const content = () => document.querySelector('.wizard-layout .step-content');
  const timed = (act) => {
    if (marking) performance.mark('mg-event-start');
    const start = performance.now();
    act();
    const time = performance.now() - start;
    if (marking) performance.mark('mg-event-end');
    return time;
  };
  const typing = (field) => () => timed(() => {
    field.value += field.value.length > 40 ? '' : 'a';
    if (field.value.length > 40) field.value = 'a';
    field.dispatchEvent(new Event('input', { bubbles: true }));
  });
  // Gives the field its first text back, so that what follows meets the page as it was (the
  // gear page's field filters the catalogue).
  const restoring = (field) => {
    const first = field.value;
    return () => {
      field.value = first;
      field.dispatchEvent(new Event('input', { bubbles: true }));
    };
  };
  const choosing = (list) => () => timed(() => {
    list.selectedIndex = (list.selectedIndex + 1) % list.options.length;
    list.dispatchEvent(new Event('input', { bubbles: true }));
    list.dispatchEvent(new Event('change', { bubbles: true }));
  });
  // Alternates between the two buttons of the first spinner whose buttons are both enabled,
  // taking whichever is enabled when a bound is reached.
  const spinning = () => {
    const spinner = [...content().querySelectorAll('.attr-btn:not(.btn-remove)')]
      .map((button) => button.parentElement)
      .find((group) => [...group.querySelectorAll('.attr-btn')].filter((b) => !b.disabled).length >= 2);
    if (!spinner) return null;
    let up = true;
    return () => {
      const [down, upButton] = [...spinner.querySelectorAll('.attr-btn')];
      let button = up ? upButton : down;
      if (button.disabled) button = up ? down : upButton;
      up = !up;
      return timed(() => button.click());
    };
  };
  // Each "+ Add" of the catalogue in turn, so that an item whose limit is reached does not
  // stand for all of them.
  const adding = () => {
    const adds = [...content().querySelectorAll('button')].filter((b) => b.textContent === '+ Add');
    let next = 0;
    return adds.length > 0 && (() => timed(() => adds[next++ % adds.length].click()));
  };
  const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

  const cases = [];
  const steps = document.querySelectorAll('.stepper-step');
  for (let step = 0; step < steps.length; ++step) {
    document.querySelectorAll('.stepper-step')[step].click();
    await settle();
    // Each kind finds its control when its turn comes: the one before may have re-rendered.
    const kinds = [];
    const field = content().querySelector('input[type=text], input:not([type]), textarea');
    const list = content().querySelector('select');
    if (field) kinds.push(['typing', () => typing(field), restoring(field)]);
    else if (list) kinds.push(['choosing', () => choosing(list), () => {}]);
    if (step === 3 || step === 5) kinds.push(['spinner', spinning, () => {}]);
    if (step === 4) kinds.push(['gear add', adding, () => {}]);
    for (const [kind, find, restore] of kinds) {
      const act = find();
      if (!act) throw new Error(`step ${step + 1} has no ${kind} control`);
      const times = [];
      for (let i = 0; i < EVENTS; ++i) {
        times.push(act());
        if (i % 20 === 19) await settle();  // let the page's timers (the save) run as they would
      }
      restore();
      cases.push({ step: step + 1, kind, times });
      if (marking) performance.clearMarks();
    }
  }

  // The page's clock is coarse (0.1 ms), so the plain field's events are timed together and
  // their mean stands for each.
  const plain = document.createElement('input');
  const echo = document.createElement('span');
  plain.addEventListener('input', () => { echo.textContent = plain.value; });
  document.body.append(plain, echo);
  const type = typing(plain);
  const together = timed(() => { for (let i = 0; i < EVENTS; ++i) type(); });
  // Timed one by one, as the cases are, the plain field's slowest events are the machine's own
  // pauses (other processes, the collector): the floor of any percentile measured here.
  const plainEach = [];
  for (let i = 0; i < EVENTS; ++i) {
    plainEach.push(type());
    if (i % 20 === 19) await settle();
  }
  plain.remove();
  echo.remove();
  return { cases, reference: Array(EVENTS).fill(together / EVENTS), plainEach };
})
