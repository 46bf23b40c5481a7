// The page's part that talks to the one core: the designs are paired, opened, mirrored,
// placed and zipped, and every text shown around them made, by the core in a worker (or,
// where no worker can be had, by the same operations here), each asked through call.

// Whether the core has started; the WebAssembly it starts from, which the page holds.
let started = false;
let wasmBinary = null;

let worker = null;
let work = null;
let lastCall = 0;
const answers = new Map();

// The operation op of worker.js on args; onProgress hears what it tells meanwhile. Given
// transfer, the worker is handed those buffers (they are its from then on) rather than
// copies.
function callWith(transfer, onProgress, op, ...args) {
  if (!worker) return Promise.resolve().then(() => work[op](...args, onProgress));
  return new Promise((resolve, reject) => {
    lastCall += 1;
    answers.set(lastCall, { resolve, reject, onProgress });
    worker.postMessage({ id: lastCall, op, args }, transfer);
  });
}
const call = (op, ...args) => callWith([], null, op, ...args);

// Starts the core afresh, forgetting every design it held; answers its version and the
// ground of a changed row.
async function startWork() {
  worker?.terminate();
  worker = null;
  work = null;
  for (const { reject } of answers.values()) reject(new Error('the work was stopped'));
  answers.clear();
  try {
    const url = URL.createObjectURL(new Blob([$('core-worker').textContent], { type: 'text/javascript' }));
    worker = new Worker(url);
    URL.revokeObjectURL(url);
    worker.onmessage = ({ data }) => {
      const answer = answers.get(data.id);
      if (data.progress !== undefined) {
        answer?.onProgress?.(data.progress);
        return;
      }
      answers.delete(data.id);
      if (data.error !== undefined) answer?.reject(new Error(data.error));
      else answer?.resolve(data.result);
    };
    worker.onerror = (e) => {
      e.preventDefault();
      for (const { reject } of answers.values()) reject(new Error(e.message || 'the worker failed'));
      answers.clear();
    };
    return await call('start', wasmBinary);
  } catch {
    worker?.terminate();
    worker = null;
    // eslint-disable-next-line no-undef
    work = FlipwrightDesignWork(await FlipwrightCore({ wasmBinary }));
    return work.about();
  }
}

async function startCore() {
  const base64 = $('core-wasm').textContent.trim();
  wasmBinary = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
  const { version, changedGround } = await startWork();
  started = true;
  $('version').textContent = version;
  document.documentElement.style.setProperty('--changed-ground', changedGround);
}

// A text the page puts together around a name the browser gave it (a folder's, an error's),
// as the core shows it.
const visibleOf = async (t) => (await call('visible', [t]))[0];

// An element whose text is put together around such names, filled in once the core has
// shown it; the same text is not asked again. textsShown waits for every fill still to come.
const shownTexts = new Map();
const fills = new Set();
function shownLater(e, t) {
  const known = shownTexts.get(t);
  if (known !== undefined) {
    e.textContent = known;
    return e;
  }
  // A row cleared from the list meanwhile, its worker stopped, is filled in no more.
  const fill = visibleOf(t).then((shown) => {
    shownTexts.set(t, shown);
    e.textContent = shown;
  }, () => {}).finally(() => fills.delete(fill));
  fills.add(fill);
  return e;
}
const textsShown = () => Promise.all([...fills]);

// The clash rule's key (the core's SameNameKey) of each name the core has given one: the
// files it made, and the names of a folder, asked once it is listed (knowKeys).
const keyOf = new Map();
const sameNameKey = (name) => keyOf.get(name);
async function knowKeys(names) {
  const keys = await call('keys', names);
  names.forEach((name, i) => keyOf.set(name, keys[i]));
}
