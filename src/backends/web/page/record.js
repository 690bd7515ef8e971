// Recording the game played in the page (?record=1), as --record does on the
// desktop: the program writes the recording, line by line as the game goes,
// into the page's memory (emscripten's file system), where the trace goes
// too. The recording so far is that file and the lines that would end it
// here, which the program gives (the frames it still gathers and an end at
// this pass), so what the page hands over verifies whole with the desktop
// program while the game goes on; once the game has ended, the file alone.
"use strict";

var ZibboRecord = (function () {
  const kFile = "/page/recording.txt";
  const recording = new URLSearchParams(location.search).get("record") === "1";
  let ended = false;

  // The recording so far; null when the page does not record, or before
  // the program has opened its file.
  function text() {
    if (!recording || !FS.analyzePath(kFile).exists) return null;
    return FS.readFile(kFile, { encoding: "utf8" }) + UTF8ToString(_zibbo_recording_ending());
  }

  // The file's name: the game's, then the local date and time it is saved at.
  function fileName(now) {
    const two = number => String(number).padStart(2, "0");
    return `zibbo-rure-${now.getFullYear()}-${two(now.getMonth() + 1)}-${two(now.getDate())}-` +
           `${two(now.getHours())}${two(now.getMinutes())}.txt`;
  }

  // Hands the recording so far to the browser as a download.
  function save() {
    const saved = text();
    if (saved === null) return;
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([saved], { type: "text/plain" }));
    link.download = fileName(new Date());
    link.click();
    // The browser has taken the file once the click's task is over.
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
  }

  return {
    recording,
    file: kFile,
    text,
    // The menu's item that saves the recording, while the game records;
    // null otherwise. done: what the page does after any of its items.
    menuItem(done) {
      if (!recording || ended) return null;
      const button = document.createElement("button");
      button.dataset.name = "SaveRecording";
      button.textContent = "Save the recording";
      button.addEventListener("click", () => {
        done();
        save();
      });
      return button;
    },
    // The game has ended, and its recording with it: the item goes.
    ended() {
      ended = true;
      for (const item of document.querySelectorAll("#menubar button[data-name=SaveRecording]")) {
        if (item.previousElementSibling && item.previousElementSibling.tagName === "HR") item.previousElementSibling.remove();
        item.remove();
      }
    },
  };
})();
