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
// - rounds of the floor (bench/floor.html: a 640 x 480 frame put on a canvas
//   at each animation frame) and the game's page on level 1 (key 1 from the
//   title), each for the same number of animation frames: the whole
//   browser's CPU time (all its processes, from /proc) over the wall time,
//   and the game's work per animation frame (timing=1).
// The rounds alternate, so what else loads the machine falls on both alike.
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

// CPU seconds of the process and all its descendants.
const TICKS = 100;
function treeCpuSeconds(root) {
  const parent = new Map(), ticks = new Map();
  for (const pid of readdirSync("/proc").filter(name => /^\d+$/.test(name))) {
    try {
      const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      parent.set(Number(pid), Number(fields[1]));
      ticks.set(Number(pid), Number(fields[11]) + Number(fields[12]));
    } catch {
      // Gone meanwhile.
    }
  }
  const inTree = pid => {
    for (let at = pid; at > 1; at = parent.get(at)) if (at === root) return true;
    return false;
  };
  let total = 0;
  for (const [pid, used] of ticks) if (inTree(pid)) total += used;
  return total / TICKS;
}

async function share(browser, page, framesNow, frames) {
  const first = await page.evaluate(framesNow);
  const cpu = treeCpuSeconds(browser.child.pid), start = performance.now();
  await page.waitFor(`${framesNow} >= ${first + frames}`, frames * 200);
  const seconds = (performance.now() - start) / 1000;
  return (treeCpuSeconds(browser.child.pid) - cpu) / seconds;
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

  const browser = await Browser.launch();
  const floorShares = [], gameShares = [], works = [];
  try {
    for (let round = 0; round < options.rounds; ++round) {
      const floor = await browser.newPage();
      await floor.send("Page.navigate", { url: `${origin}/floor.html` });
      await floor.waitFor("typeof floorFrames === 'function'", 30000);
      floorShares.push(await share(browser, floor, "floorFrames()", options.frames));
      await floor.close();

      const game = await browser.newPage();
      await game.goto(`${origin}/game/zibbo-rure.html?timing=1`);
      await game.waitFor("!document.getElementById('menubar').hidden", 120000);
      await game.key("keyDown", "Digit1", "1", 49);
      await game.key("keyUp", "Digit1", "1", 49);
      // Level 1 under way: its first two seconds pass before the count.
      const started = await game.evaluate("ZibboPage.timing.frames");
      await game.waitFor(`ZibboPage.timing.frames >= ${started + 120}`, 60000);
      const before = await game.evaluate("ZibboPage.timing");
      gameShares.push(await share(browser, game, "ZibboPage.timing.frames", options.frames));
      const after = await game.evaluate("ZibboPage.timing");
      works.push((after.work - before.work) / (after.frames - before.frames));
      await game.close();
      console.log(`round ${round + 1}: floor ${(100 * floorShares.at(-1)).toFixed(1)} % of a core, ` +
                  `level 1 ${(100 * gameShares.at(-1)).toFixed(1)} %, ${works.at(-1).toFixed(2)} ms of work a frame`);
    }
  } finally {
    await browser.close();
  }
  const floorShare = median(floorShares), gameShare = median(gameShares);
  console.log(`median: floor ${(100 * floorShare).toFixed(1)} %, level 1 ${(100 * gameShare).toFixed(1)} % ` +
              `(${(gameShare / floorShare).toFixed(2)} times the floor), ${median(works).toFixed(2)} ms of work a frame`);
} finally {
  server.close();
}
