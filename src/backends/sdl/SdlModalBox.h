#pragma once
class ImGuiLayer;

// What a window shows over its own picture while it holds the loop: a
// message box or a dialog, drawn with ImGui.
class SdlModalBox {
 public:
  virtual ~SdlModalBox() = default;
  // The box in the layer's frame, over a window of that size in pixels.
  virtual void Draw(ImGuiLayer& layer, int windowWidth, int windowHeight) = 0;
};
