// The page around the game: it reads the page's parameters, feeds keys,
// clicks and menu choices to the program's queue, draws the menu bar,
// message boxes and dialogs, plays sounds through Web Audio and shows each frame.
//
//   ?script=URL[&frames=N]  plays a headless script, as --headless
//                           --skip-loading --script does, and stops after N
//                           passes, as --frames does, leaving that frame shown
//   ?replay=URL             checks a recorded game, as --verify does, and
//                           says on the page whether it played as recorded
//   ?replay=URL&watch=1     plays a recorded game in the game's window, as
//                           --replay does, with pause and fast-forward, and
//                           says at its end whether it played as recorded
//   ?watch=dropped          the same with the recording last dropped on the
//                           page, which the browser keeps (watch.js)
//   &scale=1                the canvas at the page's top-left corner, unscaled
//   &trace=1                the run keeps its trace, as --trace does, in the
//                           page's memory (ZibboPage.trace())
//   &record=1               the game is recorded as --record does, in the
//                           page's memory (ZibboPage.recording(), and the
//                           first menu's item that saves it; record.js)
//   &timing=1               the page times the game's work between animation
//                           frames and the frames' spacing (ZibboPage.timing)
"use strict";

var ZibboPage = (function () {
  const params = new URLSearchParams(location.search);
  // A recording watched in the game's window: one fetched, or the one
  // dropped on the page.
  const watchesDropped = params.get("watch") === "dropped";
  const watching = watchesDropped || (params.get("watch") === "1" && params.has("replay"));
  const scriptUrl = watchesDropped ? null : params.get("script") || params.get("replay");
  const scripted = scriptUrl !== null && !watching;
  const fixedScale = params.get("scale") === "1";
  const events = [];
  // The program's table of the events it takes (PageEvents.h), given at start.
  let eventTable;
  let canvas, context, statusLine, menuBar, dialog, optionsBox, aboutBox, refusedBox;
  let screenMode = { full: false, width: 0, height: 0 };
  let menuShown = false;
  let firstPictureShown = false;
  let frameImage = null;  // the program's frame as the canvas takes it

  function status(text) {
    statusLine.textContent += (statusLine.textContent ? "\n" : "") + text;
  }

  // Takes the lines of a text the program printed off the status line.
  function withdrawStatus(text) {
    const lines = statusLine.textContent.split("\n"), gone = text.split("\n");
    for (let at = lines.length - gone.length; at >= 0; --at) {
      if (gone.every((line, i) => lines[at + i] === line)) {
        lines.splice(at, gone.length);
        statusLine.textContent = lines.join("\n");
        return;
      }
    }
  }

  // The page's own boxes and the program's message box take the keys.
  function pageBoxOpen() {
    return dialog.open || aboutBox.open || refusedBox.open;
  }

  // The name the program knows the script or recording by, in its messages:
  // the last part of its address, or the dropped file's name, in letters a
  // file name may hold.
  let inputName = "recording.txt";
  function safeName(name) {
    return String(name).replace(/[^A-Za-z0-9._-]/g, "_").replace(/^\.+/, "_").slice(0, 100);
  }
  function nameInput(name) {
    const safe = safeName(name);
    if (safe) inputName = safe;
  }
  if (scriptUrl !== null) {
    try {
      nameInput(decodeURIComponent(new URL(scriptUrl, location.href).pathname.split("/").pop()));
    } catch (error) {
      // An address that is no address: its fetch will say so.
    }
  }

  function commandLine() {
    // The run's outputs, in the page's memory. What the program does not
    // record (a watched recording) it refuses, saying why.
    const outputs = [
      ...(params.get("trace") === "1" ? ["--trace", "/page/trace.jsonl"] : []),
      ...(ZibboRecord.recording ? ["--record", ZibboRecord.file] : []),
    ];
    // A page is a window: the game starts with its menu bar, and F4 or the
    // menu turns the page into its full screen.
    if (watching) return ["--window", "--replay", inputName, ...outputs];
    if (!scripted) return ["--window", ...outputs];
    const args = ["--headless", "--skip-loading", "--script", inputName, ...outputs];
    if (params.has("replay")) args.push("--verify");
    else if (params.has("frames")) args.push("--frames", params.get("frames"));
    return args;
  }

  // The scale at which a picture fits a room, keeping its aspect: the
  // largest whole scale when it comes within a tenth of the largest size
  // that fits, so that every pixel stays the same size; else that size.
  function fitScale(roomWidth, roomHeight, width, height) {
    const largest = Math.min(roomWidth / width, roomHeight / height);
    const whole = Math.floor(largest);
    return whole >= 1 && whole >= largest * 0.9 ? whole : largest;
  }

  // The menu bar folds into one button on small screens; on a touch screen
  // the game's full screen folds it there too, where the desktop's hides it,
  // since no Esc or F4 key would bring it back.
  const smallScreen = matchMedia("(max-width: 599px), (max-height: 449px)");
  function menuReachable() {
    const touch = document.body.classList.contains("touch");
    document.body.classList.toggle("folded", smallScreen.matches || (touch && screenMode.full));
    if (scripted || document.body.classList.contains("ended")) return false;
    return (menuShown && !screenMode.full) || (touch && screenMode.full);
  }

  function layOut() {
    if (!canvas) return;
    document.body.classList.toggle("scale1", fixedScale);
    menuBar.hidden = !menuReachable();
    let scale = 1;
    if (!fixedScale) {
      const stage = document.getElementById("stage");
      scale = fitScale(stage.clientWidth, stage.clientHeight, canvas.width, canvas.height);
    }
    canvas.style.width = Math.floor(canvas.width * scale) + "px";
    canvas.style.height = Math.floor(canvas.height * scale) + "px";
  }

  // Queues an event for the program, its fields named as the program's
  // table names them; any other kind or field is a fault of the page's.
  function queue(kind, fields) {
    const names = eventTable.kinds[kind];
    if (!names) throw new Error(`the program takes no "${kind}" event`);
    const given = Object.keys(fields);
    if (given.length !== names.length || !names.every(name => given.includes(name)))
      throw new Error(`a "${kind}" event has the fields [${names}], not [${given}]`);
    const values = names.map(name => String(fields[name]));
    if (values.some(value => value.includes("\t"))) throw new Error(`a "${kind}" event's field holds a tab`);
    events.push([kind, ...values].join("\t"));
  }

  function queueKey(kind, event) {
    const bits = eventTable.modifierBits;
    const modifiers = (event.shiftKey ? bits.shift : 0) | (event.altKey ? bits.alt : 0) | (event.ctrlKey ? bits.ctrl : 0);
    if (kind === "down") queue("down", { code: event.code, typed: event.key, modifiers });
    else queue("up", { code: event.code, modifiers });
  }

  // The browser keeps its reload, full-screen and developer keys, and its
  // own Ctrl shortcuts; every other key belongs to the game.
  function browserKeeps(event) {
    return event.code === "F5" || event.code === "F11" || event.code === "F12" || (event.ctrlKey && !event.altKey);
  }

  function listen() {
    window.addEventListener("keydown", event => {
      audio.resume();
      if (scripted || pageBoxOpen()) return;
      if (!browserKeeps(event)) event.preventDefault();
      queueKey("down", event);
    });
    window.addEventListener("keyup", event => {
      if (scripted || pageBoxOpen()) return;
      if (!browserKeeps(event)) event.preventDefault();
      queueKey("up", event);
    });
    canvas.addEventListener("mousedown", event => {
      audio.resume();
      closeMenus();
      if (scripted) return;
      const box = canvas.getBoundingClientRect();
      const x = Math.floor((event.clientX - box.left) * canvas.width / box.width);
      const y = Math.floor((event.clientY - box.top) * canvas.height / box.height);
      queue("click", { x, y });
    });
    if (!scripted) {
      window.addEventListener("blur", () => queue("deactivate", {}));
      window.addEventListener("focus", () => queue("activate", {}));
    }
    // The stage changes with the window, the menu bar's height and its folding.
    new ResizeObserver(layOut).observe(document.getElementById("stage"));
    smallScreen.addEventListener("change", layOut);
    document.addEventListener("mousedown", event => {
      if (!menuBar.contains(event.target)) closeMenus();
    });
  }

  function closeMenus() {
    for (const menu of menuBar.querySelectorAll(".menu.open")) menu.classList.remove("open");
  }

  function setMenu(model) {
    menuShown = model.shown;
    // A menu open as an item's check mark changes stays open.
    const open = [...menuBar.children].findIndex(menu => menu.classList.contains("open"));
    menuBar.textContent = "";
    for (const menu of model.menus) {
      const box = document.createElement("div");
      box.className = "menu";
      const title = document.createElement("button");
      title.textContent = menu.caption;
      title.addEventListener("click", () => {
        const open = box.classList.contains("open");
        closeMenus();
        box.classList.toggle("open", !open);
      });
      // The mouse slides from one open menu to the next; a finger's tap on
      // another title is no slide, and only its click opens that menu:
      // opened at once, the menu would move under the finger, which its
      // click would then land on.
      title.addEventListener("pointerenter", event => {
        if (event.pointerType !== "mouse") return;
        if (menuBar.querySelector(".menu.open") && !box.classList.contains("open")) {
          closeMenus();
          box.classList.add("open");
        }
      });
      const items = document.createElement("div");
      items.className = "items";
      for (const item of menu.items) {
        if (item.separator) {
          items.appendChild(document.createElement("hr"));
          continue;
        }
        const button = document.createElement("button");
        button.dataset.name = item.name;
        button.classList.toggle("checked", item.checked);
        const caption = document.createElement("span");
        caption.textContent = item.caption;
        button.appendChild(caption);
        if (item.shortcut) {
          const shortcut = document.createElement("span");
          shortcut.className = "shortcut";
          shortcut.textContent = item.shortcut;
          button.appendChild(shortcut);
        }
        button.addEventListener("click", () => {
          audio.resume();
          closeMenus();
          queue("menu", { item: item.name });
          canvas.focus();
        });
        items.appendChild(button);
      }
      if (menu === model.menus[model.menus.length - 1]) items.append(document.createElement("hr"), aboutItem());
      const saveItem = menu === model.menus[0] ? ZibboRecord.menuItem(() => {
        closeMenus();
        canvas.focus();
      }) : null;
      if (saveItem) items.append(document.createElement("hr"), saveItem);
      box.append(title, items);
      menuBar.appendChild(box);
    }
    if (open >= 0 && open < menuBar.children.length) menuBar.children[open].classList.add("open");
    layOut();
    ZibboWatch.stir();
  }

  // The page's own item at the end of the last menu: what the page is and
  // its licence, in a box of the page's.
  function aboutItem() {
    const button = document.createElement("button");
    button.dataset.name = "AboutPage";
    button.textContent = "About this page";
    button.addEventListener("click", () => {
      closeMenus();
      aboutBox.addEventListener("close", () => canvas.focus(), { once: true });
      aboutBox.showModal();
    });
    return button;
  }

  // A dialog of the program, drawn afresh from its model after each event:
  // its keys and the clicks on its controls go to the program's queue,
  // which alone decides what they change and when the dialog closes.
  function showDialog(model) {
    optionsBox.querySelector("h1").textContent = model.caption;
    optionsBox.style.width = model.width + "px";
    optionsBox.style.height = model.height + "px";
    const controls = model.controls.map(dialogControl);
    // On a touch screen the buttons sit in a row of their own at the foot,
    // always in sight, and the rest flow in columns beside each other.
    const touch = document.body.classList.contains("touch");
    const buttons = touch ? controls.filter(control => control.classList.contains("button")) : [];
    optionsBox.querySelector(".client").replaceChildren(...controls.filter(control => !buttons.includes(control)));
    optionsBox.querySelector(".buttons").replaceChildren(...buttons);
    if (!optionsBox.open) optionsBox.showModal();
    // The dialog keeps the page's focus: its controls are drawn, not focused.
    if (document.activeElement !== optionsBox) optionsBox.focus();
  }

  function dialogControl(control, index) {
    const tag = { button: "button", group: "fieldset" }[control.kind] || "div";
    const element = document.createElement(tag);
    element.className = "control " + control.kind;
    element.dataset.name = control.name;
    element.classList.toggle("focused", control.focused);
    element.classList.toggle("disabled", !control.enabled);
    element.style.left = control.left + "px";
    element.style.top = control.top + "px";
    element.style.width = control.width + "px";
    element.style.height = control.height + "px";
    const caption = document.createElement(control.kind === "group" ? "legend" : "span");
    caption.className = "caption";
    caption.textContent = control.caption;
    if (control.kind === "button") {
      element.type = "button";
      element.tabIndex = -1;
      element.classList.toggle("default", control.default);
    } else if (control.kind === "check") {
      const box = document.createElement("input");
      box.type = "checkbox";
      box.tabIndex = -1;
      box.checked = control.checked;
      box.disabled = !control.enabled;
      element.appendChild(box);
    }
    element.appendChild(caption);
    if (control.kind === "list" || control.kind === "keys") {
      const field = document.createElement("output");
      field.className = "field";
      field.classList.toggle("taking", control.taking);
      field.style.left = control.fieldLeft + "px";
      field.textContent = control.text;
      element.appendChild(field);
    }
    if (control.kind !== "group") {
      element.addEventListener("mousedown", event => event.preventDefault());
      element.addEventListener("click", event => {
        event.preventDefault();
        if (control.kind === "keys" && !keyboardAtHand()) return needsKeyboard(element);
        queue("control", { control: index });
      });
    }
    return element;
  }

  // A touch screen's player has no keyboard until a key is pressed.
  function keyboardAtHand() {
    return !document.body.classList.contains("touch") || document.body.classList.contains("keys");
  }

  // A key field takes keys: on a touch screen without a keyboard it says so
  // instead of waiting for keys that cannot come.
  function needsKeyboard(element) {
    const field = element.querySelector(".field");
    field.textContent = "klavye gerekir · needs a keyboard";
    field.classList.add("needs-keyboard");
  }

  function closeDialog() {
    optionsBox.close();
    canvas.focus();
  }

  // The verdict of a watched recording, printed on the status line too until
  // its box goes.
  let verdictPrinted = false;

  function showMessage(caption, text) {
    dialog.querySelector("h1").textContent = caption;
    // The game breaks its lines as Windows' message boxes do, with a lone
    // carriage return, which a page shows as nothing at all.
    dialog.querySelector("p").textContent = text.replace(/\r\n?/g, "\n");
    const verdict = verdictPrinted;
    verdictPrinted = false;
    return new Promise(resolve => {
      dialog.addEventListener("close", () => {
        if (verdict) withdrawStatus("zibbo-rure: " + text);
        canvas.focus();
        resolve();
      }, { once: true });
      dialog.showModal();
      dialog.querySelector("button").focus();
    });
  }

  // The program has ended (Game, Exit, or Cancel while it loads), as a
  // program does: its last picture stays, its controls go, and the page
  // says so and offers to play again, which loads the page anew.
  function showEnd() {
    document.body.classList.add("ended");
    menuBar.classList.remove("unfolded");
    layOut();
    const box = document.getElementById("ended");
    box.hidden = false;
    const again = box.querySelector("button");
    again.addEventListener("click", () => location.reload(), { once: true });
    again.focus();
  }

  // Why a dropped file is no recording to watch, or nothing when it is one:
  // the program reads it as it would read it to watch it, beside the game
  // it runs, which goes on either way.
  let programStarted = false;  // its memory and files are there
  async function refusalOfRecording(file) {
    if (!programStarted) return "The game is still loading: drop the recording again once it shows.";
    const name = safeName(file.name) || "recording.txt";
    const path = "/page/input/dropped-" + name;
    let bytes;
    try {
      bytes = new Uint8Array(await file.slice(0, _zibbo_largest_script() + 1).arrayBuffer());
    } catch (error) {
      return `${file.name}: cannot be read: ${error.message || error}`;
    }
    FS.writeFile(path, bytes);
    const pathInMemory = allocateUTF8(path);
    const reason = _zibbo_recording_refusal(pathInMemory);
    _free(pathInMemory);
    FS.unlink(path);
    if (!reason) return null;
    const text = UTF8ToString(reason);
    _free(reason);
    return text.replace(path, file.name);
  }

  // Sounds last as long as they would even while the browser keeps the
  // audio suspended (before the first key or click), so that waits for a
  // sound's end hold either way. The music comes from the page's worker
  // (zibbo-music), which synthesises it from the game's score after the
  // first picture: until then it is silent, and a voice playing it starts
  // when it comes.
  const audio = {
    context: null,
    buffers: [],
    voices: [],
    music: null,
    waitingForMusic: [],
    worker: null,
    open() {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return false;
      this.context = new Context();
      return true;
    },
    resume() {
      if (this.context && this.context.state === "suspended") this.context.resume();
    },
    close() {
      for (let voice = 0; voice < this.voices.length; ++voice) this.stop(voice);
      if (this.context) this.context.close();
      this.context = null;
      this.buffers = [];
      this.voices = [];
      this.waitingForMusic = [];
    },
    buffer(samples, frames, channels, rate) {
      const buffer = this.context.createBuffer(channels, Math.max(1, frames), rate);
      for (let channel = 0; channel < channels; ++channel) {
        const data = buffer.getChannelData(channel);
        for (let i = 0; i < frames; ++i) data[i] = samples[i * channels + channel];
      }
      return buffer;
    },
    musicBuffer() {
      const { samples, channels, rate } = this.music;
      return this.buffer(samples, samples.length / channels, channels, rate);
    },
    prepare(samples, frames, channels, rate) {
      this.buffers.push(this.buffer(samples, frames, channels, rate));
      return this.buffers.length - 1;
    },
    prepareSynthesised() {
      this.buffers.push(this.music ? this.musicBuffer() : null);
      if (!this.music) this.waitingForMusic.push(this.buffers.length - 1);
      return this.buffers.length - 1;
    },
    synthesiseMusic() {
      if (this.worker || typeof Worker === "undefined") return;
      this.worker = new Worker("zibbo-music.js");
      const failed = reason => status("zibbo-rure: the music cannot be synthesised: " + reason);
      this.worker.addEventListener("error", event => failed(event.message));
      this.worker.addEventListener("message", ({ data }) => {
        this.worker.terminate();
        if (data.error) return failed(data.error);
        this.music = data;
        if (!this.context) return;
        for (const sound of this.waitingForMusic) {
          this.buffers[sound] = this.musicBuffer();
          for (const playing of this.voices) if (playing && playing.sound === sound && !playing.stopped) this.start(playing);
        }
        this.waitingForMusic = [];
      });
    },
    play(voice, sound, loop) {
      this.stop(voice);
      const playing = { sound, loop, source: null, end: Infinity, stopped: false };
      this.voices[voice] = playing;
      if (this.buffers[sound]) this.start(playing);
    },
    start(playing) {
      const source = this.context.createBufferSource();
      source.buffer = this.buffers[playing.sound];
      source.loop = playing.loop;
      source.connect(this.context.destination);
      source.start();
      playing.source = source;
      playing.end = performance.now() + source.buffer.duration * 1000;
    },
    stop(voice) {
      const playing = this.voices[voice];
      if (!playing || playing.stopped) return;
      playing.stopped = true;
      if (playing.source) playing.source.stop();
    },
    playing(voice) {
      const playing = this.voices[voice];
      return !!playing && !playing.stopped && (playing.loop || performance.now() < playing.end);
    },
  };

  // Asked for with timing=1: how long the program works (work) between the
  // times it hands the browser its turn: an animation frame (one game frame,
  // or two when the display is slower than the game's beat), a sleep of the
  // game's own (a ship lost pauses the game a fifth of a second) or a
  // message box, whose time is counted apart (waited); and how far apart
  // the animation frames are. The key test prints them; without the
  // parameter nothing is timed.
  const timing = params.get("timing") === "1"
    ? { frames: 0, work: 0, waited: 0, firstFrame: 0, lastFrame: 0, resumed: 0, waitStarted: 0 }
    : null;

  return {
    scripted,
    watching,
    watchesDropped,
    nameInput,
    get inputName() {
      return inputName;
    },
    audio,
    timing,
    start(table) {
      eventTable = table;
      canvas = document.getElementById("screen");
      context = canvas.getContext("2d");
      statusLine = document.getElementById("status");
      menuBar = document.getElementById("menubar");
      dialog = document.getElementById("message");
      optionsBox = document.getElementById("dialog");
      aboutBox = document.getElementById("about");
      refusedBox = document.getElementById("refused");
      programStarted = true;
      // Esc is the program's to answer, as every other key of the dialog.
      optionsBox.addEventListener("cancel", event => event.preventDefault());
      dialog.addEventListener("keydown", event => {
        if (event.key === "Enter" || event.key === " ") dialog.close();
      });
      listen();
      layOut();
      canvas.focus();
    },
    commandLine,
    scriptUrl,
    queue,
    status,
    takeEvent() {
      return events.shift();
    },
    setScreenMode(full, width, height) {
      if (screenMode.full === full && screenMode.width === width && screenMode.height === height) return;
      screenMode = { full, width, height };
      canvas.width = width;
      canvas.height = height;
      layOut();
      if (!scripted) ZibboControls.followScreenMode(full);
    },
    // The program's RGBA frame at byte `at` of its memory.
    showRows(memory, at, width, height, first, last) {
      if (!firstPictureShown) {
        // The first picture is in: the music's synthesis may start.
        firstPictureShown = true;
        performance.mark("zibbo-first-picture");
        if (!scripted) audio.synthesiseMusic();
      }
      // The frame straight from the program's memory, without a copy, and
      // the same image from frame to frame while the frame stays where it
      // is (memory that grows is memory anew).
      const image = frameImage;
      if (!image || image.data.buffer !== memory || image.data.byteOffset !== at || image.width !== width ||
          image.height !== height)
        frameImage = new ImageData(new Uint8ClampedArray(memory, at, width * height * 4), width, height);
      context.putImageData(frameImage, 0, 0, 0, first, width, last - first);
    },
    setMenu,
    showMessage,
    showDialog,
    closeDialog,
    waitStarts() {
      if (!timing) return;
      const now = performance.now();
      if (timing.resumed) timing.work += now - timing.resumed;
      timing.waitStarted = now;
    },
    waitEnds(forAnimationFrame) {
      if (!timing) return;
      const now = performance.now();
      timing.resumed = now;
      if (!forAnimationFrame) {
        timing.waited += now - timing.waitStarted;
        return;
      }
      if (!timing.frames) timing.firstFrame = now;
      timing.frames += 1;
      timing.lastFrame = now;
    },
    trace() {
      return FS.readFile("/page/trace.jsonl", { encoding: "utf8" });
    },
    recording() {
      return ZibboRecord.text();
    },
    recordingWatched(same) {
      document.body.dataset.watched = same ? "as-recorded" : "parted";
      verdictPrinted = true;
      ZibboWatch.ended();
    },
    ended(code) {
      ZibboRecord.ended();
      document.body.dataset.ended = String(code);
      if (!scripted) showEnd();
    },
    refusalOfRecording,
    refuse(text) {
      refusedBox.querySelector("p").textContent = text;
      refusedBox.addEventListener("close", () => canvas.focus(), { once: true });
      if (!refusedBox.open) refusedBox.showModal();
    },
  };
})();

Module.print = text => {
  console.log(text);
  ZibboPage.status(text);
};
Module.printErr = text => {
  console.warn(text);
  ZibboPage.status(text);
};
// A response's body up to `most` bytes: a file larger than the program
// reads is cut there, and the program refuses it as too large, without the
// page holding, or waiting for, the rest of it.
async function fetchedAtMost(response, most) {
  const reader = response.body.getReader();
  const chunks = [];
  let size = 0;
  while (size < most) {
    const { done, value } = await reader.read();
    if (done) break;
    chunks.push(value);
    size += value.length;
  }
  if (size >= most) await reader.cancel();
  const body = new Uint8Array(Math.min(size, most));
  let at = 0;
  for (const chunk of chunks) {
    const part = chunk.subarray(0, body.length - at);
    body.set(part, at);
    at += part.length;
  }
  return body;
}

// The script or recording the page was opened with, at most `most` bytes.
async function pageInput(most) {
  if (ZibboPage.watchesDropped) {
    const dropped = await ZibboWatch.dropped();
    if (dropped.name) ZibboPage.nameInput(dropped.name);
    return new Uint8Array(await dropped.slice(0, most).arrayBuffer());
  }
  const response = await fetch(ZibboPage.scriptUrl);
  if (!response.ok) throw new Error(response.status + " " + response.statusText);
  return fetchedAtMost(response, most);
}

Module.onRuntimeInitialized = async () => {
  ZibboPage.start(JSON.parse(UTF8ToString(_zibbo_page_events())));
  FS.mkdir("/page");
  // The script or recording, under its own name, in a folder of its own.
  FS.mkdir("/page/input");
  FS.chdir("/page/input");
  if (ZibboPage.scriptUrl !== null || ZibboPage.watchesDropped) {
    try {
      const bytes = await pageInput(_zibbo_largest_script() + 1);
      FS.writeFile(ZibboPage.inputName, bytes);
    } catch (error) {
      const source = ZibboPage.watchesDropped ? "the recording dropped on the page" : ZibboPage.scriptUrl;
      ZibboPage.status("zibbo-rure: cannot read " + source + ": " + error.message);
      ZibboPage.ended(2);
      return;
    }
  }
  callMain(ZibboPage.commandLine());
};
