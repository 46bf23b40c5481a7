// The page's part that finds its controls and makes its elements. The parts of the page's
// script (dom.js, core_calls.js, queue.js, rows.js, opening.js, operations.js,
// folder_writer.js, design_view.js, wiring.js) are joined in that order by assemble.mjs into
// one function's body: they share its names, and only wiring.js starts anything.
// Every rule and text about designs (what opens, its notes, what Make Mirror Image and
// Reverse make, which a row offers, their names, what is told of them) is the core's; the
// page only shows them, reads the files and hands the results out.
const $ = (id) => document.getElementById(id);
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
// The window's captions for the commands (app/commands.h) and the core's numbers for the
// operations (core_interface.h), as page_parts.cpp wrote them at build time.
// eslint-disable-next-line no-undef
const { captions, operations } = FlipwrightParts;

const rows = []; // one per file, in the order the files came
const columnTitles = [...document.querySelectorAll('#designs thead th')].map((th) => th.textContent);

function element(tag, className, content) {
  const e = document.createElement(tag);
  if (className) e.className = className;
  if (content !== undefined) e.textContent = content;
  return e;
}

// A text the core has shown (its controls written out), which may hold a file's name, kept
// apart from its surroundings' direction.
const isolated = (shown, className) => element('bdi', className, shown);

function button(label, accessibleName, onClick) {
  const b = element('button', 'secondary');
  b.append(...(Array.isArray(label) ? label : [label]));
  b.type = 'button';
  if (accessibleName) b.setAttribute('aria-label', accessibleName);
  b.addEventListener('click', onClick);
  return b;
}
