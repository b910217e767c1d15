// The web build's headless battle under node reports what the native game reports for the same
// seed: one battle per seed on every standard library and engine. frame_ms, the only field that
// varies between equal runs, is left out of both.
"use strict";
const assert = require("node:assert/strict");
const { execFileSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const { test } = require("node:test");

const root = path.resolve(__dirname, "..", "..");
const site = process.env.VANTORRA_SITE || path.join(root, "build", "web", "site");
const native = process.env.VANTORRA_NATIVE || path.join(root, "build", "release", "vantorra");
const env = { ...process.env, LANG: "en_US.UTF-8" };
delete env.LC_ALL;
delete env.LC_MESSAGES;

function report(command, args, cwd) {
  const text = execFileSync(command, args, { cwd, env, encoding: "utf8", maxBuffer: 64 << 20 });
  return JSON.parse(text);
}

const cases = [
  { scene: "Stage1", seed: 1, seconds: 60 },
  { scene: "Stage6", seed: 7, seconds: 30 },
  { scene: "Battlefield", seed: 3, seconds: 30, extra: ["--skirmish", "virus", "--difficulty", "0.9"] },
];

for (const c of cases) {
  test(`${c.scene} seed ${c.seed}: node's report equals the native one`, () => {
    assert.ok(fs.existsSync(native), `no native game at ${native}; build the release preset`);
    assert.ok(fs.existsSync(path.join(site, "vantorra.js")), `no site at ${site}; run scripts/web.sh`);
    const work = fs.mkdtempSync(path.join(os.tmpdir(), "vantorra-node-"));
    try {
      const args = ["--headless", "--scene", c.scene, "--seconds", String(c.seconds),
        "--seed", String(c.seed), "--auto-dismiss", "--no-frame-ms", "--report", "-",
        ...(c.extra || [])];
      const fromNative = report(native, [...args, "--data-dir", path.join(work, "native")], work);
      const fromNode = report(process.execPath,
        [path.join(site, "vantorra.js"), ...args, "--data-dir", "node"], work);
      assert.equal(fromNode.frames, c.seconds * 60);
      assert.deepEqual(fromNode, fromNative);
    } finally {
      fs.rmSync(work, { recursive: true, force: true });
    }
  });
}
