// The page's part that lists the files given: read in batches, paired, checked and opened
// by the core, and put on the page as rows a slice of time at a time; and a dropped
// folder walked for its files.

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

const reasonOf = (e) => e.message || String(e);

// What the core is given of a design's picture: its bytes, or only its size (too large to
// read), or why the browser did not give it.
function pictureRequest(name, read) {
  return { name, bytes: read.bytes ?? null, size: read.size ?? 0, reason: read.error ? reasonOf(read.error) : '' };
}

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

function noticeOf(shown) {
  const p = element('p', 'notice');
  p.append(isolated(shown));
  return p;
}

// Opens the files given together (items) as rows; folders names the dropped or chosen
// folders, each told of when it holds no design.
async function addFiles(items, folders = []) {
  if (!started || (items.length === 0 && folders.length === 0)) return;
  setBusy(true);
  sliceStart = performance.now();
  // Which files are designs, and which picture goes with which design, is the core's.
  const { roles, pairedNotes, notices: lines } = await call('pair', items.map((item) => item.path), folders);
  notices.replaceChildren(...lines.map(noticeOf));

  const work = [];
  items.forEach((item, i) => {
    const role = roles[i];
    if (role.startsWith('D')) {
      const j = Number(role.slice(2));
      // A picture that could be another design's of its name goes with neither: its row says why.
      work.push({ item, picture: j >= 0 ? items[j] : null, pairedNote: pairedNotes[i] });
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
  const rowOf = (w, answer) => ({ name: w.name, folder: w.folder, notes: [], tr: null, handle: 0, ...answer });
  // Reads a batch and has the worker open it; the bytes read are handed over, not copied.
  const openBatch = async (batch) => {
    const files = [];
    for (const w of batch) {
      files.push(w.item.file);
      if (w.pictureWanted) files.push(w.picture.file);
    }
    const read = await readBatch(files);
    let at = 0;
    const requests = [];
    for (const w of batch) {
      const designRead = read[at++];
      const pictureRead = w.picture ? (w.pictureWanted ? read[at++] : w.pictureRead) : null;
      requests.push(designRead.error ? { name: w.name, readError: reasonOf(designRead.error) } : {
        name: w.name, bytes: designRead.bytes, picture: w.picture ? pictureRequest(w.pictureName, pictureRead) : null,
      });
    }
    const buffers = new Set(read.filter((r) => r.bytes).map((r) => r.bytes.buffer));
    const opened = await callWith([...buffers], null, 'open', requests);
    return batch.map((w, k) => ({
      ...rowOf(w, { shown: w.shown }), ...opened[k],
      ...(w.pairedNote && !opened[k].error ? { pictureText: w.pairedNote, pictureGoesAlong: false } : {}),
    }));
  };

  // Every file's entry made a File, then the core asked once which are in the list already,
  // which it refuses unread by their size or for what the browser said, and of which
  // pictures it takes only the size.
  for (const w of work) {
    await resolveFile(w.item);
    if (w.picture) await resolveFile(w.picture);
    await maybeYield();
  }
  const readError = (item) => (item.readError ? reasonOf(item.readError) : null);
  const checked = await call('check', work.map(({ item, picture }) => ({
    path: item.path, name: item.file?.name, size: item.file?.size ?? 0, time: item.file?.lastModified ?? 0,
    readError: readError(item),
    picture: picture ? { path: picture.path, size: picture.file?.size ?? 0, readError: readError(picture) } : null,
  })));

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
  for (const [i, w] of work.entries()) {
    const answer = checked.answers[i];
    // The same file given again keeps its one row.
    if (answer.again) continue;
    taken += 1;
    w.shown = answer.shown;
    w.name = answer.name;
    w.folder = answer.folder;
    w.pictureName = answer.pictureName;
    // A file too large is refused by its size, unread; so is one whose entry gave no File.
    if (answer.refused) {
      if (pending.length) await openPending();
      await queue([rowOf(w, { shown: answer.shown, error: answer.refused })]);
      continue;
    }
    // A picture is read when it could be one; else the core is told only its size or
    // why it could not be had.
    if (w.picture) {
      if (w.picture.readError) {
        w.pictureRead = { error: w.picture.readError };
      } else if (answer.pictureTooLarge) {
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
  if (checked.again) notices.append(noticeOf(checked.again));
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
        say(await call('readError', entry.name, reasonOf(e)));
      }
      items.push(...found.sort(byPath));
      folders.push(entry.fullPath.replace(/^\//, ''));
    } else if (file) {
      items.push(fileItem(file));
    }
  }
  await addFiles(items, folders);
}
