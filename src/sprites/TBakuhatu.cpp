#include "sprites/TBakuhatu.h"

#include "shell/MainForm.h"
#include "shell/Random.h"

TBakuhatu::TBakuhatu(TSpriteEngine& engine) : TImageSprite(engine) {
  SetImage(MainForm->ImageList.Find("Explosion"));
  AnimFrames = Image()->FrameCount();
  AnimLoop = true;
  AnimStep = 0.015;
  AnimPosition = Random(AnimFrames);
}
