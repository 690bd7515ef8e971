#include "backends/sdl/ImGuiLayer.h"

#include <imgui.h>

#include <cfloat>

#include "backends/sdl/MenuStyle.h"
#include "backends/sdl/RasterisedFonts.h"

ImGuiLayer::ImGuiLayer(SDL_Window* window, SDL_Renderer* renderer, int scale) : scale_(scale) {
  IMGUI_CHECKVERSION();
  ImGuiContext* previous = ImGui::GetCurrentContext();
  context_ = ImGui::CreateContext();
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing to remember between runs
  io.LogFilename = nullptr;
  // The keyboard steers only an open menu; the cursor is ours to show or
  // hide with the display mode.
  io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard | ImGuiConfigFlags_NoMouseCursorChange;
  const SizedFace faces[] = {MenuFace(FontFace::Regular, scale), MenuFace(FontFace::Bold, scale)};
  bold_ = LoadRasterisedFonts(*io.Fonts, faces)[1];
  ApplyMenuStyle(scale);
  events_ = std::make_unique<ImGuiEventFeed>(window);
  try {
    geometry_ = std::make_unique<ImGuiGeometry>(renderer);
  } catch (...) {
    ImGui::DestroyContext(context_);
    ImGui::SetCurrentContext(previous);
    throw;
  }
  if (previous) ImGui::SetCurrentContext(previous);
}

ImGuiLayer::~ImGuiLayer() {
  MakeCurrent();
  geometry_.reset();
  ImGui::DestroyContext(context_);
}

void ImGuiLayer::MakeCurrent() { ImGui::SetCurrentContext(context_); }

void ImGuiLayer::Feed(const SDL_Event& event) {
  MakeCurrent();
  switch (event.type) {
    case SDL_MOUSEMOTION:
      TrackPointer(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      TrackPointer(event.button.x, event.button.y);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) pointerInside_ = false;
      break;
    default:
      break;
  }
  events_->Feed(event);
}

void ImGuiLayer::TrackPointer(int x, int y) {
  pointerX_ = float(x);
  pointerY_ = float(y);
  pointerInside_ = true;
}

bool ImGuiLayer::WantsMouse() {
  MakeCurrent();
  return ImGui::GetIO().WantCaptureMouse;
}

void ImGuiLayer::BeginFrame() {
  MakeCurrent();
  events_->NewFrame();
  // The window's own events place the pointer exactly; asking X for it can
  // lag behind or stay put under some servers (Xvfb).
  ImGui::GetIO().MousePos = pointerInside_ ? ImVec2(pointerX_, pointerY_) : ImVec2(-FLT_MAX, -FLT_MAX);
  ImGui::NewFrame();
}

void ImGuiLayer::EndFrame() {
  MakeCurrent();
  ImGui::Render();
  geometry_->Draw(*ImGui::GetDrawData());
}
