#pragma once
// The game window's renderer: accelerated where the machine has it, software otherwise. The picture
// is letterboxed to its 9:16 shape whatever size the player drags the window to.
#include <memory>
#include <string>

#include "engine/render/sdl_backend.h"

namespace eng {

class WindowBackend : public SdlBackend {
public:
    /// Opens a resizable window; nullptr with `error` set when there is no display to open it on.
    static std::unique_ptr<WindowBackend> open(const std::string& title, int width, int height, std::string* error);
    ~WindowBackend() override;

    SDL_Window* window() const { return window_; }
    /// Whether present() waits for the display's refresh (otherwise the loop paces itself).
    bool vsync() const { return vsync_; }
    void beginFrame(Color clear) override;
    void beginPartialFrame(Color clear, Rect area) override;
    /// Only the software renderer keeps what it presented (in the window surface).
    bool canRedrawPart() const override { return software() && holdsLastFrame(); }
    /// Valid until present(): what a presented back buffer holds is undefined.
    bool readFrame(Image& out) override;
    bool frameReadable() const override { return !presented_; }
    /// A presented frame stays on screen until the window is exposed or resized.
    bool holdsLastFrame() const override { return !exposed_ && SdlBackend::holdsLastFrame(); }
    /// The window system lost what the window showed: the next frame is drawn in full.
    void exposed() { exposed_ = true; }
    void present();

private:
    explicit WindowBackend(SDL_Window* window) : window_(window) {}
    SDL_Window* window_;
    bool vsync_ = false;
    bool presented_ = false;
    bool exposed_ = false;
};

}  // namespace eng
