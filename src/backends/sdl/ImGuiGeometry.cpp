/*
 * Renders ImGui's finished draw data with an SDL renderer. The constructor uploads the font atlas
 * and stores its texture as the atlas's id, which text commands later carry back to Draw. Draw
 * walks the lists in order, since later commands paint over earlier ones, and clips each command
 * separately. The ImGui context must be current when the object is made and when it is destroyed.
 */
#include "backends/sdl/ImGuiGeometry.h"

#include <imgui.h>

#include <algorithm>
#include <cstddef>

#include "backends/sdl/SdlSession.h"

ImGuiGeometry::ImGuiGeometry(SDL_Renderer* renderer) : renderer_(renderer) {
  ImGuiIO& io = ImGui::GetIO();
  io.BackendRendererName = "zibbo-rure sdl renderer";
  // Lets ImGui split a large list into commands with their own first vertex, so that 16-bit
  // indices can reach beyond 65536 vertices.
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  font_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!font_) ThrowSdlError("cannot make the menu font's texture");
  SDL_UpdateTexture(font_, nullptr, pixels, 4 * width);
  SDL_SetTextureBlendMode(font_, SDL_BLENDMODE_BLEND);
  io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(font_));
}

ImGuiGeometry::~ImGuiGeometry() {
  // The atlas may outlive the texture, so it must not keep a pointer to it.
  ImGui::GetIO().Fonts->SetTexID(nullptr);
  SDL_DestroyTexture(font_);
}

void ImGuiGeometry::Draw(const ImDrawData& data) const {
  const float width = data.DisplaySize.x, height = data.DisplaySize.y;
  if (width <= 0 || height <= 0) return;
  SDL_Rect viewport, clip;
  const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
  SDL_RenderGetViewport(renderer_, &viewport);
  SDL_RenderGetClipRect(renderer_, &clip);
  // Clip rectangles are relative to the viewport, so the whole target is selected before they are
  // set.
  SDL_RenderSetViewport(renderer_, nullptr);

  constexpr int kStride = sizeof(ImDrawVert);
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList& list = *data.CmdLists[n];
    for (const ImDrawCmd& command : list.CmdBuffer) {
      if (command.UserCallback) {
        command.UserCallback(&list, &command);
        continue;
      }
      // Clip rectangles come in ImGui's coordinates and may reach outside the window. With
      // DisplayPos at 0 and a window 40 wide, one from -10 to 50 becomes 0 to 40.
      const float left = std::max(0.0f, command.ClipRect.x - data.DisplayPos.x);
      const float top = std::max(0.0f, command.ClipRect.y - data.DisplayPos.y);
      const float right = std::min(width, command.ClipRect.z - data.DisplayPos.x);
      const float bottom = std::min(height, command.ClipRect.w - data.DisplayPos.y);
      if (right <= left || bottom <= top) continue;
      const SDL_Rect area{int(left), int(top), int(right - left), int(bottom - top)};
      SDL_RenderSetClipRect(renderer_, &area);
      // The command's indices count from its own first vertex, so the three attribute pointers
      // start there and the vertex count passed on is what remains after it.
      const ImDrawVert* vertices = list.VtxBuffer.Data + command.VtxOffset;
      const auto* bytes = reinterpret_cast<const char*>(vertices);
      // ImGui's colours are bytes in R, G, B, A order, as SDL_Color is.
      SDL_RenderGeometryRaw(renderer_, static_cast<SDL_Texture*>(command.GetTexID()),
                            reinterpret_cast<const float*>(bytes + offsetof(ImDrawVert, pos)), kStride,
                            reinterpret_cast<const SDL_Color*>(bytes + offsetof(ImDrawVert, col)), kStride,
                            reinterpret_cast<const float*>(bytes + offsetof(ImDrawVert, uv)), kStride,
                            list.VtxBuffer.Size - int(command.VtxOffset), list.IdxBuffer.Data + command.IdxOffset,
                            int(command.ElemCount), sizeof(ImDrawIdx));
    }
  }
  SDL_RenderSetViewport(renderer_, &viewport);
  // A null rectangle turns clipping off, which differs from restoring an empty one.
  SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
}
