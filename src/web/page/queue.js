// The page's part that keeps it answering: long work done a slice of time at a time, files
// given while it is busy waiting their turn, and the status line.

let busy = false;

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
  const before = said.replace(waitingNote(), '');
  waiting.push({ take, count });
  waitingFiles += count;
  say(before + waitingNote());
}

// The status line, told the page's own words and texts as the core shows them.
let said = '';
function say(shown) {
  said = shown;
  statusLine.textContent = shown;
}
