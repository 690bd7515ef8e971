// Installs the page's service worker (service-worker.js), which keeps this
// build's files so that the game starts without a network after the first
// visit. When a newer build's worker has filled its own cache, this page
// lets it take over and loads itself again, all from that build's files.
"use strict";

if ("serviceWorker" in navigator && location.protocol !== "file:") {
  const hadController = navigator.serviceWorker.controller !== null;
  navigator.serviceWorker.addEventListener("controllerchange", () => {
    if (hadController) location.reload();
  });
  const takeOverOnceInstalled = worker => {
    const ready = () => {
      if (worker.state === "installed") worker.postMessage("take over");
    };
    worker.addEventListener("statechange", ready);
    ready();
  };
  navigator.serviceWorker.register("service-worker.js").then(registration => {
    if (registration.waiting) takeOverOnceInstalled(registration.waiting);
    if (registration.installing) takeOverOnceInstalled(registration.installing);
    registration.addEventListener("updatefound", () => takeOverOnceInstalled(registration.installing));
  }, error => console.warn("zibbo-rure: the page cannot be kept for playing offline:", error.message));
}
