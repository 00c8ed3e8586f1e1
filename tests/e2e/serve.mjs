// A static file server on the loopback address for the built bundle: exact paths under one
// folder, content types by extension, 404 for anything else.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.mjs': 'text/javascript',
  '.css': 'text/css',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
};

// Serves `root`; `pages` maps extra paths to their HTML text and `files` extra paths to files.
// Resolves to { url, close }.
export function serve(root, pages = {}, files = {}) {
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    if (path in pages) {
      response.writeHead(200, { 'Content-Type': TYPES['.html'] });
      response.end(pages[path]);
      return;
    }
    const file = files[path] ?? normalize(join(root, path === '/' ? '/index.html' : path));
    if (!(path in files) && !file.startsWith(normalize(root))) {
      response.writeHead(404).end();
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, { 'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      resolve({ url: `http://127.0.0.1:${port}`, close: () => new Promise((done) => server.close(done)) });
    });
  });
}
