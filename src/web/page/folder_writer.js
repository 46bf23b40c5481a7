// The page's part that writes into a folder (Save into a folder, through the File System
// Access API): each row's files written both or neither, the names there compared as the
// game compares them, one question before any design there is replaced, and a picture
// there without its design left as it is.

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
// compare names by (the core's, asked once for all): to the game, vipermirror.td4 is the
// file that ViperMirror.TD4 would replace.
async function namesIn(folder) {
  const listed = [];
  for await (const name of folder.keys()) listed.push(name);
  await knowKeys(listed);
  const names = new Map();
  for (const name of listed) names.set(sameNameKey(name), name);
  return names;
}

// One question for all the designs already in the folder: "replace", "keep" or "cancel".
async function askOnce(folderName, names) {
  const ask = $('replace-dialog');
  $('replace-text').textContent = await call('alreadyInFolder', folderName, names.length);
  $('replace-names').replaceChildren(...(await call('visible', names)).map((n) => {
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
    if (e.name !== 'AbortError') say(`No folder: ${await visibleOf(e.message)}`);
    return;
  }
  setBusy(true);
  // Each row saved as it is now: one the player reversed stays reversed; one with nothing
  // made yet is mirrored, as Save into a folder has always saved mirror images.
  const { ready: kept } = await doAll('mirror', { only: (row) => !row.made, out: 'made' });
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
    say(`No folder: ${await visibleOf(e.message)}`);
    setBusy(false);
    return;
  }
  const answer = there.size ? await askOnce(folder.name, [...there].map((row) => spelt(row.made.name))) : 'replace';
  if (answer === 'cancel') {
    say(`Nothing saved into ${await visibleOf(folder.name)}`);
    setBusy(false);
    return;
  }
  // What each row's files do over what is there is the core's rule, asked at once for every
  // row with what the row tells then; a design there that was not asked of (one that came
  // since the question) is kept.
  const mark = (isThere, same) => (!isThere ? '-' : same ? 'S' : 'T');
  const seen = [];
  for (const row of kept) {
    const [design, picture] = row.made.files;
    const designThere = spelt(design.name);
    const pictureThere = picture ? spelt(picture.name) ?? ((await existsIn(folder, picture.name)) ? picture.name : undefined) : undefined;
    const same = already.has(row);
    const replacing = !same && await existsIn(folder, designThere ?? design.name);
    const pictureSame = same && pictureThere !== undefined && sameBytes(await bytesIn(folder, pictureThere), picture.bytes);
    seen.push({
      marks: mark(same || replacing, same) + (picture ? mark(pictureThere !== undefined, pictureSame) : ''),
      agreed: answer === 'replace' && there.has(row), same,
      design: design.name, designThere, pictureName: picture?.name, pictureThere, pictureText: row.pictureText,
    });
  }
  const outcomes = await call('writingOver', folder.name, seen);
  let saved = 0;
  for (const [at, row] of kept.entries()) {
    const { designThere, pictureThere, same } = seen[at];
    const { fates, told } = outcomes[at];
    try {
      const files = row.made.files.filter((f, i) => fates[i] === 'W' || fates[i] === 'R');
      if (fates && !same) {
        const replaced = [];
        if (fates[0] === 'R' && designThere !== row.made.files[0].name) replaced.push(designThere);
        if (fates[1] === 'R' && pictureThere !== row.made.files[1].name) replaced.push(pictureThere);
        await writeAll(folder, files, replaced);
        for (const f of files) names.set(sameNameKey(f.name), f.name);
        saved += 1;
      } else if (files.length) {
        await writeAll(folder, files);
      }
      row.saved = told;
    } catch (e) {
      row.saved = await call('notSaved', e.message);
    }
    renderRow(row);
    await maybeYield();
  }
  // Each row's word of where it was saved shown before the status line tells the end.
  await textsShown();
  say(await call('savedInto', folder.name, saved, already.size, kept.some((row) => row.done?.reverse)));
  setBusy(false);
}
