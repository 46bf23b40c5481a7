// The core's work on the designs (the pairing and the list, open, Make Mirror Image and
// Reverse, the names handed out together, the zip, the Design view, and the texts the page
// shows around them), as operations on plain data. The page runs them in a worker that holds
// the one WebAssembly core and every design opened, so that a thousand designs never hold up
// the page's own thread; where no worker can be had, the page runs them itself, by the same
// operations. Every text an operation answers that the page shows comes as the core shows
// it (FlipwrightVisibleText: its controls written out), so that the page needs no core of
// its own.
'use strict';

// eslint-disable-next-line no-unused-vars
function FlipwrightDesignWork(core) {
  // A UTF-8 C string as text; withStrings calls f with each string as one, freed afterwards.
  const text = (pointer) => core.UTF8ToString(pointer);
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
  const visible = (t) => withStrings([t], (p) => text(core._FlipwrightVisibleText(p)));
  // A text of the core's as the page shows it.
  const shown = (pointer) => visible(text(pointer));
  const lines = (t) => t.split('\n').filter(Boolean);
  // The lines of a text of the core's, each as the page shows it.
  const shownLines = (pointer) => lines(text(pointer)).map(visible);

  function withBytes(bytes, f) {
    const p = bytes ? core._malloc(Math.max(bytes.length, 1)) : 0;
    if (bytes) core.HEAPU8.set(bytes, p);
    try {
      return f(p);
    } finally {
      if (p) core._free(p);
    }
  }

  // Each file made: its name, as shown, under the clash rule's key, and its bytes.
  function files(h) {
    const out = [];
    for (let i = 0; i < core._FlipwrightMadeFileCount(h); i += 1) {
      const p = core._FlipwrightMadeFileBytes(h, i);
      const name = text(core._FlipwrightMadeFileName(h, i));
      out.push({
        name,
        shown: visible(name),
        key: withStrings([name], (n) => text(core._FlipwrightSameNameKey(n))),
        bytes: core.HEAPU8.slice(p, p + core._FlipwrightMadeFileSize(h, i)),
      });
    }
    return out;
  }

  // The operations a row offers, by the numbers core_interface.h gives them (page_parts.cpp).
  // eslint-disable-next-line no-undef
  const { operations } = FlipwrightParts;
  const byOperation = (f) => Object.fromEntries(Object.entries(operations).map(([name, op]) => [name, f(op)]));

  // What a row shows of the operations: which it offers and which are done, what they made
  // and what the core tells of it.
  const offered = (h) => byOperation((op) => core._FlipwrightOffered(h, op) === 1);
  const made = (h) => ({
    offered: offered(h),
    done: byOperation((op) => core._FlipwrightDone(h, op) === 1),
    files: files(h),
    offeredText: shown(core._FlipwrightOfferedText(h)),
    madeNotes: shownLines(core._FlipwrightMadeNotes(h)),
  });
  const make = (h, op) => ({
    ...(core._FlipwrightMake(h, op) ? {} : { error: shown(core._FlipwrightMakeError(h, op)) }),
    ...made(h),
  });

  // The batch rule over the designs of the list, in its order, each {handle, path, out}
  // (out: its files are handed out): for each, what its row tells of its place and
  // whether it was left as it is, with what its row shows now where that changed.
  function place(list) {
    core._FlipwrightBatchBegin();
    for (const { handle, path, out } of list) {
      withStrings([path], (p) => core._FlipwrightBatchAdd(handle, p, out ? 1 : 0));
    }
    core._FlipwrightBatchPlace();
    const placed = {};
    for (const { handle: h } of list) {
      placed[h] = {
        told: shown(core._FlipwrightPlacedNote(h)),
        left: core._FlipwrightPlacedLeft(h) === 1,
        ...(core._FlipwrightPlacedChanged(h) ? made(h) : {}),
      };
    }
    return placed;
  }

  // The zip of the files made of the designs given, each under the names it holds now.
  // Stored, not deflated: designs are a few hundred bytes each, already run-length coded,
  // and the player waits for the zip, not for the bytes it saves.
  function zip(handles) {
    const all = {};
    for (const h of handles) for (const { name, bytes } of files(h)) all[name] = bytes;
    // A Blob made here, where its bytes are copied out to the browser, not on the page.
    // eslint-disable-next-line no-undef
    return new Blob([fflate.zipSync(all, { level: 0 })], { type: 'application/zip' });
  }

  const sizeError = (name, size) => withStrings([name], (n) => text(core._FlipwrightSizeError(n, size)));
  const readError = (name, reason) => withStrings([name, reason], (n, r) => shown(core._FlipwrightReadError(n, r)));
  // A path's name part is the core's; its folder, with the separator, what stands before it.
  const nameOfPath = (path) => withStrings([path], (p) => text(core._FlipwrightFileName(p)));
  const folderOf = (path) => path.slice(0, path.length - nameOfPath(path).length);

  return {
    // The program's version, and the ground a changed row is marked with.
    about: () => ({ version: text(core._FlipwrightVersion()), changedGround: text(core._FlipwrightChangedRowGround()) }),

    // The files given together, by their paths, and the folders they were found in: what
    // each is (PicturesOfGivenDesigns: "D <picture's index>", "P", "A", "O"), why a design
    // goes without the picture given for it, and the notices (a picture left alone, a
    // folder that holds no design).
    pair(paths, folders) {
      for (const path of paths) withStrings([path], (p) => core._FlipwrightPairingAdd(p));
      const roles = text(core._FlipwrightPairing()).split('\n');
      const pairedNotes = paths.map((_, i) => shown(core._FlipwrightPairedNote(i)));
      const notices = shownLines(core._FlipwrightPicturesAloneText());
      for (const folder of folders) {
        const within = `${folder}/`;
        if (!paths.some((path, i) => path.startsWith(within) && roles[i].startsWith('D'))) {
          notices.push(withStrings([folder], (f) => shown(core._FlipwrightNoDesignInFolderText(f))));
        }
      }
      return { roles, pairedNotes, notices };
    },

    // Each file about to be read, {path, name, size, time, readError, picture: {path,
    // size, readError} | null}, before it is: given again (the same file already in the
    // list), refused by its size or for what the browser said, or to be read, with whether
    // its picture is too large to read; each with its name and folder as shown. Then the
    // one line that names those given again.
    check(items) {
      const answers = items.map(({ path, name: given, size, time, readError: reason, picture }) => {
        const name = given ?? nameOfPath(path);
        const folder = folderOf(path);
        const row = { name, folder, pictureName: picture ? nameOfPath(picture.path) : null,
          shown: { name: visible(name), folder: visible(folder) } };
        if (reason !== null) return { ...row, refused: readError(name, reason) };
        if (!withStrings([path], (p) => core._FlipwrightListFile(p, size, time))) return { again: true };
        const refused = sizeError(name, size);
        if (refused) return { ...row, refused: visible(refused) };
        return { ...row, pictureTooLarge: Boolean(picture && picture.readError === null && sizeError(picture.path, picture.size)) };
      });
      return { answers, again: visible(text(core._FlipwrightAlreadyListedText())) };
    },

    // Each design {name, bytes, picture: {name, bytes | null, size, reason} | null}, or
    // {name, readError} for one the browser did not give, opened: its handle and what its
    // row shows.
    open(designs) {
      return designs.map(({ name, bytes, picture, readError: reason }) => {
        if (reason !== undefined) return { handle: 0, error: readError(name, reason) };
        const h = withBytes(bytes, (p) => withStrings([name], (n) => core._FlipwrightOpen(n, p, bytes.length)));
        const row = { handle: h, error: shown(core._FlipwrightOpenError(h)) };
        if (row.error) return row;
        row.rideType = text(core._FlipwrightRideTypeName(h));
        row.count = text(core._FlipwrightCountText(h));
        row.version = text(core._FlipwrightFileVersionText(h));
        row.notes = shownLines(core._FlipwrightNotes(h));
        row.offered = offered(h);
        // A file that holds no design says so from the first.
        row.madeNotes = shownLines(core._FlipwrightMadeNotes(h));
        if (picture) {
          withBytes(picture.bytes, (p) => withStrings([picture.name, picture.reason], (n, r) =>
            core._FlipwrightAttachPicture(h, n, p, picture.bytes ? picture.bytes.length : picture.size, r)));
          row.pictureText = shown(core._FlipwrightPictureText(h));
          row.pictureGoesAlong = core._FlipwrightPictureGoesAlong(h) === 1;
        }
        return row;
      });
    },

    // The operation named ("mirror", "reverse") done to each design: what its row shows
    // then, with why it was not done.
    make(handles, operation) {
      return handles.map((h) => make(h, operations[operation]));
    },

    // A whole job over the list, in its order, each {handle, path, make}: the operation
    // named done to each to make, told to progress a batch of rows at a time, as soon as
    // made, with how far it has got as the page says it ("Mirroring: 300 of 1000 files",
    // of total rows, before of them not to make), so that the page shows each batch while
    // the next is made; then the list placed by the batch rule, handing out each whose
    // operation is done (out "done") or that has any file made (out "made"); then, with
    // zip, the files of those handed out in one zip where they are more than one file,
    // with what the page says of it. Answers what each row placed shows then, and the
    // handles handed out.
    job({ operation, list, out, zip: zipped, total, before }, progress) {
      const op = operations[operation];
      const batch = 100;
      let made = {};
      let count = 0;
      let done = before;
      const tell = () => {
        if (count) progress({ made, said: text(core._FlipwrightDoingText(op, done, total)) });
        made = {};
        count = 0;
      };
      for (const { handle, make: toMake } of list) {
        if (!toMake) continue;
        made[handle] = make(handle, op);
        done += 1;
        count += 1;
        if (count === batch) tell();
      }
      tell();
      const handedOut = (h) => (out === 'done' ? core._FlipwrightDone(h, op) === 1 : core._FlipwrightMadeFileCount(h) > 0);
      const placed = place(list.map(({ handle, path }) => ({ handle, path, out: handedOut(handle) })));
      const ready = list.map(({ handle }) => handle).filter((h) => handedOut(h) && !placed[h].left);
      const answer = { placed, ready };
      if (zipped) {
        const one = ready.length === 1 && core._FlipwrightMadeFileCount(ready[0]) === 1;
        const pictures = ready.filter((h) => core._FlipwrightMadeFileCount(h) > 1).length;
        if (ready.length > 0 && !one) {
          answer.zip = {
            name: text(core._FlipwrightZipName(op)),
            blob: zip(ready),
            said: text(core._FlipwrightZippedText(op, ready.length, pictures)),
          };
        } else if (ready.length === 0) {
          answer.said = text(core._FlipwrightZippedText(op, 0, 0));
        }
      }
      return answer;
    },

    // All the Design view shows of a design.
    view(h) {
      return {
        title: shown(core._FlipwrightDesignTitle(h)),
        headings: text(core._FlipwrightViewHeadings()).split('\t'),
        summary: text(core._FlipwrightViewSummary(h)),
        caption: shown(core._FlipwrightListsCaption(h)),
        lines: lines(text(core._FlipwrightElementRows(h))),
        // A maze's two plans, as opened and as mirrored; none for any other ride.
        plans: [0, 1].map((side) => ({
          title: shown(core._FlipwrightPlanTitle(h, side)),
          svg: text(core._FlipwrightPlanPicture(h, side)),
          alt: shown(core._FlipwrightPlanAltText(h, side)),
          labels: lines(text(core._FlipwrightPlanLabels(h, side))).map((line) => {
            const [kind, colour, x, y, label] = line.split('\t');
            return { kind, colour, x, y, label };
          }),
        })).filter((plan) => plan.title),
        planWords: text(core._FlipwrightPlanWords()).split('\t'),
      };
    },

    // The texts the page puts together around names the browser gave it, as shown.
    visible: (texts) => texts.map(visible),
    // The clash rule's key of each name (SameNameKey).
    keys: (names) => names.map((name) => withStrings([name], (n) => text(core._FlipwrightSameNameKey(n)))),
    readError,
    // Save into a folder's words: for each name, the text for a picture of it left as it is
    // (PictureLeftText); the question for files already in folder; what it tells at the end.
    // What Save into a folder writes of each row's files over what is there, the core's rule,
    // and what the row tells once they are written.
    writingOver: (folder, rows) => rows.map((r) => {
      const fates = withStrings([r.marks], (m) => text(core._FlipwrightWritingOver(m, r.agreed ? 1 : 0)));
      const told = withStrings([folder, fates, r.design, r.designThere ?? '', r.pictureName ?? '', r.pictureThere ?? '', r.pictureText ?? ''],
        (f, fa, d, dt, pn, pt, ptx) => text(core._FlipwrightFolderRowText(f, fa, r.same ? 1 : 0, d, dt, pn, pt, ptx)));
      return { fates, told };
    }),
    notSaved: (reason) => withStrings([reason], (r) => text(core._FlipwrightNotSavedText(r))),
    alreadyInFolder: (folder, files) => withStrings([folder], (f) => shown(core._FlipwrightAlreadyInFolderText(f, files))),
    savedInto: (folder, saved, already, reversed) => withStrings([folder], (f) =>
      shown(core._FlipwrightSavedIntoText(f, saved, already, reversed ? 1 : 0))),
  };
}

// In a worker: the core started with the bytes the page sends first, then each message
// {id, op, args} answered with {id, result} or {id, error}, after any {id, progress} the
// operation tells meanwhile.
if (typeof document === 'undefined' && typeof onmessage !== 'undefined') {
  let work = null;
  onmessage = async ({ data: { id, op, args } }) => {
    try {
      if (op === 'start') {
        // eslint-disable-next-line no-undef
        work = FlipwrightDesignWork(await FlipwrightCore({ wasmBinary: args[0] }));
        postMessage({ id, result: work.about() });
        return;
      }
      const result = work[op](...args, (progress) => postMessage({ id, progress }));
      postMessage({ id, result });
    } catch (e) {
      postMessage({ id, error: String(e?.message ?? e) });
    }
  };
}
