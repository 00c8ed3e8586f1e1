// The real window's page driven through WebKit's own inspector, for the window benchmarks.
import { execFileSync } from 'node:child_process';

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

