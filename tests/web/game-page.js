// Drives the game's page in headless Chromium as a phone would: touch emulation at 412 x 915 and
// a phone's density (2.625 device pixels a CSS pixel), taps, drags and pinches on the game's
// own objects, reads the game's report through the page.
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");

const phone = {
  viewport: { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true },
  userAgent:
    "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) " +
    "Chrome/156.0.0.0 Mobile Safari/537.36",
};

// Chromium from $CHROMIUM, else the first chromium on PATH.
function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    for (const name of ["chromium", "chromium-browser"]) {
      const file = path.join(dir, name);
      if (fs.existsSync(file)) return file;
    }
  }
  throw new Error("no chromium on PATH; install Debian's chromium or set CHROMIUM");
}

// A Chromium of its own, with a fresh profile folder that goes with it when it closes.
async function launch(extraArgs = []) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "vantorra-browser-"));
  const args = [
    // This machine's network is closed: no background traffic, no component downloads.
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--disable-quic", "--no-first-run",
    // WebGL without a GPU, through SwiftShader.
    "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
    // Sound waits for a gesture, as on a phone.
    "--autoplay-policy=user-gesture-required",
  ];
  // Chromium refuses to start as root with its sandbox; users are not root.
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  args.push(...extraArgs);
  let browser;
  try {
    browser = await puppeteer.launch({
      executablePath: chromiumPath(), headless: true, args, userDataDir: profile,
    });
  } catch (error) {
    fs.rmSync(profile, { recursive: true, force: true });
    throw error;
  }
  const close = browser.close.bind(browser);
  browser.close = async () => {
    try {
      await close();
    } finally {
      fs.rmSync(profile, { recursive: true, force: true });
    }
  };
  return browser;
}

// A page of the game: opened, watched and touched.
class GamePage {
  constructor(page, url) {
    this.page = page;
    this.url = url;
    this.errors = [];
    this.console = [];
    page.on("pageerror", (error) => this.errors.push(error.message));
    page.on("console", (message) => this.console.push(message.text()));
  }

  static async open(browser, url) {
    const page = await browser.newPage();
    await page.emulate(phone);
    const game = new GamePage(page, url);
    await game.load(url);
    return game;
  }

  // The game pauses a battle when its window loses the focus, as a phone's app does when it
  // goes to the background; the page under test is the one in front, with the focus.
  async load(url) {
    await this.page.goto(url || this.url, { waitUntil: "load" });
    await this.focus();
  }

  async reload() {
    await this.page.reload({ waitUntil: "load" });
    await this.focus();
  }

  async focus() {
    await this.page.bringToFront();
    await this.page.focus("#canvas");
  }

  // The game's report so far, or null before the game runs.
  report() {
    return this.page.evaluate(() => {
      if (!window.Module || !Module.calledRun || !Module._vantorra_report) return null;
      const pointer = Module._vantorra_report();
      if (!pointer) return null;
      const text = Module.UTF8ToString(pointer);
      Module._free(pointer);
      return JSON.parse(text);
    });
  }

  // Waits until `check(report)` holds; fails with the last report after `seconds`.
  async waitFor(what, check, seconds = 30) {
    const end = Date.now() + seconds * 1000;
    let last = null;
    while (Date.now() < end) {
      last = await this.report();
      if (last && (await check(last))) return last;
      await new Promise((done) => setTimeout(done, 100));
    }
    const shown = last ? JSON.stringify({ scene: last.scene, tutorial_step: last.tutorial_step,
      store: last.store, language: last.language }) : "no report";
    throw new Error(`waited ${seconds} s for ${what}; last: ${shown}; errors: ${this.errors}`);
  }

  // Waits for the scene `name`, shown: the loading screen, which takes the touches while it is
  // up, gone.
  waitForScene(name, seconds) {
    return this.waitFor(`the scene ${name}`, async (r) =>
      r.scene === name && (await this.locate("LoadingScreen")) === null, seconds);
  }

  // Where the game object at `objectPath` is, in page pixels; null when it is not there.
  locate(objectPath) {
    return this.page.evaluate((objectPath) => {
      const size = Module.lengthBytesUTF8(objectPath) + 1;
      const text = Module._malloc(size);
      Module.stringToUTF8(objectPath, text, size);
      const out = Module._malloc(16);
      const found = Module._vantorra_locate(text, out);
      const [x, y, width, height] = Array.from(Module.HEAPF32.subarray(out >> 2, (out >> 2) + 4));
      Module._free(text);
      Module._free(out);
      if (!found) return null;
      // Screen pixels with y up to page pixels with y down.
      const canvas = Module.canvas;
      const box = canvas.getBoundingClientRect();
      return {
        x: box.left + (x + width / 2) * (box.width / canvas.width),
        y: box.top + (canvas.height - (y + height / 2)) * (box.height / canvas.height),
      };
    }, objectPath);
  }

  // A finger's tap on the object at `objectPath`: down, a tenth of a second, up.
  async tap(objectPath) {
    const at = await this.locate(objectPath);
    if (!at) throw new Error(`nothing to tap at ${objectPath}`);
    await this.tapAt(at.x, at.y);
    return at;
  }

  async tapAt(x, y) {
    await this.page.touchscreen.touchStart(x, y);
    await new Promise((done) => setTimeout(done, 100));
    await this.page.touchscreen.touchEnd();
  }

  // Fingers down at `points` (page pixels), moved to `to` over a fifth of a second, then up: a
  // drag with one point, a pinch with two. The moves go out every 16 ms as a finger's would,
  // each without waiting for the page to take the one before, whatever its frame rate.
  async swipe(points, to, steps = 12) {
    const client = await this.cdp();
    const touch = (list) => list.map((p, i) => ({ x: p.x, y: p.y, id: i + 1, radiusX: 4, radiusY: 4, force: 1 }));
    await client.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: touch(points) });
    const moves = [];
    for (let step = 1; step <= steps; ++step) {
      await new Promise((done) => setTimeout(done, 16));
      const now = points.map((p, i) => ({
        x: p.x + (to[i].x - p.x) * step / steps,
        y: p.y + (to[i].y - p.y) * step / steps,
      }));
      moves.push(client.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: touch(now) }));
    }
    await Promise.all(moves);
    await new Promise((done) => setTimeout(done, 50));
    await client.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  }

  // Into full screen (as by a touch) or out of it.
  async fullScreen(on) {
    const client = await this.cdp();
    const expression = on
      ? "document.fullscreenElement || document.documentElement.requestFullscreen()"
      : "document.fullscreenElement && document.exitFullscreen()";
    await client.send("Runtime.evaluate", { expression, userGesture: true, awaitPromise: true });
    await this.page.waitForFunction((on) => !!document.fullscreenElement === on, { timeout: 5000 }, on);
    // The canvas takes its new size on the next frames.
    await new Promise((done) => setTimeout(done, 1000));
  }

  async cdp() {
    if (!this.client) this.client = await this.page.createCDPSession();
    return this.client;
  }

  // Resolves once every save has reached the browser's storage.
  async storageSettled() {
    await this.page.waitForFunction(
      () => Module.storageState !== "loading" && !(Module.storageSync && Module.storageSync.running),
      { timeout: 10000 });
  }

  screenshot(file) {
    return this.page.screenshot({ path: file });
  }
}

module.exports = { launch, GamePage, phone };
