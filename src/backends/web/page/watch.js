// Watching a recorded game in the page, as --replay does in the window: the
// watch bar's pause and fast-forward (the same F3 and held Tab the program
// takes from the keyboard), and a recording file dropped on the page, which
// the browser keeps (IndexedDB) while the page opens itself anew to watch
// it (?watch=dropped): a program that has started cannot take another run.
"use strict";

var ZibboWatch = (function () {
  const bar = document.getElementById("watchbar");
  const pauseButton = document.getElementById("watchpause");
  const fastButton = document.getElementById("watchfast");
  const kDatabase = "zibbo-rure";
  const kShelf = "dropped";
  const kKey = "recording";
  let paused = false;
  let fast = false;

  function key(kind, code) {
    if (kind === "down") ZibboPage.queue("down", { code, typed: code, modifiers: 0 });
    else ZibboPage.queue("up", { code, modifiers: 0 });
  }

  // The bar gives the picture back while the recording plays untouched, as
  // a video player's controls do, and comes back at the pointer's first move
  // or a key; paused, it stays.
  const kIdleMs = 3000;
  let idleTimer = 0;
  function stirred() {
    bar.classList.remove("idle");
    clearTimeout(idleTimer);
    if (!paused && !bar.hidden) idleTimer = setTimeout(() => bar.classList.add("idle"), kIdleMs);
  }

  function showPaused(now) {
    paused = now;
    stirred();
    pauseButton.textContent = paused ? "\u25B6" : "\u275A\u275A";
    pauseButton.setAttribute("aria-label", paused ? "Go on" : "Pause");
    pauseButton.classList.toggle("on", paused);
  }

  function setFast(now) {
    if (fast === now) return;
    fast = now;
    fastButton.classList.toggle("on", fast);
    key(fast ? "down" : "up", "Tab");
  }

  // The page's one database, with its one shelf for the dropped recording.
  function openShelf(mode) {
    return new Promise((resolve, reject) => {
      const request = indexedDB.open(kDatabase, 1);
      request.onupgradeneeded = () => request.result.createObjectStore(kShelf);
      request.onerror = () => reject(request.error);
      request.onsuccess = () => {
        const database = request.result;
        const transaction = database.transaction(kShelf, mode);
        for (const end of ["complete", "abort"]) transaction.addEventListener(end, () => database.close());
        resolve(transaction);
      };
    });
  }

  function done(request) {
    return new Promise((resolve, reject) => {
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
  }

  // Kept once the transaction is done: a put that succeeded may still be
  // undone by a full disk as it commits.
  async function keep(file) {
    const transaction = await openShelf("readwrite");
    const committed = new Promise((resolve, reject) => {
      transaction.addEventListener("complete", resolve);
      transaction.addEventListener("abort", () => reject(transaction.error || new Error("the browser gave it up")));
    });
    transaction.objectStore(kShelf).put(file, kKey);
    await committed;
  }

  async function drop(event) {
    const file = event.dataTransfer && event.dataTransfer.files[0];
    if (!file) return;
    event.preventDefault();
    // Read and checked first: what is no recording replaces nothing.
    const refusal = await ZibboPage.refusalOfRecording(file);
    if (refusal) return ZibboPage.refuse(refusal);
    try {
      await keep(file);
    } catch (error) {
      ZibboPage.status(`zibbo-rure: the browser would not keep ${file.name} to watch it: ${error.message || error}`);
      return;
    }
    location.search = "?watch=dropped";
  }

  window.addEventListener("dragover", event => {
    if (event.dataTransfer && [...event.dataTransfer.types].includes("Files")) event.preventDefault();
  });
  window.addEventListener("drop", drop);

  if (ZibboPage.watching) {
    bar.hidden = false;
    for (const stir of ["pointermove", "pointerdown", "keydown"]) window.addEventListener(stir, stirred, true);
    stirred();
    // F3 from the keyboard pauses too: the button shows it.
    window.addEventListener("keydown", event => {
      if (event.code === "F3" && !event.repeat && !bar.hidden) showPaused(!paused);
    });
    pauseButton.addEventListener("click", () => {
      ZibboPage.audio.resume();
      key("down", "F3");
      key("up", "F3");
      showPaused(!paused);
    });
    // Fast-forward holds as long as the button is held.
    fastButton.addEventListener("pointerdown", event => {
      ZibboPage.audio.resume();
      fastButton.setPointerCapture(event.pointerId);
      setFast(true);
    });
    for (const end of ["pointerup", "pointercancel", "lostpointercapture"])
      fastButton.addEventListener(end, () => setFast(false));
    for (const button of [pauseButton, fastButton]) button.addEventListener("mousedown", event => event.preventDefault());
  }

  return {
    // The recording last dropped on the page, as a File.
    async dropped() {
      const transaction = await openShelf("readonly");
      const file = await done(transaction.objectStore(kShelf).get(kKey));
      if (file === undefined) throw new Error("no recording was dropped on this page; drop one on it");
      if (!(file instanceof Blob))
        throw new Error(`the browser's storage (${kDatabase}, ${kShelf}) holds no file but ${typeof file}; drop one again`);
      return file;
    },
    // The game window is there, or its menu changed: the bar shows anew.
    stir: stirred,
    // The recording is over: its controls go.
    ended() {
      setFast(false);
      bar.hidden = true;
      clearTimeout(idleTimer);
    },
  };
})();
