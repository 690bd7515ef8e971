#!/usr/bin/env node
// What the game's web page costs in Debian's headless Chromium, in one run:
//
//   node bench/page_cost.mjs [--page build-web] [--rounds 3] [--frames 600]
//
// - the page's files, raw and gzipped, as page-files.txt lists them;
// - the first picture, from a cold browser (no cache, no service worker) on
//   an emulated link of 20 Mbit/s each way with 40 ms of latency, served
//   gzipped as a web server does: the time from the address being entered
//   to the page's "zibbo-first-picture" mark, and the bytes that came;
// - rounds of the floor (bench/floor.html: like with like, a page that puts
//   a 640 x 480 frame on a canvas at each animation frame, shown at the size
//   the game's canvas has in the same window, with an AudioContext at the
//   default latency playing a silent tone and a listener for
//   gamepadconnected, as the game's page has) and the game's page on level 1
//   (key 1 from the title), each for the same number of animation frames
//   after its first 120: the whole browser's CPU time (all its processes,
//   from /proc) over the wall time, and the game's work per animation frame
//   (timing=1); each share also by part: the page's own thread, compositing,
//   sound, pad polling, the page's background threads (compiling its
//   WebAssembly further as it runs) and the rest.
// The rounds go both ways: alternating in one browser, so that what else
// loads the machine falls on both alike, and each in a browser of its own;
// the figure is the higher of the two medians of the game over its round's
// floor.
import { createServer } from "node:http";
import { readFileSync, readdirSync } from "node:fs";
import { dirname, extname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";

import { Browser } from "../tests/web/browser.mjs";

const HERE = dirname(fileURLToPath(import.meta.url));
const options = { page: join(HERE, "../build-web"), rounds: 3, frames: 600 };
for (let i = 2; i < process.argv.length; i += 2) {
  const name = process.argv[i].replace(/^--/, "");
  if (!(name in options) || process.argv[i + 1] === undefined) {
    console.error("usage: page_cost.mjs [--page DIR] [--rounds N] [--frames N]");
    process.exit(2);
  }
  options[name] = name === "page" ? resolve(process.argv[i + 1]) : Number(process.argv[i + 1]);
}

const TYPES = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".png": "image/png",
                ".webmanifest": "application/manifest+json" };

// The page's files and the floor, gzipped for a client that takes it.
function serveGzipped() {
  const files = new Map();
  for (const name of readFileSync(join(options.page, "page-files.txt"), "utf8").split("\n").filter(Boolean))
    files.set(`/game/${name}`, readFileSync(join(options.page, name)));
  files.set("/floor.html", readFileSync(join(HERE, "floor.html")));
  const zipped = new Map([...files].map(([path, bytes]) => [path, gzipSync(bytes, { level: 9 })]));
  const server = createServer((request, response) => {
    const path = new URL(request.url, "http://localhost").pathname;
    if (!files.has(path)) {
      response.writeHead(404);
      return response.end();
    }
    const headers = { "Content-Type": TYPES[extname(path)] || "application/octet-stream" };
    const gzip = /\bgzip\b/.test(request.headers["accept-encoding"] || "");
    if (gzip) headers["Content-Encoding"] = "gzip";
    response.writeHead(200, headers);
    response.end(gzip ? zipped.get(path) : files.get(path));
  });
  return new Promise(done => server.listen(0, "127.0.0.1", () =>
    done({ server, files, zipped, origin: `http://127.0.0.1:${server.address().port}` })));
}

// What the browser's threads are for, by the kind of process (Chromium's
// --type, "browser" for the first) and the thread's name: the parts a
// share is split into. Threads of no part count as "other".
const PARTS = [
  ["the page's own thread", (kind, thread) => kind === "renderer" && thread === "chromium"],
  ["compositing", (kind, thread) => /^(Compositor|VizCompositorTh)/.test(thread)],
  ["sound", (kind, thread) => /^Audio/.test(thread)],
  ["pad polling", (kind, thread) => /^Gamepad polling/.test(thread)],
  ["the page's background (compiling)", (kind, thread) => kind === "renderer" && /^ThreadPool/.test(thread)],
];

function processKind(pid) {
  try {
    const type = /--type=([a-z-]+)/.exec(readFileSync(`/proc/${pid}/cmdline`, "utf8"));
    return type ? type[1] : "browser";
  } catch {
    return "gone";
  }
}

// CPU ticks of the process and all its descendants (threads gone
// meanwhile included), and of each of their live threads of a part.
const TICKS = 100;
function treeCpu(root) {
  const parent = new Map(), ticks = new Map();
  const usedTicks = stat => {
    const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
    return { parent: Number(fields[1]), used: Number(fields[11]) + Number(fields[12]) };
  };
  for (const pid of readdirSync("/proc").filter(name => /^\d+$/.test(name))) {
    try {
      const { parent: up, used } = usedTicks(readFileSync(`/proc/${pid}/stat`, "utf8"));
      parent.set(Number(pid), up);
      ticks.set(Number(pid), used);
    } catch {
      // Gone meanwhile.
    }
  }
  const inTree = pid => {
    for (let at = pid; at > 1; at = parent.get(at)) if (at === root) return true;
    return false;
  };
  let total = 0;
  const threadTicks = new Map();  // thread id: { part, used }
  for (const [pid, used] of ticks) {
    if (!inTree(pid)) continue;
    total += used;
    const kind = processKind(pid);
    let threads = [];
    try {
      threads = readdirSync(`/proc/${pid}/task`);
    } catch {
      // Gone meanwhile.
    }
    for (const tid of threads) {
      try {
        const stat = readFileSync(`/proc/${pid}/task/${tid}/stat`, "utf8");
        const thread = stat.slice(stat.indexOf("(") + 1, stat.lastIndexOf(")"));
        const part = PARTS.find(([, holds]) => holds(kind, thread));
        if (part) threadTicks.set(tid, { part: part[0], used: usedTicks(stat).used });
      } catch {
        // Gone meanwhile.
      }
    }
  }
  return { total, threads: threadTicks };
}

// The browser's CPU over the wall time while the page shows that many
// frames, in all and by part (each a share of one core).
async function share(browser, page, framesNow, frames) {
  const first = await page.evaluate(framesNow);
  const before = treeCpu(browser.child.pid), start = performance.now();
  await page.waitFor(`${framesNow} >= ${first + frames}`, frames * 200);
  const seconds = (performance.now() - start) / 1000;
  const after = treeCpu(browser.child.pid);
  const over = ticks => ticks / TICKS / seconds;
  // A thread's own ticks since the first look (all of them for a thread
  // started since); one gone meanwhile counts as other.
  const parts = new Map(PARTS.map(([name]) => [name, 0]));
  for (const [tid, { part, used }] of after.threads)
    parts.set(part, parts.get(part) + over(used - (before.threads.get(tid)?.used ?? 0)));
  const total = over(after.total - before.total);
  parts.set("other", total - [...parts.values()].reduce((sum, part) => sum + part, 0));
  return { total, parts };
}

async function firstPicture(origin) {
  const browser = await Browser.launch();
  try {
    const page = await browser.newPage();
    await page.send("Network.enable");
    await page.send("Network.setCacheDisabled", { cacheDisabled: true });
    await page.send("Network.emulateNetworkConditions", {
      offline: false, latency: 40, downloadThroughput: 20e6 / 8, uploadThroughput: 20e6 / 8 });
    let bytes = 0;
    browser.listeners.push(message => {
      if (message.sessionId === page.sessionId && message.method === "Network.loadingFinished")
        bytes += message.params.encodedDataLength;
    });
    await page.send("Page.navigate", { url: `${origin}/game/zibbo-rure.html` });
    const at = await page.waitFor(
      "performance.getEntriesByName('zibbo-first-picture')[0]?.startTime", 60000);
    return { at, bytes };
  } finally {
    await browser.close();
  }
}

const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function withBrowser(use) {
  const browser = await Browser.launch();
  try {
    return await use(browser);
  } finally {
    await browser.close();
  }
}

// The game's page until its game window shows.
async function openGame(browser, origin) {
  const game = await browser.newPage();
  await game.goto(`${origin}/game/zibbo-rure.html?timing=1`);
  await game.waitFor("!document.getElementById('menubar').hidden", 120000);
  return game;
}

// The size, in CSS pixels, of the game's canvas in the browser's window.
async function canvasSize(browser, origin) {
  const game = await openGame(browser, origin);
  const size = await game.evaluate(`(box => ({ width: Math.round(box.width), height: Math.round(box.height) }))(
    document.getElementById("screen").getBoundingClientRect())`);
  await game.close();
  return size;
}

// The floor's first 120 animation frames are left out, as the game's are.
async function floorRound(browser, url) {
  const floor = await browser.newPage();
  await floor.send("Page.navigate", { url });
  await floor.waitFor("typeof floorFrames === 'function' && floorFrames() >= 120", 30000);
  const measured = await share(browser, floor, "floorFrames()", options.frames);
  await floor.close();
  return measured;
}

// Level 1 (key 1 from the title), its first 120 animation frames left out;
// with the game's work per animation frame.
async function gameRound(browser, origin) {
  const game = await openGame(browser, origin);
  await game.key("keyDown", "Digit1", "1", 49);
  await game.key("keyUp", "Digit1", "1", 49);
  const started = await game.evaluate("ZibboPage.timing.frames");
  await game.waitFor(`ZibboPage.timing.frames >= ${started + 120}`, 60000);
  const before = await game.evaluate("ZibboPage.timing");
  const measured = await share(browser, game, "ZibboPage.timing.frames", options.frames);
  const after = await game.evaluate("ZibboPage.timing");
  await game.close();
  return { ...measured, work: (after.work - before.work) / (after.frames - before.frames) };
}

const { server, files, zipped, origin } = await serveGzipped();
try {
  console.log("file | raw | gzipped");
  let raw = 0, gz = 0;
  for (const [path, bytes] of files) {
    if (!path.startsWith("/game/")) continue;
    raw += bytes.length;
    gz += zipped.get(path).length;
    console.log(`${path.slice(6)} | ${bytes.length} | ${zipped.get(path).length}`);
  }
  console.log(`all | ${raw} | ${gz}`);

  const cold = await firstPicture(origin);
  console.log(`first picture on 20 Mbit/s, 40 ms: ${cold.at.toFixed(0)} ms after the address, ${cold.bytes} bytes came`);

  const percent = value => `${(100 * value).toFixed(1)} %`;
  const partsInWords = parts => [...parts].map(([name, value]) => `${name} ${percent(value)}`).join(", ");
  // The floor at the size the game's canvas has in the same window.
  const size = await withBrowser(browser => canvasSize(browser, origin));
  console.log(`the game's canvas in the browser's window: ${size.width} x ${size.height} CSS pixels`);
  const floorUrl = `${origin}/floor.html?width=${size.width}&height=${size.height}`;

  // Both ways: rounds alternating in one browser, so that what else loads
  // the machine falls on both alike; and each round in a browser of its
  // own, so that neither inherits what the other left in the browser.
  const ways = {
    "alternating in one browser": async () => {
      const rounds = [];
      await withBrowser(async browser => {
        // The browser's own start-up work goes on for a while after it
        // starts: a round of the floor first lets it settle, and is not counted.
        await floorRound(browser, floorUrl);
        for (let round = 0; round < options.rounds; ++round)
          rounds.push({ floor: await floorRound(browser, floorUrl), game: await gameRound(browser, origin) });
      });
      return rounds;
    },
    "each in a browser of its own": async () => {
      const rounds = [];
      for (let round = 0; round < options.rounds; ++round)
        rounds.push({ floor: await withBrowser(browser => floorRound(browser, floorUrl)),
                      game: await withBrowser(browser => gameRound(browser, origin)) });
      return rounds;
    },
  };
  const figures = [];
  for (const [way, measure] of Object.entries(ways)) {
    const rounds = await measure();
    rounds.forEach(({ floor, game }, round) => {
      console.log(`${way}, round ${round + 1}: floor ${percent(floor.total)} of a core (${partsInWords(floor.parts)}); ` +
                  `level 1 ${percent(game.total)} (${partsInWords(game.parts)}); ${game.work.toFixed(2)} ms of work a frame`);
    });
    const medianParts = shares => new Map([...shares[0].parts.keys()].map(name =>
      [name, median(shares.map(one => one.parts.get(name)))]));
    const floors = rounds.map(one => one.floor), games = rounds.map(one => one.game);
    // Each round's game beside that round's floor.
    const times = median(rounds.map(({ floor, game }) => game.total / floor.total));
    figures.push(times);
    console.log(`${way}, median: floor ${percent(median(floors.map(one => one.total)))}, ` +
                `level 1 ${percent(median(games.map(one => one.total)))} (${times.toFixed(2)} times the floor), ` +
                `${median(games.map(one => one.work)).toFixed(2)} ms of work a frame`);
    console.log(`${way}, median by part: floor (${partsInWords(medianParts(floors))}); ` +
                `level 1 (${partsInWords(medianParts(games))})`);
  }
  console.log(`the figure, the higher of the two ways: ${Math.max(...figures).toFixed(2)} times the floor (goal 1.25)`);
} finally {
  server.close();
}
