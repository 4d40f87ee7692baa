#pragma once
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;
class InputFeed;

// The desktop window: SDL2 with an OpenGL 3.3 core context, redrawn at the display's rate
// with vsync. Its events go to an InputFeed; the draw code knows nothing of it.
class SdlWindow {
public:
    // The window on the screen, or null with the reason in `why` (no display, no GL context).
    static std::unique_ptr<SdlWindow> open(const std::string& title, int width, int height, std::string& why);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    void reportSize(InputFeed& feed) const;  // the window's size, as now
    void drawableSize(int& width, int& height) const;  // the frame to draw, in pixels
    void pumpEvents(InputFeed& feed);         // hands every waiting event to the feed
    void present();                           // shows the frame drawn; waits for the display
    double seconds() const;                   // a steady clock
    std::uint32_t id() const;                 // SDL's window id, which its events carry

private:
    SdlWindow(SDL_Window* window, void* context, bool vsync);

    SDL_Window* window_;
    void* context_;  // SDL_GLContext
    bool vsync_;
    double lastPresent_ = 0;
};
