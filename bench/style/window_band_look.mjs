// The moving sweep band in the real window under Xvfb, beside another build's: the program's
// window is captured twice while its band moves (from the two captures' difference the band's
// place is read), then the other program's window is captured with its page's band set at that
// place (and a step either side), and the pixels that differ are counted with their largest and
// mean signed difference. Both show the library screen with no character. The captures are kept
// as PNG files in the folder given.
//
// usage: node --experimental-websocket bench/style/window_band_look.mjs <program> <other program> <shots folder>
import { execFileSync, spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { deflateSync } from 'node:zlib';
import { inspect, mainWindow, sleep, until } from '../window_page.mjs';

const [program, other, shots] = process.argv.slice(2);
mkdirSync(shots, { recursive: true });
const COLUMN = 640;

// An XWD dump's pixels as { width, height, rgb } (24-bit colour, 32 bits a pixel).
function fromXwd(xwd) {
  const field = (i) => xwd.readUInt32BE(i * 4);
  const [headerSize, width, height, byteOrder, bytesPerLine, colours] =
    [field(0), field(4), field(5), field(7), field(12), field(19)];
  const masks = [field(14), field(15), field(16)];
  const shifts = masks.map((mask) => 31 - Math.clz32(mask & -mask));
  const data = headerSize + colours * 12;
  const rgb = Buffer.alloc(width * height * 3);
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const at = data + y * bytesPerLine + x * 4;
      const pixel = byteOrder === 0 ? xwd.readUInt32LE(at) : xwd.readUInt32BE(at);
      for (let c = 0; c < 3; ++c) rgb[(y * width + x) * 3 + c] = (pixel & masks[c]) >>> shifts[c];
    }
  }
  return { width, height, rgb };
}

// A PNG file of the pixels: 8-bit RGB rows, each with no filter.
function png({ width, height, rgb }) {
  const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  const crc = (bytes) => {
    let c = 0xffffffff;
    for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  };
  const chunk = (type, body) => {
    const head = Buffer.alloc(8);
    head.writeUInt32BE(body.length);
    head.write(type, 4, 'latin1');
    const tail = Buffer.alloc(4);
    tail.writeUInt32BE(crc(Buffer.concat([head.subarray(4), body])));
    return Buffer.concat([head, body, tail]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width);
  header.writeUInt32BE(height, 4);
  header.set([8, 2, 0, 0, 0], 8);
  const rows = Buffer.alloc(height * (width * 3 + 1));
  for (let y = 0; y < height; ++y) rgb.copy(rows, y * (width * 3 + 1) + 1, y * width * 3, (y + 1) * width * 3);
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', header),
                        chunk('IDAT', deflateSync(rows)), chunk('IEND', Buffer.alloc(0))]);
}

// The window's pixels, kept as `name`.png in the shots folder.
function capture(env, window, name) {
  const image = fromXwd(execFileSync('xwd', ['-silent', '-id', window], { env, maxBuffer: 1 << 26 }));
  writeFileSync(join(shots, `${name}.png`), png(image));
  return image;
}

// Differing pixels, and the largest and mean signed difference of their channels.
function compare(a, b) {
  let differing = 0;
  let largest = 0;
  let sum = 0;
  for (let p = 0; p < a.rgb.length; p += 3) {
    let differs = false;
    for (let c = 0; c < 3; ++c) {
      const d = a.rgb[p + c] - b.rgb[p + c];
      if (d === 0) continue;
      differs = true;
      largest = Math.max(largest, Math.abs(d));
      sum += d;
    }
    if (differs) ++differing;
  }
  return { differing, largest, mean: differing ? sum / differing : 0 };
}

// The first row of the window's middle column where two captures differ.
function firstDifferingRow(a, b) {
  for (let y = 0; y < a.height; ++y) {
    const p = (y * a.width + COLUMN) * 3;
    if (a.rgb[p] !== b.rgb[p] || a.rgb[p + 1] !== b.rgb[p + 1]) return y;
  }
  return -1;
}

// Runs `use(page, env, window)` on the program's library screen on `display`.
async function withProgram(executable, display, use) {
  const home = mkdtempSync(join(tmpdir(), 'mg-band-look-'));
  mkdirSync(join(home, 'tmp'));
  const port = 20000 + Math.floor(Math.random() * 20000);
  const env = { ...process.env, DISPLAY: display, WAYLAND_DISPLAY: '', HOME: home,
                XDG_DATA_HOME: join(home, 'data'), TMPDIR: join(home, 'tmp'),
                WEBKIT_INSPECTOR_HTTP_SERVER: `127.0.0.1:${port}`,
                DBUS_SESSION_BUS_ADDRESS: `unix:path=${join(home, 'no-bus')}` };
  const running = spawn(executable, [], { env, stdio: 'ignore' });
  const exited = new Promise((resolve) => running.on('exit', resolve));
  let page;
  try {
    page = await inspect(port);
    await until(page, "!!document.querySelector('.home-screen') && document.hasFocus()", 'the library');
    await sleep(1500);
    return await use(page, env, mainWindow(env, 'marrowgate'));
  } finally {
    page?.close();
    running.kill('SIGTERM');
    await exited;
    rmSync(home, { recursive: true, force: true });
  }
}

const display = `:${200 + (process.pid % 500)}`;
const xvfb = spawn('Xvfb', [display, '-screen', '0', '1600x1000x24', '-nolisten', 'tcp'], { stdio: 'ignore' });
await sleep(1000);
try {
  // Captured 0.7 s apart: the band has moved about 60px, so the first row that differs is the
  // top of the band's lit part in the first capture (its edges light no pixel: 5 rows).
  const { moving, top } = await withProgram(program, display, async (page, env, window) => {
    for (let attempt = 0; attempt < 40; ++attempt) {
      const first = capture(env, window, 'program');
      await sleep(700);
      const second = capture(env, window, 'program-later');
      const row = firstDifferingRow(first, second);
      if (row > 20 && row < 500) return { moving: first, top: row - 5 };
    }
    throw new Error('the band never stood in view');
  });
  const results = await withProgram(other, display, async (page, env, window) => {
    const found = [];
    for (const shift of [-3, 0, 3]) {
      const at = top + shift;
      await page.evaluate(`(() => { document.getElementById('held-band')?.remove();
        const style = document.createElement('style'); style.id = 'held-band';
        style.textContent = '.crt-sweep { animation: none !important; transform: translateY(${at}px) !important; }';
        document.head.append(style); return true; })()`);
      await sleep(500);
      found.push({ at, ...compare(moving, capture(env, window, `other-${at}`)) });
    }
    return found;
  });
  console.log(`the program's band with its top at about ${top}px against the other program's band held there:`);
  for (const { at, differing, largest, mean } of results) {
    console.log(`  other's band at ${at}px: ${differing} pixels differ, largest ${largest}, mean signed ${mean.toFixed(2)}`);
  }
  console.log(`captures in ${shots}`);
} finally {
  xvfb.kill();
}
