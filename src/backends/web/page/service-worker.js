// The page's service worker: it keeps one build of the page (its files
// below) in a cache named after that build, so that the game starts without
// a network after the first visit. A new build's worker fills a cache of its
// own and waits; the page of the old build lets it take over and loads
// itself again, so that no page ever runs on files of two builds. The build
// writes this file from its template, with the build's name and files.
"use strict";

const BUILD = "@ZIBBO_PAGE_BUILD@";
const FILES = [@ZIBBO_PAGE_FILES@];
const CACHE = "zibbo-rure-" + BUILD;

self.addEventListener("install", event => {
  event.waitUntil(caches.open(CACHE).then(cache => cache.addAll(FILES.map(file => new Request(file, { cache: "reload" })))));
});

self.addEventListener("activate", event => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith("zibbo-rure-") && name !== CACHE) await caches.delete(name);
    // The first build to come takes the page that brought it: nothing of
    // another build was loaded there.
    await self.clients.claim();
  })());
});

self.addEventListener("message", event => {
  if (event.data === "take over") self.skipWaiting();
});

// The build's files from its cache, whatever the page's parameters; every
// other request (a script, a recording) from the network. The folder's own
// address is the server's to answer, and the page's when there is no server.
const PAGE = FILES.find(file => file.endsWith(".html"));
self.addEventListener("fetch", event => {
  const url = new URL(event.request.url);
  if (event.request.method !== "GET" || url.origin !== location.origin) return;
  const folder = new URL(".", location.href).pathname;
  if (!url.pathname.startsWith(folder)) return;
  const name = url.pathname.slice(folder.length);
  const cached = () => caches.open(CACHE).then(cache => cache.match(name || PAGE));
  if (name === "" && event.request.mode === "navigate") {
    event.respondWith(fetch(event.request).catch(() => cached().then(found => found || Response.error())));
    return;
  }
  if (!FILES.includes(name)) return;
  event.respondWith(cached().then(found => found || fetch(event.request)));
});
