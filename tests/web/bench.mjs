// The page's bench row: open, mirror and encode designs in flipwright.html, in headless
// chromium, timed in the page with performance.now, against `flipwright-cli mirror
// --out-dir` of the same files from and to a memory file system, in the same run. Each
// side's best of a few rounds, taken in turn. Prints one row: what, ours, baseline, ratio,
// goal, met (tab-separated); then the page's whole job through its buttons, as a player
// waits for it: listing the picked designs and Make Mirror Image of All down to the zip,
// each against the same CLI run (goal: at most 10 times), the longest task on the page's
// main thread meanwhile, as a long-task observer sees it, and the page's own part of the
// browser's task that hands the picked files over (goal: none over 50 ms), and the tab's
// memory once listed and after Clear the list, with no goal, to watch (the JavaScript heap:
// the core's WebAssembly memory is out of the observer's reach; it only grows, and its size
// is not the heap's). Then the whole job again on five times the designs, which may take at
// most six times as long, still with no task over 50 ms.
//   node bench.mjs PAGE CLI [designs] [memory-folder]
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

import { chromium } from 'playwright-core';

import { launchOptions } from './browser.mjs';

const [pagePath, cliPath, countText = '1000', memory = '/dev/shm'] = process.argv.slice(2);
const cli = resolve(cliPath);
const count = Number(countText);
const rounds = 5;
const goal = 3;
const wholeGoal = 10;
const taskGoalMs = 50;
const scaleFactor = 5;
const scaleGoal = 6;

const work = mkdtempSync(join(memory, 'flipwright-web-bench-'));
try {
  // Sixteen distinct designs of the size the game writes, under count names.
  // The tests' one builder writes them, beside the CLI.
  const built = join(work, 'built');
  execFileSync(join(dirname(cli), 'make_test_designs'), [built, '--page']);
  const bases = Array.from({ length: 16 }, (_, i) =>
    readFileSync(join(built, 'bench', `Realistic ${i}.TD4`)));
  const input = join(work, 'designs');
  mkdirSync(input);
  // The whole job runs again on five times the designs: the work must grow in proportion.
  const allNames = Array.from({ length: count * scaleFactor }, (_, i) => `Design ${String(i).padStart(6, '0')}.TD4`);
  allNames.forEach((name, i) => writeFileSync(join(input, name), bases[i % 16]));
  const names = allNames.slice(0, count);

  const cliSeconds = () => {
    const out = join(work, 'mirrored');
    rmSync(out, { recursive: true, force: true });
    mkdirSync(out);
    const t0 = process.hrtime.bigint();
    const run = spawnSync(cli, ['mirror', '--out-dir', out, ...names], { cwd: input });
    const seconds = Number(process.hrtime.bigint() - t0) / 1e9;
    if (run.status !== 0 || readdirSync(out).length !== count) {
      throw new Error(`flipwright-cli mirror failed: ${run.stderr}`);
    }
    return seconds;
  };

  const browser = await chromium.launch(launchOptions());
  const page = await browser.newPage();
  await page.goto(pathToFileURL(resolve(pagePath)).href);
  await page.waitForFunction(() => !document.getElementById('choose-button').disabled);
  // The files as the page's own input holds them once picked, in an input of the bench's.
  await page.evaluate(() => {
    const input = document.createElement('input');
    input.type = 'file';
    input.multiple = true;
    input.id = 'bench-input';
    input.hidden = true;
    document.body.append(input);
  });
  await page.setInputFiles('#bench-input', names.map((name) => ({
    name, mimeType: 'application/octet-stream', buffer: readFileSync(join(input, name)),
  })));
  // What Open, Make Mirror Image and Save's encoding cost in the page, from the Files to the
  // mirror images' bytes: the files read in batches as the page reads them, then the page's
  // calls of the core in its WebAssembly.
  const pageSeconds = () => page.evaluate(async () => {
    const files = [...document.getElementById('bench-input').files];
    if (!window.benchCore) {
      const wasm = Uint8Array.from(atob(document.getElementById('core-wasm').textContent.trim()), (c) => c.charCodeAt(0));
      // eslint-disable-next-line no-undef
      window.benchCore = await FlipwrightCore({ wasmBinary: wasm });
    }
    const core = window.benchCore;
    const name = core._malloc(64);
    const t0 = performance.now();
    let total = 0;
    // Read as the page reads them: a batch of files as one Blob, cut apart.
    const reads = [];
    for (let i = 0; i < files.length; i += 256) {
      const batch = files.slice(i, i + 256);
      const all = new Uint8Array(await new Blob(batch).arrayBuffer());
      let at = 0;
      for (const f of batch) {
        reads.push({ file: f, bytes: all.subarray(at, at + f.size) });
        at += f.size;
      }
    }
    for (const { file, bytes } of reads) {
      const p = core._malloc(bytes.length);
      core.HEAPU8.set(bytes, p);
      core.stringToUTF8(file.name, name, 64);
      const h = core._FlipwrightOpen(name, p, bytes.length);
      core._free(p);
      // Make Mirror Image by the number the page takes from core_interface.h.
      // eslint-disable-next-line no-undef
      const mirror = FlipwrightParts.operations.mirror;
      if (!core._FlipwrightMake(h, mirror)) throw new Error(core.UTF8ToString(core._FlipwrightMakeError(h, mirror)));
      const out = core._FlipwrightMadeFileBytes(h, 0);
      const mirrored = core.HEAPU8.slice(out, out + core._FlipwrightMadeFileSize(h, 0));
      core.UTF8ToString(core._FlipwrightMadeFileName(h, 0));
      total += mirrored.length;
      core._FlipwrightClose(h);
    }
    const seconds = (performance.now() - t0) / 1000;
    core._free(name);
    if (total === 0) throw new Error('nothing mirrored');
    return seconds;
  });

  let bestCli = Infinity;
  let bestPage = Infinity;
  for (let round = 0; round < rounds; round += 1) {
    const order = round % 2 ? [cliSeconds, pageSeconds] : [pageSeconds, cliSeconds];
    for (const measure of order) {
      const seconds = await measure();
      if (measure === cliSeconds) bestCli = Math.min(bestCli, seconds);
      else bestPage = Math.min(bestPage, seconds);
    }
  }

  // The whole job as a player does it for the designs named, rows drawn and the zip made.
  const wholeJob = async (jobNames) => {
    const context = await browser.newContext({ acceptDownloads: true });
    const whole = await context.newPage();
    const cdp = await context.newCDPSession(whole);
    await cdp.send('Performance.enable');
    const heapMB = async () => {
      await cdp.send('HeapProfiler.collectGarbage');
      const { metrics } = await cdp.send('Performance.getMetrics');
      const js = metrics.find((m) => m.name === 'JSHeapUsedSize').value;
      const nodes = await whole.evaluate(() => document.getElementsByTagName('*').length);
      return { js: js / 1048576, nodes };
    };
    // The tasks that start once the page has the files: the one that hands them over (the
    // harness making a thousand Files in the renderer, the change event at its end) is the
    // browser's and the harness's, shown on its own.
    await whole.addInitScript(() => {
      window.longestTask = 0;
      window.handOver = 0;
      window.since = Infinity;
      new PerformanceObserver((list) => {
        for (const e of list.getEntries()) {
          if (e.startTime >= window.since) window.longestTask = Math.max(window.longestTask, e.duration);
          else if (e.startTime + e.duration >= window.since) window.handOver = Math.max(window.handOver, e.duration);
        }
      }).observe({ type: 'longtask', buffered: true });
    });
    await whole.goto(pathToFileURL(resolve(pagePath)).href);
    await whole.waitForFunction(() => !document.getElementById('choose-button').disabled);
    const before = await heapMB();
    await whole.evaluate(() => {
      document.getElementById('file-input').addEventListener('change', () => {
        window.started = performance.now();
        window.since = window.started;
        window.longestTask = 0;
      }, { capture: true });
      // The page's own handling of the change, which runs inside the browser's task: heard on
      // the way back up, after the page's listener and the promises it settled at once.
      document.addEventListener('change', () => {
        window.pagePart = performance.now() - window.started;
      });
    });
    await whole.setInputFiles('#file-input', jobNames.map((name) => ({
      name, mimeType: 'application/octet-stream', buffer: readFileSync(join(input, name)),
    })));
    await whole.waitForFunction((n) => document.querySelectorAll('#design-rows tr').length === n &&
      !document.getElementById('mirror-all-button').disabled, jobNames.length, { polling: 'raf' });
    const listSeconds = await whole.evaluate(() => (performance.now() - window.started) / 1000);
    // Long tasks are told once they end: a frame's time lets the last one arrive.
    await whole.waitForTimeout(200);
    const listTask = await whole.evaluate(() => window.longestTask);
    const handOver = await whole.evaluate(() => window.handOver);
    const pagePart = await whole.evaluate(() => window.pagePart);
    const listed = await heapMB();
    const [download] = await Promise.all([
      whole.waitForEvent('download'),
      whole.evaluate(() => {
        window.longestTask = 0;
        window.mirrorStarted = performance.now();
        window.since = window.mirrorStarted;
        document.getElementById('mirror-all-button').click();
      }),
    ]);
    await whole.waitForFunction(() => /one zip/.test(document.getElementById('status').textContent), null, { polling: 'raf' });
    const wholeSeconds = await whole.evaluate(() => (performance.now() - window.mirrorStarted) / 1000);
    await whole.waitForTimeout(200);
    const zipTask = await whole.evaluate(() => window.longestTask);
    await download.delete();
    await whole.click('#clear-button');
    const cleared = await heapMB();
    await context.close();
    return { before, listed, cleared, listSeconds, listTask, handOver, pagePart, wholeSeconds, zipTask };
  };
  const { before, listed, cleared, listSeconds, listTask, handOver, pagePart, wholeSeconds, zipTask } =
    await wholeJob(names);
  const larger = await wholeJob(allNames);
  await browser.close();

  const ratio = bestPage / bestCli;
  const row = (what, ours, base, r, g, met) => console.log([what, ours, base, r, g, met].join('\t'));
  row(`page: open, mirror, encode ${count} designs vs flipwright-cli mirror to memory (s)`,
    bestPage.toFixed(3), bestCli.toFixed(3), ratio.toFixed(2), `<= ${goal}`, ratio <= goal ? 'yes' : 'NO');
  const against = (what, seconds) => {
    const r = seconds / bestCli;
    row(what, seconds.toFixed(3), bestCli.toFixed(3), r.toFixed(2), `<= ${wholeGoal}`, r <= wholeGoal ? 'yes' : 'NO');
  };
  against(`page: list ${count} picked designs, from the pick to the last row (s)`, listSeconds);
  against(`page: Make Mirror Image of All, ${count} rows, from the press to the zip (s)`, wholeSeconds);
  const task = (what, ms) => row(what, ms.toFixed(0), '-', '-', `<= ${taskGoalMs}`, ms <= taskGoalMs ? 'yes' : 'NO');
  task(`page: longest main-thread task while listing ${count}, the page's part of the hand-over counted (ms)`,
    Math.max(listTask, pagePart));
  row(`page: the task that hands ${count} picked files to the page, the browser's (ms)`, handOver.toFixed(0), '-', '-', 'none', '-');
  task(`page: the page's own part of that task, its change listener (ms)`, pagePart);
  task(`page: longest main-thread task while mirroring and zipping ${count} (ms)`, zipTask);
  row(`page: JavaScript heap, empty / ${count} listed / cleared (MB)`,
    `${before.js.toFixed(1)} / ${listed.js.toFixed(1)} / ${cleared.js.toFixed(1)}`, '-', '-', 'none', '-');
  row(`page: elements in the page, empty / ${count} listed / cleared`,
    `${before.nodes} / ${listed.nodes} / ${cleared.nodes}`, '-', '-', 'none', '-');
  const grows = (what, ours, base) => {
    const r = ours / base;
    row(what, ours.toFixed(3), base.toFixed(3), r.toFixed(2), `<= ${scaleGoal}`, r <= scaleGoal ? 'yes' : 'NO');
  };
  const more = count * scaleFactor;
  grows(`page: list ${more} picked designs vs ${count} (s)`, larger.listSeconds, listSeconds);
  grows(`page: Make Mirror Image of All, ${more} rows vs ${count} (s)`, larger.wholeSeconds, wholeSeconds);
  task(`page: longest main-thread task while listing ${more}, the page's part of the hand-over counted (ms)`,
    Math.max(larger.listTask, larger.pagePart));
  task(`page: longest main-thread task while mirroring and zipping ${more} (ms)`, larger.zipTask);
} finally {
  rmSync(work, { recursive: true, force: true });
}
