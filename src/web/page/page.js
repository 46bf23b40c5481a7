// Flipwright's page: the controls wired to the core's C interface (src/web/core_interface.h).
// Every rule and text about designs (what opens, its notes, what Make Mirror Image and Reverse
// make, which a row offers, their names) is the core's; the page only shows them, reads the
// files and hands the results out.
'use strict';

(() => {
  const $ = (id) => document.getElementById(id);
  // The window's captions for the commands (app/commands.h, through page_parts.cpp).
  // eslint-disable-next-line no-undef
  const { captions, operations } = FlipwrightParts;
  const rowsBody = $('design-rows');
  const statusLine = $('status');
  const chooseButton = $('choose-button');
  const fileInput = $('file-input');
  const chooseFolderButton = $('choose-folder-button');
  const folderInput = $('folder-input');
  const notices = $('notices');
  const mirrorAllButton = $('mirror-all-button');
  const reverseAllButton = $('reverse-all-button');
  const folderButton = $('folder-button');
  const clearButton = $('clear-button');
  const dialog = $('design-dialog');
  const canSaveIntoFolder = typeof window.showDirectoryPicker === 'function';

  let core = null;
  let busy = false;
  const rows = []; // one per file, in the order the files came
  const columnTitles = [...document.querySelectorAll('#designs thead th')].map((th) => th.textContent);

  // --- The core -----------------------------------------------------------------------

  // The page's own core is made once the page starts; the texts reach it through the one
  // pair of helpers the worker's core uses too.
  let strings = null;
  const text = (pointer) => strings.text(pointer);
  const withStrings = (given, f) => strings.withStrings(given, f);

  let wasmBinary = null;
  // eslint-disable-next-line no-undef
  const newCore = () => FlipwrightCore({ wasmBinary });

  // The designs are opened, mirrored and zipped by a core of their own in a worker, asked
  // through call; the page's own core only gives the texts it shows around them. Where no
  // worker can be had, that work is done here, by the same operations.
  let worker = null;
  let work = null;
  let lastCall = 0;
  const answers = new Map();

  // callGiving hands the worker the buffers given (they are the worker's from then on)
  // rather than copying them.
  function callGiving(transfer, op, ...args) {
    if (!worker) return Promise.resolve().then(() => work[op](...args));
    return new Promise((resolve, reject) => {
      lastCall += 1;
      answers.set(lastCall, { resolve, reject });
      worker.postMessage({ id: lastCall, op, args }, transfer);
    });
  }
  const call = (op, ...args) => callGiving([], op, ...args);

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
        answers.delete(data.id);
        if (data.error !== undefined) answer?.reject(new Error(data.error));
        else answer?.resolve(data.result);
      };
      worker.onerror = (e) => {
        e.preventDefault();
        for (const { reject } of answers.values()) reject(new Error(e.message || 'the worker failed'));
        answers.clear();
      };
      await call('start', wasmBinary);
    } catch {
      worker?.terminate();
      worker = null;
      // eslint-disable-next-line no-undef
      work = FlipwrightDesignWork(await newCore());
    }
  }

  async function startCore() {
    const base64 = $('core-wasm').textContent.trim();
    wasmBinary = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    core = await newCore();
    // eslint-disable-next-line no-undef
    strings = FlipwrightStrings(core);
    await startWork();
    $('version').textContent = text(core._FlipwrightVersion());
    document.documentElement.style.setProperty('--changed-ground', text(core._FlipwrightChangedRowGround()));
  }

  // --- Work in slices -------------------------------------------------------------------

  // A long list is worked through a slice at a time, giving the browser the rest of each
  // frame: the page goes on answering the keyboard and the mouse.
  const sliceMs = 12;
  let sliceStart = 0;
  const yieldToBrowser = () => new Promise((resolve) => setTimeout(resolve, 0));
  async function maybeYield() {
    if (performance.now() - sliceStart > sliceMs) {
      await yieldToBrowser();
      sliceStart = performance.now();
    }
  }

  // Files given while the page is busy wait their turn, each batch as it came; a row's
  // Make Mirror Image and Reverse are unavailable meanwhile, and show it.
  const waiting = [];
  let waitingFiles = 0;
  const waitingNote = () => (waitingFiles
    ? ` (${waitingFiles} more ${waitingFiles === 1 ? 'file' : 'files'} waiting)` : '');

  function setBusy(value) {
    busy = value;
    $('designs').setAttribute('aria-busy', String(value));
    for (const b of rowsBody.querySelectorAll('button.make-mirror, button.make-reverse')) b.disabled = value;
    updateCommands();
    if (!value && waiting.length) {
      const next = waiting.shift();
      waitingFiles -= next.count;
      next.take();
    }
  }

  // Runs take now, or once the work in hand is done, saying so; count is how many files
  // (or folders) it takes.
  function whenFree(take, count) {
    if (!busy) {
      take();
      return;
    }
    const said = statusLine.textContent.replace(waitingNote(), '');
    waiting.push({ take, count });
    waitingFiles += count;
    say(said + waitingNote());
  }

  function say(message) {
    statusLine.textContent = core ? visible(message) : message;
  }

  // --- Rows -----------------------------------------------------------------------------

  function element(tag, className, content) {
    const e = document.createElement(tag);
    if (className) e.className = className;
    if (content !== undefined) e.textContent = content;
    return e;
  }

  // Text the page shows that may hold a file's name: its controls written out by the core,
  // and the whole kept apart from its surroundings' direction.
  const visible = (t) => withStrings([t], (p) => text(core._FlipwrightVisibleText(p)));
  const isolated = (t, className) => element('bdi', className, visible(t));

  function button(label, accessibleName, onClick) {
    const b = element('button', 'secondary');
    b.append(...(Array.isArray(label) ? label : [label]));
    b.type = 'button';
    if (accessibleName) b.setAttribute('aria-label', accessibleName);
    b.addEventListener('click', onClick);
    return b;
  }

  function fileCell(row) {
    const cell = element('td', 'file');
    if (row.folder) cell.append(isolated(row.folder, 'folder'));
    cell.append(isolated(row.name, 'name'));
    if (row.pictureGoesAlong) cell.append(element('span', 'picture', row.pictureText));
    return cell;
  }

  function notesCell(row) {
    const cell = element('td', 'notes');
    const notes = row.error ? [row.error] : row.notes;
    for (const note of notes) cell.append(isolated(note, 'note'));
    if (!row.error && row.pictureText && !row.pictureGoesAlong) cell.append(isolated(row.pictureText, 'note'));
    for (const note of row.madeNotes ?? []) cell.append(isolated(note, 'note'));
    if (row.placed) cell.append(isolated(row.placed, 'note'));
    return cell;
  }

  function actionsCell(row) {
    const cell = element('td', 'actions');
    if (row.error) return cell;
    const buttons = element('div');
    cell.append(buttons);
    // What was made takes the place of the command pressed; the commands still offered follow.
    if (row.made) {
      buttons.append(button(['Download ', isolated(row.made.name)], null, () => downloadOne(row)));
      if (row.saved) buttons.append(isolated(row.saved, 'done'));
    }
    for (const [operation, words] of Object.entries(operationWords)) {
      if (!row.offered?.[operation]) continue;
      const make = button(words.button, words.label(visible(row.name)), () => makeOne(row, operation));
      make.classList.add(words.className);
      make.disabled = busy;
      buttons.append(make);
    }
    buttons.append(button(captions.design, `${captions.design} of ${visible(row.name)}`, () => showDesign(row)));
    return cell;
  }

  // Where the row is laid out as a stack (a narrow window, a large zoom), each cell carries
  // its column's heading.
  // The roles keep the table a table to a screen reader, however its rows are laid out.
  function labelled(cell, column) {
    cell.dataset.label = columnTitles[column];
    cell.setAttribute('role', 'cell');
    return cell;
  }

  // A row made once; once mirrored, reversed or saved, only its notes and its buttons are
  // made again.
  function renderRow(row) {
    if (row.tr) {
      // Keep the keyboard where it was: the button pressed is replaced by its successor.
      const hadFocus = row.tr.contains(document.activeElement);
      row.tr.children[4].replaceWith(labelled(notesCell(row), 4));
      row.tr.children[5].replaceWith(labelled(actionsCell(row), 5));
      if (hadFocus) row.tr.querySelector('td.actions button')?.focus();
      return row.tr;
    }
    const tr = element('tr', row.error ? 'refused' : '');
    tr.setAttribute('role', 'row');
    tr.append(fileCell(row));
    tr.append(element('td', 'ride', row.error ? '' : row.rideType));
    tr.append(element('td', 'count', row.error ? '' : row.count));
    tr.append(element('td', 'version', row.error ? '' : String(row.version)));
    tr.append(notesCell(row));
    tr.append(actionsCell(row));
    [...tr.children].forEach((td, i) => labelled(td, i));
    row.tr = tr;
    return tr;
  }

  // The browser hands over a file's bytes in one trip to where it keeps them, however small
  // the file: a folder of designs comes far faster as one Blob of them all, cut apart here.
  // Should that fail (a file gone or changed since it was picked), each is read alone, so
  // that the error lands in its own row.
  const batchBytes = 4 * 1024 * 1024;
  const batchFiles = 64;
  async function readBatch(files) {
    try {
      const all = new Uint8Array(await new Blob(files).arrayBuffer());
      let at = 0;
      return files.map((f) => {
        const bytes = all.subarray(at, at + f.size);
        at += f.size;
        return { bytes };
      });
    } catch {
      return Promise.all(files.map(async (f) => {
        try {
          return { bytes: new Uint8Array(await f.arrayBuffer()) };
        } catch (e) {
          return { error: e };
        }
      }));
    }
  }

  // A file given to the page: its File (or, from a dropped folder, the entry that gives
  // it), its path with "/" between folders, and whether it was found in a folder (where
  // only designs and their pictures are taken) rather than given by itself.
  const fileItem = (file, path = file.name, inFolder = false) => ({ file, path, inFolder });

  const folderOf = (path) => path.slice(0, path.lastIndexOf('/') + 1);

  const nameOf = (item) => item.file?.name ?? item.path.slice(item.path.lastIndexOf('/') + 1);

  function refusedRow(item, error) {
    return { name: nameOf(item), folder: folderOf(item.path), handle: 0, notes: [], tr: null, error };
  }

  const reasonOf = (e) => e.message || String(e);
  const readErrorRow = (item, e) => refusedRow(item, withStrings([nameOf(item), reasonOf(e)], (n, r) =>
    text(core._FlipwrightReadError(n, r))));

  // What the core is given of a design's picture: its bytes, or only its size (too large to
  // read), or why the browser did not give it.
  function pictureRequest(picture, read) {
    const name = picture.path.slice(picture.path.lastIndexOf('/') + 1);
    return { name, bytes: read.bytes ?? null, size: read.size ?? 0, reason: read.error ? reasonOf(read.error) : '' };
  }

  const sizeErrorOf = (name, size) => withStrings([name], (n) => text(core._FlipwrightSizeError(n, size)));

  // A dropped folder's file entries are turned into Files only once the pairing has said
  // which are wanted: a Tracks folder may hold much else.
  async function resolveFile(item) {
    if (!item.file && item.entry) {
      try {
        item.file = await new Promise((resolve, reject) => item.entry.file(resolve, reject));
      } catch (e) {
        item.readError = e;
      }
    }
    return item;
  }

  // Opens the files given together (items) as rows; folders names the dropped or chosen
  // folders, each told of when it holds no design.
  async function addFiles(items, folders = []) {
    if (!core || (items.length === 0 && folders.length === 0)) return;
    setBusy(true);
    sliceStart = performance.now();
    // Which files are designs, and which picture goes with which design, is the core's.
    for (const item of items) {
      withStrings([item.path], (p) => core._FlipwrightPairingAdd(p));
      await maybeYield();
    }
    const roles = text(core._FlipwrightPairing()).split('\n');
    const lines = [];
    const alone = text(core._FlipwrightPicturesAloneText());
    lines.push(...alone.split('\n').filter(Boolean));
    for (const folder of folders) {
      const within = `${folder}/`;
      if (!items.some((item, i) => item.path.startsWith(within) && roles[i].startsWith('D'))) {
        lines.push(withStrings([folder], (f) => text(core._FlipwrightNoDesignInFolderText(f))));
      }
    }
    notices.replaceChildren(...lines.map((line) => {
      const p = element('p', 'notice');
      p.append(isolated(line));
      return p;
    }));

    const work = [];
    items.forEach((item, i) => {
      const role = roles[i];
      if (role.startsWith('D')) {
        const j = Number(role.slice(2));
        // A picture that could be another design's of its name goes with neither: its row says why.
        work.push({ item, picture: j >= 0 ? items[j] : null, pairedNote: text(core._FlipwrightPairedNote(i)) });
      } else if (role === 'O' && !item.inFolder) {
        work.push({ item, picture: null });
      }
    });

    // The rows go on the page a slice of time at a time, in the files' order, while the
    // next batches are read and opened by the worker: the page waits on neither.
    let fragment = document.createDocumentFragment();
    let done = 0;
    const show = async (made) => {
      for (const row of await made) {
        rows.push(row);
        fragment.append(renderRow(row));
        done += 1;
        if (performance.now() - sliceStart > sliceMs) {
          rowsBody.append(fragment);
          fragment = document.createDocumentFragment();
          say(`Opening: ${done} of ${work.length} files${waitingNote()}`);
          await maybeYield();
        }
      }
    };
    const ahead = [];
    const inFlight = 2;
    const queue = async (made) => {
      ahead.push(made);
      if (ahead.length > inFlight) await show(ahead.shift());
    };
    // Reads a batch and has the worker open it; the bytes read are handed over, not copied.
    const openBatch = async (batch) => {
      const files = [];
      for (const w of batch) {
        files.push(w.item.file);
        if (w.pictureWanted) files.push(w.picture.file);
      }
      const read = await readBatch(files);
      let at = 0;
      const made = [];
      const requests = [];
      for (const w of batch) {
        const designRead = read[at++];
        const pictureRead = w.picture ? (w.pictureWanted ? read[at++] : w.pictureRead) : null;
        if (designRead.error) {
          made.push(readErrorRow(w.item, designRead.error));
        } else {
          const request = {
            name: nameOf(w.item), bytes: designRead.bytes, picture: w.picture ? pictureRequest(w.picture, pictureRead) : null,
          };
          requests.push(request);
          made.push({ item: w.item, request, pairedNote: w.pairedNote });
        }
      }
      const buffers = new Set(read.filter((r) => r.bytes).map((r) => r.bytes.buffer));
      const opened = await callGiving([...buffers], 'open', requests);
      let k = 0;
      return made.map((m) => (m.request ? {
        name: m.request.name, folder: folderOf(m.item.path), notes: [], tr: null, ...opened[k++],
        ...(m.pairedNote ? { pictureText: m.pairedNote, pictureGoesAlong: false } : {}),
      } : m));
    };
    let pending = [];
    let pendingBytes = 0;
    const openPending = async () => {
      const batch = pending;
      pending = [];
      pendingBytes = 0;
      await queue(openBatch(batch));
    };
    const before = rows.length;
    let taken = 0;
    for (const w of work) {
      await resolveFile(w.item);
      // The same file given again keeps its one row; the core says which are the same.
      const file = w.item.file;
      if (file && !withStrings([w.item.path], (p) => core._FlipwrightListFile(p, file.size, file.lastModified))) continue;
      taken += 1;
      if (w.picture) await resolveFile(w.picture);
      const name = w.item.file?.name ?? w.item.path;
      // A file too large is refused by its size, unread; so is one whose entry gave no File.
      const sizeError = w.item.readError ? '' : sizeErrorOf(name, w.item.file.size);
      if (sizeError || w.item.readError) {
        if (pending.length) await openPending();
        await queue([sizeError ? refusedRow(w.item, sizeError) : readErrorRow(w.item, w.item.readError)]);
        continue;
      }
      // A picture is read when it could be one; else the core is told only its size or
      // why it could not be had.
      if (w.picture) {
        if (w.picture.readError) {
          w.pictureRead = { error: w.picture.readError };
        } else if (sizeErrorOf(w.picture.path, w.picture.file.size)) {
          w.pictureRead = { size: w.picture.file.size };
        } else {
          w.pictureWanted = true;
          pendingBytes += w.picture.file.size;
        }
      }
      pending.push(w);
      pendingBytes += w.item.file.size;
      if (pendingBytes >= batchBytes || pending.length >= batchFiles) await openPending();
      await maybeYield();
    }
    if (pending.length) await openPending();
    while (ahead.length) await show(ahead.shift());
    rowsBody.append(fragment);
    const again = text(core._FlipwrightAlreadyListedText());
    if (again) {
      const p = element('p', 'notice');
      p.append(isolated(again));
      notices.append(p);
    }
    const refused = rows.filter((r) => r.error).length;
    say(`${rows.length} ${rows.length === 1 ? 'file' : 'files'} in the list` +
      (refused ? `, ${refused} not opened` : '') + waitingNote());
    const first = taken ? rows[before] : null;
    setBusy(false);
    // The keyboard goes on where the new rows are, unless the player moved it meanwhile.
    if (first?.tr && [document.body, chooseButton, chooseFolderButton].includes(document.activeElement)) {
      first.tr.querySelector('td.actions button:not(:disabled)')?.focus();
    }
  }

  // The files of a folder the player dropped, to a depth that takes a Tracks folder and
  // the folders a player keeps in it, but not a whole disk dropped by mistake.
  const folderDepth = 4;
  async function filesOfFolder(folder, depth, into) {
    const reader = folder.createReader();
    for (;;) {
      // readEntries answers in batches until it answers none.
      const batch = await new Promise((resolve, reject) => reader.readEntries(resolve, reject));
      if (batch.length === 0) break;
      for (const entry of batch) {
        if (entry.isFile) {
          into.push({ entry, path: entry.fullPath.replace(/^\//, ''), inFolder: true });
        } else if (entry.isDirectory && depth > 1) {
          await filesOfFolder(entry, depth - 1, into);
        }
      }
    }
  }

  const byPath = (a, b) => {
    const x = a.path.toLowerCase();
    const y = b.path.toLowerCase();
    return x < y ? -1 : x > y ? 1 : 0;
  };

  // What was dropped: files as they are, folders walked for theirs.
  async function addDropped(dropped) {
    const items = [];
    const folders = [];
    for (const { entry, file } of dropped) {
      if (entry?.isDirectory) {
        const found = [];
        try {
          await filesOfFolder(entry, folderDepth, found);
        } catch (e) {
          say(withStrings([entry.name, e.message || String(e)], (n, r) => text(core._FlipwrightReadError(n, r))));
        }
        items.push(...found.sort(byPath));
        folders.push(entry.fullPath.replace(/^\//, ''));
      } else if (file) {
        items.push(fileItem(file));
      }
    }
    await addFiles(items, folders);
  }

  // --- Mirror images and reverses ------------------------------------------------------

  // The page's words for the operations a row offers, around the window's captions; what
  // each makes, and whether a row offers it, is the core's.
  const operationWords = {
    mirror: {
      button: captions.mirror,
      label: (name) => `${captions.mirror} of ${name}`,
      className: 'make-mirror',
    },
    reverse: {
      button: captions.reverse,
      label: (name) => `${captions.reverse} ${name}`,
      className: 'make-reverse',
    },
  };

  // The operation ("mirror", "reverse"), the core's one operation, once a row, for the rows
  // given that offer it: each then holds the files of its design as the operations done
  // leave it, as names and bytes, and the core's notes on them. Gives each row's answer,
  // with why it was not done.
  const offers = (operation) => (row) => !row.error && row.offered?.[operation];
  function takeMade(row, answer) {
    const { files, offered, done, madeNotes, error } = answer;
    Object.assign(row, { offered, done, madeNotes });
    row.made = files.length ? { name: files[0].name, files } : null;
    // Named anew: what the batch rule told of it, and where it was saved, were the old name's.
    if (!error) Object.assign(row, { placed: '', saved: '' });
    renderRow(row);
  }

  async function makeRows(list, operation) {
    const todo = list.filter(offers(operation));
    if (todo.length === 0) return [];
    const answers = await call('make', todo.map((row) => row.handle), operation);
    todo.forEach((row, i) => takeMade(row, answers[i]));
    updateCommands();
    return answers;
  }

  // Every row that offers it taken through the operation: all the batches are asked of the
  // worker at once, and each answer put on the page a slice of time at a time as it comes,
  // the page answering between.
  const makeBatch = 100;
  async function makeAll(operation, only = () => true) {
    const todo = rows.filter((row) => offers(operation)(row) && only(row));
    const asked = [];
    for (let at = 0; at < todo.length; at += makeBatch) {
      const batch = todo.slice(at, at + makeBatch);
      asked.push({ batch, answer: call('make', batch.map((row) => row.handle), operation) });
    }
    let done = rows.length - todo.length;
    sliceStart = performance.now();
    for (const { batch, answer } of asked) {
      const answers = await answer;
      for (const [i, row] of batch.entries()) {
        takeMade(row, answers[i]);
        done += 1;
        if (performance.now() - sliceStart > sliceMs) {
          say(text(core._FlipwrightDoingText(operations[operation], done, rows.length)));
          await maybeYield();
        }
      }
    }
    updateCommands();
  }

  // The rows handed out together (out: whether a row's files are), placed by the core's
  // batch rule over the whole list in its order: a row that is exactly what another's
  // operations write is left as it is and not handed out; a later row of a name taken gets
  // a numbered name, which it keeps from then on. Each row says so; gives those handed out.
  async function placedRows(out) {
    const list = rows.filter((row) => !row.error);
    const placed = await call('place', list.map((row) => ({ handle: row.handle, path: row.folder + row.name, out: Boolean(out(row)) })));
    for (const row of list) {
      const { told, left, files, offered, done, madeNotes } = placed[row.handle];
      row.left = left;
      if (files) {
        Object.assign(row, { offered, done, madeNotes, saved: '' });
        row.made = files.length ? { name: files[0].name, files } : null;
      } else if (told === (row.placed ?? '')) {
        continue;
      }
      row.placed = told;
      renderRow(row);
    }
    updateCommands();
    return list.filter((row) => out(row) && !row.left);
  }

  // bytes may be a Blob already made.
  function offer(name, bytes, type) {
    const url = URL.createObjectURL(bytes instanceof Blob ? bytes : new Blob([bytes], { type }));
    const a = element('a');
    a.href = url;
    a.download = name;
    a.hidden = true;
    document.body.append(a);
    a.click();
    a.remove();
    // The download has started by then; the URL only holds the bytes in memory.
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  const designType = 'application/octet-stream';
  const listOfNames = (names) => (names.length < 2 ? names.join('')
    : `${names.slice(0, -1).join(', ')} and ${names.at(-1)}`);

  // The design and its picture, each a download of its own: both land in one folder.
  function downloadOne(row) {
    for (const f of row.made.files) offer(f.name, f.bytes, designType);
    say(`${listOfNames(row.made.files.map((f) => f.name))} offered for download`);
  }

  async function makeOne(row, operation) {
    if (busy || row.making) return;
    row.making = true;
    let answers;
    try {
      answers = await makeRows([row], operation);
    } finally {
      row.making = false;
    }
    if (row.done?.[operation]) downloadOne(row);
    else if (answers[0]?.error) say(answers[0].error);
  }

  const picturesOf = (ready) => ready.filter((row) => row.made.files.length > 1).length;

  async function makeAllAndDownload(operation) {
    const op = operations[operation];
    setBusy(true);
    await makeAll(operation);
    const ready = await placedRows((row) => row.done?.[operation]);
    if (ready.length === 1 && ready[0].made.files.length === 1) {
      downloadOne(ready[0]);
    } else if (ready.length > 0) {
      // The worker holds every row's files under the names they were given: it is told which.
      const zip = await call('zip', ready.map((row) => row.handle));
      offer(text(core._FlipwrightZipName(op)), zip, 'application/zip');
      say(text(core._FlipwrightZippedText(op, ready.length, picturesOf(ready))));
    } else {
      say(text(core._FlipwrightZippedText(op, 0, 0)));
    }
    setBusy(false);
  }

  async function existsIn(folder, name) {
    try {
      await folder.getFileHandle(name);
      return true;
    } catch (e) {
      if (e.name !== 'NotFoundError') throw e;
      return false;
    }
  }

  // The files of one row written both or neither: each is written to the side first, and
  // put in place only once all were. Each file of replaced (a name spelt otherwise that is
  // one of theirs to the game) is removed before they are put in place: where the system
  // too takes both spellings for one file, removing it afterwards would remove the new one.
  // Should a write fail, those removed are put back as they were.
  async function writeAll(folder, files, replaced = []) {
    const writables = [];
    const removed = [];
    try {
      for (const f of files) {
        const handle = await folder.getFileHandle(f.name, { create: true });
        const writable = await handle.createWritable();
        writables.push(writable);
        await writable.write(f.bytes);
      }
      for (const name of replaced) {
        const bytes = await bytesIn(folder, name);
        await folder.removeEntry(name);
        removed.push({ name, bytes });
      }
    } catch (e) {
      await Promise.all(writables.map((w) => w.abort().catch(() => {})));
      for (const r of removed) await writeAll(folder, [r]).catch(() => {});
      throw e;
    }
    for (const w of writables) await w.close();
  }

  async function bytesIn(folder, name) {
    const file = await (await folder.getFileHandle(name)).getFile();
    return new Uint8Array(await file.arrayBuffer());
  }

  const sameBytes = (a, b) => a.length === b.length && a.every((x, i) => x === b[i]);

  // The names already in the folder, listed once, each under the key the game's folders
  // compare names by (the core's): to the game, vipermirror.td4 is the file that
  // ViperMirror.TD4 would replace.
  const sameNameKey = (name) => withStrings([name], (n) => text(core._FlipwrightSameNameKey(n)));
  async function namesIn(folder) {
    const names = new Map();
    for await (const name of folder.keys()) names.set(sameNameKey(name), name);
    return names;
  }

  // One question for all the designs already in the folder: "replace", "keep" or "cancel".
  function askOnce(folderName, names) {
    const ask = $('replace-dialog');
    $('replace-text').textContent = visible(withStrings([folderName], (f) =>
      text(core._FlipwrightAlreadyInFolderText(f, names.length))));
    $('replace-names').replaceChildren(...names.map((n) => {
      const li = element('li');
      li.append(isolated(n));
      return li;
    }));
    return new Promise((resolve) => {
      const answers = { 'replace-all': 'replace', 'replace-keep': 'keep', 'replace-cancel': 'cancel' };
      const done = (answer) => {
        for (const id of Object.keys(answers)) $(id).onclick = null;
        ask.oncancel = null;
        ask.close();
        resolve(answer);
      };
      for (const [id, answer] of Object.entries(answers)) $(id).onclick = () => done(answer);
      ask.oncancel = (e) => { e.preventDefault(); done('cancel'); };
      ask.showModal();
      $('replace-keep').focus();
    });
  }

  // Each row's files into the folder the player picks, such as the game's Tracks folder,
  // its names compared as the game compares them, without regard to case. A design already
  // there with the very bytes it would get is left so, with its picture written only where
  // none is there. Other designs already there are replaced only when the player says so,
  // asked once for all of them and named as spelt there, and each one's picture with it,
  // each then under Flipwright's name alone; whether a file is there is asked again right
  // before each write, and one that came since the question is kept. A picture of the new
  // name where no design of that name was is not the player's to lose: it is left as it is.
  async function saveIntoFolder() {
    let folder;
    try {
      folder = await window.showDirectoryPicker({ id: 'tracks', mode: 'readwrite' });
    } catch (e) {
      if (e.name !== 'AbortError') say(`No folder: ${e.message}`);
      return;
    }
    setBusy(true);
    // Each row saved as it is now: one the player reversed stays reversed; one with nothing
    // made yet is mirrored, as Save into a folder has always saved mirror images.
    await makeAll('mirror', (row) => !row.made);
    const kept = await placedRows((row) => row.made);
    let names;
    const there = new Set();
    const already = new Set();
    const spelt = (name) => names.get(sameNameKey(name));
    try {
      names = await namesIn(folder);
      for (const row of kept) {
        const existing = spelt(row.made.name);
        if (existing === undefined) continue;
        if (sameBytes(await bytesIn(folder, existing), row.made.files[0].bytes)) already.add(row);
        else there.add(row);
      }
    } catch (e) {
      say(`No folder: ${e.message}`);
      setBusy(false);
      return;
    }
    const answer = there.size ? await askOnce(folder.name, [...there].map((row) => spelt(row.made.name))) : 'replace';
    if (answer === 'cancel') {
      say(`Nothing saved into ${folder.name}`);
      setBusy(false);
      return;
    }
    const pictureLeft = (name) => withStrings([name], (n) => text(core._FlipwrightPictureLeftText(n)));
    let saved = 0;
    for (const row of kept) {
      const [design, picture] = row.made.files;
      const designThere = spelt(design.name);
      const pictureThere = picture ? spelt(picture.name) ?? ((await existsIn(folder, picture.name)) ? picture.name : undefined) : undefined;
      try {
        if (already.has(row)) {
          const missing = picture && pictureThere === undefined;
          if (missing) await writeAll(folder, [picture]);
          row.saved = `Already in ${folder.name}, as it would be saved` +
            (missing ? `; ${picture.name} saved beside it` : '') +
            (picture && !missing && !sameBytes(await bytesIn(folder, pictureThere), picture.bytes) ? `; ${pictureLeft(pictureThere)}` : '');
        } else {
          const replacing = await existsIn(folder, designThere ?? design.name);
          if (replacing && !(answer === 'replace' && there.has(row))) {
            row.saved = `Not saved: ${designThere ?? design.name} is already in ${folder.name}`;
          } else {
            const leftAlone = picture && !replacing && pictureThere !== undefined;
            const files = leftAlone ? [design] : row.made.files;
            const replaced = [];
            if (replacing && designThere !== design.name) replaced.push(designThere);
            if (replacing && pictureThere !== undefined && pictureThere !== picture?.name) replaced.push(pictureThere);
            await writeAll(folder, files, replaced);
            for (const f of files) names.set(sameNameKey(f.name), f.name);
            row.saved = `Saved into ${folder.name}` +
              (picture && !leftAlone ? ` ${row.pictureText}` : '') +
              (leftAlone ? `; ${pictureLeft(pictureThere)}` : '');
            saved += 1;
          }
        }
      } catch (e) {
        row.saved = `Not saved: ${e.message}`;
      }
      renderRow(row);
      await maybeYield();
    }
    const reversed = kept.some((row) => row.done?.reverse) ? 1 : 0;
    say(withStrings([folder.name], (f) => text(core._FlipwrightSavedIntoText(f, saved, already.size, reversed))));
    setBusy(false);
  }

  // --- The design view ------------------------------------------------------------------

  function listsTable(view) {
    const table = element('table', 'lists');
    table.append(element('caption', 'visually-hidden', visible(view.caption)));
    const head = element('tr');
    for (const title of view.headings) {
      const th = element('th', '', title);
      th.scope = 'col';
      head.append(th);
    }
    const thead = element('thead');
    thead.append(head);
    table.append(thead);
    const body = element('tbody');
    for (const line of view.lines) {
      const [changed, before, after] = line.split('\t');
      const tr = element('tr', changed === '1' ? 'changed' : '');
      tr.append(element('td', '', before), element('td', '', after));
      body.append(tr);
    }
    table.append(body);
    return table;
  }

  // One side of a maze's plans: its title and labels are the page's own text, so they wrap
  // and grow with the page's zoom; the drawing under them is an image of its own, whose
  // style stays out of the page's.
  function planFigure(side, nothing) {
    const figure = element('figure', 'plan-side');
    const title = element('figcaption', 'plan-title');
    title.append(isolated(side.title));
    figure.append(title);
    if (!side.svg) {
      figure.append(element('p', '', nothing));
      return figure;
    }
    const picture = element('div', 'plan-picture');
    const plan = element('img', 'plan');
    plan.alt = visible(side.alt);
    plan.src = `data:image/svg+xml;charset=utf-8,${encodeURIComponent(side.svg)}`;
    picture.append(plan);
    for (const { kind, colour, x, y, label } of side.labels) {
      const mark = element('span', `plan-label ${kind}`, label);
      mark.setAttribute('aria-hidden', 'true');
      mark.style.left = `${x}%`;
      mark.style.top = `${y}%`;
      mark.style.color = colour;
      picture.append(mark);
    }
    figure.append(picture);
    return figure;
  }

  async function showDesign(row) {
    const view = await call('view', row.handle);
    const body = $('design-body');
    body.replaceChildren();
    $('design-title').replaceChildren(isolated(view.title));
    body.append(element('p', '', view.summary));
    if (view.plans.length) {
      const [scale, nothing] = view.planWords;
      const plans = element('div', 'plans');
      plans.append(...view.plans.map((side) => planFigure(side, nothing)));
      const entries = element('details');
      entries.append(element('summary', '', visible(view.caption)), listsTable(view));
      body.append(plans, element('p', 'plan-scale', scale), entries);
    } else {
      body.append(listsTable(view));
    }
    dialog.showModal();
    $('design-close').focus();
  }

  // --- Wiring ---------------------------------------------------------------------------

  function updateCommands() {
    const ready = Boolean(core) && !busy;
    // Files may be chosen while the page works: they wait their turn.
    chooseButton.disabled = !core;
    chooseFolderButton.disabled = !core;
    const any = rows.some((r) => !r.error);
    mirrorAllButton.disabled = !ready || !any;
    // Only where some row offers Reverse, or was reversed: never for a list of mazes.
    reverseAllButton.disabled = !ready || !rows.some((r) => r.offered?.reverse || r.done?.reverse);
    folderButton.disabled = !ready || !any;
    clearButton.disabled = !ready || rows.length === 0;
  }

  // A WebAssembly memory never shrinks: the designs' memory is given back by stopping the
  // worker that held them, and starting a fresh one.
  async function clearList() {
    setBusy(true);
    rows.length = 0;
    core._FlipwrightListCleared();
    rowsBody.replaceChildren();
    notices.replaceChildren();
    await startWork();
    say('The list is empty');
    chooseButton.focus();
    setBusy(false);
  }

  chooseButton.addEventListener('click', () => fileInput.click());
  fileInput.addEventListener('change', () => {
    const files = [...fileInput.files];
    fileInput.value = '';
    whenFree(() => addFiles(files.map((f) => fileItem(f))), files.length);
  });
  chooseFolderButton.addEventListener('click', () => folderInput.click());
  // The folder chooser hands over every file below the folder, each with its path from the
  // folder's name: those deeper than a dropped folder would be walked are left out.
  folderInput.addEventListener('change', () => {
    const files = [...folderInput.files];
    folderInput.value = '';
    const items = files.map((f) => fileItem(f, f.webkitRelativePath || f.name, true))
      .filter((item) => item.path.split('/').length - 1 <= folderDepth)
      .sort(byPath);
    const top = files.length ? [(files[0].webkitRelativePath || '').split('/')[0]].filter(Boolean) : [];
    whenFree(() => addFiles(items, top), items.length);
  });
  mirrorAllButton.addEventListener('click', () => { if (!busy) makeAllAndDownload('mirror'); });
  reverseAllButton.addEventListener('click', () => { if (!busy) makeAllAndDownload('reverse'); });
  folderButton.addEventListener('click', () => { if (!busy) saveIntoFolder(); });
  clearButton.addEventListener('click', () => { if (!busy) clearList(); });
  $('design-close').addEventListener('click', () => dialog.close());

  // Files dropped anywhere on the page; anything else dropped is left to the browser's
  // refusal, so that a dropped file never replaces the page.
  let dragDepth = 0;
  const carriesFiles = (e) => e.dataTransfer && [...e.dataTransfer.types].includes('Files');
  document.addEventListener('dragenter', (e) => {
    if (!carriesFiles(e)) return;
    dragDepth += 1;
    document.body.classList.add('dragging');
  });
  document.addEventListener('dragleave', () => {
    dragDepth = Math.max(0, dragDepth - 1);
    if (dragDepth === 0) document.body.classList.remove('dragging');
  });
  document.addEventListener('dragover', (e) => {
    e.preventDefault();
    if (e.dataTransfer) e.dataTransfer.dropEffect = carriesFiles(e) && core ? 'copy' : 'none';
  });
  document.addEventListener('drop', (e) => {
    e.preventDefault();
    dragDepth = 0;
    document.body.classList.remove('dragging');
    if (!core || !e.dataTransfer) return;
    // The entries must be taken while the drop is being handled: the browser lets go of
    // them once it returns.
    const items = e.dataTransfer.items ? [...e.dataTransfer.items].filter((i) => i.kind === 'file') : [];
    const dropped = items.length
      ? items.map((i) => ({ entry: i.webkitGetAsEntry?.() ?? null, file: i.getAsFile() }))
      : [...e.dataTransfer.files].map((file) => ({ entry: null, file }));
    whenFree(() => addDropped(dropped), dropped.length);
  });

  folderButton.hidden = !canSaveIntoFolder;
  startCore().then(() => {
    say('Ready: choose or drop track designs');
    updateCommands();
  }, (e) => say(`The page could not start: ${e.message || e}`));
})();
