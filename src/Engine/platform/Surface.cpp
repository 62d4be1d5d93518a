/*
 * Creates and tears down the SDL window, its OpenGL ES context and the rendering backend, which
 * are held as three global pointers. Both ways of opening start the video system, then make the
 * window, the context and the backend in that order, each depending on the one before. A failure
 * at any stage closes what exists so far and throws, and closing goes through the same things in
 * reverse.
 */
#include "Engine/platform/Surface.h"

#include <SDL.h>
#include <fmt/core.h>

#include "Engine/render/gl/Backend.h"
#include "Engine/ui/Canvas.h"

namespace Engine::Surface {
namespace {

/// Leaves room for the title bar.
constexpr float ShareOfDisplay = 0.92f;
const Vec2i SmallestWindow{180, 320};

// Plain pointers, since nothing may call GL while the process exits: the driver may be gone by then.
SDL_Window* sdlWindow = nullptr;
SDL_GLContext context = nullptr;
Gl::Backend* glBackend = nullptr;

[[noreturn]] void fail(std::string_view problem, std::string_view cause) {
    // Formatted before closing, because the cause may point into SDL's own error text, which
    // shutting SDL down can change.
    const std::string message = fmt::format("{} ({})", problem, cause);
    close();
    throw std::runtime_error(message);
}

void startVideo() {
    // SDL would otherwise ask X11 window managers to switch off compositing for this window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL 2 holds the screensaver back unless told otherwise.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("Cannot open a display", SDL_GetError());
}

Vec2i sizeFittedToDisplay() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return Vec2i(Screen::DesignSize) / 2;
    // The smaller ratio decides, so both sides fit. Were the design 1000 by 2000 and the usable
    // area 1600 by 1000, the ratios would be 1.472 and 0.46, and the window 460 by 920.
    const Vec2 room = Vec2(usable.w, usable.h) * ShareOfDisplay / Screen::DesignSize;
    return Vec2i(Screen::DesignSize * std::min(room.x, room.y));
}

void create(const std::string& title, Vec2i size, Uint32 flags) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    sdlWindow = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                 SDL_WINDOW_OPENGL | flags);
    // Without a window the context stays null, so the one check below covers both failures.
    if (sdlWindow) context = SDL_GL_CreateContext(sdlWindow);
    if (!context) fail("No graphics driver with OpenGL ES 3 was found", SDL_GetError());
    glBackend = new Gl::Backend;
}

} // namespace

void open(const std::string& title, std::optional<Vec2i> size) {
    close();
    startVideo();
    // SDL falls back to drivers that show nothing, which nobody wants unasked.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in the environment was asked for, and is accepted even if it shows nothing.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER"))
        fail("Cannot open a display", "neither X11 nor Wayland answers");

    create(title, size ? *size : sizeFittedToDisplay(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(sdlWindow, SmallestWindow.x, SmallestWindow.y);
    // Swapping buffers then waits for the display's refresh.
    SDL_GL_SetSwapInterval(1);
}

void openHidden() {
    // The override priority beats a driver named in the environment, which a plain hint would not.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads this window's events, so an interrupt must not be turned into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    startVideo();
    create("", SmallestWindow, SDL_WINDOW_HIDDEN);
}

// Works at any stage, even with nothing open, as the opening and failing paths require. The
// backend goes first, while its context still exists, and each pointer is cleared as it is handed
// over, so a second call finds nothing to free.
void close() {
    delete std::exchange(glBackend, nullptr);
    if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
    if (sdlWindow) SDL_DestroyWindow(std::exchange(sdlWindow, nullptr));
    SDL_Quit();
}

// The backend is made last, so its presence implies the window and the context.
bool isOpen() { return glBackend != nullptr; }

SDL_Window* window() { return sdlWindow; }

Gl::Backend& backend() {
    if (!glBackend) throw std::logic_error("There is no window to draw in");
    return *glBackend;
}

} // namespace Engine::Surface
