#pragma once
#include <functional>
#include <string>

#include "files/OutputFile.h"

class TMainForm;

// Writes one JSON line per frame: the game state, the options, what
// happened during the frame and every sprite, so a scripted run can be
// followed and compared frame by frame.
class TraceWriter {
 public:
  // pass tells the number of the pass the frame runs in.
  TraceWriter(const std::string& path, std::function<int()> pass);
  // False once a write has failed; the run then has nothing to go on for.
  bool WriteFrame(TMainForm& form);
  // Empties the file and starts writing it, once the run's every output is
  // open (OutputFile::Begin); false when that failed.
  bool Begin() { return out_.Begin(); }
  // Writes out the rest; false when that or any write before it failed.
  bool Close() { return out_.Close(); }
  bool Failed() const { return out_.Failed(); }
  std::string Failure() const { return out_.Failure(); }
  // Writes out what is buffered, so the file holds every frame so far (a
  // page reads its trace while the game runs); false once a write failed.
  bool Flush() {
    out_.flush();
    return !out_.Failed();
  }

 private:
  OutputFile out_;
  std::function<int()> pass_;
};

// The JSON object of one frame, without a line break.
std::string TraceLine(TMainForm& form, int pass);

// The part of a frame's trace that plays out the same on every backend: the
// game state, the input and every sprite, without the clocks, the frame
// rate, the options, the caption and the events.
std::string DigestedState(TMainForm& form);
