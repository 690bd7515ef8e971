// The game in Debian's headless Chromium: recorded games play as recorded,
// the page's frames are the native game's pixels, keys steer the ship, the
// settings outlive a reload and the options dialog works by keys and
// clicks. Needs tools/build-web.sh's page (or
// ZIBBO_WEB_DIR) and the native program (ZIBBO_BIN) for the comparison.
import { after, afterEach, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { basename, dirname, join, resolve } from "node:path";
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

// A page in a window of its own size (a phone's or a desktop's), if given.
async function openPage(query, window = null) {
  const page = await browser.newPage();
  openPages.push(page);
  if (window) await page.emulate(window);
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

// game-over.txt with the digest of its first checked frame changed: a
// recording that parts from the game at once.
function partingRecording() {
  const recording = readFileSync(join(ROOT, "tests/replays/game-over.txt"), "utf8");
  const altered = recording.replace(/^(#frames \d+ )([0-9a-f]{8})/m, (_, head, digest) =>
    head + (digest === "00000000" ? "00000001" : "00000000"));
  assert.notEqual(altered, recording);
  return altered;
}

// Evaluates the expression in a blank page of the game's own origin, whose
// storage is the game page's, and closes it.
async function inTheGamesOrigin(expression) {
  writeFileSync(join(SCRATCH, "blank.html"), "<!doctype html>");
  const blank = await browser.newPage();
  try {
    await blank.send("Page.navigate", { url: `${origin}/scratch/blank.html` });
    await blank.waitFor("document.readyState === 'complete' && location.pathname.endsWith('/blank.html')", 10000);
    await blank.evaluate(expression);
  } finally {
    await blank.close();
  }
}

test("a recording that parts from the game says where, on the page", async () => {
  writeFileSync(join(SCRATCH, "altered-replay.txt"), partingRecording());
  const page = await openPage("?replay=/scratch/altered-replay.txt");
  const result = await ended(page, 600000);
  assert.match(result.text, /your recording parts from the game 0:00 into the title\n.*no longer plays as recorded: .*frame/,
               result.text);
  assert.equal(result.status, "3");
});

// The page's animation frames so far, counted from the first time asked.
const ANIMATION_FRAMES = `(() => {
  if (window.animationFramesSeen === undefined) {
    window.animationFramesSeen = 0;
    const step = () => {
      window.animationFramesSeen += 1;
      requestAnimationFrame(step);
    };
    requestAnimationFrame(step);
  }
  return window.animationFramesSeen;
})()`;

// How many of the game's frames the page ran over the next animation frames.
async function framesOver(page, animationFrames) {
  const [seen, first] = await page.evaluate(`[${ANIMATION_FRAMES}, ${LAST_FRAME}.frame]`);
  await page.waitFor(`${ANIMATION_FRAMES} >= ${seen + animationFrames}`, 60000);
  return (await page.evaluate(LAST_FRAME)).frame - first;
}

// A button of the page held down by the mouse until the returned function lets it go.
async function holdDown(page, selector) {
  const { x, y } = await page.centreOf(selector);
  await page.send("Input.dispatchMouseEvent", { type: "mousePressed", x, y, button: "left", clickCount: 1 });
  return () => page.send("Input.dispatchMouseEvent", { type: "mouseReleased", x, y, button: "left", clickCount: 1 });
}

// Waits for a watched recording's end, fast-forwarding to it, and closes its verdict.
async function watchToTheEnd(page) {
  const letGo = await holdDown(page, "#watchfast");
  const watched = await page.waitFor("document.body.dataset.watched", 600000);
  await letGo();
  const verdict = await page.waitFor("(m => m.open && m.textContent)(document.getElementById('message'))", 10000);
  assert.equal(await page.evaluate("document.getElementById('watchbar').hidden"), true, "the watch bar goes at the end");
  // The verdict shows on the status line too while its box does, and goes with it.
  const said = (await page.evaluate("document.querySelector('#message p').textContent")).split("\n")[0];
  assert.ok((await page.evaluate("document.getElementById('status').textContent")).includes(said), said);
  await page.click("#message button");
  // The box's close event comes after the box is closed.
  await page.waitFor(`!document.getElementById('message').open &&
                      !document.getElementById('status').textContent.includes(${JSON.stringify(said)})`, 10000)
    .catch(error => assert.fail(`the verdict goes with its box, not left on the status line: ${error.message}`));
  return { watched, verdict };
}

test("a recording watched in the page plays in front of the player, pauses, fast-forwards and says how it played",
     async () => {
  const page = await openPage("?replay=/tests/replays/game-over.txt&watch=1&trace=1");
  await waitForGameWindow(page);
  await page.waitFor(`${LAST_FRAME}.frame > 0`, 60000);
  assert.equal(await page.evaluate("document.getElementById('watchbar').hidden"), false);
  const normal = await framesOver(page, 30);
  const letGo = await holdDown(page, "#watchfast");
  const fast = await framesOver(page, 30);
  await letGo();
  assert.ok(fast >= 2.5 * normal, `held fast-forward ran ${fast} frames where play ran ${normal}`);

  await page.click("#watchpause");
  await framesOver(page, 5);  // the frame that was running when the pause came
  assert.ok(await framesOver(page, 30) === 0, "no frame runs while the recording is paused");
  writeFileSync(join(SHOTS, "watching-a-recording-paused.png"), await page.screenshot());
  await page.click("#watchpause");
  assert.ok(await framesOver(page, 30) > 0, "the recording goes on");

  const { watched, verdict } = await watchToTheEnd(page);
  assert.equal(watched, "as-recorded", verdict);
  assert.match(verdict, /game-over\.txt played as recorded, \d+ frames checked/);
  assert.equal(await page.evaluate("document.body.dataset.ended"), undefined, "the game goes on in the player's hands");
});

test("a recording dropped on the page is watched, and one that parts from the game says where", async () => {
  // Nothing dropped, or what the browser keeps there is no file: nothing to
  // watch, and the page says why. (A page behind another gets no animation
  // frames: one page at a time.)
  const shelves = [
    { kept: "nothing", why: /no recording was dropped on this page/,
      setUp: `new Promise(done => {
        const request = indexedDB.deleteDatabase("zibbo-rure");
        request.onsuccess = request.onerror = request.onblocked = done;
      })` },
    { kept: "a text", why: /the browser's storage \(zibbo-rure, dropped\) holds no file but string/,
      setUp: `new Promise((done, failed) => {
        const request = indexedDB.open("zibbo-rure", 1);
        request.onupgradeneeded = () => request.result.createObjectStore("dropped");
        request.onerror = () => failed(request.error);
        request.onsuccess = () => {
          const transaction = request.result.transaction("dropped", "readwrite");
          transaction.objectStore("dropped").put("1 hold Z", "recording");
          transaction.oncomplete = () => { request.result.close(); done(); };
        };
      })` },
  ];
  for (const { kept, why, setUp } of shelves) {
    await inTheGamesOrigin(setUp);
    const empty = await openPage("?watch=dropped");
    const result = await ended(empty, GAME_LOADS_MS);
    await empty.close();
    assert.equal(result.status, "2", `${kept}: ${result.text}`);
    assert.match(result.text, /cannot read the recording dropped on the page: /, kept);
    assert.match(result.text, why, kept);
  }

  const page = await openPage("?trace=1");
  await waitForGameWindow(page);
  // The file as the browser hands a dropped one to the page.
  const drop = (text, name) => page.evaluate(`(() => {
    const files = new DataTransfer();
    files.items.add(new File([${JSON.stringify(text)}], ${JSON.stringify(name)}));
    window.dispatchEvent(new DragEvent("drop", { dataTransfer: files, cancelable: true }));
  })()`);
  // A file that is no recording is refused with its reason, and the game
  // plays on where it was.
  await page.waitFor(`${LAST_FRAME}.frame > 0`, 60000);
  await drop("hello, world\n", "notes.txt");
  const refusal = await page.waitFor(`(box => box.open && box.querySelector("p").textContent)(document.getElementById("refused"))`,
                                     10000);
  assert.match(refusal, /^notes\.txt:1: expected a pass number, found 'hello,'/);
  const playing = (await page.evaluate(LAST_FRAME)).frame;
  await page.waitFor(`${LAST_FRAME}.frame > ${playing + 30}`, 30000);
  await page.click("#refused button");
  assert.equal(await page.evaluate("location.search"), "?trace=1");
  assert.equal(await page.evaluate("document.body.dataset.ended"), undefined);
  await drop(partingRecording(), "my game.txt");
  await page.waitFor("location.search === '?watch=dropped' && document.readyState === 'complete' && " +
                     "typeof ZibboPage === 'object' && ZibboPage.watching", 60000);
  await waitForGameWindow(page);
  const { watched, verdict } = await watchToTheEnd(page);
  assert.equal(watched, "parted", verdict);
  assert.match(verdict, /your recording parts from the game 0:00 into the title\n.*my_game\.txt no longer plays as recorded/);
});

test("a recording or script larger than any real one is refused with a message, not read", async t => {
  // 40 MB, over the 32 MiB the program reads: the page fetches no more than
  // the limit and a byte, and the program names the limit.
  const lines = "1 hold Z\n1 release Z\n";
  writeFileSync(join(SCRATCH, "too-large.txt"), lines.repeat(Math.ceil(40e6 / lines.length)));
  for (const query of ["?replay=/scratch/too-large.txt", "?script=/scratch/too-large.txt&frames=10"]) {
    await t.test(query, async () => {
      const page = await openPage(query);
      const result = await ended(page, GAME_LOADS_MS);
      assert.match(result.text, /cannot be read: larger than a script or recording can be \(33554432 bytes\)/,
                   result.text);
      assert.equal(result.status, "2", result.text);
    });
  }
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
const LEVEL1 = 2;
const RIGHT = 1 << 3;
const LEFT = 1 << 2;

test("a key pressed on the page moves the ship", async t => {
  const page = await openPage("?trace=1&timing=1");
  await waitForGameWindow(page);
  assert.deepEqual(await page.evaluate("[ZibboPage.recording(), !!document.querySelector('[data-name=SaveRecording]')]"),
                   [null, false], "a game not recorded has no recording to save");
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

test("a page that changes nothing stores nothing, and the settings survive a reload", async () => {
  const stored = "localStorage.getItem('zibbo-rure/settings')";
  const page = await openPage("");
  await waitForGameWindow(page);
  assert.equal(await page.evaluate("ZibboPage.timing"), null, "nothing is timed unless the page is asked");
  writeFileSync(join(SHOTS, "page-window.png"), await page.screenshot());
  // The settings are written only when the player changes one: a game that
  // has started and played a while has stored nothing.
  await new Promise(resolve => setTimeout(resolve, 1000));
  assert.equal(await page.evaluate(stored), null);
  // A file with a value of its own: the game reads it after the reload and
  // keeps it as it is.
  const kept = '[ZibboWebTest]\n"kept"=dword:7\n';
  await page.evaluate(`localStorage.setItem('zibbo-rure/settings', ${JSON.stringify(kept)})`);
  await page.reload();
  await waitForGameWindow(page);
  await new Promise(resolve => setTimeout(resolve, 1000));
  assert.equal(await page.evaluate(stored), kept);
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
  await inTheGamesOrigin("localStorage.clear()");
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

// Where the canvas lies in the window, the free area below the menu bar,
// and what the page shows around it.
const LAYOUT = `(() => {
  const box = document.getElementById("screen").getBoundingClientRect();
  const shown = element => getComputedStyle(element).display !== "none" && element.getBoundingClientRect().height > 0;
  const menu = [document.getElementById("menubar"), document.getElementById("menufold")].find(shown);
  return {
    left: box.left, top: box.top, right: box.right, bottom: box.bottom, width: box.width, height: box.height,
    innerWidth, innerHeight, freeHeight: innerHeight - document.getElementById("stage").getBoundingClientRect().top,
    menu: menu ? { id: menu.id, height: menu.getBoundingClientRect().height } : null,
    sideways: shown(document.getElementById("sideways")),
  };
})()`;

const PHONE_SIDEWAYS = { width: 844, height: 390, touch: true };

test("the canvas fits every window, keeping its aspect, with the menu at hand", async t => {
  // fills: the canvas's share of the free height, or of the width on a
  // phone held upright, which also says it plays better sideways.
  const windows = [
    { name: "a phone held sideways", window: PHONE_SIDEWAYS, fills: "height", sideways: false },
    { name: "a phone held upright", window: { width: 390, height: 844, touch: true }, fills: "width", sideways: true },
    { name: "a 1920x955 window", window: { width: 1920, height: 955, touch: false }, fills: "height", sideways: false },
    { name: "a 1366x657 window", window: { width: 1366, height: 657, touch: false }, fills: "height", sideways: false },
  ];
  for (const { name, window, fills, sideways } of windows) {
    await t.test(name, async () => {
      const page = await openPage("", window);
      await waitForGameWindow(page);
      const share = fills === "height" ? "l.height / l.freeHeight" : "l.width / l.innerWidth";
      const inside = "l.left >= 0 && l.top >= 0 && l.right <= l.innerWidth && l.bottom <= l.innerHeight";
      const layout = await page.waitFor(`(l => ${inside} && ${share} >= 0.9 && l)(${LAYOUT})`, 10000)
        .catch(async error => assert.fail(`${error.message}\nlayout: ${JSON.stringify(await page.evaluate(LAYOUT))}`));
      writeFileSync(join(SHOTS, `${name.replaceAll(" ", "-")}.png`), await page.screenshot());
      assert.ok(Math.abs(layout.width / layout.height - 640 / 476) < 0.01, JSON.stringify(layout));
      assert.ok(layout.menu, `neither the menu bar nor its button shows: ${JSON.stringify(layout)}`);
      if (window.touch) assert.ok(layout.menu.height >= 44, `a finger's menu: ${JSON.stringify(layout)}`);
      assert.equal(layout.sideways, sideways, JSON.stringify(layout));
    });
  }
});

// The point at this share of the canvas's width and height, in the window.
function onCanvas(page, across, down) {
  return page.evaluate(`(() => {
    const box = document.getElementById("screen").getBoundingClientRect();
    return { x: box.left + box.width * ${across}, y: box.top + box.height * ${down} };
  })()`);
}

async function tap(page, point) {
  await page.touch("touchStart", [{ ...point, id: 1 }]);
  await page.touch("touchEnd", []);
}

// Whether the element the selector finds shows where it lies: it is the
// element a finger there would touch.
function inSight(page, selector) {
  return page.evaluate(`(element => {
    if (!element) return false;
    const box = element.getBoundingClientRect();
    if (box.width === 0 || box.height === 0) return false;
    const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
    return !!hit && (hit === element || element.contains(hit));
  })(document.querySelector(${JSON.stringify(selector)}))`);
}

// The shortcuts (F2, F3, F4) the menus show beside their items.
const SHORTCUTS_SHOWN = `[...document.querySelectorAll("#menubar .shortcut")].filter(shortcut =>
  getComputedStyle(shortcut).display !== "none").length`;

// Taps a menu's title in the folded menu, then its item, from ☰.
async function tapMenuItem(page, item) {
  await tap(page, await page.centreOf("#menufold"));
  await tap(page, await page.centreOf(`#menubar .menu:has(button[data-name=${item}]) > button`));
  await tap(page, await page.centreOf(`#menubar .menu.open button[data-name=${item}]`));
}

// From the title on a touch screen: a tap starts level 1, a thumb lands on
// the left half and drags right until the ship goes right, and a second
// finger on the right half fires while the thumb still steers. Both fingers
// are still down when it returns.
async function tapInAndSteerRightFiring(page) {
  await tap(page, await onCanvas(page, 0.5, 0.5));
  await page.waitFor(`${LAST_FRAME}.scene === ${LEVEL1}`, 30000);
  await page.waitFor(`${LAST_FRAME}.x !== null`, 60000);
  const start = await page.evaluate(LAST_FRAME);
  const landed = await onCanvas(page, 0.2, 0.6);
  const thumb = { x: landed.x + 60, y: landed.y, id: 1 };
  await page.touch("touchStart", [{ ...landed, id: 1 }]);
  await page.touch("touchMove", [thumb]);
  await page.waitFor(`(f => f.x > ${start.x + 40} && (f.input & ${RIGHT}) !== 0)(${LAST_FRAME})`, 60000);
  await page.touch("touchStart", [thumb, { ...(await onCanvas(page, 0.8, 0.6)), id: 2 }]);
  await page.waitFor(`(f => (f.input & ${BUTTON1}) !== 0 && (f.input & ${RIGHT}) !== 0)(${LAST_FRAME})`, 10000);
}

test("on a phone, a tap starts the game, a thumb steers, another fires, and the pause button opens the menu", async () => {
  const page = await openPage("?trace=1", PHONE_SIDEWAYS);
  await waitForGameWindow(page);
  await page.waitFor(`${LAST_FRAME}.scene === ${TITLE}`, 60000);
  assert.equal(await page.evaluate("document.body.classList.contains('touching')"), false,
               "no touch controls before the first touch");
  await tapInAndSteerRightFiring(page);
  writeFileSync(join(SHOTS, "touch-controls.png"), await page.screenshot());
  await page.touch("touchEnd", []);
  await page.waitFor(`${LAST_FRAME}.input === 0`, 10000);

  // The black bars beside the picture belong to the half they lie by: a
  // thumb resting in the left one steers, a finger in the right one fires.
  const picture = await page.evaluate(LAYOUT);
  assert.ok(picture.left >= 120 && picture.innerWidth - picture.right >= 120, `bars: ${JSON.stringify(picture)}`);
  const leftBar = { x: picture.left / 2, y: picture.innerHeight / 2, id: 1 };
  const thumbLeft = { ...leftBar, x: leftBar.x - 48 };
  await page.touch("touchStart", [leftBar]);
  await page.touch("touchMove", [thumbLeft]);
  await page.touch("touchStart", [thumbLeft, { x: (picture.right + picture.innerWidth) / 2, y: leftBar.y, id: 2 }]);
  await page.waitFor(`(f => (f.input & ${BUTTON1}) !== 0 && (f.input & ${LEFT}) !== 0)(${LAST_FRAME})`, 10000);
  await page.touch("touchEnd", []);
  await page.waitFor(`${LAST_FRAME}.input === 0`, 10000);

  // The pause button pauses and opens the menu, whose items a finger can hit.
  await tap(page, await page.centreOf("#pausebutton"));
  const heights = await page.waitFor(`(items => items.length > 0 && items)([...document.querySelectorAll(
    "#menubar .menu.open:has(button[data-name=GamePause].checked) .items button")].map(item => item.getBoundingClientRect().height))`, 10000);
  assert.ok(heights.every(height => height >= 44), `menu items ${heights} px tall`);
  assert.equal(await page.evaluate(SHORTCUTS_SHOWN), 0, "no key's name before a key is pressed");

  // With the Game menu open, a tap on another menu's title opens that menu
  // and clicks nothing that comes under the finger.
  await page.evaluate(`window.itemsClicked = [];
    document.addEventListener("click", event => {
      const item = event.target.closest("#menubar .items button");
      if (item) itemsClicked.push(item.dataset.name);
    }, true)`);
  await tap(page, await page.centreOf("#menubar .menu:has(button[data-name=OptionShowFPS]) > button"));
  await page.waitFor("itemsClicked.length > 0 || document.querySelector('#menubar .menu.open button[data-name=OptionShowFPS]')",
                     10000);
  assert.deepEqual(await page.evaluate("itemsClicked"), []);
  assert.equal(await inSight(page, "#menubar .menu.open button[data-name=OptionShowFPS]"), true);
  await tap(page, await page.centreOf("#menubar .menu:has(button[data-name=GamePause]) > button"));
  await tap(page, await page.centreOf("#menubar button[data-name=GamePause]"));
  await page.waitFor("!document.querySelector('#menubar button[data-name=GamePause].checked')", 10000);
  assert.deepEqual(await page.evaluate("itemsClicked"), ["GamePause"]);

  // Full screen from the menu keeps the menu's button, and the pause button
  // opens a menu in sight, whose Pause goes on; the menu leaves it again.
  await tapMenuItem(page, "OptionFullScreen");
  await page.waitFor("!!document.fullscreenElement", 10000);
  assert.equal(await inSight(page, "#menufold"), true, "☰ in full screen");
  await tap(page, await page.centreOf("#pausebutton"));
  await page.waitFor("document.querySelector('#menubar button[data-name=GamePause].checked')", 10000);
  assert.equal(await inSight(page, "#menubar button[data-name=GamePause]"), true, "the menu ⏸ opens in full screen");
  writeFileSync(join(SHOTS, "phone-full-screen-paused.png"), await page.screenshot());
  await tap(page, await page.centreOf("#menubar button[data-name=GamePause]"));
  await page.waitFor("!document.querySelector('#menubar button[data-name=GamePause].checked')", 10000);
  await tapMenuItem(page, "OptionFullScreen");
  await page.waitFor("!document.fullscreenElement", 10000);
  assert.equal(await inSight(page, "#menufold"), true, "☰ after full screen");

  // The options dialog fits the phone: its controls and buttons a finger's
  // size, OK in sight without a swipe; a key field says it needs a keyboard.
  await tapMenuItem(page, "OptionPrefs");
  const dialog = await page.waitFor(`(box => box.open && (() => {
    const sizes = selector => [...box.querySelectorAll(selector)].map(element => {
      const { left, top, right, bottom, width, height } = element.getBoundingClientRect();
      return { name: element.dataset.name, left, top, right, bottom, width, height };
    });
    return { controls: sizes(".control:not(.group)"), buttons: sizes("button"), scrolls: box.scrollHeight > box.clientHeight,
             clientScrolls: box.querySelector(".client").scrollHeight > box.querySelector(".client").clientHeight };
  })())(document.getElementById("dialog"))`, 10000);
  writeFileSync(join(SHOTS, "phone-options.png"), await page.screenshot());
  const shown = JSON.stringify(dialog);
  assert.ok(dialog.controls.length > 10 && dialog.controls.every(control => control.height >= 44), shown);
  assert.ok(dialog.buttons.length === 3 && dialog.buttons.every(button => button.width >= 44 && button.height >= 44), shown);
  assert.ok(dialog.controls.every(control => control.left >= 0 && control.top >= 0 && control.right <= PHONE_SIDEWAYS.width &&
                                             control.bottom <= PHONE_SIDEWAYS.height), shown);
  assert.ok(!dialog.scrolls && !dialog.clientScrolls, shown);
  assert.equal(await inSight(page, "#dialog button[data-name=Button1]"), true, "OK in sight");
  await tap(page, await page.centreOf("#dialog .control.keys"));
  const field = await page.waitFor(`(field => /keyboard/.test(field.textContent) && field.textContent)(
    document.querySelector("#dialog .control.keys .field"))`, 10000);
  assert.equal(await page.evaluate("document.querySelector('#dialog .field.taking')"), null, field);
  await tap(page, await page.centreOf("#dialog button[data-name=Button2]"));
  await page.waitFor("!document.getElementById('dialog').open", 10000);

  // A key puts the touch controls away, and the menus name their keys.
  assert.equal(await page.evaluate("document.body.classList.contains('touching')"), true);
  await press(page, "ShiftLeft", "Shift", 16, "!document.body.classList.contains('touching')");
  assert.ok(await page.evaluate(SHORTCUTS_SHOWN) > 0, "the keys' names once a key is pressed");
});

// A pad as the Gamepad API gives one, of the standard mapping, whose
// rumble the test reads back (standInPad.effects).
const STAND_IN_PAD = `(() => {
  const pad = {
    id: "stand-in pad", index: 0, connected: true, mapping: "standard", timestamp: 0, axes: [0, 0, 0, 0],
    buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })),
    effects: [],
    vibrationActuator: {
      playEffect(type, parameters) { pad.effects.push({ type, ...parameters }); return Promise.resolve("complete"); },
      reset() { pad.effects.push({ type: "reset" }); return Promise.resolve("complete"); },
    },
  };
  window.standInPad = pad;
  Object.defineProperty(navigator, "getGamepads", { value: () => [pad, null, null, null], configurable: true });
  // As the browser announces a pad plugged in, once its first button is pressed.
  window.dispatchEvent(Object.assign(new Event("gamepadconnected"), { gamepad: pad }));
})()`;

test("a pad plugged in while the page is open steers, fires, pauses and rumbles", async () => {
  const page = await openPage("?trace=1");
  await waitForGameWindow(page);
  await page.waitFor(`${LAST_FRAME}.scene === ${TITLE}`, 60000);
  await page.evaluate(STAND_IN_PAD);
  const hold = (button, pressed) => page.evaluate(`standInPad.buttons[${button}].pressed = ${pressed}`);
  await hold(0, true);
  await page.waitFor(`${LAST_FRAME}.scene === ${LEVEL1}`, 30000);
  await hold(0, false);
  await page.waitFor(`${LAST_FRAME}.x !== null`, 60000);
  const start = await page.evaluate(LAST_FRAME);

  await page.evaluate("standInPad.axes[0] = 1");
  await page.waitFor(`(f => f.x > ${start.x + 40} && (f.input & ${RIGHT}) !== 0)(${LAST_FRAME})`, 60000);
  await page.evaluate("standInPad.axes[0] = 0");
  await hold(0, true);
  await page.waitFor(`(${LAST_FRAME}.input & ${BUTTON1}) !== 0`, 10000);
  // "Machine gun" buzzes the light motor and leans on the heavy one.
  const rumble = await page.waitFor(`standInPad.effects.find(effect =>
    effect.type === "dual-rumble" && effect.strongMagnitude > 0 && effect.weakMagnitude > 0)`, 10000)
    .catch(async error => assert.fail(`${error.message}\neffects: ${JSON.stringify(await page.evaluate("standInPad.effects"))}`));
  assert.ok(rumble.duration > 0 && rumble.strongMagnitude <= 1 && rumble.weakMagnitude <= 1, JSON.stringify(rumble));
  await hold(0, false);
  await page.waitFor(`${LAST_FRAME}.input === 0`, 10000);
  await page.waitFor("standInPad.effects.at(-1).type === 'reset'", 10000);

  // Start pauses, as F3 does.
  await hold(9, true);
  await page.waitFor("document.querySelector('#menubar button[data-name=GamePause].checked')", 10000);
  await hold(9, false);
});

// The games a player records in the page, each played its own way from the
// title on: the keys and the menus by the mouse; touches and a stand-in pad,
// which enter as a pad's readings, once a recording holds those (pad lines).
// What each way must have left in its recording goes with it.
const RECORDED_GAMES = [
  {
    by: "keys and the mouse on the menus",
    window: null,
    lines: [/^\d+ hold Z$/m, /^\d+ hold Right$/m, /^\d+ release Right$/m, /^\d+ menu GamePause$/m],
    async play(page) {
      await press(page, "KeyZ", "z", 90, `(f => (f.input & ${BUTTON1}) !== 0 || f.scene !== ${TITLE})(${LAST_FRAME})`);
      await page.waitFor(`${LAST_FRAME}.x !== null`, 60000);
      const start = await page.evaluate(LAST_FRAME);
      await press(page, "ArrowRight", "ArrowRight", 39, `${LAST_FRAME}.x > ${start.x + 40}`);
      await press(page, "KeyZ", "z", 90, `(${LAST_FRAME}.input & ${BUTTON1}) !== 0`);
      // Paused and going on again from the menu, by the mouse.
      for (const checked of [true, false]) {
        await page.click("#menubar .menu:has(button[data-name=GamePause]) > button");
        await page.click("#menubar .menu.open button[data-name=GamePause]");
        await page.waitFor(`!!document.querySelector('#menubar button[data-name=GamePause].checked') === ${checked}`, 10000);
      }
    },
  },
  {
    by: "touches and a stand-in pad",
    window: PHONE_SIDEWAYS,
    lines: [/^\d+ mouse 0 0 1$/m, /^\d+ pad /m],
    async play(page) {
      await tapInAndSteerRightFiring(page);
      await page.touch("touchEnd", []);
      await page.waitFor(`${LAST_FRAME}.input === 0`, 10000);
      await page.evaluate(STAND_IN_PAD);
      const steered = await page.evaluate(LAST_FRAME);
      await page.evaluate("standInPad.axes[0] = -1; standInPad.buttons[0].pressed = true");
      await page.waitFor(`(f => f.x < ${steered.x - 20} && (f.input & ${BUTTON1}) !== 0)(${LAST_FRAME})`, 60000);
      await page.evaluate("standInPad.axes[0] = 0; standInPad.buttons[0].pressed = false");
      await page.waitFor(`${LAST_FRAME}.input === 0`, 10000);
    },
  },
];

// The file the browser saved into the folder, once it is whole.
async function downloaded(folder) {
  for (let waited = 0; waited < 20000; waited += 100) {
    const saved = readdirSync(folder).filter(name => !name.endsWith(".crdownload"));
    if (saved.length === 1) return join(folder, saved[0]);
    await new Promise(resolve => setTimeout(resolve, 100));
  }
  assert.fail(`nothing saved in ${folder}: ${readdirSync(folder)}`);
}

test("a game played in the page with ?record=1 verifies with the native program, saved from the menu", async t => {
  for (const game of RECORDED_GAMES) {
    await t.test(game.by, async () => {
      const page = await openPage("?record=1&trace=1", game.window);
      await waitForGameWindow(page);
      await page.waitFor(`${LAST_FRAME}.scene === ${TITLE}`, 60000);
      await game.play(page);

      // The first menu's item saves the recording so far, the same text as
      // ZibboPage.recording() gives in the task that clicks it.
      const folder = mkdtempSync(join(SCRATCH, "downloads-"));
      await browser.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: folder });
      if (await page.evaluate("getComputedStyle(document.getElementById('menufold')).display !== 'none'"))
        await page.click("#menufold");
      await page.click("#menubar .menu:has(button[data-name=SaveRecording]) > button");
      await page.waitFor("document.querySelector('#menubar .menu.open button[data-name=SaveRecording]')", 10000);
      writeFileSync(join(SHOTS, `recording-saved-${game.window ? "on-a-phone" : "from-the-menu"}.png`), await page.screenshot());
      const told = await page.evaluate(`(() => {
        const text = ZibboPage.recording();
        document.querySelector("#menubar .menu.open button[data-name=SaveRecording]").click();
        return text;
      })()`);
      const saved = await downloaded(folder);
      assert.match(basename(saved), /^zibbo-rure-\d{4}-\d{2}-\d{2}-\d{4}\.txt$/);
      assert.equal(readFileSync(saved, "utf8"), told, "the saved file is the recording so far");
      for (const line of game.lines) assert.match(told, line);

      const verify = spawnSync(NATIVE, ["--headless", "--skip-loading", "--script", saved, "--verify"], {
        encoding: "utf8", timeout: 300000, cwd: folder,
        env: { ...process.env, XDG_CONFIG_HOME: mkdtempSync(join(SCRATCH, "config-")) },
      });
      const said = verify.stdout + verify.stderr;
      assert.equal(verify.status, 0, said);
      const checked = Number(said.match(/played as recorded, (\d+) frames checked/)?.[1]);
      assert.ok(checked > 20, `a game, not an empty recording: ${said}`);
    });
  }
});

// The mouse, as a player moves and presses it over the page.
function mouse(page, type, { x, y }, button = "none") {
  const buttons = { none: 0, left: 1, right: 2, middle: 4 }[button];
  return page.send("Input.dispatchMouseEvent", { type, x, y, button, buttons: type === "mousePressed" ? buttons : 0,
                                                 clickCount: type === "mouseMoved" ? 0 : 1 });
}

// The input bits of every frame the trace holds after that one, together.
const INPUT_SINCE = frame => `ZibboPage.trace().trim().split("\\n").map(line => JSON.parse(line))
  .filter(f => f.frame > ${frame}).reduce((bits, f) => bits | f.input, 0)`;

test("the mouse plays as on the desktop: its motion steers, a click goes on from the title, its buttons hold", async () => {
  const page = await openPage("?trace=1");
  await waitForGameWindow(page);
  await page.waitFor(`${LAST_FRAME}.scene === ${TITLE}`, 60000);
  const middle = await onCanvas(page, 0.5, 0.5);
  await mouse(page, "mouseMoved", middle);
  // Motion to the right holds the right's input state for the frame that
  // reads it, to the left the left's. (A level reads the input twice a
  // frame, as the original does, so motion shows in the title's frames.)
  for (const [step, bit] of [[6, RIGHT], [-6, LEFT]]) {
    const from = (await page.evaluate(LAST_FRAME)).frame;
    let at = middle;
    for (let move = 0; move < 20; ++move) {
      at = { x: at.x + step, y: at.y };
      await mouse(page, "mouseMoved", at);
      await new Promise(resolve => setTimeout(resolve, 20));
    }
    await page.waitFor(`(${INPUT_SINCE(from)} & ${bit}) !== 0`, 10000);
  }
  await mouse(page, "mousePressed", middle, "left");
  await mouse(page, "mouseReleased", middle, "left");
  await page.waitFor(`${LAST_FRAME}.scene === ${LEVEL1}`, 30000);
  await page.waitFor(`${LAST_FRAME}.x !== null`, 60000);
  // Buttons 1 to 3 hold input states 4 to 6 while held.
  for (const [button, bit] of [["left", BUTTON1], ["right", BUTTON1 << 1], ["middle", BUTTON1 << 2]]) {
    await mouse(page, "mousePressed", middle, button);
    const pressed = await page.waitFor(`(f => (f.input & ${bit}) !== 0 && f)(${LAST_FRAME})`, 10000);
    // Held, not only clicked: frames later it is still there.
    await page.waitFor(`(f => f.frame > ${pressed.frame + 10} && (f.input & ${bit}) !== 0)(${LAST_FRAME})`, 10000);
    await mouse(page, "mouseReleased", middle, button);
    await page.waitFor(`${LAST_FRAME}.input === 0`, 10000);
  }
});

test("F4 takes the browser's full screen, and Esc leaves it with the game's", async () => {
  const page = await openPage("");
  await waitForGameWindow(page);
  await press(page, "F4", "F4", 115, "!!document.fullscreenElement && document.getElementById('menubar').hidden");
  // The game follows the browser back into its window: the menu bar returns.
  await press(page, "Escape", "Escape", 27, "!document.fullscreenElement && !document.getElementById('menubar').hidden");
});

// The native build's music file, beside its program: bin/../assets.
const NATIVE_MUSIC = process.env.ZIBBO_NATIVE_MUSIC || join(dirname(NATIVE), "../assets/sounds/music.wav");

// A RIFF WAVE file's format and its 16-bit samples.
function readWave(bytes) {
  let format = null;
  for (let at = 12; at + 8 <= bytes.length;) {
    const id = bytes.toString("latin1", at, at + 4), size = bytes.readUInt32LE(at + 4);
    if (id === "fmt ") format = { channels: bytes.readUInt16LE(at + 10), rate: bytes.readUInt32LE(at + 12) };
    if (id === "data") return { ...format, samples: new Int16Array(bytes.buffer.slice(bytes.byteOffset + at + 8, bytes.byteOffset + at + 8 + size)) };
    at += 8 + size + (size & 1);
  }
  throw new Error("a WAVE file without data");
}

test("the page synthesises the desktop game's music after its first picture", async () => {
  const page = await openPage("");
  await page.waitFor("ZibboPage.audio.music !== null", GAME_LOADS_MS);
  const { firstPicture, synthesised } = await page.evaluate(`({
    firstPicture: performance.getEntriesByName("zibbo-first-picture").length,
    synthesised: (() => {
      const { samples, channels, rate } = ZibboPage.audio.music;
      const words = new Int16Array(samples.length);
      for (let i = 0; i < samples.length; ++i) words[i] = Math.round(samples[i] * 32768);
      let text = "";
      const bytes = new Uint8Array(words.buffer);
      for (let i = 0; i < bytes.length; i += 8192) text += String.fromCharCode(...bytes.subarray(i, i + 8192));
      return { channels, rate, data: btoa(text) };
    })(),
  })`);
  assert.equal(firstPicture, 1, "the music waits for the first picture");
  const native = readWave(readFileSync(NATIVE_MUSIC));
  const bytes = Buffer.from(synthesised.data, "base64");
  const samples = new Int16Array(bytes.buffer, bytes.byteOffset, bytes.length / 2);
  assert.deepEqual([synthesised.channels, synthesised.rate, samples.length], [native.channels, native.rate, native.samples.length]);
  let differing = 0;
  for (let i = 0; i < samples.length; ++i) differing += samples[i] !== native.samples[i] ? 1 : 0;
  assert.equal(differing, 0, `${differing} of ${samples.length} samples differ from ${NATIVE_MUSIC}`);
});

test("the page is installable: its manifest and icons", async () => {
  const page = await openPage("");
  await waitForGameWindow(page);
  const { url, errors, data } = await page.send("Page.getAppManifest");
  assert.deepEqual(errors, [], url);
  const manifest = JSON.parse(data);
  assert.equal(manifest.display, "fullscreen");
  assert.equal(manifest.orientation, "landscape");
  assert.ok(manifest.name && manifest.short_name, data);
  const favicon = await page.evaluate(`fetch(document.querySelector("link[rel=icon]").href).then(response => response.status)`);
  assert.equal(favicon, 200, "the page's icon is there");
  const icons = manifest.icons.map(icon => ({ ...icon, picture: readPng(readFileSync(join(WEB, icon.src))) }));
  for (const [purpose, size] of [["any", 192], ["any", 512], ["maskable", 512]]) {
    const icon = icons.find(icon => icon.purpose === purpose && icon.sizes === `${size}x${size}`);
    assert.ok(icon, `no ${purpose} icon of ${size} pixels in ${data}`);
    assert.deepEqual([icon.picture.width, icon.picture.height], [size, size], icon.src);
    assert.ok(new Set(icon.picture.pixels).size > 16, `${icon.src} is a picture`);
  }
});

// The page's files as the build lists them, and a server of its own for them.
const PAGE_FILES = () => readFileSync(join(WEB, "page-files.txt"), "utf8").split("\n").filter(Boolean);
const SERVICE_WORKER_CONTROLS = "navigator.serviceWorker.controller !== null";
const PAGE_CACHES = "caches.keys().then(keys => keys.filter(key => key.startsWith('zibbo-rure-')))";

test("after one visit, the game starts without its server", async () => {
  const own = await serve({ "/game/": WEB });
  const page = await browser.newPage();
  openPages.push(page);
  const url = `${own.origin}/game/zibbo-rure.html`;
  try {
    await page.goto(url);
    await page.waitFor(SERVICE_WORKER_CONTROLS, 60000);
  } finally {
    own.server.closeAllConnections();
    own.server.close();
  }
  // Not one of the page's files: the service worker leaves it to the network.
  const reachable = `fetch(${JSON.stringify(`${own.origin}/game/network-probe`)}).then(() => true, () => false)`;
  assert.equal(await page.evaluate(reachable), false, "the server is gone");
  await page.reload({ ignoreCache: false });
  await waitForGameWindow(page);
  const { pixels } = await page.canvasPixels();
  assert.ok(new Set(pixels).size > 16, "the game draws");
  writeFileSync(join(SHOTS, "page-offline.png"), await page.screenshot());
  // The folder's own address starts the game as well.
  await page.send("Page.navigate", { url: `${own.origin}/game/` });
  await page.waitFor("location.pathname === '/game/' && document.readyState === 'complete' && typeof ZibboPage === 'object'",
                     60000);
  await waitForGameWindow(page);
});

test("a new build's page replaces the old one's cached files", async () => {
  const folder = mkdtempSync(join(SCRATCH, "build-"));
  for (const file of PAGE_FILES()) writeFileSync(join(folder, file), readFileSync(join(WEB, file)));
  const own = await serve({ "/game/": folder });
  try {
    const page = await browser.newPage();
    openPages.push(page);
    await page.goto(`${own.origin}/game/zibbo-rure.html`);
    await page.waitFor(SERVICE_WORKER_CONTROLS, 60000);
    const [oldCache] = await page.evaluate(PAGE_CACHES);
    // The next build: its page differs, and the build writes its service
    // worker afresh, as the page's build does.
    const html = join(folder, "zibbo-rure.html");
    writeFileSync(html, readFileSync(html, "utf8").replace("<title>", "<!-- the next build -->\n<title>"));
    execFileSync("cmake", [`-DPAGE=${folder}`, `-DTEMPLATE=${join(ROOT, "src/backends/web/page/service-worker.js")}`,
                           `-DFILES=${PAGE_FILES().filter(file => file !== "service-worker.js").join(",")}`,
                           "-P", join(ROOT, "cmake/WebServiceWorker.cmake")]);
    const newCache = "zibbo-rure-" + readFileSync(join(folder, "service-worker.js"), "utf8").match(/BUILD = "(\w+)"/)[1];
    assert.notEqual(newCache, oldCache);
    await page.reload({ ignoreCache: false });
    await page.waitFor("document.documentElement.outerHTML.includes('the next build')", 60000);
    await page.waitFor(`${PAGE_CACHES}.then(keys => keys.join() === ${JSON.stringify(newCache)})`, 60000);
    await waitForGameWindow(page);
  } finally {
    own.server.closeAllConnections();
    own.server.close();
  }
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

// Clicks a menu's title on the menu bar, then its item.
async function clickMenuItem(page, item) {
  await page.click(`#menubar .menu:has(button[data-name=${item}]) > button`);
  await page.waitFor(`document.querySelector('#menubar .menu.open button[data-name=${item}]')`, 10000);
  await page.click(`#menubar button[data-name=${item}]`);
}

test("the about box names the licence, the story keeps its lines, and Game, Exit ends with an offer to play again",
     async () => {
  const page = await openPage("");
  await waitForGameWindow(page);
  await clickMenuItem(page, "AboutPage");
  const about = await page.waitFor(`(box => box.open && box.textContent)(document.getElementById("about"))`, 10000);
  assert.match(about, /MIT licence/);
  await page.click("#about button");

  // The story's three sentences, each on a line of its own.
  await clickMenuItem(page, "TheZibboRure1");
  const story = await dismissMessage(page, /Zibbolere/);
  assert.deepEqual(story.split("\n").map(line => line.slice(0, 12)), ["RezavAvizer ", "Zibbolere Te", "işte bööle.."]);

  // The game ends as a program does: the page says so and plays again at a click.
  await clickMenuItem(page, "GameExit");
  await page.waitFor("document.body.dataset.ended === '0'", 30000);
  assert.equal(await inSight(page, "#ended button"), true, "the page offers to play again");
  assert.match(await page.evaluate("document.getElementById('ended').textContent"), /The game has ended/);
  for (const gone of ["#menubar", "#menufold", "#pausebutton"])
    assert.equal(await inSight(page, gone), false, `${gone} goes with the game`);
  writeFileSync(join(SHOTS, "page-ended.png"), await page.screenshot());
  await Promise.all([page.nextEvent("Page.loadEventFired", 60000), page.click("#ended button")]);
  await waitForGameWindow(page);
  assert.equal(await page.evaluate("document.body.dataset.ended"), undefined);
});
