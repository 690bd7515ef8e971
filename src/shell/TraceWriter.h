#pragma once
#include <fstream>
#include <functional>
#include <string>

class TMainForm;

// Writes one JSON line per frame: the game state, the options, what
// happened during the frame and every sprite, so a scripted run can be
// followed and compared frame by frame.
class TraceWriter {
 public:
  // pass tells the number of the pass the frame runs in.
  TraceWriter(const std::string& path, std::function<int()> pass);
  bool Good() const { return out_.good(); }
  void WriteFrame(TMainForm& form);

 private:
  std::ofstream out_;
  std::function<int()> pass_;
};

// The JSON object of one frame, without a line break.
std::string TraceLine(TMainForm& form, int pass);

// The part of a frame's trace that plays out the same on every backend: the
// game state, the input and every sprite, without the clocks, the frame
// rate, the options, the caption and the events.
std::string DigestedState(TMainForm& form);
