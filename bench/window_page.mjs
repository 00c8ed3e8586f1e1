// The real program (or the bare window) on a virtual X display, driven through WebKit's own
// inspector: what the window benchmarks share.
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { cpus, tmpdir } from 'node:os';
import { join } from 'node:path';

export const top = new URL('..', import.meta.url).pathname;
export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// WebKit's own inspector drives the page: `evaluate` answers an expression's value, awaiting
// it when it is a promise.
export async function inspect(port) {
  let socket;
  for (let i = 0; !socket && i < 150; ++i) {
    const path = await fetch(`http://127.0.0.1:${port}/`).then((r) => r.text())
      .then((listing) => listing.match(/\/socket\/\d+\/\d+\/WebPage/)?.[0], () => undefined);
    if (path) socket = new WebSocket(`ws://127.0.0.1:${port}${path}`);
    else await sleep(200);
  }
  if (!socket) throw new Error('no inspector');
  let target;
  let next = 1;
  const waiting = new Map();
  socket.onmessage = ({ data }) => {
    const message = JSON.parse(data);
    if (message.method === 'Target.targetCreated') target = message.params.targetInfo.targetId;
    if (message.method !== 'Target.dispatchMessageFromTarget') return;
    const inner = JSON.parse(message.params.message);
    waiting.get(inner.id)?.(inner.result);
  };
  await new Promise((resolve) => { socket.onopen = resolve; });
  while (!target) await sleep(50);
  const send = (method, params) => new Promise((resolve) => {
    const id = next++;
    waiting.set(id, resolve);
    socket.send(JSON.stringify({ id: next++, method: 'Target.sendMessageToTarget',
                                 params: { targetId: target, message: JSON.stringify({ id, method, params }) } }));
  });
  return {
    async evaluate(expression) {
      const { result } = await send('Runtime.evaluate', { expression, returnByValue: true });
      if (result?.type !== 'object' || !result.objectId) return result?.value;
      const awaited = await send('Runtime.awaitPromise', { promiseObjectId: result.objectId, returnByValue: true });
      return awaited?.result?.value ?? result.value;
    },
    close: () => socket.close(),
  };
}

// Polls `expression` in the page until it holds, for at most 30 s.
export async function until(page, expression, what) {
  for (let i = 0; i < 300; ++i) {
    if (await page.evaluate(expression)) return;
    await sleep(100);
  }
  throw new Error(`timed out waiting for ${what}`);
}

// The window titled `title` that xdotool types into: the program's 1280 x 800 one (GTK also keeps
// an unmapped leader window of the same title), else the only one.
export function mainWindow(env, title) {
  const ids = execFileSync('xdotool', ['search', '--onlyvisible', '--name', title], { env }).toString().trim().split('\n');
  return ids.find((id) => /\b1280x800\b/.test(execFileSync('xdotool', ['getwindowgeometry', id], { env }).toString())) ?? ids[0];
}

// Runs `work(page, env)` with `executable` started on `display` in a private home (with the
// toolkit's `settings`, one "key=value" a line), then stops the program.
export async function withProgram(executable, display, work, settings = '') {
  const home = mkdtempSync(join(tmpdir(), 'mg-window-bench-'));
  mkdirSync(join(home, 'tmp'));
  mkdirSync(join(home, '.config', 'gtk-3.0'), { recursive: true });
  writeFileSync(join(home, '.config', 'gtk-3.0', 'settings.ini'), `[Settings]\n${settings}`);
  const port = 20000 + Math.floor(Math.random() * 20000);
  const env = { ...process.env, DISPLAY: display, WAYLAND_DISPLAY: '', HOME: home, XDG_DATA_HOME: join(home, 'data'),
                XDG_CONFIG_HOME: join(home, '.config'), TMPDIR: join(home, 'tmp'),
                WEBKIT_INSPECTOR_HTTP_SERVER: `127.0.0.1:${port}`,
                // The program runs once per session bus: this copy must not meet one running on
                // the desktop's.
                DBUS_SESSION_BUS_ADDRESS: `unix:path=${join(home, 'no-bus')}` };
  const program = spawn(executable, [], { env, stdio: 'ignore' });
  let page;
  try {
    page = await inspect(port);
    return await work(page, env);
  } finally {
    page?.close();
    if (program.exitCode === null && program.signalCode === null) {
      const exited = new Promise((resolve) => program.once('exit', resolve));
      program.kill('SIGTERM');
      await exited;
    }
    rmSync(home, { recursive: true, force: true });
  }
}

// A virtual X display of the benchmark's own for the length of `work`.
export async function withDisplay(work) {
  const display = `:${200 + (process.pid % 500)}`;
  const xvfb = spawn('Xvfb', [display, '-screen', '0', '1600x1000x24', '-nolisten', 'tcp'], { stdio: 'ignore' });
  await sleep(1000);
  try {
    return await work(display);
  } finally {
    xvfb.kill('SIGTERM');
  }
}

// One busy loop per core for the length of `work`, each ending by itself after `bound_s` at the
// latest: the machine another program's build or a shared host makes busy.
export async function withLoad(bound_s, work) {
  const loops = cpus().map(() => spawn('bash', ['-c', `while [ $SECONDS -lt ${bound_s} ]; do :; done`], { stdio: 'ignore' }));
  try {
    return await work();
  } finally {
    for (const loop of loops) loop.kill('SIGKILL');
  }
}

export const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)] ?? 0;
export const percentile = (values, p) =>
  [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * p))] ?? 0;
