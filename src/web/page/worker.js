// The core's work on the designs (open, Make Mirror Image and Reverse, the names handed out
// together, the zip, the Design view), as operations on plain data. The page runs them in a
// worker that holds the WebAssembly and every design opened, so that a thousand designs
// never hold up the page's own thread; where no worker can be had, the page runs them itself.
'use strict';

// The texts that pass between script and core, for the worker's core and the page's own:
// text reads a UTF-8 C string; withStrings calls f with each string as one, freed afterwards.
// eslint-disable-next-line no-unused-vars
function FlipwrightStrings(core) {
  return {
    text: (pointer) => core.UTF8ToString(pointer),
    withStrings(strings, f) {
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
    },
  };
}

// eslint-disable-next-line no-unused-vars
function FlipwrightDesignWork(core) {
  const { text, withStrings } = FlipwrightStrings(core);

  function withBytes(bytes, f) {
    const p = bytes ? core._malloc(Math.max(bytes.length, 1)) : 0;
    if (bytes) core.HEAPU8.set(bytes, p);
    try {
      return f(p);
    } finally {
      if (p) core._free(p);
    }
  }

  function files(h) {
    const out = [];
    for (let i = 0; i < core._FlipwrightMadeFileCount(h); i += 1) {
      const p = core._FlipwrightMadeFileBytes(h, i);
      out.push({
        name: text(core._FlipwrightMadeFileName(h, i)),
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
    madeNotes: text(core._FlipwrightMadeNotes(h)).split('\n').filter(Boolean),
  });

  return {
    // Each design {name, bytes, picture: {name, bytes | null, size, reason} | null} opened:
    // its handle and what its row shows.
    open(designs) {
      return designs.map(({ name, bytes, picture }) => {
        const h = withBytes(bytes, (p) => withStrings([name], (n) => core._FlipwrightOpen(n, p, bytes.length)));
        const row = { handle: h, error: text(core._FlipwrightOpenError(h)) };
        if (row.error) return row;
        row.rideType = text(core._FlipwrightRideTypeName(h));
        row.count = text(core._FlipwrightCountText(h));
        row.version = text(core._FlipwrightFileVersionText(h));
        row.notes = text(core._FlipwrightNotes(h)).split('\n').filter(Boolean);
        row.offered = offered(h);
        // A file that holds no design says so from the first.
        row.madeNotes = text(core._FlipwrightMadeNotes(h)).split('\n').filter(Boolean);
        if (picture) {
          withBytes(picture.bytes, (p) => withStrings([picture.name, picture.reason], (n, r) =>
            core._FlipwrightAttachPicture(h, n, p, picture.bytes ? picture.bytes.length : picture.size, r)));
          row.pictureText = text(core._FlipwrightPictureText(h));
          row.pictureGoesAlong = core._FlipwrightPictureGoesAlong(h) === 1;
        }
        return row;
      });
    },

    // The operation named ("mirror", "reverse") done to each design: what its row shows
    // then, with why it was not done.
    make(handles, operation) {
      const op = operations[operation];
      return handles.map((h) => ({
        ...(core._FlipwrightMake(h, op) ? {} : { error: text(core._FlipwrightMakeError(h, op)) }),
        ...made(h),
      }));
    },

    // The batch rule over the designs of the list, in its order, each {handle, path, out}
    // (out: its files are handed out): for each, what its row tells of its place and
    // whether it was left as it is, with what its row shows now where that changed.
    place(list) {
      core._FlipwrightBatchBegin();
      for (const { handle, path, out } of list) {
        withStrings([path], (p) => core._FlipwrightBatchAdd(handle, p, out ? 1 : 0));
      }
      core._FlipwrightBatchPlace();
      const placed = {};
      for (const { handle: h } of list) {
        placed[h] = {
          told: text(core._FlipwrightPlacedNote(h)),
          left: core._FlipwrightPlacedLeft(h) === 1,
          ...(core._FlipwrightPlacedChanged(h) ? made(h) : {}),
        };
      }
      return placed;
    },

    // The zip of the files made of the designs given, each under the names it holds now.
    // Stored, not deflated: designs are a few hundred bytes each, already run-length coded,
    // and the player waits for the zip, not for the bytes it saves.
    zip(handles) {
      const all = {};
      for (const h of handles) for (const { name, bytes } of files(h)) all[name] = bytes;
      // A Blob made here, where its bytes are copied out to the browser, not on the page.
      // eslint-disable-next-line no-undef
      return new Blob([fflate.zipSync(all, { level: 0 })], { type: 'application/zip' });
    },

    // All the Design view shows of a design.
    view(h) {
      return {
        title: text(core._FlipwrightDesignTitle(h)),
        headings: text(core._FlipwrightViewHeadings()).split('\t'),
        summary: text(core._FlipwrightViewSummary(h)),
        caption: text(core._FlipwrightListsCaption(h)),
        lines: text(core._FlipwrightElementRows(h)).split('\n').filter(Boolean),
        // A maze's two plans, as opened and as mirrored; none for any other ride.
        plans: [0, 1].map((side) => ({
          title: text(core._FlipwrightPlanTitle(h, side)),
          svg: text(core._FlipwrightPlanPicture(h, side)),
          alt: text(core._FlipwrightPlanAltText(h, side)),
          labels: text(core._FlipwrightPlanLabels(h, side)).split('\n').filter(Boolean).map((line) => {
            const [kind, colour, x, y, label] = line.split('\t');
            return { kind, colour, x, y, label };
          }),
        })).filter((plan) => plan.title),
        planWords: text(core._FlipwrightPlanWords()).split('\t'),
      };
    },
  };
}

// In a worker: the core started with the bytes the page sends first, then each message
// {id, op, args} answered with {id, result} or {id, error}.
if (typeof document === 'undefined' && typeof onmessage !== 'undefined') {
  let work = null;
  onmessage = async ({ data: { id, op, args } }) => {
    try {
      if (op === 'start') {
        // eslint-disable-next-line no-undef
        work = FlipwrightDesignWork(await FlipwrightCore({ wasmBinary: args[0] }));
        postMessage({ id, result: true });
        return;
      }
      const result = work[op](...args);
      postMessage({ id, result });
    } catch (e) {
      postMessage({ id, error: String(e?.message ?? e) });
    }
  };
}
