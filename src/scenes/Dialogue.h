#pragma once
#include <array>
#include <cstdint>

#include "scenes/Language.h"

class TCanvas;

// The words between the pilot and the enemy during a level: four lines, one
// at a time, at y 415. When a line shows and in whose colour is the same in
// every level; where it starts and what it says belongs to the set.
struct DialogueLine {
  int X;
  const char* Text;
};
using DialogueSet = std::array<DialogueLine, 4>;

// Levels 1, 3 and 4 speak set A, level 2 set B. The second line is the same
// in both.
extern const DialogueSet DialogueA;
extern const DialogueSet DialogueB;

// A line of a set with the colour it is drawn in (a Windows colour, red in
// the low byte): blue for the pilot, red for the enemy.
struct ShownLine {
  const DialogueLine* line;
  std::uint32_t color;
};
// The line that shows at this LevelFrame; a null line outside the four
// windows, 50-200, 1200-1300, 1301-1400 and 1401-1550.
ShownLine DialogueLineAt(const DialogueSet& set, std::int32_t levelFrame);

// Draws the line of the moment in 10-point bold, in language, keeping the
// face that the status display has just set.
void DrawDialogue(TCanvas& canvas, const DialogueSet& set, std::int32_t levelFrame, Language language);
