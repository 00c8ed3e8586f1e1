// The reference page of the browser benchmarks: Preact renders the same markup as the bench
// module (bench_main.cpp) and offers the same entries on `window.bench`. State changes render at
// once, as the framework's do, so that a timed call holds the whole patch.
import { h, options, render } from 'preact';
import { useState } from 'preact/hooks';

options.debounceRendering = (rerender) => rerender();

let setListRows;
let setTableRows;
let lastId = 0;

function Field() {
  const [text, setText] = useState('');
  return h('div', { class: 'form-group' },
    h('label', { for: 'field' }, 'Name'),
    h('input', { id: 'field', type: 'text', class: 'form-input', value: text,
                 onInput: (event) => setText(event.target.value) }));
}

const firstRows = () => Array.from({ length: 500 }, (_, i) => ({ key: `row-${i}`, label: `Row ${i}` }));

function RowList() {
  const [rows, setRows] = useState(firstRows);
  setListRows = setRows;
  return h('ul', { id: 'rows' }, rows.map((row) => h('li', { key: row.key, class: 'row' },
    h('span', { class: 'label' }, row.label),
    h('button', { class: 'btn-secondary' }, 'Remove'))));
}

function TableRow({ row }) {
  return h('tr', null,
    h('td', { class: 'col-md-1' }, String(row.id)),
    h('td', { class: 'col-md-4' }, h('a', { class: 'lbl' }, row.label)),
    h('td', { class: 'col-md-1' },
      h('a', { class: 'remove' },
        h('span', { class: 'remove glyphicon glyphicon-remove', 'aria-hidden': 'true' }))),
    h('td', { class: 'col-md-6' }));
}

function Table() {
  const [rows, setRows] = useState([]);
  setTableRows = setRows;
  return h('table', { class: 'table table-hover table-striped test-data' },
    h('tbody', { id: 'tbody' }, rows.map((row) => h(TableRow, { key: String(row.id), row }))));
}

function BenchApp() {
  return h('div', { id: 'bench' }, h(Field), h(RowList), h(Table));
}

render(h(BenchApp), document.body);

window.bench = {
  changeRow(index) {
    setListRows((rows) => rows.map((row, i) => (i === index % rows.length ? { ...row, label: row.label + '!' } : row)));
  },
  createRows(count) {
    setTableRows(Array.from({ length: count }, () => { ++lastId; return { id: lastId, label: `row ${lastId}` }; }));
  },
  updateEveryTenth() {
    setTableRows((rows) => rows.map((row, i) => (i % 10 === 0 ? { ...row, label: row.label + ' !!!' } : row)));
  },
  swapRows() {
    setTableRows((rows) => {
      if (rows.length <= 998) return rows;
      const next = rows.slice();
      [next[1], next[998]] = [next[998], next[1]];
      return next;
    });
  },
  removeRow(index) {
    setTableRows((rows) => rows.filter((_, i) => i !== index));
  },
  clearRows() { setTableRows([]); },
};
