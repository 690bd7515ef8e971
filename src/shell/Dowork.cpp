/*
 * Draws the status display from the plive picture and the score.
 */
#include "shell/MainForm.h"
#include "sprites/StatusDisplay.h"

void TMainForm::dowork() { DrawStatus(dxdraw.Canvas(), ImageList.Find("plive"), Play.Score); }
