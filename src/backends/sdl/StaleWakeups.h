#pragma once

// While SDL waits for events it wakes itself with an event sent, over a
// second connection to the X server, to one of the program's windows. The
// server may take a window's destruction on the main connection before
// such a wakeup on the other (the loading window closed by its Cancel, or
// every window at the end), and answers the wakeup with BadWindow; Xlib's
// default handler would print it as an X error and end the program with
// status 1. That answer, and only it, is let go: every other X error still
// goes to the handler there was. Harmless where no X display is used.
void LetStaleWakeupsGo();
