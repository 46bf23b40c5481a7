// Builds flipwright.html, one file that needs nothing else: the page's markup with its
// style, one script (what the page takes from its C++ owners, fflate's browser build, the
// core's loader, the design work and the page's own script, its parts joined in their
// order), the same less the page's as the text its worker is started from, and the core's
// WebAssembly as base64, both in script elements that never run, the icon as an SVG data
// image, the commands' captions, the licence, and a Content-Security-Policy that names the
// script and the style by their hashes and allows nothing from anywhere else.
//   node assemble.mjs --html page.html --css page.css --script dom.js --script ... --work worker.js --core core.js
//        --wasm core.wasm --fflate fflate/umd/index.js --parts page_parts.json --licence LICENSE
//        --out flipwright.html
// page_parts.json is what flipwright_page_parts (page_parts.cpp) writes: the operations'
// numbers, the captions, the extensions of the files the page takes and the icon as SVG,
// each from its one owner in C++.
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';

// --script is given once for each part of the page's script, in their order.
const args = { script: [] };
for (let i = 2; i < process.argv.length; i += 2) {
  const key = process.argv[i].replace(/^--/, '');
  if (key === 'script') args.script.push(process.argv[i + 1]);
  else args[key] = process.argv[i + 1];
}
for (const key of ['html', 'css', 'script', 'work', 'core', 'wasm', 'fflate', 'parts', 'licence', 'out']) {
  if (!args[key] || args[key].length === 0) {
    console.error(`assemble.mjs: --${key} missing`);
    process.exit(2);
  }
}
const read = (key) => readFileSync(args[key], 'utf8');

// Text inside a script element ends at the first "</script"; none of ours may hold one.
function scriptText(file, text) {
  if (/<\/script/i.test(text) || /<!--/.test(text)) {
    console.error(`assemble.mjs: ${file} holds text that would end its script element`);
    process.exit(1);
  }
  return text;
}

const escapeHtml = (text) =>
  text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
const hash = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;

const parts = JSON.parse(read('parts'));
const style = `\n${read('css')}`;
const { operations, captions, extensions } = parts;
const workerScript = [
  `const FlipwrightParts = ${JSON.stringify({ operations, captions })};`,
  scriptText(args.fflate, read('fflate')),
  scriptText(args.core, read('core')),
  scriptText(args.work, read('work')),
].join('\n;\n');
// The page's parts, joined in one function's body: each part's names are the others' too,
// and none is the window's.
const pageScript = args.script.map((file) => scriptText(file, readFileSync(file, 'utf8'))).join('\n');
const script = [workerScript, `(() => {\n'use strict';\n${pageScript}})();`].join('\n;\n');
const wasm = readFileSync(args.wasm).toString('base64');
const icon = `data:image/svg+xml;base64,${Buffer.from(parts.icon).toString('base64')}`;

// 'wasm-unsafe-eval' lets the script compile the WebAssembly it holds; images are data the
// page holds (the icon) or makes (the maze's plan); the one worker is started from a blob:
// URL of text the page holds; nothing may be fetched, framed, posted or connected to. The files handed out are blob: URLs the page navigates to, which no
// fetch directive governs.
const policy = [
  "default-src 'none'",
  `script-src ${hash(script)} 'wasm-unsafe-eval'`,
  'worker-src blob:',
  `style-src ${hash(style)}`,
  'img-src data:',
  "base-uri 'none'",
  "form-action 'none'",
].join('; ');

const slots = {
  POLICY: escapeHtml(policy),
  STYLE: style,
  ICON: icon,
  LICENCE: escapeHtml(read('licence').trim()),
  WASM: wasm,
  WORKER: workerScript,
  SCRIPT: script,
};
// A command's caption in the markup: @CAPTION:mirror@; an extension, or the file chooser's
// list of them: @EXTENSION:sequel@, @EXTENSION:accept@.
const known = (table, kind, name) => {
  if (table[name] === undefined) {
    console.error(`assemble.mjs: page.html names no ${kind} ${name}`);
    process.exit(1);
  }
  return escapeHtml(table[name]);
};
const html = read('html')
  .replace(/@CAPTION:(\w+)@/g, (_, name) => known(captions, 'caption', name))
  .replace(/@EXTENSION:(\w+)@/g, (_, name) => known(extensions, 'extension', name))
  .replace(/@(POLICY|STYLE|ICON|LICENCE|WASM|WORKER|SCRIPT)@/g, (_, name) => slots[name]);
writeFileSync(args.out, html);
