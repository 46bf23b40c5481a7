// flipwright.html in Debian's chromium, headless: served from 127.0.0.1 and opened from
// file://, fed a table of designs through the file input and through a drop, every file it
// hands out compared byte for byte with what `flipwright-cli mirror` and `reverse` write.
//   FLIPWRIGHT_PAGE=build-web/flipwright.html FLIPWRIGHT_CLI=build/bin/flipwright-cli \
//   FLIPWRIGHT_SCREENSHOTS=build-web/screenshots node --test tests/web/page.test.mjs
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { unzipSync } from 'fflate';
import { chromium } from 'playwright-core';

import { launchOptions, serve } from './browser.mjs';

const pagePath = resolve(process.env.FLIPWRIGHT_PAGE ?? 'build-web/flipwright.html');
const cli = resolve(process.env.FLIPWRIGHT_CLI ?? 'build/bin/flipwright-cli');
const makeTestDesigns = resolve(process.env.FLIPWRIGHT_MAKE_TEST_DESIGNS ?? 'build/bin/make_test_designs');

// A file that the tests' one builder writes (tests/support/make_test_designs.cpp, over
// tests/support/designs.h and preview_pictures.h), by its name in the builder's folder: every
// design of the table, the pictures, and the file past the size limit.
let builtFolder;
function built(name) {
  if (builtFolder === undefined) {
    builtFolder = mkdtempSync(join(tmpdir(), 'flipwright-web-built-'));
    execFileSync(makeTestDesigns, [builtFolder, '--page']);
  }
  return readFileSync(join(builtFolder, name));
}

// A preview picture as the game writes one, each pixel from seed, its row and its column.
const gamePicture = (seed) => built(join('pictures', `Game ${seed}.TP4`));

// A picture of gamePicture's with each row read right to left, pixel by pixel: the flip
// that the builder writes beside it.
function flippedByHand(picture) {
  const names = readdirSync(join(builtFolder, 'pictures')).filter((n) => !n.endsWith(' Flipped.TP4'));
  const name = names.find((n) => built(join('pictures', n)).equals(picture));
  if (name === undefined) throw new Error('not a picture that the builder writes');
  return built(join('pictures', name.replace(/\.TP4$/, ' Flipped.TP4')));
}

// The one limit on a file's size, as design/errors.h has it: the builder's file just past it.
const kMaxDesignBytes = built('Too Large.TD4').length - 1;

const screenshots = resolve(process.env.FLIPWRIGHT_SCREENSHOTS ?? 'build-web/screenshots');

// The table: each design as a file of a name, and what is special about it. A long name is
// cut to fit before "Mirror" by the window's rule.
const longName = `${'Ä'.repeat(125)}.TD4`; // 250 bytes of UTF-8 and ".TD4": too long with "Mirror"
function designTable() {
  const [v0, v1, v2, maze, liftHill, corkscrew] = ['Version Zero.TD4', 'Long Header.TD4',
    'Version Two.TD4', 'Hedge Maze.TD4', 'Lift Hill.TD4', 'Corkscrew.TD4'].map((name) => built(join('page', name)));
  return [
    { name: 'Wild Mouse.TD4', bytes: v0 },
    { name: 'Long Header.TD4', bytes: v1 },
    { name: 'Version Two.td4', bytes: v2 },
    { name: 'Hedge Maze.TD4', bytes: maze },
    { name: 'Damaged.TD4', bytes: built(join('page', 'Damaged.TD4')) },
    { name: 'Wrong Checksum.TD4', bytes: built(join('page', 'Wrong Checksum.TD4')) },
    { name: 'Not a design.txt', bytes: Buffer.from('A shopping list, not a track design.\n') },
    { name: 'Empty.TD4', bytes: Buffer.alloc(0) },
    { name: 'No End Marker.TD4', bytes: built('No End Marker.TD4') },
    { name: 'Checksum Only.TD4', bytes: built('Checksum Only.TD4') },
    { name: 'Too Large.TD4', bytes: built('Too Large.TD4') },
    // Not a copy of Version Two, which is its own mirror image: a copy of it after it is what
    // its Make Mirror Image writes, and left as it is.
    { name: 'Американские горки.TD4', bytes: v1 },
    { name: 'ジェットコースター.TD4', bytes: maze },
    { name: longName, bytes: v1 },
    { name: 'Lift Hill.TD4', bytes: liftHill },
    { name: 'Corkscrew.TD4', bytes: corkscrew },
    // The sequel's: what the mirror leaves out told in the row, Reverse refused for a shuttle,
    // for the Multi-Dimension Roller Coaster and for a maze, both refused for a flat ride.
    ...sequelDesigns.map((name) => ({ name, bytes: built(join('page', name)) })),
  ];
}
const sequelDesigns = ['Black Widow.TD6', 'Shuttle.TD6', 'Twister.TD6', 'Pirate Ship.TD6', 'Sequel Maze.TD6'];
// The mazes of the table, which no Reverse is offered.
const mazeNames = ['Hedge Maze.TD4', 'ジェットコースター.TD4', 'Sequel Maze.TD6'];

// What the CLI says of each file, run where the files lie so that its texts name them as
// the page does: the row the page must show, and the mirror image it must hand out. A file
// that `mirror` refuses for holding no design says so in its row, naming itself.
function expectations(folder, designs) {
  return designs.map(({ name }) => {
    const info = spawnSync(cli, ['info', '--json', name], { cwd: folder, encoding: 'utf8' });
    if (info.status !== 0) {
      return { name, error: info.stderr.trim().replace(/^flipwright-cli: /, '') };
    }
    const j = JSON.parse(info.stdout);
    const out = mkdtempSync(join(tmpdir(), 'flipwright-web-cli-'));
    const mirror = spawnSync(cli, ['mirror', '--out-dir', out, name], { cwd: folder, encoding: 'utf8' });
    const noDesign = mirror.stderr.match(/holds no track design: (.*)$/m);
    return {
      name, ride: j.RideTypeName, count: j.ElementCountText, version: j.FileVersionText,
      notes: [...j.Notes, ...(noDesign ? [`${name} holds no track design: ${noDesign[1]}`] : [])],
      ...(noDesign ? { noDesign: true } : {}), checksumValid: j.ChecksumValid,
    };
  });
}

// What a row tells beside what was made of a design whose checksum did not match.
const checksumMadeValid = (made) => `its checksum does not match: the ${made} gets a valid one ` +
  'over the same bytes, so the game will load whatever damage they hold';

// The files `flipwright-cli mirror` (or command) writes for the designs, by name.
function cliMirrors(folder, designs, command = 'mirror') {
  const out = mkdtempSync(join(tmpdir(), 'flipwright-web-cli-'));
  const names = designs.filter((d) => d.bytes.length <= kMaxDesignBytes).map((d) => d.name);
  spawnSync(cli, [command, '--out-dir', out, ...names], { cwd: folder });
  return new Map(readdirSync(out).map((n) => [n, readFileSync(join(out, n))]));
}

// What `flipwright-cli reverse` (or command) says of one design besides the files it writes:
// its refusal, or the notes on what it wrote, each without the name of the file it tells of.
function cliSays(folder, name, command = 'reverse') {
  const out = mkdtempSync(join(tmpdir(), 'flipwright-web-cli-'));
  const r = spawnSync(cli, [command, '--out-dir', out, name], { cwd: folder, encoding: 'utf8' });
  const said = r.stderr.split('\n').filter(Boolean).map((line) => line.replace(`flipwright-cli: ${name}: `, ''));
  return r.status === 0 ? { notes: said } : { refusal: said.join('\n') };
}

async function rowsOf(page) {
  return page.$$eval('#design-rows tr', (trs) => trs.map((tr) => {
    const cell = (c) => tr.querySelector(`td.${c}`).textContent;
    const notes = [...tr.querySelectorAll('td.notes .note')].map((n) => n.textContent);
    const name = tr.querySelector('td.file .name').textContent;
    return tr.classList.contains('refused')
      ? { name, error: notes[0] }
      : { name, ride: cell('ride'), count: cell('count'), version: cell('version'), notes };
  }));
}

// The rows as rowsOf gives them, of what the CLI tells (expectations).
const asRows = (told) => told.map(({ noDesign, checksumValid, ...row }) => row);

async function waitForRows(page, count) {
  await page.waitForFunction((n) => document.querySelectorAll('#design-rows tr').length === n &&
    document.getElementById('designs').getAttribute('aria-busy') === 'false', count);
}

function pickFiles(page, designs) {
  return page.setInputFiles('#file-input', designs.map(({ name, bytes }) => ({
    name, mimeType: 'application/octet-stream', buffer: bytes,
  })));
}

// A drop as the browser delivers one, of Files made in the page from the same bytes.
async function dropFiles(page, designs) {
  await page.evaluate((files) => {
    const data = new DataTransfer();
    for (const f of files) {
      const bytes = f.fill !== undefined
        ? new Uint8Array(f.size).fill(f.fill)
        : Uint8Array.from(atob(f.base64), (c) => c.charCodeAt(0));
      data.items.add(new File([bytes], f.name));
    }
    const zone = document.getElementById('drop-zone');
    for (const type of ['dragenter', 'dragover', 'drop']) {
      zone.dispatchEvent(new DragEvent(type, { bubbles: true, cancelable: true, dataTransfer: data }));
    }
  }, designs.map(({ name, bytes }) => (bytes.length > kMaxDesignBytes
    ? { name, size: bytes.length, fill: bytes[0] }
    : { name, base64: bytes.toString('base64') })));
}

// A folder the player would pick, holding at first the files before (name: text, or bytes as
// an array): a stand-in for the browser's own picker, which a test cannot click through. Its
// names are told apart by case as on Linux, or with caseBlind as on Windows and macOS, where
// a file opened under another spelling is the file there, which keeps its spelling.
async function fakeFolder(page, before, { caseBlind = false } = {}) {
  await page.evaluate(({ entries, caseBlind }) => {
    const files = new Map(entries);
    window.folderFiles = files;
    const notFound = () => Object.assign(new Error('not found'), { name: 'NotFoundError' });
    const spelling = (name) => (caseBlind
      ? [...files.keys()].find((n) => n.toLowerCase() === name.toLowerCase()) : (files.has(name) ? name : undefined));
    const asBytes = (v) => (typeof v === 'string' ? new TextEncoder().encode(v) : Uint8Array.from(v));
    window.showDirectoryPicker = async () => ({
      name: 'Tracks',
      async* keys() { yield* [...files.keys()]; },
      async removeEntry(name) {
        if (spelling(name) === undefined) throw notFound();
        files.delete(spelling(name));
      },
      async getFileHandle(name, options = {}) {
        if (spelling(name) === undefined && !options.create) throw notFound();
        return {
          async getFile() { return new File([asBytes(files.get(spelling(name)))], name); },
          async createWritable() {
            const parts = [];
            return {
              async write(bytes) { parts.push(...bytes); },
              async close() { files.set(spelling(name) ?? name, parts); },
              async abort() {},
            };
          },
        };
      },
    });
  }, { entries: Object.entries(before), caseBlind });
  // The page looks for the picker when it starts.
  await page.evaluate(() => document.getElementById('folder-button').removeAttribute('hidden'));
}

// What the fake folder holds now: each file's text as it was, or the bytes written, base64.
const writtenTo = (page) => page.evaluate(() => Object.fromEntries(
  [...window.folderFiles].map(([n, v]) => [n, typeof v === 'string' ? v : btoa(String.fromCharCode(...v))])));

// Waits for Save into a folder's one question, answers it with the button named answer,
// and gives the names it listed.
async function answerOnce(page, answer, screenshot) {
  const ask = page.getByRole('dialog', { name: 'Replace the files already there?' });
  await ask.waitFor();
  if (screenshot) await page.screenshot({ path: screenshot });
  const names = await ask.locator('li').allTextContents();
  await ask.getByRole('button', { name: answer, exact: true }).click();
  await ask.waitFor({ state: 'hidden' });
  return names;
}

async function download(page, click) {
  const [d] = await Promise.all([page.waitForEvent('download'), click()]);
  return { name: d.suggestedFilename(), bytes: readFileSync(await d.path()) };
}

// The downloads that click starts, a design and its picture, each its own.
async function downloads(page, count, click) {
  const got = [];
  const take = async (d) => got.push({ name: d.suggestedFilename(), bytes: readFileSync(await d.path()) });
  page.on('download', take);
  await click();
  const deadline = Date.now() + 10000;
  while (got.length < count && Date.now() < deadline) await page.waitForTimeout(100);
  page.off('download', take);
  return got.sort((a, b) => (a.name < b.name ? -1 : 1));
}

const notesOfRow = (row) => row.locator('td.notes .note').allTextContents();

describe('flipwright.html', () => {
  let browser;
  let server;
  let other;
  let folder;
  let designs;
  let expected;
  let mirrors;
  let reverses;
  const pages = [];
  // The designs that open: all but the one too large.
  const opening = () => designs.filter((d) => d.bytes.length <= kMaxDesignBytes);

  before(async () => {
    mkdirSync(screenshots, { recursive: true });
    folder = mkdtempSync(join(tmpdir(), 'flipwright-web-designs-'));
    designs = designTable();
    for (const { name, bytes } of designs) writeFileSync(join(folder, name), bytes);
    expected = expectations(folder, designs);
    mirrors = cliMirrors(folder, designs);
    reverses = cliMirrors(folder, designs, 'reverse');
    server = await serve(readFileSync(pagePath));
    other = await serve(Buffer.from('not for the page'));
    browser = await chromium.launch(launchOptions());
  });

  after(async () => {
    await browser?.close();
    server?.close();
    other?.close();
  });

  // A page on a fresh context, which records every request it makes and every refusal of
  // its Content-Security-Policy.
  async function openPage(where, { offline = false, viewport, deviceScaleFactor } = {}) {
    const context = await browser.newContext({ acceptDownloads: true, viewport, deviceScaleFactor });
    if (offline) await context.setOffline(true);
    const page = await context.newPage();
    const record = { page, requests: [], violations: [], errors: [] };
    page.on('request', (r) => record.requests.push(r.url()));
    page.on('pageerror', (e) => record.errors.push(String(e)));
    await page.addInitScript(() => {
      window.cspViolations = [];
      document.addEventListener('securitypolicyviolation', (e) =>
        window.cspViolations.push(`${e.violatedDirective} ${e.blockedURI}`));
    });
    const url = where === 'http' ? `${server.origin}/flipwright.html` : pathToFileURL(pagePath).href;
    await page.goto(url);
    await page.waitForFunction(() => !document.getElementById('choose-button').disabled);
    record.url = url;
    pages.push(record);
    return record;
  }

  for (const where of ['http', 'file']) {
    describe(`from ${where === 'http' ? 'a static server on 127.0.0.1' : 'file://'}`, () => {
      test('each design picked gets the row that flipwright-cli info tells of it', async () => {
        const { page } = await openPage(where, { offline: where === 'file' });
        await pickFiles(page, designs);
        await waitForRows(page, designs.length);
        assert.deepEqual(await rowsOf(page), asRows(expected));
        const refused = page.locator('#design-rows tr.refused');
        assert.equal(await refused.count(), 1);
        assert.equal(await refused.getByRole('button').count(), 0, 'a refused file offers nothing');
      });

      test('a drop opens the same rows as the file input', async () => {
        const { page } = await openPage(where);
        await dropFiles(page, designs);
        await waitForRows(page, designs.length);
        assert.deepEqual(await rowsOf(page), asRows(expected));
      });

      test("each row's Make Mirror Image downloads what flipwright-cli mirror writes", async () => {
        // Chromium saves the download of a name in another script as "download" unless the
        // locale says UTF-8: a fault of the machine, not of the page, and told as such.
        const locale = process.env.LC_ALL || process.env.LC_CTYPE || process.env.LANG || '';
        assert.match(locale, /UTF-?8/i,
          `this test needs a UTF-8 locale (LANG=C.UTF-8, as stage 80 sets it), not "${locale}"`);
        const { page } = await openPage(where, { offline: where === 'file' });
        await pickFiles(page, opening());
        await waitForRows(page, opening().length);
        const offered = [];
        const refused = [];
        for (const [i, d] of opening().entries()) {
          const row = page.locator('#design-rows tr').nth(i);
          const button = row.getByRole('button', { name: /^Make Mirror Image/ });
          const told = expected.find((e) => e.name === d.name);
          if (told.noDesign) {
            assert.equal(await button.count(), 0, `${d.name} holds no design: nothing to mirror`);
            continue;
          }
          if (told.error) continue;
          const says = cliSays(folder, d.name, 'mirror');
          if (says.refusal) {
            await button.click();
            await row.getByRole('button', { name: /^Make Mirror Image/ }).waitFor({ state: 'detached' });
            assert.deepEqual(await notesOfRow(row), [...told.notes, says.refusal], `${d.name}: the CLI's refusal`);
            await page.waitForFunction((t) => document.getElementById('status').textContent === t, says.refusal);
            assert.equal(await row.getByRole('button', { name: /^Download / }).count(), 0);
            refused.push(d.name);
            continue;
          }
          // Chromium drops a download that a page starts within a moment of ten others;
          // a player's clicks come slower than the test's.
          await page.waitForTimeout(300);
          const got = await download(page, () => button.click());
          assert.ok(mirrors.has(got.name), `${got.name} is a name flipwright-cli mirror writes`);
          assert.ok(got.bytes.equals(mirrors.get(got.name)), `${got.name} is byte for byte the CLI's`);
          // What the CLI tells of what it wrote (what was left out, a checksum made valid), the
          // row tells beside what it shows of the design as opened.
          assert.deepEqual(await notesOfRow(row), [...told.notes, ...says.notes], `${d.name}: the CLI's notes`);
          offered.push(got.name);
        }
        assert.deepEqual(offered.sort(), [...mirrors.keys()].sort(), 'one mirror image a design');
        assert.deepEqual(refused, ['Pirate Ship.TD6'], 'the flat ride alone is not mirrored');
        assert.ok(mirrors.has('Black WidowMirror.TD6'), "the sequel's design under its own extension");
        assert.ok(mirrors.has('Wild MouseMirror.TD4'));
        assert.ok(mirrors.has('Version TwoMirror.td4'));
        assert.ok(mirrors.has(`${'Ä'.repeat(122)}Mirror.TD4`), 'the long name cut to fit');
      });

      test('Make Mirror Image of All gives one zip of every mirror image, as the CLI writes them', async () => {
        const { page } = await openPage(where);
        await pickFiles(page, opening());
        await waitForRows(page, opening().length);
        const got = await download(page, () => page.click('#mirror-all-button'));
        assert.match(got.name, /\.zip$/);
        const entries = unzipSync(new Uint8Array(got.bytes));
        assert.deepEqual(Object.keys(entries).sort(), [...mirrors.keys()].sort());
        for (const [name, bytes] of Object.entries(entries)) {
          assert.ok(Buffer.from(bytes).equals(mirrors.get(name)), `${name} in the zip is the CLI's`);
        }
      });

      test("each row's Reverse downloads what flipwright-cli reverse writes, or tells its refusal", async () => {
        const { page } = await openPage(where, { offline: where === 'file' });
        await pickFiles(page, opening());
        await waitForRows(page, opening().length);
        const offered = [];
        const refused = [];
        for (const [i, d] of opening().entries()) {
          const row = page.locator('#design-rows tr').nth(i);
          const button = row.getByRole('button', { name: /^Reverse / });
          const told = expected.find((e) => e.name === d.name);
          const { error, noDesign } = told;
          if (error || mazeNames.includes(d.name) || noDesign) {
            assert.equal(await button.count(), 0, `${d.name}: no Reverse for a maze, a file that did not open or holds no design`);
            continue;
          }
          assert.equal(await button.getAttribute('aria-label'), `Reverse ${d.name}`);
          const says = cliSays(folder, d.name);
          if (says.refusal) {
            await button.click();
            await row.getByRole('button', { name: /^Reverse / }).waitFor({ state: 'detached' });
            assert.deepEqual(await notesOfRow(row), [...told.notes, says.refusal], `${d.name}: the CLI's refusal`);
            assert.equal(await row.getByRole('button', { name: /^Download / }).count(), 0);
            refused.push(d.name);
            continue;
          }
          await page.waitForTimeout(300);
          const got = await download(page, () => button.click());
          assert.ok(reverses.has(got.name), `${got.name} is a name flipwright-cli reverse writes`);
          assert.ok(got.bytes.equals(reverses.get(got.name)), `${got.name} is byte for byte the CLI's`);
          // The CLI's notes tell a checksum that did not match, a chain on a descent and what
          // was left out, as the row does.
          assert.deepEqual(await notesOfRow(row), [...told.notes, ...says.notes], `${d.name}: the CLI's notes, if any`);
          if (!told.checksumValid) assert.deepEqual(says.notes, [checksumMadeValid('reverse')]);
          offered.push(got.name);
        }
        assert.deepEqual(offered.sort(), [...reverses.keys()].sort(), 'one reversed design a design the CLI reverses');
        assert.deepEqual(refused.sort(), ['Corkscrew.TD4', 'No End Marker.TD4', 'Pirate Ship.TD6', 'Shuttle.TD6', 'Twister.TD6']);
        assert.ok(reverses.has('Version TwoReverse.td4'));
        assert.ok(reverses.has('Black WidowReverse.TD6'));
        assert.ok(reverses.has(`${'Ä'.repeat(122)}Reverse.TD4`), 'the long name cut to fit');
      });

      test('Reverse All gives one zip of every reversed design, as the CLI writes them', async () => {
        const { page } = await openPage(where);
        await pickFiles(page, opening());
        await waitForRows(page, opening().length);
        const got = await download(page, () => page.click('#reverse-all-button'));
        assert.equal(got.name, 'Flipwright reversed designs.zip');
        const entries = unzipSync(new Uint8Array(got.bytes));
        assert.deepEqual(Object.keys(entries).sort(), [...reverses.keys()].sort());
        for (const [name, bytes] of Object.entries(entries)) {
          assert.ok(Buffer.from(bytes).equals(reverses.get(name)), `${name} in the zip is the CLI's`);
        }
        assert.match(await page.locator('#status').textContent(),
          new RegExp(`^${reverses.size} reversed designs offered for download in one zip$`));
        const corkscrew = page.locator('#design-rows tr', { hasText: 'Corkscrew.TD4' });
        assert.deepEqual(await notesOfRow(corkscrew), [cliSays(folder, 'Corkscrew.TD4').refusal]);
      });
    });
  }

  test('one design gives one file, not a zip', async () => {
    const { page } = await openPage('http');
    await pickFiles(page, [designs[3]]);
    await waitForRows(page, 1);
    const got = await download(page, () => page.click('#mirror-all-button'));
    assert.equal(got.name, 'Hedge MazeMirror.TD4');
    assert.ok(got.bytes.equals(mirrors.get(got.name)));
  });

  // The clash table: designs of one name (from two folders, or differing only in case, as
  // the game's folders take them for one) each get a mirror image of a name of its own.
  test('designs of one name each get their mirror image, the later ones under a free name', async () => {
    const { page } = await openPage('http');
    const table = [
      { name: 'Wild Mouse.TD4', bytes: designs[0].bytes, mirror: 'Wild MouseMirror.TD4', cli: 'Wild MouseMirror.TD4' },
      { name: 'Wild Mouse.TD4', bytes: designs[2].bytes, mirror: 'Wild MouseMirror (2).TD4', cli: 'Version TwoMirror.td4' },
      { name: 'wild mouse.td4', bytes: designs[1].bytes, mirror: 'wild mouseMirror (3).td4', cli: 'Long HeaderMirror.TD4' },
    ];
    await pickFiles(page, [table[0]]);
    await waitForRows(page, 1);
    await dropFiles(page, table.slice(1));
    await waitForRows(page, 3);
    const row = (i) => page.locator('#design-rows tr').nth(i);
    // The second alone, before any clash: its own name.
    const first = await download(page, () => row(1).getByRole('button', { name: /^Make Mirror Image/ }).click());
    assert.equal(first.name, 'Wild MouseMirror.TD4');
    assert.ok(first.bytes.equals(mirrors.get(table[1].cli)));
    const zip = await download(page, () => page.click('#mirror-all-button'));
    const entries = unzipSync(new Uint8Array(zip.bytes));
    assert.deepEqual(Object.keys(entries).sort(), table.map((t) => t.mirror).sort());
    for (const t of table) {
      assert.ok(Buffer.from(entries[t.mirror]).equals(mirrors.get(t.cli)), `${t.mirror} is its own design's`);
    }
    assert.deepEqual(await row(1).locator('.note').allTextContents(),
      ["Wild Mouse.TD4 is mirrored as Wild MouseMirror (2).TD4: Wild MouseMirror.TD4 is Wild Mouse.TD4's"]);
    assert.deepEqual(await row(2).locator('.note').allTextContents(),
      ["wild mouse.td4 is mirrored as wild mouseMirror (3).td4: wild mouseMirror.td4 is Wild Mouse.TD4's"]);
    // Each row alone afterwards: still usable, under the name the zip gave it.
    for (const [i, t] of table.entries()) {
      await page.waitForTimeout(300);
      const got = await download(page, () => row(i).getByRole('button', { name: /^Download / }).click());
      assert.equal(got.name, t.mirror);
      assert.ok(got.bytes.equals(mirrors.get(t.cli)), `${t.mirror} alone`);
    }
  });

  const byName = (name) => designs.find((d) => d.name === name);

  test('a maze is offered no Reverse, and a list of mazes no Reverse All', async () => {
    const { page } = await openPage('http');
    const mazes = mazeNames.map(byName);
    await pickFiles(page, mazes);
    await waitForRows(page, mazes.length);
    for (const { name } of mazes) {
      const row = page.locator('#design-rows tr', { hasText: name });
      assert.deepEqual(await row.getByRole('button').evaluateAll((bs) => bs.map((b) => b.getAttribute('aria-label'))),
        [`Make Mirror Image of ${name}`, `Design of ${name}`], `${name}: its mirror image and its view, no Reverse`);
    }
    assert.ok(await page.locator('#reverse-all-button').isDisabled());
    assert.ok(!(await page.locator('#mirror-all-button').isDisabled()));
  });

  test('a design with a piece that has no sure reverse shows the refusal and offers nothing of it', async () => {
    const { page } = await openPage('http', { viewport: { width: 1100, height: 500 } });
    await pickFiles(page, [byName('Corkscrew.TD4')]);
    await waitForRows(page, 1);
    const row = page.locator('#design-rows tr').first();
    const refusal = cliSays(folder, 'Corkscrew.TD4').refusal;
    assert.equal(refusal, 'Cannot reverse: element 2, left corkscrew up, has no reverse that Flipwright can be sure of');
    assert.ok(!reverses.has('CorkscrewReverse.TD4'), 'the CLI writes nothing for it');
    let downloaded = 0;
    page.on('download', () => { downloaded += 1; });
    await row.getByRole('button', { name: 'Reverse Corkscrew.TD4' }).click();
    await page.waitForFunction((t) => document.getElementById('status').textContent === t, refusal);
    assert.deepEqual(await notesOfRow(row), [refusal]);
    assert.deepEqual(await row.getByRole('button').allTextContents(), ['Make Mirror Image', 'Design'],
      'no Reverse again, and nothing to download');
    assert.ok(await page.locator('#reverse-all-button').isDisabled(), 'nothing left to reverse');
    await page.screenshot({ path: join(screenshots, 'reverse-refused.png'), fullPage: true });
    await page.waitForTimeout(500);
    assert.equal(downloaded, 0);
    // Its mirror image is still to be had, and the refusal stays told.
    const got = await download(page, () => row.getByRole('button', { name: 'Make Mirror Image of Corkscrew.TD4' }).click());
    assert.ok(got.bytes.equals(mirrors.get('CorkscrewMirror.TD4')));
    assert.deepEqual(await notesOfRow(row), [refusal]);
  });

  // After both, a row holds what the windows' Save offers: the design as opened through each,
  // named in the order they were done, which is what the CLI writes run on its own output.
  test('Reverse after Make Mirror Image gives what flipwright-cli reverse writes of the mirror image', async () => {
    const { page } = await openPage('http', { viewport: { width: 1100, height: 500 } });
    await pickFiles(page, [byName('Lift Hill.TD4'), byName('Version Two.td4')]);
    await waitForRows(page, 2);
    const row = page.locator('#design-rows tr').first();
    const mirrored = await download(page, () => row.getByRole('button', { name: 'Make Mirror Image of Lift Hill.TD4' }).click());
    assert.equal(mirrored.name, 'Lift HillMirror.TD4');
    const onward = mkdtempSync(join(tmpdir(), 'flipwright-web-onward-'));
    writeFileSync(join(onward, mirrored.name), mirrored.bytes);
    const cliBoth = cliMirrors(onward, [{ name: mirrored.name, bytes: mirrored.bytes }], 'reverse');
    assert.deepEqual([...cliBoth.keys()], ['Lift HillMirrorReverse.TD4']);
    await page.waitForTimeout(300);
    const both = await download(page, () => row.getByRole('button', { name: 'Reverse Lift Hill.TD4' }).click());
    assert.equal(both.name, 'Lift HillMirrorReverse.TD4');
    assert.ok(both.bytes.equals(cliBoth.get(both.name)), 'byte for byte the CLI reverse of the mirror image');
    const [chain] = cliSays(onward, mirrored.name).notes;
    assert.match(chain, /^The chain lift now sits on 2 pieces that go down/);
    assert.deepEqual(await notesOfRow(row), [chain]);
    assert.deepEqual(await row.getByRole('button').allTextContents(), ['Download Lift HillMirrorReverse.TD4', 'Design'],
      'nothing more to do to it');
    await page.screenshot({ path: join(screenshots, 'reverse-after-mirror.png'), fullPage: true });
    // Reverse All then hands out both rows, this one as it is now.
    await page.waitForTimeout(300);
    const zip = await download(page, () => page.click('#reverse-all-button'));
    const entries = unzipSync(new Uint8Array(zip.bytes));
    assert.deepEqual(Object.keys(entries).sort(), ['Lift HillMirrorReverse.TD4', 'Version TwoReverse.td4']);
    assert.ok(Buffer.from(entries['Lift HillMirrorReverse.TD4']).equals(cliBoth.get('Lift HillMirrorReverse.TD4')));
    assert.ok(Buffer.from(entries['Version TwoReverse.td4']).equals(reverses.get('Version TwoReverse.td4')));
  });

  test('Reverse All of one design gives one file, not a zip', async () => {
    const { page } = await openPage('http');
    await pickFiles(page, [byName('Hedge Maze.TD4'), designs[0]]);
    await waitForRows(page, 2);
    const got = await download(page, () => page.click('#reverse-all-button'));
    assert.equal(got.name, 'Wild MouseReverse.TD4');
    assert.ok(got.bytes.equals(reverses.get(got.name)));
  });

  test('reversed designs of one name each get a name of their own, the later ones numbered', async () => {
    const { page } = await openPage('http');
    const table = [
      { name: 'Wild Mouse.TD4', bytes: designs[0].bytes, reverse: 'Wild MouseReverse.TD4', cli: 'Wild MouseReverse.TD4' },
      { name: 'Wild Mouse.TD4', bytes: designs[2].bytes, reverse: 'Wild MouseReverse (2).TD4', cli: 'Version TwoReverse.td4' },
      { name: 'wild mouse.td4', bytes: designs[1].bytes, reverse: 'wild mouseReverse (3).td4', cli: 'Long HeaderReverse.TD4' },
    ];
    await pickFiles(page, [table[0]]);
    await waitForRows(page, 1);
    await dropFiles(page, table.slice(1));
    await waitForRows(page, 3);
    const zip = await download(page, () => page.click('#reverse-all-button'));
    const entries = unzipSync(new Uint8Array(zip.bytes));
    assert.deepEqual(Object.keys(entries).sort(), table.map((t) => t.reverse).sort());
    for (const t of table) {
      assert.ok(Buffer.from(entries[t.reverse]).equals(reverses.get(t.cli)), `${t.reverse} is its own design's`);
    }
    const row = (i) => page.locator('#design-rows tr').nth(i);
    assert.deepEqual(await notesOfRow(row(1)),
      ["Wild Mouse.TD4 is reversed as Wild MouseReverse (2).TD4: Wild MouseReverse.TD4 is Wild Mouse.TD4's"]);
    assert.equal(await row(2).getByRole('button', { name: /^Download / }).textContent(), 'Download wild mouseReverse (3).td4');
  });

  // The first game's design and the sequel's, whose pieces go by the sequel's names.
  const viewCases = [
    { name: 'Long Header.TD4', rows: 40, screenshot: 'design-view.png' },
    { name: 'Black Widow.TD6', rows: 4, screenshot: 'design-view-sequel.png', named: ['25° up left banked', '25° up right banked'] },
  ];
  for (const c of viewCases) {
    test(`the design view of ${c.name} shows the two element lists side by side, changed rows marked`, async () => {
      const { page } = await openPage('http');
      await pickFiles(page, [byName(c.name)]);
      await waitForRows(page, 1);
      await page.getByRole('button', { name: `Design of ${c.name}` }).click();
      const dialog = page.getByRole('dialog', { name: `Design - ${c.name}` });
      await dialog.waitFor();
      const cliRows = (mirrored) => execFileSync(cli, ['elements', ...(mirrored ? ['--mirrored'] : []), c.name],
        { cwd: folder, encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
      const lines = await dialog.locator('table.lists tbody tr').evaluateAll((trs) => trs.map((tr) =>
        [...tr.children].map((td) => td.textContent)));
      assert.equal(lines.length, c.rows, `one row each of the ${c.rows} elements`);
      assert.deepEqual(await dialog.locator('table.lists th').allTextContents(), ['As opened', 'As it is now']);
      // The CLI's rows carry the windows' mark, as the page's do.
      const asOpened = cliRows(false).split('\n');
      const now = cliRows(true).split('\n').filter(Boolean);
      // The page pads each index to the widest, so that its columns stay put; the CLI, whose
      // lines scripts read, does not.
      const unpadded = (row) => row.slice(0, 2) + row.slice(2).trimStart();
      for (const [i, [before, afterRow]] of lines.entries()) {
        assert.ok(asOpened.includes(unpadded(before).slice(2)), `${before} is a row flipwright-cli elements lists`);
        assert.equal(unpadded(afterRow), now[i].replace(/ {2}\(was .*\)$/, ''), 'the row as elements --mirrored has it');
        assert.equal(before.startsWith('* '), before.slice(2) !== afterRow.slice(2));
        assert.equal(before.indexOf('0x'), lines[0][0].indexOf('0x'), `${before}: the columns stay put`);
      }
      assert.ok(lines.some(([before]) => before.startsWith('* ')), 'a mirror image changes some rows');
      for (const piece of c.named ?? []) {
        assert.ok(lines.flat().some((row) => row.endsWith(`  ${piece}`)), `a piece named ${piece}`);
      }
      const look = await dialog.locator('tr.changed td').first().evaluate((td) => {
        const style = getComputedStyle(td);
        return { ground: style.backgroundColor, weight: style.fontWeight };
      });
      assert.deepEqual(look, { ground: 'rgb(255, 240, 176)', weight: '700' }, "the Design dialogs' mark");
      await dialog.locator('tr.changed').first().scrollIntoViewIfNeeded();
      await page.screenshot({ path: join(screenshots, c.screenshot) });
      await page.keyboard.press('Escape');
      await dialog.waitFor({ state: 'hidden' });
    });
  }

  // After Reverse, each row now stands beside the row its piece came from, the rows as opened
  // from the last up, as flipwright-cli elements --reversed pairs them and marks them.
  test('the design view of a reversed design pairs each row with the row it came from', async () => {
    const { page } = await openPage('http');
    await pickFiles(page, [byName('Lift Hill.TD4')]);
    await waitForRows(page, 1);
    const row = page.locator('#design-rows tr').first();
    await download(page, () => row.getByRole('button', { name: 'Reverse Lift Hill.TD4' }).click());
    await page.getByRole('button', { name: 'Design of Lift Hill.TD4' }).click();
    const dialog = page.getByRole('dialog', { name: 'Design - Lift Hill.TD4' });
    await dialog.waitFor();
    const lines = await dialog.locator('table.lists tbody tr').evaluateAll((trs) => trs.map((tr) =>
      [tr.classList.contains('changed'), ...[...tr.children].map((td) => td.textContent)]));
    // The chain-lift note goes to its standard error, which is not the list.
    const listed = execFileSync(cli, ['elements', '--reversed', 'Lift Hill.TD4'],
      { cwd: folder, encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] }).split('\n').filter(Boolean);
    assert.equal(lines.length, listed.length, 'one row each of the elements');
    for (const [i, [changed, before, afterRow]] of lines.entries()) {
      const [, mark, now, from, was] = listed[i].match(/^(\* | {2})(.*) {2}\(from (\d+): (.*)\)$/);
      assert.equal(afterRow, mark + now, 'the row as elements --reversed has it');
      assert.equal(before, `${mark}${from}  ${was}`, `${afterRow}: beside the row it came from`);
      assert.equal(changed, mark === '* ');
    }
    assert.deepEqual(lines[0].slice(1), ['* 5  0x01  end station', '* 0  0x02  begin station']);
    await page.screenshot({ path: join(screenshots, 'design-view-reversed.png') });
  });

  // The shapes of each drawing of an SVG, between its <g> and </g>, without its words.
  const drawings = (svg) => [...svg.matchAll(/<g [^>]*>\n([^]*?)<\/g>/g)]
    .map((m) => m[1].split('\n').filter((l) => l && !l.startsWith('<text')));
  const texts = (svg, className) => [...svg.matchAll(new RegExp(`<text class="${className}"[^>]*>([^<]*)</text>`, 'g'))]
    .map((m) => m[1]);

  // The Design view of the maze named name, in a page of the given viewport and scale: what
  // each side shows, and its sizes in the screen's own pixels.
  async function mazeView(options, name, bytes) {
    const { page } = await openPage('http', options);
    await pickFiles(page, [{ name, bytes }]);
    await waitForRows(page, 1);
    await page.getByRole('button', { name: `Design of ${name}` }).click();
    const dialog = page.getByRole('dialog');
    await dialog.getByRole('img', { name: /^The plan of / }).first().waitFor();
    await page.waitForFunction(() => [...document.querySelectorAll('img.plan')].every((i) => i.complete));
    const view = await dialog.evaluate((d) => {
      const box = (e) => e.getBoundingClientRect();
      const px = (e) => parseFloat(getComputedStyle(e).fontSize) * devicePixelRatio;
      return {
        dialog: { left: box(d).left, right: box(d).right },
        scale: d.querySelector('.plan-scale').textContent,
        sides: [...d.querySelectorAll('figure.plan-side')].map((f) => {
          const img = f.querySelector('img.plan');
          return {
            title: f.querySelector('figcaption').textContent,
            titlePx: px(f.querySelector('figcaption')),
            src: decodeURIComponent(img.src.replace(/^data:image\/svg\+xml;charset=utf-8,/, '')),
            alt: img.alt,
            image: { left: box(img).left, right: box(img).right, top: box(img).top, bottom: box(img).bottom,
              width: img.clientWidth, natural: img.naturalWidth },
            figure: { left: box(f).left, right: box(f).right },
            labels: [...f.querySelectorAll('.plan-label')].map((l) => ({
              text: l.textContent, px: px(l),
              x: (box(l).left + box(l).right) / 2, y: (box(l).top + box(l).bottom) / 2,
            })),
          };
        }),
      };
    });
    return { page, view };
  }

  for (const [name, screenshot] of [['Hedge Maze.TD4', 'design-view-maze.png'], ['Sequel Maze.TD6', 'design-view-sequel-maze.png']]) {
    test(`${name}'s design view draws flipwright-cli plan --both's plans, its words the page's own text`, async () => {
      const maze = byName(name);
      const { page, view } = await mazeView({ viewport: { width: 1100, height: 760 } }, maze.name, maze.bytes);
      const out = mkdtempSync(join(tmpdir(), 'flipwright-web-plan-'));
      execFileSync(cli, ['plan', '--both', maze.name, '-o', join(out, 'plan.svg')], { cwd: folder });
      const cliSvg = readFileSync(join(out, 'plan.svg'), 'utf8');
      assert.deepEqual(view.sides.map((s) => drawings(s.src)[0]), drawings(cliSvg));
      assert.deepEqual(view.sides.map((s) => s.title), texts(cliSvg, 'title'));
      assert.deepEqual(view.sides.map((s) => s.alt), texts(cliSvg, 'title').map((t) => `The plan of ${t}`));
      assert.equal(view.scale, texts(cliSvg, 'scale')[0]);
      for (const side of view.sides) {
        assert.deepEqual(texts(side.src, '[^"]*'), [], 'no word inside the picture');
        assert.deepEqual(side.labels.map((l) => l.text).sort(), ['Entrance', 'Exit']);
      }
      assert.ok(drawings(cliSvg).every((shapes) => shapes.length > 0), 'each plan draws its hedges');
      await page.screenshot({ path: join(screenshots, screenshot) });
      await page.keyboard.press('Escape');
      await page.getByRole('dialog').waitFor({ state: 'hidden' });
    });
  }

  // A zoom of 200% is a window of half the pixels, each drawn twice as large; the titles and
  // labels grow with it, the drawing stays in its place, and a long name wraps rather than
  // shrinking the maze.
  test("the maze's plans at 200% zoom, in a 400-pixel window, and under a long name", async () => {
    const maze = designs.find((d) => d.name === 'Hedge Maze.TD4');
    const long = `${'M'.repeat(300)}.TD4`;
    const cases = [
      { what: 'at 100%', options: { viewport: { width: 1100, height: 760 } }, name: maze.name },
      { what: 'at 200%', options: { viewport: { width: 550, height: 380 }, deviceScaleFactor: 2 }, name: maze.name },
      { what: 'at 400 pixels', options: { viewport: { width: 400, height: 760 } }, name: maze.name },
      { what: 'under a long name', options: { viewport: { width: 1100, height: 760 } }, name: long },
    ];
    const seen = {};
    for (const c of cases) {
      const { page, view } = await mazeView(c.options, c.name, maze.bytes);
      seen[c.what] = view;
      for (const side of view.sides) {
        assert.ok(side.image.width > 0, `${c.what}: the plan is drawn`);
        assert.ok(side.figure.left >= view.dialog.left && side.figure.right <= view.dialog.right,
          `${c.what}: the plan ${JSON.stringify(side.figure)} stays inside the view ${JSON.stringify(view.dialog)}`);
        for (const l of side.labels) {
          assert.ok(l.x > side.image.left && l.x < side.image.right && l.y > side.image.top && l.y < side.image.bottom,
            `${c.what}: ${l.text} lies on its plan`);
        }
      }
      await page.screenshot({ path: join(screenshots, `design-view-maze-${c.what.replaceAll(' ', '-').replace('%', '-percent')}.png`) });
    }
    const at100 = seen['at 100%'].sides[0];
    const at200 = seen['at 200%'].sides[0];
    const twice = (a, b, what) => assert.ok(Math.abs(b / a - 2) < 0.05, `${what}: ${a} then ${b} screen pixels`);
    twice(at100.titlePx, at200.titlePx, 'the title at 200%');
    twice(at100.labels[0].px, at200.labels[0].px, 'a label at 200%');
    // At 100% the small maze is drawn at its own size, a long name or not.
    assert.equal(at100.image.width, at100.image.natural);
    assert.equal(seen['under a long name'].sides[0].image.width, at100.image.width);
    const narrow = seen['at 400 pixels'].sides[0];
    assert.ok(narrow.labels[0].px >= at100.labels[0].px, 'a narrow window keeps the labels legible');
  });

  // What the mirror left out of the sequel's design is told in its row in full, in a wide
  // window and in a narrow one, where the row stands as a stack.
  for (const viewport of [{ width: 1100, height: 600 }, { width: 400, height: 900 }]) {
    test(`a row of the sequel's design tells what its mirror image left out, whole, ${viewport.width} pixels wide`, async () => {
      const { page } = await openPage('http', { viewport });
      await pickFiles(page, [byName('Black Widow.TD6'), byName('Wild Mouse.TD4')]);
      await waitForRows(page, 2);
      const row = page.locator('#design-rows tr').first();
      assert.deepEqual(await rowsOf(page), asRows(['Black Widow.TD6', 'Wild Mouse.TD4'].map((n) => expected.find((e) => e.name === n))));
      const got = await download(page, () => row.getByRole('button', { name: 'Make Mirror Image of Black Widow.TD6' }).click());
      assert.equal(got.name, 'Black WidowMirror.TD6');
      assert.ok(got.bytes.equals(mirrors.get(got.name)));
      const { notes: [leftOut] } = cliSays(folder, 'Black Widow.TD6', 'mirror');
      assert.match(leftOut, /^1 large object and 1 banner are left out: .* which the game does not mirror$/);
      assert.deepEqual(await notesOfRow(row), [leftOut]);
      const seen = await row.locator('td.notes .note').evaluate((note) => {
        const box = note.getBoundingClientRect();
        const frame = note.closest('.table-frame').getBoundingClientRect();
        return {
          clipped: note.scrollWidth > note.clientWidth || note.scrollHeight > note.clientHeight,
          inside: box.left >= frame.left && box.right <= frame.right && box.left >= 0 && box.right <= innerWidth,
          lines: Math.round(box.height / parseFloat(getComputedStyle(note).lineHeight)),
        };
      });
      assert.equal(seen.clipped, false, 'no part of the note is cut off');
      assert.equal(seen.inside, true, 'the note lies inside the list and the window');
      assert.ok(seen.lines >= 2, `the note wraps (${seen.lines} lines)`);
      const { scroll, client } = await page.evaluate(() => ({
        scroll: document.documentElement.scrollWidth, client: document.documentElement.clientWidth,
      }));
      assert.ok(scroll <= client, `the page is ${scroll} pixels wide in a ${client}-pixel window`);
      assert.deepEqual(await row.getByRole('button').allTextContents(),
        ['Download Black WidowMirror.TD6', 'Reverse', 'Design'], 'Reverse still offered');
      await page.screenshot({ path: join(screenshots, `sequel-left-out-${viewport.width}.png`), fullPage: true });
    });
  }

  test('the keyboard alone opens, mirrors and shows a design', async () => {
    const { page } = await openPage('http');
    // Keys go to the window in front, as a player's do.
    await page.bringToFront();
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'choose-button');
    // The browser is told to hand file choosers to the test only once the wait has begun, and
    // that order is not kept against a key pressed at once: a round trip lets it arrive.
    const choosing = page.waitForEvent('filechooser');
    await page.evaluate(() => 0);
    await page.keyboard.press('Enter');
    const chooser = await choosing;
    await chooser.setFiles({ name: designs[2].name, mimeType: 'application/octet-stream', buffer: designs[2].bytes });
    await waitForRows(page, 1);
    // The keyboard is taken to the new row, not left on the chooser.
    assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')),
      'Make Mirror Image of Version Two.td4');
    const got = await download(page, () => page.keyboard.press('Enter'));
    assert.ok(got.bytes.equals(mirrors.get('Version TwoMirror.td4')));
    // The pressed button's place is taken by the download, which keeps the focus.
    assert.match(await page.evaluate(() => document.activeElement.textContent), /^Download Version TwoMirror\.td4$/);
    // Reverse comes next, and its download, of both, takes the focus in turn.
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), 'Reverse Version Two.td4');
    await page.waitForTimeout(300);
    const both = await download(page, () => page.keyboard.press('Enter'));
    assert.equal(both.name, 'Version TwoMirrorReverse.td4');
    assert.match(await page.evaluate(() => document.activeElement.textContent), /^Download Version TwoMirrorReverse\.td4$/);
    await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    await page.getByRole('dialog').waitFor();
    assert.equal(await page.evaluate(() => document.activeElement.id), 'design-close');
    await page.keyboard.press('Enter');
    await page.getByRole('dialog').waitFor({ state: 'hidden' });
  });

  test('every control has a name a screen reader reads', async () => {
    const { page } = await openPage('http');
    await pickFiles(page, designs.slice(0, 3));
    await waitForRows(page, 3);
    const unnamed = await page.$$eval('button, input, a', (controls) => controls
      .filter((c) => !c.hidden && c.type !== 'file')
      .filter((c) => !(c.getAttribute('aria-label') || c.textContent.trim() || c.labels?.length))
      .map((c) => c.outerHTML));
    assert.deepEqual(unnamed, []);
  });

  test('at 200% zoom nothing runs off the side of the page', async () => {
    // 200% of a 1280-pixel window leaves 640 CSS pixels.
    const { page } = await openPage('http', { viewport: { width: 640, height: 900 } });
    await pickFiles(page, designs);
    await waitForRows(page, designs.length);
    const { scroll, client } = await page.evaluate(() => ({
      scroll: document.documentElement.scrollWidth, client: document.documentElement.clientWidth,
    }));
    assert.ok(scroll <= client, `the page is ${scroll} pixels wide in a ${client}-pixel window`);
    await page.screenshot({ path: join(screenshots, 'page-at-200-percent.png'), fullPage: true });
  });

  test('Save into a folder writes each mirror image and asks before replacing a file', async () => {
    const { page } = await openPage('http');
    await fakeFolder(page, { 'Wild MouseMirror.TD4': 'there before' });
    await pickFiles(page, designs.slice(0, 3));
    await waitForRows(page, 3);
    // Cancel first: nothing is written.
    await page.click('#folder-button');
    assert.deepEqual(await answerOnce(page, 'Cancel'), ['Wild MouseMirror.TD4']);
    await page.waitForFunction(() => document.getElementById('status').textContent === 'Nothing saved into Tracks');
    assert.deepEqual(await page.evaluate(() => [...window.folderFiles.keys()]), ['Wild MouseMirror.TD4']);
    await page.click('#folder-button');
    assert.deepEqual(await answerOnce(page, 'Keep the existing ones'), ['Wild MouseMirror.TD4']);
    await page.waitForFunction(() => /saved into/.test(document.getElementById('status').textContent));
    const written = await writtenTo(page);
    assert.equal(written['Wild MouseMirror.TD4'], 'there before', 'the file the player kept');
    for (const name of ['Long HeaderMirror.TD4', 'Version TwoMirror.td4']) {
      assert.ok(Buffer.from(written[name], 'base64').equals(mirrors.get(name)), `${name} as the CLI writes it`);
    }
  });

  test('Save into a folder saves each row as it is: a reversed design reversed, the others mirrored', async () => {
    const { page } = await openPage('http');
    await fakeFolder(page, {});
    await pickFiles(page, [designs[1], designs[2]]);
    await waitForRows(page, 2);
    await page.getByRole('button', { name: 'Reverse Version Two.td4' }).click();
    await page.waitForFunction(() => /offered for download/.test(document.getElementById('status').textContent));
    await page.click('#folder-button');
    await page.waitForFunction(() => /saved into/.test(document.getElementById('status').textContent));
    assert.equal(await page.locator('#status').textContent(), '2 designs saved into Tracks');
    const written = await writtenTo(page);
    assert.deepEqual(Object.keys(written).sort(), ['Long HeaderMirror.TD4', 'Version TwoReverse.td4']);
    assert.ok(Buffer.from(written['Version TwoReverse.td4'], 'base64').equals(reverses.get('Version TwoReverse.td4')));
    assert.ok(Buffer.from(written['Long HeaderMirror.TD4'], 'base64').equals(mirrors.get('Long HeaderMirror.TD4')));
  });

  test('a long list comes in slices, the page answering between them', async () => {
    const { page } = await openPage('http');
    const many = Array.from({ length: 1000 }, (_, i) => ({ name: `Design ${i}.TD4`, bytes: designs[i % 4].bytes }));
    // How many rows the table holds at each moment the page lets a timer run.
    await page.evaluate(() => {
      window.seen = [];
      const tick = () => {
        window.seen.push(document.querySelectorAll('#design-rows tr').length);
        if (window.seen.at(-1) < 1000) setTimeout(tick, 0);
      };
      setTimeout(tick, 0);
    });
    await pickFiles(page, many);
    await waitForRows(page, 1000);
    const seen = await page.evaluate(() => new Set(window.seen.filter((n) => n > 0 && n < 1000)).size);
    assert.ok(seen >= 2, `the page ran between slices at ${seen} sizes of the table`);
  });

  test('files dropped while a long list is read wait their turn, and no press is lost unseen', async () => {
    const { page } = await openPage('http');
    const many = Array.from({ length: 1000 }, (_, i) => ({ name: `Design ${i}.TD4`, bytes: designs[i % 4].bytes }));
    await pickFiles(page, many);
    await page.waitForFunction(() => /^Opening: /.test(document.getElementById('status').textContent));
    // While the page works, a row's Make Mirror Image shows that it cannot be pressed.
    const early = await page.$$eval('#design-rows button.make-mirror', (bs) => bs.map((b) => b.disabled));
    assert.ok(early.length > 0 && early.every(Boolean), 'every Make Mirror Image so far is unavailable');
    const earlyReverse = await page.$$eval('#design-rows button.make-reverse', (bs) => bs.map((b) => b.disabled));
    assert.ok(earlyReverse.length > 0 && earlyReverse.every(Boolean), 'and every Reverse');
    await dropFiles(page, [{ name: 'Dropped Late.TD4', bytes: designs[0].bytes }, designs[2]]);
    assert.match(await page.locator('#status').textContent(), /\(2 more files waiting\)$/);
    await waitForRows(page, 1002);
    const last = await page.$$eval('#design-rows tr td.file .name', (cells) => cells.slice(-3).map((c) => c.textContent));
    assert.deepEqual(last, ['Design 999.TD4', 'Dropped Late.TD4', 'Version Two.td4'], 'listed after the others, as they came');
    assert.equal(await page.locator('#design-rows button.make-mirror:disabled').count(), 0);
    assert.equal(await page.locator('#design-rows button.make-reverse:disabled').count(), 0);
    assert.equal(await page.locator('#status').textContent(), '1002 files in the list');
  });

  test('names cannot mislead: shown with their controls, offered, downloaded and zipped as Windows takes them', async () => {
    const { page } = await openPage('http', { viewport: { width: 1200, height: 800 } });
    const table = [
      { name: 'Holiday photo\u202Egnp.TD4', shown: 'Holiday photo<U+202E>gnp.TD4', offered: 'Holiday photo_gnpMirror.TD4' },
      { name: 'Quote <"a">?.TD4', shown: 'Quote <"a">?.TD4', offered: 'Quote __a___Mirror.TD4' },
      { name: `${'W'.repeat(240)}.TD4`, shown: `${'W'.repeat(240)}.TD4`, offered: `${'W'.repeat(240)}Mirror.TD4` },
    ];
    const given = table.map(({ name }, i) => ({ name, bytes: designs[i].bytes }));
    const named = mkdtempSync(join(tmpdir(), 'flipwright-web-names-'));
    for (const { name, bytes } of given) writeFileSync(join(named, name), bytes);
    const cliFiles = cliMirrors(named, given);
    await pickFiles(page, given);
    await waitForRows(page, table.length);
    const fits = async (when) => {
      const { scroll, client } = await page.evaluate(() => ({
        scroll: document.documentElement.scrollWidth, client: document.documentElement.clientWidth,
      }));
      assert.ok(scroll <= client, `${when}, a long name wraps: the page is ${scroll} pixels wide in a ${client}-pixel window`);
    };
    await fits('listed');
    const zipped = unzipSync(new Uint8Array((await download(page, () => page.click('#mirror-all-button'))).bytes));
    assert.deepEqual(Object.keys(zipped).sort(), table.map((t) => t.offered).sort(), "the zip's names");
    for (const [i, { name, shown, offered }] of table.entries()) {
      const row = page.locator('#design-rows tr').nth(i);
      assert.deepEqual(await row.locator('td.file .name').evaluate((e) => [e.tagName, e.textContent]), ['BDI', shown]);
      const button = row.getByRole('button', { name: /^Download / });
      assert.equal(await button.textContent(), `Download ${offered}`);
      await page.waitForTimeout(300);
      const got = await download(page, () => button.click());
      assert.equal(got.name, offered, 'the browser saves the name the button offers');
      const cliName = `${name.slice(0, -4)}Mirror.TD4`;
      assert.ok(got.bytes.equals(cliFiles.get(cliName)), `${offered} is the CLI's ${cliName}`);
      assert.ok(Buffer.from(zipped[offered]).equals(cliFiles.get(cliName)));
    }
    await fits('downloaded');
    await page.screenshot({ path: join(screenshots, 'names.png'), fullPage: true });
  });

  test('the page asks nothing of any other origin, stores nothing and keeps its policy', async () => {
    const { page } = await openPage('http');
    await pickFiles(page, designs.slice(0, 2));
    await waitForRows(page, 2);
    const policy = await page.getAttribute('meta[http-equiv="Content-Security-Policy"]', 'content');
    assert.match(policy, /default-src 'none'/);
    assert.doesNotMatch(policy, /unsafe-inline|https?:|\*/);
    const refused = await page.evaluate((url) => fetch(url).then(() => 'fetched', () => 'refused'),
      `${other.origin}/anything`);
    assert.equal(refused, 'refused');
    assert.equal(other.requests.length, 0, 'the other server saw nothing');
    const stored = await page.evaluate(async () => ({
      local: localStorage.length, session: sessionStorage.length, cookies: document.cookie,
      databases: (await indexedDB.databases()).length,
    }));
    assert.deepEqual(stored, { local: 0, session: 0, cookies: '', databases: 0 });
  });

  // --- A Tracks folder as the game keeps it: designs, their preview pictures, and more ----

  // Below root: Tracks with designs and pictures in the game's layout and some that are
  // not, the sequel's designs among them (one beside a picture of its name, which is the
  // first game's), a folder inside it, and a folder one level deeper than the page walks.
  function tracksFolder() {
    const root = mkdtempSync(join(tmpdir(), 'flipwright-web-tracks-'));
    const [v0, v1, v2, maze] = designs.slice(0, 4).map((d) => d.bytes);
    // Designs that are not their own mirror images, so that none is what another's writes.
    const [corkscrew, liftHill] = ['Corkscrew.TD4', 'Lift Hill.TD4'].map((name) => designs.find((d) => d.name === name).bytes);
    const files = {
      'Tracks/Wild Mouse.TD4': v0,
      'Tracks/Wild Mouse.TP4': gamePicture(1),
      'Tracks/Hedge Maze.TD4': maze,
      'Tracks/Version Two.td4': v2,
      'Tracks/VERSION TWO.TP4': gamePicture(2),
      'Tracks/Short Picture.TD4': v1,
      'Tracks/Short Picture.TP4': gamePicture(3).subarray(0, 51999),
      'Tracks/Lonely.TP4': gamePicture(4),
      'Tracks/Picture As Design.TD4': gamePicture(5),
      'Tracks/notes.txt': Buffer.from('Which coasters to build next.\n'),
      'Tracks/Black Widow.TD6': byName('Black Widow.TD6').bytes,
      'Tracks/Black Widow.TP4': gamePicture(0),
      'Tracks/Old/Twister.TD6': byName('Twister.TD6').bytes,
      'Tracks/Old/Long Header.TD4': v1,
      'Tracks/Old/Long Header.TP4': gamePicture(6),
      'Tracks/Old/hedge maze.TD4': liftHill,
      'Tracks/a/b/c/Deep.TD4': corkscrew,
      'Tracks/a/b/c/d/Too Deep.TD4': v2,
    };
    for (const [path, bytes] of Object.entries(files)) {
      mkdirSync(join(root, path, '..'), { recursive: true });
      writeFileSync(join(root, path), bytes);
    }
    return { root, files };
  }

  // The row flipwright-cli info gives a design at path (from root), with what it says of
  // its picture: none, its name (the page's "with its preview picture"), or why it does
  // not go along (a note).
  function cliRow(root, path) {
    const name = path.slice(path.lastIndexOf('/') + 1);
    const [row] = asRows(expectations(join(root, path, '..'), [{ name }]));
    const folder = path.slice(0, path.lastIndexOf('/') + 1);
    if (row.error) return { folder, ...row };
    const info = execFileSync(cli, ['info', path], { cwd: root, encoding: 'utf8' });
    const picture = info.match(/^ {2}picture: +(.*)$/m)[1];
    if (picture === 'none') return { folder, ...row, picture: '' };
    if (!picture.startsWith('its preview picture')) return { folder, ...row, picture: 'with its preview picture' };
    return { folder, ...row, notes: [...row.notes, picture], picture: '' };
  }

  async function picturedRowsOf(page) {
    const rows = await rowsOf(page);
    const more = await page.$$eval('#design-rows tr', (trs) => trs.map((tr) => ({
      folder: tr.querySelector('td.file .folder')?.textContent ?? '',
      picture: tr.querySelector('td.file .picture')?.textContent ?? '',
    })));
    return rows.map((row, i) => (row.error ? { folder: more[i].folder, ...row } : { folder: more[i].folder, ...row, ...more[i] }));
  }

  const noticesOf = (page) => page.$$eval('#notices p', (ps) => ps.map((p) => p.textContent));

  // The files flipwright-cli mirror (or command) --out-dir writes for args (folders and
  // files, from root).
  function cliMirrorsOf(root, args, command = 'mirror') {
    const out = mkdtempSync(join(tmpdir(), 'flipwright-web-cli-'));
    spawnSync(cli, [command, '--out-dir', out, ...args], { cwd: root });
    return new Map(readdirSync(out).map((n) => [n, readFileSync(join(out, n))]));
  }

  // What the page hands out together for args: the CLI's files, and where the CLI leaves a
  // design out for a name taken (Old/hedge maze.TD4 after Hedge Maze.TD4), its mirror image
  // under the free name the page gives it, as the CLI writes it alone.
  function pageMirrorsOf(root, args) {
    const files = cliMirrorsOf(root, args);
    if (args.includes('Tracks/Old')) {
      files.set('hedge mazeMirror (2).TD4', cliMirrorsOf(root, ['Tracks/Old/hedge maze.TD4']).get('hedge mazeMirror.TD4'));
    }
    return files;
  }

  // A folder dropped as the browser hands one over: directory entries read in batches, file
  // entries that give Files, made in the page from the same bytes. A test cannot make the
  // browser's own entries of a folder, so these stand in for them.
  async function dropFolder(page, root, top) {
    const listing = [];
    const walk = (rel) => {
      for (const name of readdirSync(join(root, rel)).sort()) {
        const path = `${rel}/${name}`;
        const bytes = (() => { try { return readFileSync(join(root, path)); } catch { return null; } })();
        listing.push(bytes ? { path, base64: bytes.toString('base64') } : { path });
        if (!bytes) walk(path);
      }
    };
    walk(top);
    await page.evaluate(({ top, listing }) => {
      const folder = (fullPath) => ({
        isFile: false,
        isDirectory: true,
        name: fullPath.slice(fullPath.lastIndexOf('/') + 1),
        fullPath,
        createReader() {
          const within = listing.filter((e) => e.path.slice(0, e.path.lastIndexOf('/')) === fullPath.slice(1));
          let at = 0;
          // Two entries a call, as the browser gives a large folder in batches.
          return { readEntries(ok) { setTimeout(() => { ok(within.slice(at, at + 2).map(entry)); at += 2; }, 0); } };
        },
      });
      const entry = (e) => (e.base64 === undefined ? folder(`/${e.path}`) : {
        isFile: true,
        isDirectory: false,
        name: e.path.slice(e.path.lastIndexOf('/') + 1),
        fullPath: `/${e.path}`,
        file(ok) { ok(new File([Uint8Array.from(atob(e.base64), (c) => c.charCodeAt(0))], this.name)); },
      });
      const data = {
        types: ['Files'],
        files: [],
        items: [{ kind: 'file', webkitGetAsEntry: () => folder(`/${top}`), getAsFile: () => null }],
      };
      const zone = document.getElementById('drop-zone');
      for (const type of ['dragenter', 'dragover', 'drop']) {
        const event = new Event(type, { bubbles: true, cancelable: true });
        Object.defineProperty(event, 'dataTransfer', { value: data });
        zone.dispatchEvent(event);
      }
    }, { top, listing });
  }

  describe('a Tracks folder, its designs with their preview pictures', () => {
    let tracks;
    // The designs of the folder, in the order the page lists them (by path, as the game's
    // file system compares names), and their rows by flipwright-cli info.
    const inFolder = ['Tracks/a/b/c/Deep.TD4', 'Tracks/Black Widow.TD6', 'Tracks/Hedge Maze.TD4',
      'Tracks/Old/hedge maze.TD4', 'Tracks/Old/Long Header.TD4', 'Tracks/Old/Twister.TD6',
      'Tracks/Picture As Design.TD4', 'Tracks/Short Picture.TD4', 'Tracks/Version Two.td4', 'Tracks/Wild Mouse.TD4'];
    const lonely = 'Lonely.TP4 is a preview picture, and its design Lonely.TD4 is not here';
    // The first game's picture beside the sequel's design of its name is no picture of it.
    const aloneInTracks = 'Black Widow.TP4 and Lonely.TP4 are preview pictures of track designs that are not among ' +
      'these files: they are left as they are';
    before(() => { tracks = tracksFolder(); });

    // The files directly in Tracks, as a player picks them all, and as the CLI is given them.
    const loose = () => Object.keys(tracks.files).filter((p) => p.split('/').length === 2)
      .sort((a, b) => (a.toLowerCase() < b.toLowerCase() ? -1 : 1));
    const ways = [
      {
        how: 'picked through the file input, loose files and all',
        give: (page) => pickFiles(page, loose().map((p) => ({ name: p.slice('Tracks/'.length), bytes: tracks.files[p] }))),
        rows: () => ['Tracks/Black Widow.TD6', 'Tracks/Hedge Maze.TD4', 'Tracks/notes.txt', 'Tracks/Picture As Design.TD4',
          'Tracks/Short Picture.TD4', 'Tracks/Version Two.td4', 'Tracks/Wild Mouse.TD4']
          .map((p) => ({ ...cliRow(tracks.root, p), folder: '' })),
        cli: loose,
      },
      {
        how: 'chosen through the folder picker',
        give: (page) => page.setInputFiles('#folder-input', join(tracks.root, 'Tracks')),
        rows: () => inFolder.map((p) => cliRow(tracks.root, p)),
        cli: () => ['Tracks/a/b/c', 'Tracks', 'Tracks/Old'],
      },
      {
        how: 'dropped as a folder',
        give: (page) => dropFolder(page, tracks.root, 'Tracks'),
        rows: () => inFolder.map((p) => cliRow(tracks.root, p)),
        cli: () => ['Tracks/a/b/c', 'Tracks', 'Tracks/Old'],
      },
    ];
    for (const way of ways) {
      test(`${way.how}: each picture in its design's row, a picture alone named, the zip as the CLI writes it`, async () => {
        const { page } = await openPage('http');
        await way.give(page);
        const rows = way.rows();
        await waitForRows(page, rows.length);
        assert.deepEqual(await picturedRowsOf(page), rows);
        assert.deepEqual(await noticesOf(page), [aloneInTracks], 'the pictures alone, in one line, and no row');
        const got = await download(page, () => page.click('#mirror-all-button'));
        const entries = unzipSync(new Uint8Array(got.bytes));
        const cliFiles = pageMirrorsOf(tracks.root, way.cli());
        assert.deepEqual(Object.keys(entries).sort(), [...cliFiles.keys()].sort(), "the zip's listing is the CLI's");
        for (const [name, bytes] of Object.entries(entries)) {
          assert.ok(Buffer.from(bytes).equals(cliFiles.get(name)), `${name} in the zip is the CLI's`);
        }
        const flipped = { 'Wild MouseMirror.TP4': 'Tracks/Wild Mouse.TP4', 'Version TwoMirror.TP4': 'Tracks/VERSION TWO.TP4' };
        if (way.cli().includes('Tracks/Old')) flipped['Long HeaderMirror.TP4'] = 'Tracks/Old/Long Header.TP4';
        for (const [name, from] of Object.entries(flipped)) {
          assert.ok(Buffer.from(entries[name]).equals(flippedByHand(tracks.files[from])), `${name} is ${from} flipped`);
        }
        const pictures = Object.keys(entries).filter((n) => n.endsWith('.TP4')).sort();
        assert.deepEqual(pictures, Object.keys(flipped).sort(), 'no picture from a picture alone or one not laid out as the game writes');
        if (way.cli().includes('Tracks/Old')) {
          assert.ok(!Object.keys(entries).some((n) => n.startsWith('Too Deep')), 'nothing from deeper than the walk');
          const clash = page.locator('#design-rows tr', { hasText: 'hedge maze.TD4' }).locator('.note');
          assert.equal(await clash.textContent(),
            "Tracks/Old/hedge maze.TD4 is mirrored as hedge mazeMirror (2).TD4: hedge mazeMirror.TD4 is Tracks/Hedge Maze.TD4's",
            'names that differ only in case clash, told by their folders');
        }
        await page.screenshot({ path: join(screenshots, `tracks-folder-${ways.indexOf(way)}.png`), fullPage: true });
      });
    }

    test("a folder of the sequel's designs alone is a folder of designs, mirrored as the CLI mirrors it", async () => {
      const root = mkdtempSync(join(tmpdir(), 'flipwright-web-sequel-'));
      mkdirSync(join(root, 'RCT2 Tracks'));
      for (const name of ['Black Widow.TD6', 'Sequel Maze.TD6']) writeFileSync(join(root, 'RCT2 Tracks', name), byName(name).bytes);
      const { page } = await openPage('http');
      await dropFolder(page, root, 'RCT2 Tracks');
      await waitForRows(page, 2);
      assert.deepEqual(await picturedRowsOf(page), ['RCT2 Tracks/Black Widow.TD6', 'RCT2 Tracks/Sequel Maze.TD6'].map((p) => cliRow(root, p)));
      assert.deepEqual(await noticesOf(page), [], 'no word of a folder without designs');
      const entries = unzipSync(new Uint8Array((await download(page, () => page.click('#mirror-all-button'))).bytes));
      const cliFiles = cliMirrorsOf(root, ['RCT2 Tracks']);
      assert.deepEqual(Object.keys(entries).sort(), ['Black WidowMirror.TD6', 'Sequel MazeMirror.TD6']);
      for (const [name, bytes] of Object.entries(entries)) {
        assert.ok(Buffer.from(bytes).equals(cliFiles.get(name)), `${name} in the zip is the CLI's`);
      }
      assert.equal(await page.locator('#status').textContent(), '2 mirror images offered for download in one zip');
    });

    test('a picture picked alone is refused in one line, and nothing is offered', async () => {
      const { page } = await openPage('http');
      await pickFiles(page, [{ name: 'Lonely.TP4', bytes: tracks.files['Tracks/Lonely.TP4'] }]);
      await page.waitForFunction(() => document.querySelectorAll('#notices p').length === 1);
      assert.deepEqual(await noticesOf(page), [lonely]);
      assert.equal(await page.locator('#design-rows tr').count(), 0);
      assert.ok(await page.locator('#mirror-all-button').isDisabled());
    });

    test('a folder without a design says so, and names its pictures in one line', async () => {
      const { page } = await openPage('http');
      mkdirSync(join(tracks.root, 'Pictures only'), { recursive: true });
      for (const name of ['Lonely.TP4', 'Alone Too.TP4']) {
        writeFileSync(join(tracks.root, 'Pictures only', name), tracks.files['Tracks/Lonely.TP4']);
      }
      await dropFolder(page, tracks.root, 'Pictures only');
      await page.waitForFunction(() => document.querySelectorAll('#notices p').length === 2);
      // The CLI names each picture without its design first; the folder's line is its last.
      const said = spawnSync(cli, ['info', 'Pictures only'], { cwd: tracks.root, encoding: 'utf8' }).stderr.trim()
        .split('\n').at(-1);
      assert.deepEqual(await noticesOf(page), [
        'Alone Too.TP4 and Lonely.TP4 are preview pictures of track designs that are not among these files: ' +
          'they are left as they are',
        said.replace(/^flipwright-cli: /, ''),
      ]);
      assert.equal(await page.locator('#design-rows tr').count(), 0);
    });

    test("a row's Make Mirror Image downloads the design and its flipped picture", async () => {
      const { page } = await openPage('http');
      await page.setInputFiles('#folder-input', join(tracks.root, 'Tracks'));
      await waitForRows(page, inFolder.length);
      const cliFiles = cliMirrorsOf(tracks.root, ['Tracks']);
      const got = [];
      page.on('download', async (d) => got.push({ name: d.suggestedFilename(), bytes: readFileSync(await d.path()) }));
      await page.getByRole('button', { name: 'Make Mirror Image of Wild Mouse.TD4' }).click();
      await page.waitForFunction(() => /offered for download/.test(document.getElementById('status').textContent));
      const deadline = Date.now() + 10000;
      while (got.length < 2 && Date.now() < deadline) await page.waitForTimeout(100);
      assert.deepEqual(got.map((f) => f.name).sort(), ['Wild MouseMirror.TD4', 'Wild MouseMirror.TP4']);
      for (const f of got) assert.ok(f.bytes.equals(cliFiles.get(f.name)), `${f.name} is the CLI's`);
    });

    test("a row's Reverse downloads the design with its picture as it is; Make Mirror Image after it flips the picture", async () => {
      const { page } = await openPage('http');
      await page.setInputFiles('#folder-input', join(tracks.root, 'Tracks'));
      await waitForRows(page, inFolder.length);
      const reversed = await downloads(page, 2, () => page.getByRole('button', { name: 'Reverse Wild Mouse.TD4' }).click());
      const cliFiles = cliMirrorsOf(tracks.root, ['Tracks/Wild Mouse.TD4'], 'reverse');
      assert.deepEqual(reversed.map((f) => f.name), ['Wild MouseReverse.TD4', 'Wild MouseReverse.TP4']);
      for (const f of reversed) assert.ok(f.bytes.equals(cliFiles.get(f.name)), `${f.name} is the CLI's`);
      assert.ok(reversed[1].bytes.equals(tracks.files['Tracks/Wild Mouse.TP4']), 'the same track from the same corner');
      // The CLI's mirror of what its reverse wrote, picture and all.
      const onward = mkdtempSync(join(tmpdir(), 'flipwright-web-onward-'));
      for (const f of reversed) writeFileSync(join(onward, f.name), f.bytes);
      const cliBoth = cliMirrorsOf(onward, ['Wild MouseReverse.TD4']);
      await page.waitForTimeout(300);
      const both = await downloads(page, 2, () => page.getByRole('button', { name: 'Make Mirror Image of Wild Mouse.TD4' }).click());
      assert.deepEqual(both.map((f) => f.name), ['Wild MouseReverseMirror.TD4', 'Wild MouseReverseMirror.TP4']);
      for (const f of both) assert.ok(f.bytes.equals(cliBoth.get(f.name)), `${f.name} is the CLI's`);
      assert.ok(both[1].bytes.equals(flippedByHand(tracks.files['Tracks/Wild Mouse.TP4'])));
    });

    test("Reverse All of a dropped folder: the zip as flipwright-cli reverse writes it, each picture as it is", async () => {
      const { page } = await openPage('http');
      await dropFolder(page, tracks.root, 'Tracks');
      await waitForRows(page, inFolder.length);
      const got = await download(page, () => page.click('#reverse-all-button'));
      const entries = unzipSync(new Uint8Array(got.bytes));
      const cliFiles = cliMirrorsOf(tracks.root, ['Tracks/a/b/c', 'Tracks', 'Tracks/Old'], 'reverse');
      assert.deepEqual(Object.keys(entries).sort(), [...cliFiles.keys()].sort(), "the zip's listing is the CLI's");
      for (const [name, bytes] of Object.entries(entries)) {
        assert.ok(Buffer.from(bytes).equals(cliFiles.get(name)), `${name} in the zip is the CLI's`);
      }
      for (const [name, from] of [['Wild MouseReverse.TP4', 'Tracks/Wild Mouse.TP4'], ['Long HeaderReverse.TP4', 'Tracks/Old/Long Header.TP4']]) {
        assert.ok(Buffer.from(entries[name]).equals(tracks.files[from]), `${name} is ${from} as it is`);
      }
      assert.match(await page.locator('#status').textContent(), /^\d+ reversed designs and 3 preview pictures offered for download in one zip$/);
      await page.screenshot({ path: join(screenshots, 'tracks-folder-reversed.png'), fullPage: true });
    });

    test('Save into a folder writes each picture beside its design, and leaves a picture whose design was not there', async () => {
      const { page } = await openPage('http');
      // The folder as the player left it: a picture of a mirror image's name without its
      // design, and a mirror image with its picture from an earlier time.
      await fakeFolder(page, { 'Wild MouseMirror.TP4': 'there before', 'DeepMirror.TD4': 'there before',
        'Version TwoMirror.td4': 'there before', 'Version TwoMirror.TP4': 'there before' });
      await page.setInputFiles('#folder-input', join(tracks.root, 'Tracks'));
      await waitForRows(page, inFolder.length);
      await page.click('#folder-button');
      assert.deepEqual(await answerOnce(page, 'Replace all', join(screenshots, 'save-asks-once.png')),
        ['DeepMirror.TD4', 'Version TwoMirror.td4'], 'asked once for all');
      await page.waitForFunction(() => /saved into/.test(document.getElementById('status').textContent));
      assert.equal(await page.getByRole('dialog').count(), 0, 'and not again');
      const written = await writtenTo(page);
      const cliFiles = pageMirrorsOf(tracks.root, ['Tracks/a/b/c', 'Tracks', 'Tracks/Old']);
      assert.equal(written['Wild MouseMirror.TP4'], 'there before', 'a picture whose design was not there is kept');
      const expectedNames = [...cliFiles.keys()];
      assert.deepEqual(Object.keys(written).sort(), expectedNames.sort());
      for (const name of expectedNames.filter((n) => n !== 'Wild MouseMirror.TP4')) {
        assert.ok(Buffer.from(written[name], 'base64').equals(cliFiles.get(name)), `${name} as the CLI writes it`);
      }
      const said = (name) => page.locator('#design-rows tr', { hasText: name }).locator('.done').textContent();
      assert.equal(await said('Wild Mouse.TD4'), 'Saved into Tracks; Wild MouseMirror.TP4 already exists and is left as it is');
      assert.equal(await said('Version Two.td4'), 'Saved into Tracks with its preview picture');
      assert.equal(await said('Black Widow.TD6'), 'Saved into Tracks');
    });
  });

  // --- What a player meets: pictures of two designs, files given twice, files that hold no
  // design, a second run ---------------------------------------------------------------

  // a/Twin.TD4 with its picture and b/Twin.TD4, another design of its name, below root.
  function twinsFolder() {
    const root = mkdtempSync(join(tmpdir(), 'flipwright-web-twins-'));
    const files = {
      'Twins/a/Twin.TD4': byName('Lift Hill.TD4').bytes,
      'Twins/a/Twin.TP4': gamePicture(7),
      'Twins/b/Twin.TD4': byName('Long Header.TD4').bytes,
    };
    for (const [path, bytes] of Object.entries(files)) {
      mkdirSync(join(root, path, '..'), { recursive: true });
      writeFileSync(join(root, path), bytes);
    }
    return { root, files };
  }

  test('a picture of two designs of one name chosen without their folders goes with neither, and both rows say why', async () => {
    const { root, files } = twinsFolder();
    const { page } = await openPage('http', { viewport: { width: 1100, height: 600 } });
    await pickFiles(page, Object.entries(files).map(([p, bytes]) => ({ name: p.slice(p.lastIndexOf('/') + 1), bytes })));
    await waitForRows(page, 2);
    const why = "its preview picture Twin.TP4 does not go along with it: another design named Twin.TD4 came without its " +
      "folder too, and it could be either's: choose their folders to pair each with its own";
    for (const i of [0, 1]) {
      const row = page.locator('#design-rows tr').nth(i);
      assert.equal(await row.locator('td.file .picture').count(), 0, 'no row says "with its preview picture"');
      assert.deepEqual(await notesOfRow(row), [why]);
    }
    await page.screenshot({ path: join(screenshots, 'twins-without-folders.png'), fullPage: true });
    const entries = unzipSync(new Uint8Array((await download(page, () => page.click('#mirror-all-button'))).bytes));
    assert.deepEqual(Object.keys(entries).sort(), ['TwinMirror (2).TD4', 'TwinMirror.TD4'], 'no picture goes beside either');
    const cliA = cliMirrorsOf(root, ['Twins/a/Twin.TD4']);
    const cliB = cliMirrorsOf(root, ['Twins/b/Twin.TD4']);
    assert.ok(Buffer.from(entries['TwinMirror.TD4']).equals(cliA.get('TwinMirror.TD4')));
    assert.ok(Buffer.from(entries['TwinMirror (2).TD4']).equals(cliB.get('TwinMirror.TD4')));

    // Chosen as their folder, each design has its own: a's picture goes with a alone.
    const { page: byFolder } = await openPage('http', { viewport: { width: 1100, height: 600 } });
    await byFolder.setInputFiles('#folder-input', join(root, 'Twins'));
    await waitForRows(byFolder, 2);
    assert.deepEqual(await picturedRowsOf(byFolder), [
      { ...cliRow(root, 'Twins/a/Twin.TD4'), folder: 'Twins/a/' },
      { ...cliRow(root, 'Twins/b/Twin.TD4'), folder: 'Twins/b/' },
    ]);
    const zipped = unzipSync(new Uint8Array((await download(byFolder, () => byFolder.click('#mirror-all-button'))).bytes));
    assert.deepEqual(Object.keys(zipped).sort(), ['TwinMirror (2).TD4', 'TwinMirror.TD4', 'TwinMirror.TP4']);
    assert.ok(Buffer.from(zipped['TwinMirror.TP4']).equals(flippedByHand(files['Twins/a/Twin.TP4'])));
    assert.deepEqual(await notesOfRow(byFolder.locator('#design-rows tr').nth(1)),
      ["Twins/b/Twin.TD4 is mirrored as TwinMirror (2).TD4: TwinMirror.TD4 is Twins/a/Twin.TD4's"], 'told by their folders');
    await byFolder.screenshot({ path: join(screenshots, 'twins-by-folder.png'), fullPage: true });
  });

  test('the same folder chosen twice, and the same files picked twice, give one row each, and say so', async () => {
    const { root } = twinsFolder();
    const { page } = await openPage('http', { viewport: { width: 1100, height: 600 } });
    await page.setInputFiles('#folder-input', join(root, 'Twins'));
    await waitForRows(page, 2);
    await page.setInputFiles('#folder-input', join(root, 'Twins'));
    await page.waitForFunction(() => /already in the list/.test(document.getElementById('notices').textContent));
    await waitForRows(page, 2);
    assert.deepEqual(await noticesOf(page), ['Twins/a/Twin.TD4 and Twins/b/Twin.TD4 are already in the list, and listed once']);
    const entries = unzipSync(new Uint8Array((await download(page, () => page.click('#mirror-all-button'))).bytes));
    assert.deepEqual(Object.keys(entries).sort(), ['TwinMirror (2).TD4', 'TwinMirror.TD4', 'TwinMirror.TP4'], 'no (3) nor (4)');
    // Files picked one by one, then again: the same name, size and time.
    writeFileSync(join(root, 'Wild Mouse.TD4'), byName('Wild Mouse.TD4').bytes);
    await page.setInputFiles('#file-input', [join(root, 'Wild Mouse.TD4')]);
    await waitForRows(page, 3);
    assert.deepEqual(await noticesOf(page), []);
    await page.setInputFiles('#file-input', [join(root, 'Wild Mouse.TD4')]);
    await page.waitForFunction(() => /already in the list/.test(document.getElementById('notices').textContent));
    await waitForRows(page, 3);
    assert.deepEqual(await noticesOf(page), ['Wild Mouse.TD4 is already in the list, and listed once']);
    assert.equal(await page.locator('#status').textContent(), '3 files in the list');
    await page.screenshot({ path: join(screenshots, 'already-in-the-list.png'), fullPage: true });
  });

  test('a file that holds no design is offered no download and is not counted; a checksum that did not match is told where its mirror image is offered', async () => {
    const { page } = await openPage('http', { viewport: { width: 1100, height: 600 } });
    const given = [byName('Empty.TD4'), byName('Checksum Only.TD4'), byName('Wild Mouse.TD4'), byName('Wrong Checksum.TD4')];
    await pickFiles(page, given);
    await waitForRows(page, given.length);
    for (const name of ['Empty.TD4', 'Checksum Only.TD4']) {
      const row = page.locator('#design-rows tr', { hasText: name });
      const told = expected.find((e) => e.name === name);
      assert.ok(told.noDesign, `flipwright-cli mirror refuses ${name}`);
      assert.deepEqual(await notesOfRow(row), told.notes, `${name}: what it holds, and why nothing is made of it`);
      assert.deepEqual(await row.getByRole('button').allTextContents(), ['Design'], `${name}: nothing to make or download`);
    }
    const zip = await download(page, () => page.click('#mirror-all-button'));
    const entries = unzipSync(new Uint8Array(zip.bytes));
    assert.deepEqual(Object.keys(entries).sort(), ['Wild MouseMirror.TD4', 'Wrong ChecksumMirror.TD4']);
    assert.equal(await page.locator('#status').textContent(), '2 mirror images offered for download in one zip');
    const wrong = page.locator('#design-rows tr', { hasText: 'Wrong Checksum.TD4' });
    assert.deepEqual(await notesOfRow(wrong), [...expected.find((e) => e.name === 'Wrong Checksum.TD4').notes,
      checksumMadeValid('mirror image')]);
    await page.screenshot({ path: join(screenshots, 'holds-no-design.png'), fullPage: true });
  });

  test('a second Make Mirror Image of All over a list that holds the first one\'s mirror images leaves them as they are', async () => {
    const { page } = await openPage('http', { viewport: { width: 1100, height: 600 } });
    const given = [byName('Lift Hill.TD4'), byName('Long Header.TD4')];
    await pickFiles(page, given);
    await waitForRows(page, 2);
    const first = unzipSync(new Uint8Array((await download(page, () => page.click('#mirror-all-button'))).bytes));
    await dropFiles(page, Object.entries(first).map(([name, bytes]) => ({ name, bytes: Buffer.from(bytes) })));
    await waitForRows(page, 4);
    await page.waitForTimeout(300);
    const second = unzipSync(new Uint8Array((await download(page, () => page.click('#mirror-all-button'))).bytes));
    assert.deepEqual(Object.keys(second).sort(), Object.keys(first).sort(), 'no MirrorMirror, no (2)');
    for (const [name, bytes] of Object.entries(second)) assert.ok(Buffer.from(bytes).equals(Buffer.from(first[name])));
    assert.equal(await page.locator('#status').textContent(), '2 mirror images offered for download in one zip');
    for (const [made, from] of [['Lift HillMirror.TD4', 'Lift Hill.TD4'], ['Long HeaderMirror.TD4', 'Long Header.TD4']]) {
      const row = page.locator('#design-rows tr').filter({ has: page.locator('td.file .name', { hasText: new RegExp(`^${made}$`) }) });
      assert.deepEqual(await notesOfRow(row), [`${made} is the mirror image of ${from}, left as it is`]);
      assert.deepEqual(await row.getByRole('button').allTextContents(), ['Reverse', 'Design'], 'nothing to download; not mirrored again');
    }
    await page.screenshot({ path: join(screenshots, 'second-run-left-as-it-is.png'), fullPage: true });
  });

  const saveCases = [{ how: 'a folder that tells names apart by case', caseBlind: false },
    { how: 'a folder that takes names of either case for one', caseBlind: true }];
  for (const { how, caseBlind } of saveCases) {
    test(`Save into ${how}: a name spelt otherwise is the file replaced, and the very file already there is left`, async () => {
      const { page } = await openPage('http', { viewport: { width: 1100, height: 600 } });
      await fakeFolder(page, {
        'wild mousemirror.td4': 'there before',
        'long headermirror.td4': [...mirrors.get('Long HeaderMirror.TD4')],
      }, { caseBlind });
      await pickFiles(page, [byName('Wild Mouse.TD4'), byName('Long Header.TD4'), byName('Version Two.td4')]);
      await waitForRows(page, 3);
      await page.click('#folder-button');
      assert.deepEqual(await answerOnce(page, 'Replace all', join(screenshots, `save-spelt-otherwise-${caseBlind ? 'blind' : 'cased'}.png`)),
        ['wild mousemirror.td4'], 'named as spelt there; the very file is not asked about');
      await page.waitForFunction(() => /saved into/.test(document.getElementById('status').textContent));
      assert.equal(await page.locator('#status').textContent(), '2 mirror images saved into Tracks, 1 already there');
      const written = await writtenTo(page);
      assert.deepEqual(Object.keys(written).sort(), ['Version TwoMirror.td4', 'Wild MouseMirror.TD4', 'long headermirror.td4'],
        'one file of each name, under the name Flipwright gives it where it was written');
      assert.ok(Buffer.from(written['Wild MouseMirror.TD4'], 'base64').equals(mirrors.get('Wild MouseMirror.TD4')));
      assert.ok(Buffer.from(written['long headermirror.td4'], 'base64').equals(mirrors.get('Long HeaderMirror.TD4')));
      const said = (name) => page.locator('#design-rows tr', { hasText: name }).locator('.done').textContent();
      assert.equal(await said('Long Header.TD4'), 'Already in Tracks, as it would be saved');
      assert.equal(await said('Wild Mouse.TD4'), 'Saved into Tracks');
    });
  }

  test('every page of the run asked only its own origin, and its policy refused nothing of its own', async () => {
    assert.ok(pages.length > 10);
    for (const { page, url, requests, violations, errors } of pages) {
      const own = new URL(url);
      for (const r of requests) {
        const u = new URL(r);
        const same = u.protocol === 'blob:' ? own.protocol === 'file:' || new URL(u.pathname).origin === own.origin
          : u.protocol === 'data:' || (own.protocol === 'file:' ? r === url : u.origin === own.origin);
        assert.ok(same, `${url} asked for ${r}`);
      }
      // The worker that holds the designs' core is started from the page's own text.
      assert.ok(page.workers().length > 0, `${url}: the designs' core runs in a worker`);
      const refusedOwn = (await page.evaluate(() => window.cspViolations))
        .filter((v) => !v.includes(other.origin));
      assert.deepEqual([...violations, ...refusedOwn], [], `${url}: its policy refused its own parts`);
      assert.deepEqual(errors, [], `${url}: no script error`);
    }
    // The server served the page and nothing else.
    assert.deepEqual([...new Set(server.requests)], ['/flipwright.html']);
  });

  test('screenshot of the page with designs loaded', async () => {
    const { page } = await openPage('http', { viewport: { width: 1100, height: 760 } });
    await pickFiles(page, designs.filter((d) => d.bytes.length < 1000).slice(0, 8));
    await waitForRows(page, 8);
    await page.getByRole('button', { name: 'Make Mirror Image of Wild Mouse.TD4' }).click();
    await page.screenshot({ path: join(screenshots, 'page-with-designs.png'), fullPage: true });
  });
});
