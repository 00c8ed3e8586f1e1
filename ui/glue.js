// The page's way into the front-end module. Appended after Emscripten's loader (which defines
// `createMarrowgateUi`), it turns the glue into an ES module whose default export starts the
// module from a path, an address, a request, a response or module bytes, at most once per page.

let started = null; // the loader's module object once the module runs
let starting = null; // the first asynchronous start, shared by every later call

export default function init(options) {
  if (started !== null) return Promise.resolve(started);
  if (starting === null) starting = startFrom(sourceOf(options));
  return starting;
}

// Starts the module synchronously from a compiled module or its bytes.
export function initSync(options) {
  if (started !== null) return started;
  const source = sourceOf(options);
  const compiled = source instanceof WebAssembly.Module ? source : new WebAssembly.Module(source);
  const loader = {
    instantiateWasm(imports, receive) {
      const instance = new WebAssembly.Instance(compiled, imports);
      receive(instance, compiled);
      return instance.exports;
    },
  };
  createMarrowgateUi(loader);
  started = loader;
  return loader;
}

function sourceOf(options) {
  if (options === undefined) return defaultModulePath();
  if (options === null || Object.getPrototypeOf(options) !== Object.prototype) {
    console.warn('marrowgate: passing the module directly to the initialiser is outdated; ' +
                 'pass { module_or_path } instead');
    return options;
  }
  return options.module_or_path ?? defaultModulePath();
}

// The module sits beside the glue under the same content-hash name.
function defaultModulePath() {
  return new URL(import.meta.url.replace(/\.js$/, '_bg.wasm'));
}

function startFrom(source) {
  return new Promise((resolve, reject) => {
    const loader = {
      instantiateWasm(imports, receive) {
        instantiate(source, imports).then(({ instance, module }) => receive(instance, module), reject);
        return {};
      },
      onAbort: reject,
    };
    createMarrowgateUi(loader).then(() => {
      started = loader;
      resolve(loader);
    }, reject);
  });
}

async function instantiate(source, imports) {
  if (typeof source === 'string' || source instanceof URL || source instanceof Request) {
    source = fetch(source);
  }
  source = await source;
  if (!(source instanceof Response)) {
    const result = await WebAssembly.instantiate(source, imports);
    return result instanceof WebAssembly.Instance ? { instance: result, module: source } : result;
  }
  if (typeof WebAssembly.instantiateStreaming === 'function') {
    try {
      return await WebAssembly.instantiateStreaming(source, imports);
    } catch (error) {
      if (!servedWithWrongType(source)) throw error;
      console.warn('marrowgate: streaming compilation failed because the module was not served ' +
                   'as "application/wasm"; falling back to the slower byte-buffer path.', error);
    }
  }
  return WebAssembly.instantiate(await source.arrayBuffer(), imports);
}

function servedWithWrongType(response) {
  return response.ok && ['basic', 'cors', 'default'].includes(response.type) &&
         response.headers.get('Content-Type') !== 'application/wasm';
}
