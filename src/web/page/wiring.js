// The page's part that wires the controls to the other parts, and starts the page.

function updateCommands() {
  const ready = started && !busy;
  // Files may be chosen while the page works: they wait their turn.
  chooseButton.disabled = !started;
  chooseFolderButton.disabled = !started;
  const any = rows.some((r) => !r.error);
  mirrorAllButton.disabled = !ready || !any;
  // Only where some row offers Reverse, or was reversed: never for a list of mazes.
  reverseAllButton.disabled = !ready || !rows.some((r) => r.offered?.reverse || r.done?.reverse);
  folderButton.disabled = !ready || !any;
  clearButton.disabled = !ready || rows.length === 0;
}

// A WebAssembly memory never shrinks: the designs' memory is given back by stopping the
// worker that held them, and starting a fresh one, which knows no file of the list.
async function clearList() {
  setBusy(true);
  rows.length = 0;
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
  if (e.dataTransfer) e.dataTransfer.dropEffect = carriesFiles(e) && started ? 'copy' : 'none';
});
document.addEventListener('drop', (e) => {
  e.preventDefault();
  dragDepth = 0;
  document.body.classList.remove('dragging');
  if (!started || !e.dataTransfer) return;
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
