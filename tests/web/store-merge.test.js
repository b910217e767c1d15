// How a page's store merges with what another tab saved meanwhile (web/store-merge.js, part of
// the game's script), as the native store merges with its file.
"use strict";
const assert = require("node:assert/strict");
const fs = require("fs");
const path = require("path");
const vm = require("vm");
const { test } = require("node:test");

const source = fs.readFileSync(path.join(__dirname, "..", "..", "web", "store-merge.js"), "utf8");
const context = { TextDecoder };
vm.runInNewContext(source + "\nthis.StoreMerge = StoreMerge;", context);
const { StoreMerge } = context;

// base: what this page last read or wrote; mine: its store now; theirs: the storage now.
const cases = [
  { what: "another tab's new key is kept beside this page's change",
    base: { language: "DU" }, mine: { language: "DU", volume: 300 },
    theirs: { language: "EN", stage: 2 }, merged: { language: "EN", stage: 2, volume: 300 } },
  { what: "a key this page changed is its own",
    base: { language: "DU" }, mine: { language: "FY" }, theirs: { language: "EN" },
    merged: { language: "FY" } },
  { what: "a key this page deleted goes, one it never had stays",
    base: { a: "1", b: "2" }, mine: { b: "2" }, theirs: { a: "1", b: "2", c: "3" },
    merged: { b: "2", c: "3" } },
  { what: "the stage reached only rises",
    base: { stage: 0 }, mine: { stage: 1 }, theirs: { stage: 3 }, merged: { stage: 3 } },
  { what: "a higher stage of this page's wins",
    base: { stage: 1 }, mine: { stage: 4 }, theirs: { stage: 2 }, merged: { stage: 4 } },
  { what: "a best time only falls",
    base: {}, mine: { "best-1": 95000 }, theirs: { "best-1": 80000 }, merged: { "best-1": 80000 } },
  { what: "a faster time of this page's wins",
    base: { "best-2": 99000 }, mine: { "best-2": 61000 }, theirs: { "best-2": 70000 },
    merged: { "best-2": 61000 } },
  { what: "no time yet is not a best time",
    base: {}, mine: { "best-3": 50000 }, theirs: { "best-3": 0 }, merged: { "best-3": 50000 } },
];

test("a page's store merges with another tab's", () => {
  for (const c of cases) {
    const merged = StoreMerge.merge(c.base, c.mine, c.theirs);
    assert.deepEqual(JSON.parse(JSON.stringify(merged)), c.merged, c.what);
  }
});

test("a file that is not a store object is told apart from none", () => {
  const bytes = (text) => new TextEncoder().encode(text);
  assert.deepEqual(JSON.parse(JSON.stringify(StoreMerge.parse(undefined))), {});
  assert.deepEqual(JSON.parse(JSON.stringify(StoreMerge.parse(bytes('{"stage": 2}')))), { stage: 2 });
  for (const text of ["[1]", "not json", "null", "7"]) assert.equal(StoreMerge.parse(bytes(text)), null, text);
});
