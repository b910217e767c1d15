// The WebAssembly game in headless Chromium, played by touch as on a phone (412 x 915 at a
// density of 2.625): the main menu, the stage list, the tutorial's first steps, progress kept
// over a reload and merged between two tabs, a battle opened from the address, the frame rate
// of a running battle, pan and pinch in and out of full screen, a page that goes out of sight,
// an unknown scene, the page's own messages in the game's language and the game offline.
// Screenshots go to $VANTORRA_ARTEFACTS (build/web/artefacts).
"use strict";
const assert = require("node:assert/strict");
const fs = require("fs");
const path = require("path");
const { test, before, after } = require("node:test");
const { serveSite } = require("./site-server");
const { launch, GamePage } = require("./game-page");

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
  browser = await launch();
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
  assert.equal(await game.page.evaluate(() => window.devicePixelRatio), 2.625);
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
    const bare = await launch(c.flags);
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
  // The page's own messages follow: its language is the game's.
  await game.page.waitForFunction(() => document.documentElement.lang === "de", { timeout: 5000 });
  assert.deepEqual(game.errors, []);
});

test("an unknown scene in the address is named, and the main menu is offered", async () => {
  await game.load(site.url + "?scene=Nowhere1");
  await game.page.waitForFunction(() => document.documentElement.dataset.game === "ended",
    { timeout: 60000 });
  const shown = await game.page.evaluate(() => ({
    text: document.getElementById("message-text").textContent,
    button: document.getElementById("message-button").textContent,
  }));
  // In the game's language (German, chosen above), naming the scene.
  assert.deepEqual(shown, { text: "Vantorra hat keine Szene namens „Nowhere1“.", button: "Hauptmenü" });
  const button = await game.page.$("#message-button");
  const box = await button.boundingBox();
  await game.tapAt(box.x + box.width / 2, box.y + box.height / 2);
  await game.page.waitForFunction(() => location.search === "", { timeout: 10000 });
  await game.focus();
  const menu = await game.waitForScene("Face", 60);
  assert.equal(menu.language, "DU");
});

test("a battle opened from the address starts behind its notice, then runs", async () => {
  await game.load(site.url + "?scene=Stage1");
  await game.waitForScene("Stage1", 60);
  await game.waitFor("the stage notice", (r) => r.battle && r.battle.notice_open, 10);
  await new Promise((done) => setTimeout(done, 1000));
  assert.equal(await game.locate("Canvas/settingpanel"), null, "the battle opened paused");
  const held = await game.report();
  // The page may still be settling its canvas's density, which moves the card under a tap
  // already on its way: a player whose tap did not close the notice taps it again.
  for (let tries = 0; tries < 3; ++tries) {
    await game.tap("Canvas/stagenotice/close");
    try {
      await game.waitFor("the notice closed", (r) => r.battle && !r.battle.notice_open, 3);
      break;
    } catch (error) {
      if (tries === 2) throw error;
    }
  }
  const running = await game.waitFor("the battle's time", (r) => r.game_time > held.game_time + 1, 10);
  // The report is the running battle's: what the run observed is in it.
  assert.equal(running.scene, "Stage1");
  assert.ok(running.pathogens_peak > 0 && running.lowest_health > 0, JSON.stringify(running));
  assert.deepEqual(game.errors, []);
});

// The rate is written down, not judged: speed is a benchmark's business, and this machine's
// software WebGL and its load decide it here. The page lowers the canvas's density while the
// frames are slow; the figure is taken once it has settled.
test("a running battle at a phone's density keeps the game's time", async () => {
  await new Promise((done) => setTimeout(done, 8000));
  const seconds = 5;
  const rates = await game.page.evaluate((seconds) => new Promise((done) => {
    const now = () => {
      const pointer = Module._vantorra_report();
      const report = JSON.parse(Module.UTF8ToString(pointer));
      Module._free(pointer);
      return report;
    };
    const began = performance.now();
    const first = now();
    let refreshes = 0;
    const count = () => {
      ++refreshes;
      const elapsed = (performance.now() - began) / 1000;
      if (elapsed < seconds) {
        requestAnimationFrame(count);
      } else {
        const last = now();
        done({ game: (last.frames - first.frames) / elapsed,
          time: (last.game_time - first.game_time) / elapsed, display: refreshes / elapsed,
          canvas: [Module.canvas.width, Module.canvas.height], ratio: window.devicePixelRatio });
      }
    };
    requestAnimationFrame(count);
  }), seconds);
  const line = `Stage1 battle at density ${rates.ratio}, canvas ${rates.canvas.join(" x ")}: ` +
    `${rates.game.toFixed(1)} game frames a second, ${rates.time.toFixed(2)} game seconds a ` +
    `second, ${rates.display.toFixed(1)} animation frames a second`;
  console.log(line);
  fs.writeFileSync(path.join(artefacts, "frame-rate.txt"), line + "\n");
  await shot("stage1.png");
  assert.ok(rates.time > 0, `the battle's time advances: ${line}`);
  // One game frame per animation frame at most: the browser paces the game.
  assert.ok(rates.game <= rates.display * 1.05 + 1, line);
  assert.deepEqual(game.errors, []);
});

// One finger moved fast pans the map; two fingers spread zoom in. In the page and in full
// screen (the page asks for it at the first touch; the test leaves it and comes back).
for (const c of [
  { where: "in the page", full: false },
  { where: "in full screen", full: true },
]) {
  test(`pan and pinch on the battle map ${c.where}`, async () => {
    await game.fullScreen(c.full);
    assert.equal(await game.page.evaluate(() => !!document.fullscreenElement), c.full);
    const start = (await game.report()).camera;
    // Across the map towards its middle, so that the camera's bounds never stop it: 160 page
    // pixels in a fifth of a second, well over the map's pan speed whatever the page's density
    // (at one pixel per page pixel, 90 pixels were barely over it and a slow frame lost the pan).
    const across = start.x > 0 ? 160 : -160;
    await game.swipe([{ x: 206 - across / 2, y: 500 }], [{ x: 206 + across / 2, y: 500 }]);
    const panned = await game.waitFor("the pan", async (r) =>
      Math.sign(start.x - r.camera.x) === Math.sign(across) && Math.abs(r.camera.x - start.x) > 1, 5);
    assert.equal(panned.camera.size, start.size, "a pan does not zoom");
    await game.swipe([{ x: 185, y: 470 }, { x: 225, y: 510 }], [{ x: 95, y: 330 }, { x: 315, y: 650 }]);
    const pinched = await game.waitFor("the pinch", async (r) => r.camera.size < start.size - 1, 5);
    if (c.full) await shot("battle-pinched-full-screen.png");
    assert.ok(pinched.camera.size < start.size);
    assert.equal(await game.locate("Canvas/settingpanel"), null);
    assert.deepEqual(game.errors, []);
  });
}

test("a page out of sight saves and finds its battle paused on return", async () => {
  const other = await browser.newPage();
  try {
    await other.bringToFront();
    await game.page.waitForFunction(() => document.visibilityState === "hidden", { timeout: 5000 });
    await game.storageSettled();
  } finally {
    await other.close();
  }
  await game.focus();
  await game.page.waitForFunction(() => document.visibilityState === "visible", { timeout: 5000 });
  await game.waitFor("the pause panel", async () => (await game.locate("Canvas/settingpanel")) !== null, 10);
  await game.tap("Canvas/settingpanel/resume");
  await game.waitFor("the battle resumed", async () => (await game.locate("Canvas/settingpanel")) === null);
});

test("two tabs keep each other's progress", async () => {
  const a = await GamePage.open(browser, site.url);
  const b = await GamePage.open(browser, site.url);
  try {
    for (const tab of [a, b]) {
      await tab.focus();
      await tab.waitForScene("Face", 60);
    }
    // Tab B chooses English while tab A stays open on its own older copy (German).
    await b.focus();
    await b.tap("Canvas/Frame/menu/setting");
    await b.waitForScene("Settingface");
    await b.tap("Canvas/Frame/language/current");
    await b.waitFor("the language list", async () => (await b.locate("Canvas/Frame/languages/Content/langEN")) !== null);
    await b.tap("Canvas/Frame/languages/Content/langEN");
    await b.waitFor("English", (r) => r.store.language === "EN");
    await b.storageSettled();

    // Tab A then saves something else: the volume.
    await a.focus();
    await a.tap("Canvas/Frame/menu/setting");
    await a.waitForScene("Settingface");
    const slider = await a.locate("Canvas/Frame/volume/slider");
    const box = await a.page.evaluate(() => Module.canvas.getBoundingClientRect().width);
    await a.tapAt(box * 0.3, slider.y);
    const saved = await a.waitFor("the volume saved", (r) => r.store.volume !== undefined && r.store.volume < 1000);
    await a.storageSettled();

    // What tab A's page keeps now, read back as a new visit reads it: both tabs' choices.
    await a.reload();
    const after = await a.waitForScene("Face", 60);
    assert.equal(after.store.language, "EN", "tab A's save kept tab B's language");
    assert.equal(after.store.volume, saved.store.volume);
    assert.deepEqual([...a.errors, ...b.errors], []);
  } finally {
    await a.page.close();
    await b.page.close();
  }
});

test("after the first visit the game starts with the network off", async () => {
  const own = await serveSite(siteDir);
  const offline = await launch();
  try {
    const page = await GamePage.open(offline, own.url);
    await page.waitForScene("Face", 60);
    // The worker has stored the site and serves the page.
    await page.page.waitForFunction(() => navigator.serviceWorker.controller !== null,
      { timeout: 30000, polling: 200 });
    await own.close();
    await page.page.setOfflineMode(true);
    await page.load(own.url + "?scene=Stage1");
    const battle = await page.waitForScene("Stage1", 60);
    assert.equal(battle.scene, "Stage1");
    assert.deepEqual(page.errors, []);
  } finally {
    await offline.close();
  }
});
