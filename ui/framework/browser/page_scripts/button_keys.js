// Runs with `root` bound: a held key repeats its keydown, and one press is one click.
  root.addEventListener('keydown', (event) => {
    const target = event.target;
    if (event.repeat || (event.key !== 'Enter' && event.key !== ' ')) return;
    if (!(target instanceof HTMLElement) || target instanceof HTMLButtonElement) return;
    if (target.getAttribute('role') !== 'button' ||
        target.getAttribute('aria-disabled') === 'true') return;
    event.preventDefault();
    target.click();
  });
