// The game in Debian's headless Chromium: recorded games play as recorded,
// the page's frames are the native game's pixels, keys steer the ship, the
// settings outlive a reload and the options dialog works by keys and
// clicks. Needs tools/build-web.sh's page (or
// ZIBBO_WEB_DIR) and the native program (ZIBBO_BIN) for the comparison.
import { after, afterEach, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

import { Browser, serve } from "./browser.mjs";
import { readPng } from "./png.mjs";

const HERE = dirname(fileURLToPath(import.meta.url));
const ROOT = resolve(HERE, "../..");
const WEB = process.env.ZIBBO_WEB_DIR || join(ROOT, "build-web");
const NATIVE = process.env.ZIBBO_BIN || join(ROOT, "build/bin/zibbo-rure");
// Where the page's screenshots go, for a person to look at.
const SHOTS = process.env.ZIBBO_WEB_SHOTS || mkdtempSync(join(tmpdir(), "zibbo-web-shots-"));
const GAME_LOADS_MS = 120000;

// Files a test makes for the page to load.
const SCRATCH = mkdtempSync(join(tmpdir(), "zibbo-web-scratch-"));

let server, origin, browser;

before(async () => {
  assert.ok(existsSync(join(WEB, "zibbo-rure.html")), `no page in ${WEB}: build it with tools/build-web.sh`);
  mkdirSync(SHOTS, { recursive: true });
  ({ server, origin } = await serve({ "/game/": WEB, "/tests/": join(ROOT, "tests"), "/scratch/": SCRATCH }));
  browser = await Browser.launch();
});

after(async () => {
  await browser?.close();
  server?.close();
  rmSync(SCRATCH, { recursive: true, force: true });
});

// Each test's pages close after it, so none goes on playing behind the next.
let openPages = [];

afterEach(async () => {
  for (const page of openPages) await page.close().catch(() => {});
  openPages = [];
});

async function openPage(query) {
  const page = await browser.newPage();
  openPages.push(page);
  await page.goto(`${origin}/game/zibbo-rure.html${query}`);
  return page;
}

async function ended(page, timeoutMs) {
  await page.waitFor("document.body.dataset.ended !== undefined", timeoutMs);
  return {
    status: await page.evaluate("document.body.dataset.ended"),
    text: await page.evaluate("document.getElementById('status').textContent"),
  };
}

test("each recorded game plays in the page as recorded", async t => {
  const replays = readdirSync(join(ROOT, "tests/replays")).filter(name => name.endsWith(".txt"));
  assert.ok(replays.length >= 3, replays.join(", "));
  for (const name of replays) {
    await t.test(name, async () => {
      const page = await openPage(`?replay=/tests/replays/${name}`);
      const result = await ended(page, 600000);
      assert.match(result.text, /played as recorded, \d+ frames checked/, result.text);
      assert.equal(result.status, "0", result.text);
    });
  }
});

test("a recording that parts from the game says where, on the page", async () => {
  const recording = readFileSync(join(ROOT, "tests/replays/game-over.txt"), "utf8");
  const altered = recording.replace(/^(#frames \d+ )([0-9a-f]{8})/m, (_, head, digest) =>
    head + (digest === "00000000" ? "00000001" : "00000000"));
  assert.notEqual(altered, recording);
  writeFileSync(join(SCRATCH, "altered-replay.txt"), altered);
  const page = await openPage("?replay=/scratch/altered-replay.txt");
  const result = await ended(page, 600000);
  assert.match(result.text, /no longer plays as recorded: .*frame/, result.text);
  assert.equal(result.status, "3");
});

test("the page's frames are the native game's pixels: title, level 1, ending", async t => {
  const script = join(HERE, "passes.txt");
  for (const [what, passes] of [["title", 60], ["level 1", 590], ["ending", 700]]) {
    await t.test(what, async () => {
      const shot = join(SHOTS, `native-${passes}.png`);
      execFileSync(NATIVE, ["--headless", "--skip-loading", "--script", script, "--frames", String(passes),
                            "--screenshot", `${passes - 1}:${shot}`],
                   { env: { ...process.env, XDG_CONFIG_HOME: mkdtempSync(join(SCRATCH, "config-")) } });
      const native = readPng(readFileSync(shot));
      const page = await openPage(`?script=/tests/web/passes.txt&frames=${passes}&scale=1`);
      const result = await ended(page, 300000);
      assert.equal(result.status, "0", result.text);
      const canvas = await page.canvasPixels();
      writeFileSync(join(SHOTS, `page-${passes}.png`), await page.screenshot());
      assert.deepEqual([canvas.width, canvas.height], [native.width, native.height]);
      let differing = 0;
      for (let i = 0; i < native.pixels.length; ++i) differing += canvas.pixels[i] !== native.pixels[i] ? 1 : 0;
      assert.equal(differing, 0, `${differing} pixels differ after pass ${passes - 1}`);
      const colours = new Set(native.pixels).size;
      assert.ok(colours > 16, `a picture, not a blank screen (${colours} colours)`);
    });
  }
});

async function waitForGameWindow(page) {
  await page.waitFor("!document.getElementById('menubar').hidden", GAME_LOADS_MS);
}

// A key held down until the page shows what it did (the expression turns
// true), then let go; gives the expression's value.
async function press(page, code, key, virtualKey, done) {
  await page.key("keyDown", code, key, virtualKey);
  const value = await page.waitFor(done, 30000);
  await page.key("keyUp", code, key, virtualKey);
  return value;
}

// The scene, the player's ship and the input bits of the last frame the page
// drew, and when the page was asked.
const LAST_FRAME = `(() => {
  const lines = ZibboPage.trace().trim().split("\\n");
  const frame = lines[0] ? JSON.parse(lines[lines.length - 1]) : { sprites: [] };
  const ship = frame.sprites.find(sprite => sprite.class === "TPlayerSprite");
  return { frame: frame.frame, scene: frame.scene, input: frame.input, x: ship ? ship.x : null, at: performance.now() };
})()`;
// The input bit of the first button (Z, the fire button), and the title's
// scene number.
const BUTTON1 = 1 << 4;
const TITLE = 1;

test("a key pressed on the page moves the ship", async t => {
  const page = await openPage("?trace=1&timing=1");
  await waitForGameWindow(page);
  await page.waitFor(`${LAST_FRAME}.scene === ${TITLE}`, 60000);
  // The title's button, held until a frame has it: level 1. The title
  // leaves in the frame that sees it, and the level starts with the button
  // taken back, so that frame shows the scene moved on instead.
  await press(page, "KeyZ", "z", 90, `(f => (f.input & ${BUTTON1}) !== 0 || f.scene !== ${TITLE})(${LAST_FRAME})`);
  await page.waitFor(`${LAST_FRAME}.x !== null`, 60000);
  const start = await page.evaluate(LAST_FRAME);
  await page.key("keyDown", "ArrowRight", "ArrowRight", 39);
  // The ship flies in first and is steered once it is there.
  const moved = await page.waitFor(`(f => f.x > ${start.x + 40} && f.input !== 0 && f)(${LAST_FRAME})`, 60000);
  await page.key("keyUp", "ArrowRight", "ArrowRight", 39);
  await page.waitFor(`${LAST_FRAME}.input === 0`, 10000);
  const timing = await page.evaluate("ZibboPage.timing");
  const gameRate = ((moved.frame - start.frame) * 1000) / (moved.at - start.at);
  t.diagnostic(`the ship went from x ${start.x} to ${moved.x} by frame ${moved.frame}; the game ran ` +
               `${gameRate.toFixed(1)} frames a second; the page's animation frames: ` +
               `${(timing.work / timing.frames).toFixed(2)} ms of the game's work each, ` +
               `${((timing.lastFrame - timing.firstFrame) / (timing.frames - 1)).toFixed(2)} ms apart, ` +
               `${timing.frames} of them`);
  writeFileSync(join(SHOTS, "page-live.png"), await page.screenshot());
});

test("the settings survive a reload", async () => {
  const stored = "localStorage.getItem('zibbo-rure/settings') || ''";
  const page = await openPage("");
  await waitForGameWindow(page);
  assert.equal(await page.evaluate("ZibboPage.timing"), null, "nothing is timed unless the page is asked");
  // The game makes its options key as it starts; the page keeps the file.
  await page.waitFor(`(${stored}).includes("Rezavaviz")`, 10000);
  writeFileSync(join(SHOTS, "page-window.png"), await page.screenshot());
  // A file without that key but with a value of its own: the game reads it
  // after the reload, adds its key and keeps the value.
  await page.evaluate(`localStorage.setItem('zibbo-rure/settings', '[ZibboWebTest]\\n"kept"=dword:7\\n')`);
  await page.reload();
  await waitForGameWindow(page);
  await page.waitFor(`(${stored}).includes("Rezavaviz")`, 10000);
  const text = await page.evaluate(stored);
  assert.match(text, /\[ZibboWebTest\]\n"kept"=dword:7/, text);
});

// The options dialog's state as the page shows it: the control with the
// focus, and each list's and check box's caption with its value.
const OPTIONS_DIALOG = `(() => {
  const box = document.getElementById("dialog");
  const caption = control => control.querySelector(".caption").textContent;
  const focused = box.querySelector(".control.focused");
  return {
    open: box.open,
    caption: box.querySelector("h1").textContent,
    focused: focused ? caption(focused) : null,
    lists: Object.fromEntries([...box.querySelectorAll(".control.list")].map(c => [caption(c), c.querySelector(".field").textContent])),
    checks: Object.fromEntries([...box.querySelectorAll(".control.check")].map(c => [caption(c), c.querySelector("input").checked])),
  };
})()`;

// The caption of the Options menu's last item, "Seçenekler..." in Turkish.
const PREFS_ITEM = "document.querySelector('#menubar button[data-name=OptionPrefs]')?.textContent";

async function openOptions(page) {
  await page.click("#menubar .menu:has(button[data-name=OptionPrefs]) > button");
  await page.waitFor("document.querySelector('#menubar .menu.open button[data-name=OptionPrefs]')", 10000);
  await page.click("#menubar button[data-name=OptionPrefs]");
  return page.waitFor(`(d => d.open && d)(${OPTIONS_DIALOG})`, 10000);
}

test("the options dialog, opened from the menu, keeps English for the next visit", async () => {
  // The page starts from no settings, whatever the tests before it stored.
  writeFileSync(join(SCRATCH, "blank.html"), "<!doctype html>");
  const blank = await browser.newPage();
  openPages.push(blank);
  await blank.send("Page.navigate", { url: `${origin}/scratch/blank.html` });
  await blank.waitFor("document.readyState === 'complete' && location.pathname.endsWith('/blank.html')", 10000);
  await blank.evaluate("localStorage.clear()");
  const page = await openPage("");
  await waitForGameWindow(page);
  assert.equal(await page.evaluate(PREFS_ITEM), "Seçenekler...");
  const shown = await openOptions(page);
  assert.equal(shown.caption, "Zibbo Rure Options");
  assert.equal(shown.lists.Language, "Türkçe");
  writeFileSync(join(SHOTS, "page-options.png"), await page.screenshot());

  // Tab walks the controls in their order until the list of languages.
  let focused = shown.focused;
  for (let step = 0; focused !== "Language"; ++step) {
    assert.ok(step < 20, `no "Language" among the controls Tab reaches (at ${focused})`);
    focused = await press(page, "Tab", "Tab", 9, `(f => f !== ${JSON.stringify(focused)} && f)((${OPTIONS_DIALOG}).focused)`);
  }
  await press(page, "ArrowRight", "ArrowRight", 39, `(${OPTIONS_DIALOG}).lists.Language === "English"`);
  await press(page, "Enter", "Enter", 13, `!(${OPTIONS_DIALOG}).open`);  // OK, the default button
  await page.waitFor(`(${PREFS_ITEM}) === "Options..."`, 10000);

  await page.reload();
  await waitForGameWindow(page);
  await page.waitFor(`(${PREFS_ITEM}) === "Options..."`, 30000);
  // A click steps the list round to Türkçe; Esc gives the change up.
  const again = await openOptions(page);
  assert.equal(again.lists.Language, "English");
  await page.click("#dialog .control.list[data-name=ComboBox1]");
  const clicked = await page.waitFor(`(d => d.lists.Language === "Türkçe" && d)(${OPTIONS_DIALOG})`, 10000);
  assert.equal(clicked.focused, "Language", "the clicked control takes the focus");
  await press(page, "Escape", "Escape", 27, `!(${OPTIONS_DIALOG}).open`);
  assert.equal(await page.evaluate(PREFS_ITEM), "Options...");
  assert.match(await page.evaluate("localStorage.getItem('zibbo-rure/settings')"), /"Language"="en"/);
});

// The page's message box: whether it is open, and its text.
const MESSAGE = `(box => ({ open: box.open, text: box.querySelector("p").textContent }))(document.getElementById("message"))`;

// Waits for the message box to show a text like the pattern, then
// dismisses it as its OK button does.
async function dismissMessage(page, pattern) {
  const shown = await page.waitFor(`(m => m.open && m)(${MESSAGE})`, GAME_LOADS_MS);
  assert.match(shown.text, pattern, shown.text);
  await page.evaluate("document.getElementById('message').close()");
  return shown.text;
}

test("a stored text the game cannot read is refused, named as the browser's storage, and kept", async () => {
  const stored = "localStorage.getItem('zibbo-rure/settings')";
  const page = await openPage("");
  await waitForGameWindow(page);
  // A NUL inside the text, with a value after it that must not be lost.
  const damaged = '[Software\\Vostrak\\Rezavaviz]\n"Language"="en"\0\n"Sound"=dword:0\n';
  await page.evaluate(`localStorage.setItem('zibbo-rure/settings', ${JSON.stringify(damaged)})`);
  await page.reload();
  const refused = /^the browser's storage \(zibbo-rure\/settings\):2: .*\\x00/;
  const text = await dismissMessage(page, refused);
  assert.doesNotMatch(text, /\.config|\/home\//, "no path of the page's own file");
  await waitForGameWindow(page);
  // F4 stores the display mode: refused with the same words, the text kept.
  await press(page, "F4", "F4", 115, `${MESSAGE}.open`);
  await dismissMessage(page, refused);
  assert.equal(await page.evaluate(stored), damaged);
  await page.evaluate("localStorage.clear()");
});

test("the page's about box names the licence", async () => {
  const page = await openPage("");
  await waitForGameWindow(page);
  await page.click("#menubar .menu:last-child > button");
  await page.waitFor("document.querySelector('#menubar .menu.open button[data-name=AboutPage]')", 10000);
  await page.click("#menubar button[data-name=AboutPage]");
  const about = await page.waitFor(`(box => box.open && box.textContent)(document.getElementById("about"))`, 10000);
  assert.match(about, /MIT licence/);
});
