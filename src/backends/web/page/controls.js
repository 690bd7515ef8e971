// The page's controls beyond the keyboard: touch on the canvas, the Gamepad
// API's pads with their rumble, the browser's own full screen, and the menu
// bar folded into one button on small screens. The program polls the pad
// and the touches (read, touchFires) as it polls keys; nothing here decides
// what they do in the game.
//
// On a touch screen a thumb on the canvas's left half steers as a stick,
// from where it landed; one on the right half holds fire; a short tap
// anywhere fires once, so that it goes on from the title and the scenes
// that wait for a button. The black bars beside (or above and below) the
// picture belong to the half they lie by, as thumbs rest at the screen's
// edges. The controls show over the canvas after the first touch and hide
// again when a key or a pad is used. The mouse's motion and buttons over
// the picture reach the game as they do in the desktop's window.
"use strict";

var ZibboControls = (function () {
  const canvas = document.getElementById("screen");
  const stage = document.getElementById("stage");
  const menuBar = document.getElementById("menubar");
  const message = document.getElementById("message");
  const overlay = document.getElementById("touch");
  const steerMark = document.getElementById("steermark");
  const menuFold = document.getElementById("menufold");
  const pauseButton = document.getElementById("pausebutton");

  // How far a thumb moves from where it landed for the stick's full throw,
  // in CSS pixels; how short a touch is that fires as a tap, and how long
  // a tap holds fire: the game sees it once at least, whenever it looks.
  const kFullThrow = 48;
  const kTapMs = 300;
  const kTapHoldsMs = 100;
  const kAxisMax = 32767;

  const fields = new Int32Array(7);  // what read() hands the program
  const touches = new Map();  // pointer id: { steers, x0, y0, x, y, down, moved }
  let tapUnread = false;      // a tap the game has not yet seen
  let tapHoldsUntil = 0;
  let gameFullScreen = false;

  function showTouchControls(shown) {
    document.body.classList.toggle("touching", shown);
  }

  function touchScreen() {
    document.body.classList.add("touch");
  }

  // The overlay lies over the canvas wherever the stage centres it.
  function placeOverlay() {
    overlay.style.left = canvas.offsetLeft + "px";
    overlay.style.top = canvas.offsetTop + "px";
    overlay.style.width = canvas.offsetWidth + "px";
    overlay.style.height = canvas.offsetHeight + "px";
  }

  function axis(offset) {
    return Math.round(Math.max(-1, Math.min(1, offset / kFullThrow)) * kAxisMax);
  }

  function steeringTouch() {
    for (const touch of touches.values()) if (touch.steers) return touch;
    return null;
  }

  function showSteering() {
    const touch = steeringTouch();
    steerMark.hidden = !touch;
    if (!touch) return;
    const box = canvas.getBoundingClientRect();
    steerMark.style.left = touch.x0 - box.left + "px";
    steerMark.style.top = touch.y0 - box.top + "px";
  }

  // Whether a pointer went down on the picture or the bars around it, not
  // on a button over them.
  function onPicture(event) {
    return !event.target.closest("button");
  }

  function touchDown(event) {
    if (event.pointerType !== "touch" || !onPicture(event)) return;
    touchScreen();
    showTouchControls(true);
    ZibboPage.audio.resume();
    const box = canvas.getBoundingClientRect();
    const steers = event.clientX < box.left + box.width / 2;
    touches.set(event.pointerId, { steers, x0: event.clientX, y0: event.clientY, x: event.clientX, y: event.clientY,
                                   down: performance.now(), moved: false });
    stage.setPointerCapture(event.pointerId);
    showSteering();
  }

  function touchMove(event) {
    const touch = touches.get(event.pointerId);
    if (!touch) return;
    touch.x = event.clientX;
    touch.y = event.clientY;
    if (Math.hypot(touch.x - touch.x0, touch.y - touch.y0) > kFullThrow / 2) touch.moved = true;
  }

  function touchUp(event) {
    const touch = touches.get(event.pointerId);
    if (!touch) return;
    touches.delete(event.pointerId);
    if (!touch.moved && performance.now() - touch.down < kTapMs) {
      tapUnread = true;
      tapHoldsUntil = touch.down + kTapHoldsMs;
    }
    showSteering();
  }

  // The first pad, one of the standard mapping first. The browser tells of
  // a pad as it is plugged in (or first pressed): until then the pads are
  // looked at once a second only, in case a browser told nothing of a pad
  // it knew before, as it makes a new picture of every pad at each look.
  const kUnannouncedLookMs = 1000;
  let padsAnnounced = false;
  let nextUnannouncedLook = 0;
  window.addEventListener("gamepadconnected", () => {
    padsAnnounced = true;
  });

  function firstPad() {
    if (!navigator.getGamepads) return null;
    if (!padsAnnounced) {
      if (performance.now() < nextUnannouncedLook) return null;
      nextUnannouncedLook = performance.now() + kUnannouncedLookMs;
    }
    let first = null;
    for (const pad of navigator.getGamepads()) {
      if (!pad || !pad.connected) continue;
      padsAnnounced = true;
      if (pad.mapping === "standard") return pad;
      first = first || pad;
    }
    return first;
  }

  function padAxis(value) {
    return Math.max(-32768, Math.min(kAxisMax, Math.round((value || 0) * kAxisMax)));
  }

  // Start (the standard mapping's button 9) pauses and resumes, as F3 does.
  // It is watched at each animation frame while a pad is there, as the game
  // reads no pad while it is paused.
  const kStartButton = 9;
  let startHeld = null;  // null: no pad watched

  function startPressed(pad) {
    return pad.buttons.length > kStartButton && pad.buttons[kStartButton].pressed;
  }

  function watchStart() {
    const pad = firstPad();
    const held = pad !== null && startPressed(pad);
    if (held && startHeld === false) ZibboPage.queue("menu", { item: "GamePause" });
    startHeld = pad ? held : null;
    if (startHeld !== null) requestAnimationFrame(watchStart);
  }

  // The pad's fields into fields[0..4]: connected, x, y, z, buttons.
  function padFields(pad, fields) {
    if (startHeld === null) {
      startHeld = startPressed(pad);
      requestAnimationFrame(watchStart);
    }
    let buttons = 0;
    for (let index = 0; index < Math.min(32, pad.buttons.length); ++index)
      if (pad.buttons[index].pressed) buttons |= 1 << index;
    fields[0] = 1;
    let leaning = false;
    for (let axis = 0; axis < 3; ++axis) {
      fields[1 + axis] = padAxis(pad.axes[axis]);
      leaning = leaning || Math.abs(fields[1 + axis]) > kAxisMax / 2;
    }
    fields[4] = buttons;
    if (buttons !== 0 || leaning) showTouchControls(false);
  }

  function followFullScreen() {
    // The browser left its full screen (Esc, or its own controls): the game follows.
    if (!document.fullscreenElement && gameFullScreen) ZibboPage.queue("menu", { item: "OptionFullScreen" });
  }

  // The pause button pauses the game and opens the menu that resumes it.
  function pauseAndOpenMenu(event) {
    event.stopPropagation();
    const pause = menuBar.querySelector("button[data-name=GamePause]");
    if (!pause) return;
    if (!pause.classList.contains("checked")) ZibboPage.queue("menu", { item: "GamePause" });
    menuBar.classList.add("unfolded");
    pause.closest(".menu").classList.add("open");
  }

  // The mouse as the desktop's window reads it: motion over the picture,
  // and buttons 1 to 3 (the left, right and middle, the same bits as the
  // pointer's buttons) pressed there and held until let go anywhere or the
  // page loses the focus. A click is seen once however short it was, as a tap is.
  const mouseFields = new Int32Array(3);  // what readMouse() hands the program
  const kMouseButtons = 7;
  let mouseButtons = 0, mouseUnread = 0, mouseX = 0, mouseY = 0;

  function mouseDown(event) {
    if (event.pointerType !== "mouse" || !onPicture(event)) return;
    mouseButtons |= event.buttons & kMouseButtons;
    mouseUnread |= event.buttons & kMouseButtons;
    // No scrolling by the middle button over the game.
    if (event.button === 1) event.preventDefault();
  }

  function mouseMoves(event) {
    if (event.pointerType !== "mouse") return;
    mouseButtons &= event.buttons;
    if (stage.contains(event.target) && onPicture(event)) {
      // A button pressed while another is held comes as a move.
      if (event.button >= 0) {
        mouseButtons |= event.buttons & kMouseButtons;
        mouseUnread |= mouseButtons;
      }
      mouseX += Math.round(event.movementX);
      mouseY += Math.round(event.movementY);
    }
  }

  if (matchMedia("(any-pointer: coarse)").matches || navigator.maxTouchPoints > 0) touchScreen();
  stage.addEventListener("pointerdown", touchDown);
  stage.addEventListener("pointermove", touchMove);
  stage.addEventListener("pointerup", touchUp);
  stage.addEventListener("pointercancel", touchUp);
  stage.addEventListener("pointerdown", mouseDown);
  stage.addEventListener("contextmenu", event => event.preventDefault());
  window.addEventListener("pointermove", mouseMoves);
  window.addEventListener("pointerup", event => {
    if (event.pointerType === "mouse") mouseButtons &= event.buttons;
  });
  window.addEventListener("blur", () => {
    mouseButtons = 0;
  });
  // A touch anywhere on a message box dismisses it, as OK does.
  message.addEventListener("pointerup", event => {
    if (event.pointerType === "touch" && message.open) message.close();
  });
  // A key hides the touch controls; Esc in the browser's full screen is the
  // browser's, which leaves it, and the game follows that.
  window.addEventListener("keydown", event => {
    showTouchControls(false);
    document.body.classList.add("keys");
    if (event.code === "Escape" && document.fullscreenElement) event.stopImmediatePropagation();
  }, true);
  document.addEventListener("fullscreenchange", followFullScreen);
  menuFold.addEventListener("click", () => menuBar.classList.toggle("unfolded"));
  menuBar.addEventListener("click", event => {
    if (event.target.closest("button[data-name]")) menuBar.classList.remove("unfolded");
  });
  pauseButton.addEventListener("pointerdown", event => event.stopPropagation());
  pauseButton.addEventListener("click", pauseAndOpenMenu);
  new ResizeObserver(placeOverlay).observe(stage);
  new ResizeObserver(placeOverlay).observe(canvas);

  return {
    // The pad's connection, its x, y and z, its buttons, then the steering
    // thumb's x and y: the fields BrowserCalls.cpp reads, in the same array
    // each time the game looks, so that nothing new is made.
    read() {
      const pad = firstPad();
      if (pad) padFields(pad, fields);
      else fields.fill(0, 0, 5);
      const thumb = steeringTouch();
      fields[5] = thumb ? axis(thumb.x - thumb.x0) : 0;
      fields[6] = thumb ? axis(thumb.y - thumb.y0) : 0;
      return fields;
    },
    // The mouse's motion in x and y since the last reading, and its buttons.
    readMouse() {
      mouseFields[0] = mouseX;
      mouseFields[1] = mouseY;
      mouseFields[2] = mouseButtons | mouseUnread;
      mouseX = mouseY = mouseUnread = 0;
      return mouseFields;
    },
    touchFires() {
      let fires = tapUnread || performance.now() < tapHoldsUntil;
      tapUnread = false;
      for (const touch of touches.values()) fires = fires || !touch.steers;
      return fires;
    },
    // Both motors' strengths from 0 to 65535; both 0 stops them.
    rumble(low, high, milliseconds) {
      const pad = firstPad();
      const actuator = pad && pad.vibrationActuator;
      if (!actuator) return;
      const done = low === 0 && high === 0 && actuator.reset
        ? actuator.reset()
        : actuator.playEffect("dual-rumble", { startDelay: 0, duration: milliseconds,
                                                strongMagnitude: low / 65535, weakMagnitude: high / 65535 });
      Promise.resolve(done).catch(() => {});  // a pad gone in between
    },
    // The game's full screen is the browser's: asked for when the game
    // enters it, left when the game leaves it.
    followScreenMode(full) {
      gameFullScreen = full;
      if (full && !document.fullscreenElement && document.documentElement.requestFullscreen)
        document.documentElement.requestFullscreen().catch(() => {});
      else if (!full && document.fullscreenElement) document.exitFullscreen().catch(() => {});
    },
  };
})();
