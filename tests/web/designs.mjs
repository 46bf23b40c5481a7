// Track design files for the page's tests and its bench row, made here: decoded designs
// built from their parts (the layout of tests/support/designs.h), encoded by
// `flipwright-cli encode` in the file version asked for, and files broken on purpose.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export const kHedgeMaze = 20;
const kLongHeaderFlag = 0x04;
// The one limit on a file's size, as design/errors.h has it.
export const kMaxDesignBytes = 16 * 1024 * 1024;

// A header of 56 bytes, or 196 with the long-header bit of flags, with the ride type at
// offset 0 and flags at 7 and its other bytes not zero; then list; then tail.
export function makeDesign(rideType, flags, list, tail = []) {
  const header = new Uint8Array(flags & kLongHeaderFlag ? 196 : 56);
  for (let i = 8; i < header.length; i += 1) header[i] = (i * 7) & 0xff;
  header[0] = rideType;
  header[7] = flags;
  return Buffer.concat([header, Buffer.from(list), Buffer.from(tail)]);
}

// An ordinary ride of count track elements (types that have mirror counterparts among
// them), the end marker and a few bytes behind it.
export function ordinaryDesign(rideType, count, flags = 0) {
  const list = [];
  for (let i = 0; i < count; i += 1) list.push(1 + (i % 200), i & 0xff);
  list.push(0xff, 0x00);
  return makeDesign(rideType, flags, list, [0x11, 0x22, 0x33]);
}

export const mazeEntry = (x, y, word) => [x, y, word & 0xff, word >> 8];

// A hedge maze of a few tiles, an entrance and its exit (the end entry).
export function mazeDesign() {
  return makeDesign(kHedgeMaze, 0, [
    ...mazeEntry(0, 0, 0x0123), ...mazeEntry(1, 0, 0x4008), ...mazeEntry(2, 0, 0x0f00),
    ...mazeEntry(0, 1, 0x1111), ...mazeEntry(1, 1, 0x0000), ...mazeEntry(2, 1, 0x2222),
    ...mazeEntry(3, 1, 0x0001 | (0x08 << 8)), ...mazeEntry(2, 2, 0x8000),
  ]);
}

// A design the size the game writes: a long header, a few hundred elements of which some
// repeat, zeros with a few values behind; seed makes each one different.
export function realisticDesign(seed) {
  let state = seed * 2654435761 + 12345;
  const random = (n) => {
    state = (state * 1103515245 + 12345) % 2147483648;
    return state % n;
  };
  const maze = seed % 4 === 3;
  const d = new Uint8Array(8198);
  d[0] = maze ? kHedgeMaze : [0, 15, 51, 54, 73][random(5)];
  d[7] = kLongHeaderFlag;
  for (let i = 8; i < 196; i += 1) d[i] = random(3) === 0 ? random(256) : 0;
  let p = 196;
  if (maze) {
    for (let e = 200 + random(400); e > 0; e -= 1) {
      d.set([random(40), random(40), random(256), [0x00, 0x01, 0x10, 0x21, 0x08][random(5)]], p);
      p += 4;
    }
    d.set([random(40), random(40), random(4), 0x80], p);
    p += 4;
  } else {
    for (let r = 300 + random(1200); r > 0; r -= 1) {
      d.set([random(4) === 0 ? 0 : random(213), random(5) === 0 ? random(16) : 0], p);
      p += 2;
    }
    d.set([0xff, 0x00], p);
    p += 2;
  }
  for (let k = 0; k < 60; k += 1) d[p + random(d.length - p)] = random(256);
  return Buffer.from(d);
}

// Encodes each decoded design as the file of its version, by the CLI, in one folder.
export function encodeAll(cli, designs) {
  const folder = mkdtempSync(join(tmpdir(), 'flipwright-web-encode-'));
  return designs.map(({ design, version }, i) => {
    const decoded = join(folder, `${i}.dat`);
    const file = join(folder, `${i}.TD4`);
    writeFileSync(decoded, design);
    execFileSync(cli, ['encode', decoded, '-o', file, '--file-version', String(version)]);
    return readFileSync(file);
  });
}

// A file that ends inside a literal block: the block claims 17 bytes and 3 follow, before
// the 4 bytes that are taken as the stored checksum.
export function truncatedFile(file) {
  return Buffer.concat([file.subarray(0, file.length - 4), Buffer.from([0x10, 1, 2, 3]),
    file.subarray(file.length - 4)]);
}

// The same file with its stored checksum changed.
export function wrongChecksum(file) {
  const damaged = Buffer.from(file);
  damaged[damaged.length - 1] ^= 0x5a;
  return damaged;
}
