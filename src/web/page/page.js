// Flipwright's page: the controls wired to the core's C interface (src/web/core_interface.h).
// Every rule and text about designs (what opens, its notes, the mirror image, its name) is
// the core's; the page only shows them, reads the files and hands the results out.
'use strict';

(() => {
  const $ = (id) => document.getElementById(id);
  const rowsBody = $('design-rows');
  const statusLine = $('status');
  const chooseButton = $('choose-button');
  const fileInput = $('file-input');
  const mirrorAllButton = $('mirror-all-button');
  const folderButton = $('folder-button');
  const clearButton = $('clear-button');
  const dialog = $('design-dialog');
  const canSaveIntoFolder = typeof window.showDirectoryPicker === 'function';

  let core = null;
  let busy = false;
  const rows = []; // one per file, in the order the files came
  const columnTitles = [...document.querySelectorAll('#designs thead th')].map((th) => th.textContent);

  // --- The core -----------------------------------------------------------------------

  const text = (pointer) => core.UTF8ToString(pointer);

  // Calls f with each string as a UTF-8 C string, freed afterwards.
  function withStrings(strings, f) {
    const pointers = strings.map((s) => {
      const size = core.lengthBytesUTF8(s) + 1;
      const p = core._malloc(size);
      core.stringToUTF8(s, p, size);
      return p;
    });
    try {
      return f(...pointers);
    } finally {
      pointers.forEach((p) => core._free(p));
    }
  }

  function openInCore(name, bytes) {
    const p = core._malloc(Math.max(bytes.length, 1));
    core.HEAPU8.set(bytes, p);
    try {
      return withStrings([name], (n) => core._FlipwrightOpen(n, p, bytes.length));
    } finally {
      core._free(p);
    }
  }

  async function startCore() {
    const base64 = $('core-wasm').textContent.trim();
    const wasmBinary = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    // eslint-disable-next-line no-undef
    core = await FlipwrightCore({ wasmBinary });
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

  function setBusy(value) {
    busy = value;
    updateCommands();
  }

  function say(message) {
    statusLine.textContent = message;
  }

  // --- Rows -----------------------------------------------------------------------------

  function element(tag, className, content) {
    const e = document.createElement(tag);
    if (className) e.className = className;
    if (content !== undefined) e.textContent = content;
    return e;
  }

  function button(label, accessibleName, onClick) {
    const b = element('button', 'secondary', label);
    b.type = 'button';
    if (accessibleName) b.setAttribute('aria-label', accessibleName);
    b.addEventListener('click', onClick);
    return b;
  }

  function notesCell(row) {
    const cell = element('td', 'notes');
    const notes = row.error ? [row.error] : row.notes;
    for (const note of notes) cell.append(element('span', 'note', note));
    if (row.mirrorError) cell.append(element('span', 'note', row.mirrorError));
    return cell;
  }

  function actionsCell(row) {
    const cell = element('td', 'actions');
    if (row.error) return cell;
    const buttons = element('div');
    cell.append(buttons);
    if (!row.mirror) {
      buttons.append(button('Make Mirror Image', `Make Mirror Image of ${row.name}`, () => mirrorOne(row)));
    } else {
      buttons.append(button(`Download ${row.mirror.name}`, null, () => downloadOne(row)));
      if (row.saved) buttons.append(element('span', 'done', row.saved));
    }
    buttons.append(button('Design', `Design of ${row.name}`, () => showDesign(row)));
    return cell;
  }

  function renderRow(row) {
    const tr = element('tr', row.error ? 'refused' : '');
    tr.append(element('td', 'file', row.name));
    tr.append(element('td', 'ride', row.error ? '' : row.rideType));
    tr.append(element('td', 'count', row.error ? '' : row.count));
    tr.append(element('td', 'version', row.error ? '' : String(row.version)));
    tr.append(notesCell(row));
    tr.append(actionsCell(row));
    // Where the row is laid out as a stack (a narrow window, a large zoom), each cell
    // carries its column's heading.
    [...tr.children].forEach((td, i) => { td.dataset.label = columnTitles[i]; });
    if (row.tr) {
      // Keep the keyboard where it was: the button pressed is replaced by its successor.
      const hadFocus = row.tr.contains(document.activeElement);
      row.tr.replaceWith(tr);
      if (hadFocus) tr.querySelector('td.actions button')?.focus();
    }
    row.tr = tr;
    return tr;
  }

  // The browser hands over a file's bytes in one trip to where it keeps them, however small
  // the file: a folder of designs comes far faster as one Blob of them all, cut apart here.
  // Should that fail (a file gone or changed since it was picked), each is read alone, so
  // that the error lands in its own row.
  const batchBytes = 4 * 1024 * 1024;
  const batchFiles = 256;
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

  function openRow(file, read) {
    const row = { name: file.name, handle: 0, notes: [], tr: null };
    if (read.error) {
      row.error = withStrings([file.name, read.error.message || String(read.error)], (n, r) =>
        text(core._FlipwrightReadError(n, r)));
      return row;
    }
    const h = openInCore(file.name, read.bytes);
    row.handle = h;
    row.error = text(core._FlipwrightOpenError(h));
    if (!row.error) {
      row.rideType = text(core._FlipwrightRideTypeName(h));
      row.count = text(core._FlipwrightCountText(h));
      row.version = core._FlipwrightFileVersion(h);
      row.notes = text(core._FlipwrightNotes(h)).split('\n').filter(Boolean);
    }
    return row;
  }

  async function addFiles(files) {
    if (!core || files.length === 0) return;
    setBusy(true);
    sliceStart = performance.now();
    let fragment = document.createDocumentFragment();
    const add = (row) => {
      rows.push(row);
      fragment.append(renderRow(row));
    };
    let pending = [];
    let pendingBytes = 0;
    let done = 0;
    const openPending = async () => {
      const read = await readBatch(pending);
      pending.forEach((file, i) => add(openRow(file, read[i])));
      done += pending.length;
      pending = [];
      pendingBytes = 0;
      if (performance.now() - sliceStart > sliceMs) {
        rowsBody.append(fragment);
        fragment = document.createDocumentFragment();
        say(`Opening: ${done} of ${files.length} files`);
        await maybeYield();
      }
    };
    for (const file of files) {
      // A file too large is refused by its size, unread.
      const sizeError = withStrings([file.name], (n) => text(core._FlipwrightSizeError(n, file.size)));
      if (sizeError) {
        if (pending.length) await openPending();
        add({ name: file.name, handle: 0, notes: [], tr: null, error: sizeError });
        done += 1;
        continue;
      }
      pending.push(file);
      pendingBytes += file.size;
      if (pendingBytes >= batchBytes || pending.length >= batchFiles) await openPending();
    }
    if (pending.length) await openPending();
    rowsBody.append(fragment);
    const refused = rows.filter((r) => r.error).length;
    say(`${rows.length} ${rows.length === 1 ? 'file' : 'files'} in the list` +
      (refused ? `, ${refused} not opened` : ''));
    setBusy(false);
  }

  // --- Mirror images --------------------------------------------------------------------

  // Make Mirror Image and Save's encoding, once a row; true when its file is ready.
  function mirrorRow(row) {
    if (row.error) return false;
    if (!row.mirror && !row.mirrorError) {
      const h = row.handle;
      if (core._FlipwrightMirror(h)) {
        const p = core._FlipwrightMirrorBytes(h);
        const size = core._FlipwrightMirrorSize(h);
        row.mirror = { name: text(core._FlipwrightMirrorName(h)), bytes: core.HEAPU8.slice(p, p + size) };
      } else {
        row.mirrorError = text(core._FlipwrightMirrorError(h));
      }
      renderRow(row);
    }
    return Boolean(row.mirror);
  }

  async function mirrorAll() {
    sliceStart = performance.now();
    let done = 0;
    for (const row of rows) {
      mirrorRow(row);
      done += 1;
      if (performance.now() - sliceStart > sliceMs) {
        say(`Mirroring: ${done} of ${rows.length} files`);
        await maybeYield();
      }
    }
  }

  // The mirrored rows whose names are free: a later row whose mirror image would take an
  // earlier one's name is left out, and told so.
  function namedMirrors() {
    const taken = new Map();
    const kept = [];
    for (const row of rows) {
      if (!row.mirror) continue;
      const earlier = taken.get(row.mirror.name);
      if (earlier) {
        row.mirrorError = withStrings([row.mirror.name, earlier.name, row.name], (o, e, f) =>
          text(core._FlipwrightSameNameText(o, e, f)));
        row.mirror = null;
        renderRow(row);
        continue;
      }
      taken.set(row.mirror.name, row);
      kept.push(row);
    }
    return kept;
  }

  function offer(name, bytes, type) {
    const url = URL.createObjectURL(new Blob([bytes], { type }));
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

  function downloadOne(row) {
    offer(row.mirror.name, row.mirror.bytes, designType);
    say(`${row.mirror.name} offered for download`);
  }

  function mirrorOne(row) {
    if (busy) return;
    if (mirrorRow(row)) downloadOne(row);
    else say(row.mirrorError);
  }

  async function mirrorAllAndDownload() {
    setBusy(true);
    await mirrorAll();
    const ready = namedMirrors();
    if (ready.length === 1) {
      downloadOne(ready[0]);
    } else if (ready.length > 1) {
      const files = {};
      for (const row of ready) files[row.mirror.name] = row.mirror.bytes;
      // eslint-disable-next-line no-undef
      offer('Flipwright mirror images.zip', fflate.zipSync(files, { level: 6 }), 'application/zip');
      say(`${ready.length} mirror images offered for download in one zip`);
    } else {
      say('No design in the list could be mirrored');
    }
    setBusy(false);
  }

  // Each mirror image into the folder the player picks, such as the game's Tracks folder;
  // a file already there is replaced only when the player says so, file by file.
  async function saveIntoFolder() {
    let folder;
    try {
      folder = await window.showDirectoryPicker({ id: 'tracks', mode: 'readwrite' });
    } catch (e) {
      if (e.name !== 'AbortError') say(`No folder: ${e.message}`);
      return;
    }
    setBusy(true);
    await mirrorAll();
    let saved = 0;
    for (const row of namedMirrors()) {
      const name = row.mirror.name;
      try {
        let exists = true;
        try {
          await folder.getFileHandle(name);
        } catch (e) {
          if (e.name !== 'NotFoundError') throw e;
          exists = false;
        }
        if (exists && !window.confirm(`${name} already exists in ${folder.name}. Replace it?`)) {
          row.saved = `Not saved: ${name} is already in ${folder.name}`;
        } else {
          const handle = await folder.getFileHandle(name, { create: true });
          const writable = await handle.createWritable();
          await writable.write(row.mirror.bytes);
          await writable.close();
          row.saved = `Saved into ${folder.name}`;
          saved += 1;
        }
      } catch (e) {
        row.saved = `Not saved: ${e.message}`;
      }
      renderRow(row);
      await maybeYield();
    }
    say(`${saved} ${saved === 1 ? 'mirror image' : 'mirror images'} saved into ${folder.name}`);
    setBusy(false);
  }

  // --- The design view ------------------------------------------------------------------

  function listsTable(lines) {
    const table = element('table', 'lists');
    table.append(element('caption', 'visually-hidden', 'The element list as opened and as mirrored'));
    const head = element('tr');
    for (const title of ['As opened', 'As mirrored', 'Changed']) {
      const th = element('th', '', title);
      th.scope = 'col';
      head.append(th);
    }
    const thead = element('thead');
    thead.append(head);
    table.append(thead);
    const body = element('tbody');
    for (const line of lines) {
      const [changed, before, after] = line.split('\t');
      const tr = element('tr', changed === '1' ? 'changed' : '');
      tr.append(element('td', '', before), element('td', '', after),
        element('td', 'mark', changed === '1' ? 'changed' : ''));
      body.append(tr);
    }
    table.append(body);
    return table;
  }

  function showDesign(row) {
    const body = $('design-body');
    body.replaceChildren();
    $('design-title').textContent = `Design: ${row.name}`;
    const lines = text(core._FlipwrightElementRows(row.handle)).split('\n').filter(Boolean);
    const summary = element('p', '', `${row.rideType}, ${row.count}. ` +
      `${lines.filter((l) => l.startsWith('1')).length} of ${lines.length} rows change in the mirror image.`);
    body.append(summary);
    const svg = text(core._FlipwrightPlanSvg(row.handle));
    if (svg) {
      // The plan as an image of its own: its drawing and style stay out of the page's.
      const plan = element('img', 'plan');
      plan.alt = `The plan of ${row.name} as opened and as its mirror image, side by side`;
      plan.src = `data:image/svg+xml;charset=utf-8,${encodeURIComponent(svg)}`;
      const entries = element('details');
      entries.append(element('summary', '', 'The maze entries as opened and as mirrored'), listsTable(lines));
      body.append(plan, entries);
    } else {
      body.append(listsTable(lines));
    }
    dialog.showModal();
    $('design-close').focus();
  }

  // --- Wiring ---------------------------------------------------------------------------

  function updateCommands() {
    const ready = Boolean(core) && !busy;
    chooseButton.disabled = !ready;
    const any = rows.some((r) => !r.error);
    mirrorAllButton.disabled = !ready || !any;
    folderButton.disabled = !ready || !any;
    clearButton.disabled = !ready || rows.length === 0;
  }

  function clearList() {
    for (const row of rows) if (row.handle) core._FlipwrightClose(row.handle);
    rows.length = 0;
    rowsBody.replaceChildren();
    say('The list is empty');
    updateCommands();
    chooseButton.focus();
  }

  chooseButton.addEventListener('click', () => fileInput.click());
  fileInput.addEventListener('change', () => {
    const files = [...fileInput.files];
    fileInput.value = '';
    addFiles(files);
  });
  mirrorAllButton.addEventListener('click', () => { if (!busy) mirrorAllAndDownload(); });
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
    if (e.dataTransfer) e.dataTransfer.dropEffect = carriesFiles(e) && core && !busy ? 'copy' : 'none';
  });
  document.addEventListener('drop', (e) => {
    e.preventDefault();
    dragDepth = 0;
    document.body.classList.remove('dragging');
    if (!busy && e.dataTransfer) addFiles([...e.dataTransfer.files]);
  });

  folderButton.hidden = !canSaveIntoFolder;
  startCore().then(() => {
    say('Ready: choose or drop track designs');
    updateCommands();
  }, (e) => say(`The page could not start: ${e.message || e}`));
})();
