// Debian's Chromium, headless, driven through its DevTools protocol over a
// pipe (--remote-debugging-pipe): no browser download, no npm package, no
// network port. A small static file server on the loopback serves the page.
import { spawn } from "node:child_process";
import { createServer } from "node:http";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { extname, join, normalize, sep } from "node:path";

const TYPES = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".txt": "text/plain",
                ".png": "image/png", ".webmanifest": "application/manifest+json" };

// Serves each folder under its own prefix ("/page/" and so on), read-only.
export function serve(roots) {
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    for (const [prefix, root] of Object.entries(roots)) {
      if (!path.startsWith(prefix)) continue;
      const file = normalize(join(root, path.slice(prefix.length)));
      if (!file.startsWith(normalize(root) + sep)) break;
      try {
        if (!statSync(file).isFile()) break;
        response.writeHead(200, { "Content-Type": TYPES[extname(file)] || "application/octet-stream" });
        response.end(readFileSync(file));
        return;
      } catch {
        break;
      }
    }
    response.writeHead(404);
    response.end();
  });
  return new Promise(resolve => {
    server.listen(0, "127.0.0.1", () => resolve({ server, origin: `http://127.0.0.1:${server.address().port}` }));
  });
}

export const CHROMIUM = process.env.ZIBBO_CHROMIUM || "/usr/bin/chromium";

export class Browser {
  static async launch() {
    const profile = mkdtempSync(join(tmpdir(), "zibbo-chromium-"));
    const scratch = join(profile, "tmp");
    mkdirSync(scratch);
    const child = spawn(CHROMIUM, [
      "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
      "--disable-background-networking", "--disable-component-update", "--disable-sync",
      "--autoplay-policy=no-user-gesture-required", "--mute-audio",
      `--user-data-dir=${profile}`, "--remote-debugging-pipe", "about:blank",
    ], {
      stdio: ["ignore", "ignore", "pipe", "pipe", "pipe"],
      // Chromium keeps its crash reports, dconf and sound server files under
      // the home folder, and scratch folders in the temporary one, whatever
      // its profile; they all go with the profile.
      env: { ...process.env, HOME: profile, XDG_CONFIG_HOME: join(profile, "config"),
             XDG_CACHE_HOME: join(profile, "cache"), TMPDIR: scratch },
    });
    const browser = new Browser(child, profile);
    await browser.send("Target.setDiscoverTargets", { discover: false });
    return browser;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.nextId = 1;
    this.waiting = new Map();
    this.listeners = [];
    this.log = "";
    child.stderr.on("data", chunk => { this.log += chunk; });
    let pending = "";
    child.stdio[4].on("data", chunk => {
      pending += chunk.toString("utf8");
      let end;
      while ((end = pending.indexOf("\0")) >= 0) {
        this.receive(JSON.parse(pending.slice(0, end)));
        pending = pending.slice(end + 1);
      }
    });
    this.exited = new Promise(resolve => child.on("exit", resolve));
  }

  receive(message) {
    if (message.id && this.waiting.has(message.id)) {
      const { resolve, reject, method } = this.waiting.get(message.id);
      this.waiting.delete(message.id);
      if (message.error) reject(new Error(`${method}: ${message.error.message}`));
      else resolve(message.result);
      return;
    }
    for (const listener of this.listeners) listener(message);
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.waiting.set(id, { resolve, reject, method });
      this.child.stdio[3].write(JSON.stringify(message) + "\0");
    });
  }

  async newPage() {
    const { targetId } = await this.send("Target.createTarget", { url: "about:blank" });
    const { sessionId } = await this.send("Target.attachToTarget", { targetId, flatten: true });
    const page = new Page(this, sessionId, targetId);
    await page.send("Page.enable");
    await page.send("Runtime.enable");
    this.listeners.push(message => {
      if (message.sessionId !== sessionId) return;
      page.heard(message);
      if (message.method === "Runtime.consoleAPICalled")
        page.console.push(message.params.args.map(arg => arg.value ?? arg.description).join(" "));
      if (message.method === "Runtime.exceptionThrown")
        page.console.push("exception: " + JSON.stringify(message.params.exceptionDetails.exception?.description));
    });
    return page;
  }

  async close() {
    try {
      await Promise.race([this.send("Browser.close"), new Promise(resolve => setTimeout(resolve, 5000))]);
    } catch {
      // Already gone.
    }
    if (this.child.exitCode === null) this.child.kill("SIGKILL");
    await this.exited;
    try {
      rmSync(this.profile, { recursive: true, force: true, maxRetries: 5, retryDelay: 200 });
    } catch {
      // The browser's last helpers may still be writing there; it is a temporary folder.
    }
  }
}

const PAGE_READY = "document.readyState === 'complete' && typeof ZibboPage === 'object'";

export class Page {
  constructor(browser, sessionId, targetId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.targetId = targetId;
    this.console = [];
    this.eventWaits = [];
  }

  // Resolves on the next event of this kind the page sends after the call,
  // or fails once the time is up.
  nextEvent(method, timeoutMs) {
    return new Promise((resolve, reject) => {
      const wait = { method, resolve };
      this.eventWaits.push(wait);
      wait.timer = setTimeout(() => {
        this.eventWaits = this.eventWaits.filter(other => other !== wait);
        reject(new Error(`waited ${timeoutMs} ms for ${method}\nconsole:\n${this.console.join("\n")}`));
      }, timeoutMs);
    });
  }

  heard(message) {
    for (const wait of this.eventWaits.filter(wait => wait.method === message.method)) {
      clearTimeout(wait.timer);
      wait.resolve(message.params);
    }
    this.eventWaits = this.eventWaits.filter(wait => wait.method !== message.method);
  }

  send(method, params = {}) {
    return this.browser.send(method, params, this.sessionId);
  }

  close() {
    return this.browser.send("Target.closeTarget", { targetId: this.targetId });
  }

  // From about:blank, which has no ZibboPage: the page found is the new one.
  async goto(url) {
    await this.send("Page.navigate", { url });
    await this.waitFor(PAGE_READY, 60000);
  }

  // The old document is ready too until it goes: the new one is the one
  // whose load event comes after the reload. Unless asked to keep the
  // caches, the reload passes by them and the page's service worker, as
  // Shift with the browser's reload does.
  async reload({ ignoreCache = true } = {}) {
    await Promise.all([this.nextEvent("Page.loadEventFired", 60000), this.send("Page.reload", { ignoreCache })]);
    await this.waitFor(PAGE_READY, 60000);
  }

  async evaluate(expression) {
    const { result, exceptionDetails } = await this.send("Runtime.evaluate", {
      expression, returnByValue: true, awaitPromise: true,
    });
    if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception?.description || exceptionDetails.text}`);
    return result.value;
  }

  // Polls until the expression is true; a time-out names the expression and
  // shows the page's status line and console.
  async waitFor(expression, timeoutMs) {
    const start = Date.now();
    for (;;) {
      let value = false;
      try {
        value = await this.evaluate(expression);
      } catch {
        // The page is still loading.
      }
      if (value) return value;
      if (Date.now() - start > timeoutMs) {
        const status = await this.evaluate("document.getElementById('status')?.textContent").catch(() => "");
        throw new Error(`waited ${timeoutMs} ms for ${expression}\nstatus: ${status}\nconsole:\n${this.console.join("\n")}`);
      }
      await new Promise(resolve => setTimeout(resolve, 100));
    }
  }

  async key(type, code, key, virtualKey) {
    await this.send("Input.dispatchKeyEvent", {
      type, code, key, windowsVirtualKeyCode: virtualKey, nativeVirtualKeyCode: virtualKey,
      text: type === "keyDown" && key.length === 1 ? key : undefined,
    });
  }

  // A click of the mouse in the middle of the element the selector finds,
  // as a player makes it: pressed and released where the element shows.
  async click(selector) {
    const { x, y } = await this.centreOf(selector);
    for (const type of ["mousePressed", "mouseReleased"])
      await this.send("Input.dispatchMouseEvent", { type, x, y, button: "left", clickCount: 1 });
  }

  // The middle of the element the selector finds, in the window.
  centreOf(selector) {
    return this.evaluate(`(() => {
      const box = document.querySelector(${JSON.stringify(selector)}).getBoundingClientRect();
      return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
    })()`);
  }

  // A window of this size, a phone's (touch, mobile viewport) or a desktop's.
  async emulate({ width, height, touch }) {
    await this.send("Emulation.setDeviceMetricsOverride", { width, height, deviceScaleFactor: 1, mobile: touch });
    await this.send("Emulation.setTouchEmulationEnabled", { enabled: touch, maxTouchPoints: 5 });
  }

  // Fingers on the screen: the points ({ x, y, id }) touching after the
  // event; "touchEnd" with none lifts every finger.
  async touch(type, points) {
    await this.send("Input.dispatchTouchEvent", { type, touchPoints: points });
  }

  // The canvas as 0xRRGGBB values, row by row.
  async canvasPixels() {
    const { width, height, data } = await this.evaluate(`(() => {
      const canvas = document.getElementById("screen");
      const rgba = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
      let text = "";
      for (let i = 0; i < rgba.length; i += 4)
        text += String.fromCharCode(rgba[i], rgba[i + 1], rgba[i + 2]);
      return { width: canvas.width, height: canvas.height, data: btoa(text) };
    })()`);
    const bytes = Buffer.from(data, "base64");
    const pixels = new Uint32Array(width * height);
    for (let i = 0; i < pixels.length; ++i) pixels[i] = bytes[i * 3] << 16 | bytes[i * 3 + 1] << 8 | bytes[i * 3 + 2];
    return { width, height, pixels };
  }

  async screenshot() {
    const { data } = await this.send("Page.captureScreenshot", { format: "png" });
    return Buffer.from(data, "base64");
  }
}
