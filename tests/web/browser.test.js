// The WebAssembly game in headless Chromium, played by touch as on a phone (412 x 915): the
// main menu, the stage list, the tutorial's first steps, progress kept over a reload, the
// frame rate at Stage1's opening. Screenshots go to $VANTORRA_ARTEFACTS (build/web/artefacts).
"use strict";
const assert = require("node:assert/strict");
const fs = require("fs");
const path = require("path");
const { test, before, after } = require("node:test");
const { serveSite } = require("./site-server");
const { launch, GamePage, temporaryProfile } = require("./game-page");

const root = path.resolve(__dirname, "..", "..");
const siteDir = process.env.VANTORRA_SITE || path.join(root, "build", "web", "site");
const artefacts = process.env.VANTORRA_ARTEFACTS || path.join(root, "build", "web", "artefacts");
const kNext = "Canvas/tutorial/dialogpanel/nextimg";

let site;
let browser;
let game;

before(async () => {
  assert.ok(fs.existsSync(path.join(siteDir, "vantorra.wasm")), `no site at ${siteDir}; run scripts/web.sh`);
  fs.mkdirSync(artefacts, { recursive: true });
  site = await serveSite(siteDir);
  browser = await launch(temporaryProfile());
  game = await GamePage.open(browser, site.url);
});

after(async () => {
  if (browser) await browser.close();
  if (site) await site.close();
});

const shot = (name) => game.screenshot(path.join(artefacts, name));

test("the page opens the main menu with the browser's storage", async () => {
  const menu = await game.waitForScene("Face", 60);
  assert.equal(menu.language, "EN");
  await shot("menu.png");
  assert.equal(await game.page.evaluate(() => Module.storageState), "ready");
  const box = await game.page.evaluate(() => {
    const canvas = Module.canvas.getBoundingClientRect();
    return { width: canvas.width, height: canvas.height };
  });
  assert.deepEqual(box, { width: 412, height: 915 }, "the canvas fills the phone's screen");
  // The manifest and its icons load: the page can be added to a home screen.
  const manifest = await game.page.evaluate(async () => {
    const response = await fetch(document.querySelector("link[rel=manifest]").href);
    const body = await response.json();
    const icons = await Promise.all(body.icons.map(async (icon) => {
      const image = new Image();
      image.src = new URL(icon.src, location.href).href;
      await image.decode();
      return `${image.naturalWidth}x${image.naturalHeight}`;
    }));
    return { display: body.display, orientation: body.orientation, icons };
  });
  assert.deepEqual(manifest, { display: "fullscreen", orientation: "portrait",
    icons: ["192x192", "512x512"] });
  assert.deepEqual(game.console.filter((line) => /Manifest|404/.test(line)), []);
  assert.deepEqual(game.errors, []);
});

// A browser without what the game needs gets a message naming it, and no game.
for (const c of [
  { missing: "WebGL", flags: ["--disable-webgl"] },
  // As a browser that has none: the page's scripts find no WebAssembly object.
  { missing: "WebAssembly", flags: [], before: () => { delete window.WebAssembly; } },
]) {
  test(`a browser without ${c.missing} is told so`, async () => {
    const bare = await launch(temporaryProfile(), c.flags);
    try {
      const page = await bare.newPage();
      if (c.before) await page.evaluateOnNewDocument(c.before);
      await page.goto(site.url, { waitUntil: "load" });
      const shown = await page.evaluate(() => ({
        state: document.documentElement.dataset.game,
        text: document.getElementById("message").hidden ? "" :
          document.getElementById("message-text").textContent,
        loaded: typeof window.Module === "object",
      }));
      assert.equal(shown.state, "unsupported");
      assert.match(shown.text, new RegExp(`needs ${c.missing}\\b`));
      assert.equal(shown.loaded, false, "the game is not loaded");
    } finally {
      await bare.close();
    }
  });
}

test("the sound plays once the player has touched the page", async () => {
  await game.tapAt(206, 60);
  await game.page.waitForFunction(() => Module.SDL2.audioContext.state === "running",
    { timeout: 5000 });
});

test("touch opens the stage list and the tutorial, and plays its first steps", async () => {
  await game.tap("Canvas/Frame/menu/campaign");
  const list = await game.waitForScene("Campaign");
  assert.equal(list.store.stage, undefined, "a new player has only the tutorial");
  await shot("stage-list.png");

  // The first press of a visit offers a video; the player declines it and presses again.
  await game.tap("Canvas/Frame/list/Content/stage0");
  await game.waitFor("the offer panel", async () => (await game.locate("Canvas/adpanel")) !== null);
  await game.tap("Canvas/adpanel/card/cancel");
  await game.waitFor("the offer panel to close", async () => (await game.locate("Canvas/adpanel")) === null);
  await game.tap("Canvas/Frame/list/Content/stage0");
  const tutorial = await game.waitForScene("Stage0", 60);
  assert.equal(tutorial.tutorial_step, 0);

  // Steps 1 to 9 move on by the dialog's button.
  for (let step = 1; step <= 9; ++step) {
    await game.tap(kNext);
    await game.waitFor(`tutorial step ${step}`, (r) => r.tutorial_step === step, 10);
  }
  // Headless Chromium now and then tells the page it lost the focus, and the battle pauses as
  // it should when a phone's app goes to the background; the player resumes it.
  if (await game.locate("Canvas/settingpanel")) {
    await game.tap("Canvas/settingpanel/resume");
    await game.waitFor("the battle resumed", async () => (await game.locate("Canvas/settingpanel")) === null);
  }
  // From step 9 the map is the player's: a tap on the macrophage selects it (step 11).
  await game.tap("thecell/Macrophages");
  const selected = await game.waitFor("the macrophage selected", (r) => r.tutorial_step === 11, 10);
  assert.ok(selected.units.some((u) => u.panel === "Macrophages" && u.selected));
  await shot("battle.png");
  assert.deepEqual(game.errors, []);
});

test("a language chosen by touch is still the game's after a reload", async () => {
  await game.reload();
  await game.waitForScene("Face", 60);
  await game.tap("Canvas/Frame/menu/setting");
  await game.waitForScene("Settingface");
  await game.tap("Canvas/Frame/language/current");
  await game.waitFor("the language list", async () => (await game.locate("Canvas/Frame/languages/Content/langDU")) !== null);
  await game.tap("Canvas/Frame/languages/Content/langDU");
  await game.waitFor("German", (r) => r.language === "DU" && r.store.language === "DU");
  await game.storageSettled();

  await game.reload();
  const menu = await game.waitForScene("Face", 60);
  assert.equal(menu.language, "DU");
  assert.equal(menu.store.language, "DU");
  await shot("menu-after-reload.png");
  assert.deepEqual(game.errors, []);
});

// The rate is written down, not judged: speed is a benchmark's business, and this machine's
// software WebGL and its load decide it here.
test("Stage1's opening runs on the browser's animation frames", async () => {
  await game.load(site.url + "?scene=Stage1");
  await game.waitForScene("Stage1", 60);
  await new Promise((done) => setTimeout(done, 2000));
  const seconds = 5;
  const rates = await game.page.evaluate((seconds) => new Promise((done) => {
    const frames = () => {
      const pointer = Module._vantorra_report();
      const frameCount = JSON.parse(Module.UTF8ToString(pointer)).frames;
      Module._free(pointer);
      return frameCount;
    };
    const began = performance.now();
    const firstFrame = frames();
    let refreshes = 0;
    const count = () => {
      ++refreshes;
      const elapsed = (performance.now() - began) / 1000;
      if (elapsed < seconds) {
        requestAnimationFrame(count);
      } else {
        done({ game: (frames() - firstFrame) / elapsed, display: refreshes / elapsed });
      }
    };
    requestAnimationFrame(count);
  }), seconds);
  const line = `Stage1 opening: ${rates.game.toFixed(1)} game frames a second, ` +
    `${rates.display.toFixed(1)} animation frames a second`;
  console.log(line);
  fs.writeFileSync(path.join(artefacts, "frame-rate.txt"), line + "\n");
  await shot("stage1.png");
  assert.ok(rates.game > 0, "the game runs");
  // One game frame per animation frame at most: the browser paces the game.
  assert.ok(rates.game <= rates.display * 1.05 + 1, line);
  assert.deepEqual(game.errors, []);
});
