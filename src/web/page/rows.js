// The page's part that draws the rows: one a file, its cells made once and, once mirrored,
// reversed or saved, only its notes and its buttons made again.

function fileCell(row) {
  const cell = element('td', 'file');
  if (row.folder) cell.append(isolated(row.shown.folder, 'folder'));
  cell.append(isolated(row.shown.name, 'name'));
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
    buttons.append(button(['Download ', isolated(row.made.shown)], null, () => downloadOne(row)));
    // Where it was saved, told around the folder's names.
    if (row.saved) buttons.append(shownLater(element('bdi', 'done'), row.saved));
  }
  for (const [operation, words] of Object.entries(operationWords)) {
    if (!row.offered?.[operation]) continue;
    const make = button(words.button, words.label(row.shown.name), () => makeOne(row, operation));
    make.classList.add(words.className);
    make.disabled = busy;
    buttons.append(make);
  }
  buttons.append(button(captions.design, `${captions.design} of ${row.shown.name}`, () => showDesign(row)));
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
