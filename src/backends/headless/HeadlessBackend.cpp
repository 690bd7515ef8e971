/*
 * Wires the devices to one clock, which must be declared before the members that take it.
 */
#include "backends/headless/HeadlessBackend.h"

HeadlessBackend::HeadlessBackend(int fps, std::vector<ScriptEvent> script, std::ostream& messages)
    : clock_(fps),
      screen_(clock_),
      audio_(clock_),
      ui_(clock_, input_, std::move(script), messages),
      devices_{clock_, screen_, audio_, input_, feedback_, ui_} {}
