// The page's part that does Make Mirror Image and Reverse: of one row, or of All as one job
// of the core's (made, placed by the batch rule and zipped in one call), and hands out what
// was made as downloads.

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
// leave it, as names and bytes, and the core's notes on them.
const offers = (operation) => (row) => !row.error && row.offered?.[operation];

// What the core answered of a row's files, taken into the row: where they changed, what
// the batch rule told of the row's place or where it was saved is told no more.
function takeFiles(row, { files, offered, done, madeNotes, offeredText }) {
  Object.assign(row, { offered, done, madeNotes });
  for (const f of files) keyOf.set(f.name, f.key);
  row.made = files.length ? { name: files[0].name, shown: files[0].shown, files, offeredText } : null;
}

function takeMade(row, answer) {
  takeFiles(row, answer);
  // Named anew: what the batch rule told of it, and where it was saved, were the old name's.
  if (!answer.error) Object.assign(row, { placed: '', saved: '' });
}

async function makeRows(list, operation) {
  const todo = list.filter(offers(operation));
  if (todo.length === 0) return [];
  const answers = await call('make', todo.map((row) => row.handle), operation);
  todo.forEach((row, i) => {
    takeMade(row, answers[i]);
    renderRow(row);
  });
  updateCommands();
  return answers;
}

// The operation done to every row that offers it (and that only takes), then the list
// placed by the core's batch rule in its order, handing out the rows whose operation is
// done (out "done") or that have any file made (out "made"), and, with zip, their files
// zipped: one call of the worker, whose progress the status line tells. A row that is
// exactly what another's operations write is left as it is and not handed out; a later row
// of a name taken gets a numbered name, which it keeps from then on; each row says so.
// Each batch of rows made is put on the page as the worker tells it, while it makes the
// next. Gives the rows handed out, and what the core made of the zip.
async function doAll(operation, { only = () => true, out, zip = false }) {
  const list = rows.filter((row) => !row.error);
  const byHandle = new Map(list.map((row) => [row.handle, row]));
  const todo = new Set(list.filter((row) => offers(operation)(row) && only(row)));
  const madeBatch = ({ made, said: doing }) => {
    for (const [handle, answer] of Object.entries(made)) {
      const row = byHandle.get(Number(handle));
      takeMade(row, answer);
      renderRow(row);
    }
    say(doing);
  };
  const job = await callWith([], madeBatch, 'job', {
    operation,
    out,
    zip,
    total: rows.length,
    before: rows.length - todo.size,
    list: list.map((row) => ({ handle: row.handle, path: row.folder + row.name, make: todo.has(row) })),
  });
  sliceStart = performance.now();
  for (const row of list) {
    const { told, left, files } = job.placed[row.handle];
    row.left = left;
    if (files) {
      takeFiles(row, job.placed[row.handle]);
      row.saved = '';
    } else if (told === (row.placed ?? '')) {
      continue;
    }
    row.placed = told;
    renderRow(row);
    await maybeYield();
  }
  updateCommands();
  const ready = new Set(job.ready);
  return { ready: list.filter((row) => ready.has(row.handle)), job };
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

// The design and its picture, each a download of its own: both land in one folder.
function downloadOne(row) {
  for (const f of row.made.files) offer(f.name, f.bytes, designType);
  say(row.made.offeredText);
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

async function makeAllAndDownload(operation) {
  setBusy(true);
  const { ready, job } = await doAll(operation, { out: 'done', zip: true });
  if (job.zip) {
    offer(job.zip.name, job.zip.blob, 'application/zip');
    say(job.zip.said);
  } else if (ready.length === 1) {
    downloadOne(ready[0]);
  } else {
    say(job.said);
  }
  setBusy(false);
}
