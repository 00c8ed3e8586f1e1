// Layout checks run inside the page: each returns a list of faults, one line per element, so a
// failing test names what a user would meet.

function installChecks() {
  // A short name for an element: its tag, classes and the start of its text.
  const nameOf = (element) => {
    const classes = [...element.classList].map((c) => '.' + c).join('');
    const text = (element.value || element.textContent || '').trim().slice(0, 24);
    return `${element.tagName.toLowerCase()}${classes}${text ? ` "${text}"` : ''}`;
  };

  // Every enabled control is the element found at its centre and just inside each of its
  // edges, once it is scrolled into view: nothing covers it. While a dialog is open, only its
  // own controls are meant to be reached.
  const coveredControls = () => {
    const faults = [];
    const scope = document.querySelector('.modal') ? '.modal' : '.game-container';
    const controls = document.querySelectorAll(`${scope} :is(button, input, select, textarea)`);
    for (const control of controls) {
      if (control.disabled || control.getClientRects().length === 0) continue;
      control.scrollIntoView({ block: 'center', inline: 'nearest' });
      const box = control.getBoundingClientRect();
      const [x, y] = [box.left + box.width / 2, box.top + box.height / 2];
      const points = {
        centre: [x, y], left: [box.left + 2, y], right: [box.right - 2, y],
        top: [x, box.top + 2], bottom: [x, box.bottom - 2],
      };
      for (const [where, [px, py]] of Object.entries(points)) {
        const hit = document.elementFromPoint(px, py);
        if (!hit || !control.contains(hit)) {
          faults.push(`${nameOf(control)} is covered at its ${where} by ${hit ? nameOf(hit) : 'nothing'}`);
        }
      }
    }
    return faults;
  };

  // No box shows content wider than itself, unless it cuts the content with an ellipsis, and
  // the page does not scroll sideways. Fields scroll their own text, so they are left out.
  const sidewaysOverflow = () => {
    const faults = [];
    const root = document.scrollingElement;
    if (root.scrollWidth > root.clientWidth) faults.push(`the page scrolls sideways (${root.scrollWidth} px)`);
    for (const element of document.querySelectorAll('#app-wrap, #app-wrap *')) {
      if (element.matches('input, select, option, textarea')) continue;
      const style = getComputedStyle(element);
      if (style.display === 'inline' || style.display === 'none') continue;
      const cut = style.textOverflow === 'ellipsis' && style.overflowX !== 'visible';
      if (!cut && element.scrollWidth > element.clientWidth) {
        faults.push(`${nameOf(element)} holds ${element.scrollWidth} px in ${element.clientWidth} px`);
      }
    }
    return faults;
  };

  // Each disabled button looks other than it would enabled: dimmer or another colour, and
  // another cursor. Returns { checked, faults }.
  const disabledLooks = () => {
    const look = (button) => {
      const style = getComputedStyle(button);
      return { opacity: style.opacity, color: style.color, cursor: style.cursor };
    };
    const faults = [];
    const buttons = [...document.querySelectorAll('.game-container button:disabled')];
    for (const button of buttons) {
      button.style.transition = 'none';
      const disabled = look(button);
      button.disabled = false;
      const enabled = look(button);
      button.disabled = true;
      button.style.transition = '';
      if (disabled.opacity === enabled.opacity && disabled.color === enabled.color) {
        faults.push(`${nameOf(button)} is as bright when disabled (${JSON.stringify(disabled)})`);
      }
      if (disabled.cursor === enabled.cursor) {
        faults.push(`${nameOf(button)} keeps the ${disabled.cursor} cursor when disabled`);
      }
    }
    return { checked: buttons.length, faults };
  };

  // Each column header of the priority grid stands over its own column: its centre lies within
  // the span of every cell below it.
  const misplacedHeaders = () => {
    const faults = [];
    const [header, ...rows] = document.querySelectorAll('.priority-row');
    if (!header) return faults;
    [...header.children].forEach((cell, column) => {
      const box = cell.getBoundingClientRect();
      const centre = box.left + box.width / 2;
      for (const row of rows) {
        const below = row.children[column].getBoundingClientRect();
        if (centre < below.left || centre > below.right) {
          faults.push(`${nameOf(cell)} stands at ${Math.round(centre)} px over a cell from ` +
                      `${Math.round(below.left)} to ${Math.round(below.right)} px`);
        }
      }
    });
    return faults;
  };

  // Every field writes at the theme's text size, the root's.
  const fieldTextSizes = () => {
    const size = getComputedStyle(document.documentElement).fontSize;
    return [...document.querySelectorAll('#app-wrap :is(input:not([type="checkbox"]), select, textarea)')]
      .filter((field) => getComputedStyle(field).fontSize !== size)
      .map((field) => `${nameOf(field)} writes at ${getComputedStyle(field).fontSize}, not ${size}`);
  };

  // A box that scrolls inside a screen's own scroll area (the library's, the wizard page's) takes
  // at most half of that area's height: the wheel over it leaves room to scroll the page, and the
  // rest of the page shows beside it. Text areas are left out: the user sizes them.
  const fillingScrollBoxes = () => {
    const faults = [];
    for (const area of document.querySelectorAll('.character-library, .wizard-content')) {
      for (const box of area.querySelectorAll('*')) {
        const style = getComputedStyle(box);
        if (box.matches('textarea') || !['auto', 'scroll'].includes(style.overflowY)) continue;
        if (box.scrollHeight <= box.clientHeight) continue;
        const height = box.getBoundingClientRect().height;
        if (height > area.clientHeight / 2) {
          faults.push(`${nameOf(box)} scrolls in ${Math.round(height)} px of a ${area.clientHeight} px view`);
        }
      }
    }
    return faults;
  };

  // Whether `element` shows whole in the window and inside the box of `area` if given (a scroll
  // area's view), with nothing over its centre.
  const shownWhole = (element, area = null) => {
    const box = element.getBoundingClientRect();
    const bounds = area?.getBoundingClientRect();
    const [top, bottom] = [Math.max(0, bounds?.top ?? 0), Math.min(innerHeight, bounds?.bottom ?? innerHeight)];
    const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
    return box.height > 0 && box.top >= top - 0.5 && box.bottom <= bottom + 0.5 && element.contains(hit);
  };

  window.layoutChecks = {
    coveredControls, sidewaysOverflow, disabledLooks, misplacedHeaders, fieldTextSizes, fillingScrollBoxes,
    shownWhole,
  };
}

// Makes `window.layoutChecks` available in every document the page loads.
export const installLayoutChecks = (page) => page.addInitScript(`(${installChecks})()`);
