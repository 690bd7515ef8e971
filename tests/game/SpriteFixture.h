#pragma once
#include <initializer_list>
#include <string_view>

#include "GameFixture.h"
#include "core/PlayState.h"

// A game window with an empty sprite engine and a fresh game (two spare
// lives, level 1, machine gun, god mode off), whose frames are the sprite
// passes alone: MovePass(16) then DeadPass, as the level scenes run them.
template <class Window = GameFixture>
class SpriteFixtureOn : public Window {
 protected:
  void SetUp() override {
    Window::SetUp();
    this->form->SpriteEngine.ClearSprites();
    this->application.Events.Take();
    Play.GodMode = false;
    Play.Weapon = 0;
    Play.Lives = 2;
    Play.Level = 1;
  }

  template <class T>
  T* Make(double x, double y) {
    T* sprite = this->form->SpriteEngine.template Create<T>();
    sprite->X = x;
    sprite->Y = y;
    return sprite;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      this->form->SpriteEngine.MovePass(16);
      this->form->SpriteEngine.DeadPass();
    }
  }

  // The input states hold exactly these bits.
  void Hold(std::initializer_list<int> inputs) {
    this->form->DXInput.States = 0;
    for (int input : inputs) this->form->DXInput.States |= InputBit(input);
  }

  // The sprite shows the named picture from its start, a frame of width x
  // height, and steps through its frames at step, looping or not.
  void ExpectAnimation(const TImageSprite& sprite, std::string_view image, int width, int height, int frames,
                       bool loop, double step) const {
    EXPECT_EQ(sprite.Image(), &this->form->ImageList.Find(image)) << image;
    EXPECT_EQ(sprite.Width, width) << image;
    EXPECT_EQ(sprite.Height, height) << image;
    EXPECT_EQ(sprite.AnimFrames, frames) << image;
    EXPECT_EQ(sprite.AnimLoop, loop) << image;
    EXPECT_DOUBLE_EQ(sprite.AnimStep, step) << image;
    EXPECT_EQ(sprite.AnimPosition, 0.0) << image;
  }

  template <class T>
  int Count() const {
    int n = 0;
    for (TSprite* sprite : this->form->SpriteEngine.Sprites()) n += dynamic_cast<T*>(sprite) != nullptr;
    return n;
  }

  template <class T>
  T* Newest() const {
    const auto& sprites = this->form->SpriteEngine.Sprites();
    for (auto it = sprites.rbegin(); it != sprites.rend(); ++it)
      if (auto* sprite = dynamic_cast<T*>(*it)) return sprite;
    return nullptr;
  }
};

using SpriteFixture = SpriteFixtureOn<GameFixture>;
