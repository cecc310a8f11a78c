/*
 * Draws a debug window with Dear ImGui over the game's picture when VELKOS_DEBUG_GUI is defined;
 * otherwise Create returns null. One ImGui frame runs from BeginWindow to EndWindow, with the list
 * and the tools described between them, and Draw then submits the result. EndWindow sets
 * described_, which Draw moves into onScreen_, and that flag decides whether Takes shows events to
 * ImGui at all.
 */
#include "platform/debug_overlay.h"

#ifdef VELKOS_DEBUG_GUI

#include <GLES3/gl3.h>
#include <SDL.h>
#include <imgui.h>

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <optional>

#include "engine/core/log.h"
#include "engine/services/debug_gui.h"
#include "engine/services/screen.h"

namespace Platform {
namespace {

using namespace Engine;

class ImGuiOverlay final : public DebugOverlay, DebugGui {
 public:
  explicit ImGuiOverlay(SDL_Window* window) {
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::GetIO().ConfigWindowsMoveFromTitleBarOnly = true;
    ImGui_ImplSDL2_InitForOpenGL(window, SDL_GL_GetCurrentContext());
    if (ImGui_ImplOpenGL3_Init("#version 300 es")) {
      // DebugGui is a private base, so the conversion has to happen here, inside the class.
      // Without a binding nothing describes a window, and Draw and Takes do nothing.
      binding_.emplace(static_cast<DebugGui&>(*this));
    } else {
      Log::Warning("The debug console cannot be drawn on this display.");
    }
  }

  ~ImGuiOverlay() override {
    // An engaged binding_ doubles as the record that the OpenGL back end started. Both back ends
    // must go before the context they live in.
    if (binding_) ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
  }

  // The game still gets every release, so that a press from before the window opened can end.
  bool Takes(const SDL_Event& event) override {
    if (!onScreen_) return false;
    // ImGui sees the event even when the game gets it too, so its own buttons notice the release.
    ImGui_ImplSDL2_ProcessEvent(&event);
    return ImGui::GetIO().WantCaptureMouse &&
           (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEWHEEL);
  }

  void Draw() override {
    // Clearing described_ here means that a frame without a window turns the overlay off, and old
    // draw data is not shown again.
    onScreen_ = std::exchange(described_, false);
    if (!onScreen_) return;
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    // The packaged back end is built for desktop GL. GLES refuses its polygon mode, which it does not need.
    while (glGetError() != GL_NO_ERROR) {
    }
    Screen::Get().Invalidate();  // Should it close now, the next frame must wipe it.
  }

 private:
  void BeginWindow(const char* title, Rect& place) override {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();

    // ImGui counts the window system's points, from the top.
    const float scale = ImGui::GetIO().DisplayFramebufferScale.x;
    // Imposing the place only when the caller has changed it lets the user drag the window.
    if (place != place_) {
      ImGui::SetNextWindowPos({place.X / scale, (Screen::Height() - place.Max().y) / scale});
      ImGui::SetNextWindowSize({place.Width / scale, place.Height / scale});
    }
    ImGui::Begin(title, nullptr, ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize);
    // Rect counts pixels from the bottom. With a screen height of 1000, a scale of 2, Y 100 and
    // Height 300, the window goes to (1000 - 400) / 2 = 300 points from the top, and comes back as
    // 1000 - 600 - 300 = 100.
    place.X = ImGui::GetWindowPos().x * scale;
    place.Y = Screen::Height() - ImGui::GetWindowPos().y * scale - place.Height;
    place_ = place;
  }

  void EndWindow() override {
    ImGui::End();
    ImGui::Render();
    described_ = true;
    Screen::Get().Invalidate();
  }

  // The negative height leaves one row free below the list for the tools.
  void BeginList() override { ImGui::BeginChild("List", {0, -ImGui::GetFrameHeightWithSpacing()}); }

  void Line(const std::string& text, Color color) override {
    ImGui::PushStyleColor(ImGuiCol_Text, {color.R, color.G, color.B, color.A});
    // The text goes through "%s" so that a percent sign in it is not taken for a format.
    ImGui::TextWrapped("%s", text.c_str());
    ImGui::PopStyleColor();
  }

  bool IsListAtEnd() override { return ImGui::GetScrollY() >= ImGui::GetScrollMaxY(); }
  // This scrolls to the current line, so it belongs after the last Line and before EndList.
  void ScrollListToEnd() override { ImGui::SetScrollHereY(1); }
  void EndList() override { ImGui::EndChild(); }

  bool Button(const Label& label) override {
    const bool pressed = ImGui::Button(label.Text);
    FinishTool(label);
    return pressed;
  }

  void Toggle(const Label& label, bool& on) override {
    ImGui::Checkbox(label.Text, &on);
    FinishTool(label);
  }

  static void FinishTool(const Label& label) {
    // ImGui's hover test is about the item submitted last, so this must directly follow the
    // widget.
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", label.Hint);
    ImGui::SameLine();
  }

  std::optional<Binding> binding_;
  Rect place_;  // As last handed back; anything else is a new wish.
  bool described_ = false;
  bool onScreen_ = false;
};

}  // namespace

std::unique_ptr<DebugOverlay> DebugOverlay::Create(SDL_Window* window) {
  return std::make_unique<ImGuiOverlay>(window);
}

}  // namespace Platform

#else

std::unique_ptr<Platform::DebugOverlay> Platform::DebugOverlay::Create(SDL_Window*) { return nullptr; }

#endif
