/*
 * Drives the game in real time: it turns SDL events into pointer, text and pause calls, steps the
 * game, draws, swaps the buffers and sleeps out the rest of the frame. The loop runs until a quit
 * is requested, which a closed window does through the same flag as the game itself. Minimising
 * both pauses the game and makes event handling block, so no frames run until the window returns.
 * The window has to be open before the loop starts.
 */
#include "Engine/platform/Window.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "Engine/core/Time.h"
#include "Engine/platform/App.h"
#include "Engine/platform/Surface.h"
#include "Engine/render/Renderer.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/InputField.h"

namespace Engine::Window {
namespace {

/// After a stall the game slows down rather than jumps.
constexpr double LongestFrameSeconds = 0.1;

// Decides whether event handling polls or blocks, and filters repeated pause changes.
bool minimized = false;

void followWindowSize() {
    Vec2i pixels;
    SDL_GL_GetDrawableSize(Surface::window(), &pixels.x, &pixels.y);
    // A window may report no size at all; the last real size is then kept, which spares later code
    // a division by zero.
    if (pixels != Screen::pixelSize() && pixels.x > 0 && pixels.y > 0) Screen::setPixelSize(pixels);
}

/// Events count in points, of which a dense display has fewer than pixels.
Vec2 toWorld(int x, int y) {
    Vec2i points;
    SDL_GetWindowSize(Surface::window(), &points.x, &points.y);
    // On a display with 800 pixels over 400 points, a click at x = 100 lies at pixel 200.
    return Screen::toWorld(Vec2(x, y) * Vec2(Screen::pixelSize()) / Vec2(points));
}

void setMinimized(bool value) {
    // Minimising can arrive as several events, such as minimised and hidden; the first of them
    // pauses the game and the others change nothing.
    if (std::exchange(minimized, value) != value) App::setPaused(value);
}

void handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return setMinimized(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return setMinimized(false);
    default: return;
    }
}

void handleButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    if (event.state == SDL_PRESSED)
        Pointer::press(toWorld(event.x, event.y));
    else
        Pointer::release(toWorld(event.x, event.y));
}

void paste(InputField& field) {
    // SDL allocated the text, so SDL_free has to release it.
    const std::unique_ptr<char, void (*)(void*)> clipboard(SDL_GetClipboardText(), SDL_free);
    const std::string_view text = clipboard ? clipboard.get() : "";
    // The field gets the text up to the first line break. Without a break the search gives npos,
    // and substr then takes the whole text.
    field.type(text.substr(0, text.find_first_of("\r\n")));
}

void handleKey(const SDL_Keysym& key, InputField& field) {
    if (key.sym == SDLK_BACKSPACE) field.backspace();
    if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) paste(field);
    if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER || key.sym == SDLK_ESCAPE) InputField::dropFocus();
}

// SDL reports the first finger as the mouse, so touch needs no cases of its own.
void handle(const SDL_Event& event) {
    // Looked up anew for each event, since the one before may have moved the focus. It is null
    // when no field is being edited, and keys and text are then ignored.
    const Ref<InputField> field = InputField::focused();
    switch (event.type) {
    case SDL_QUIT: return App::quit();
    case SDL_APP_WILLENTERBACKGROUND: return setMinimized(true);
    case SDL_APP_DIDENTERFOREGROUND: return setMinimized(false);
    case SDL_WINDOWEVENT: return handleWindowEvent(event.window);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return handleButton(event.button);
    case SDL_MOUSEMOTION: return Pointer::move(toWorld(event.motion.x, event.motion.y));
    // The precise value keeps the fractions of a step that touchpads report.
    case SDL_MOUSEWHEEL: return Pointer::scroll(event.wheel.preciseY);
    case SDL_TEXTINPUT:
        if (field) field->type(event.text.text);
        return;
    case SDL_KEYDOWN:
        if (field) handleKey(event.key.keysym, *field);
        return;
    default: return;
    }
}

/// While the window is minimised this sleeps until it comes back.
void handleEvents() {
    SDL_Event event;
    // The quit flag is tested first, or a quit while minimised would leave the loop blocked in the
    // wait. An exception from one event is logged and the next event is still handled.
    while (!App::quitRequested() && (minimized ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)))
        Log::guarded("handling input", [&] { handle(event); });
}

/// An on-screen keyboard or input method is up only while a field has the focus.
void followInputFocus() {
    const bool typing = static_cast<bool>(InputField::focused());
    // SDL is called just when the two states differ, not in every frame.
    if (typing == static_cast<bool>(SDL_IsTextInputActive())) return;
    if (typing)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void waitOutFrame(const Stopwatch& frame) {
    // At 60 frames per second a frame lasts 16.67 ms, so after 10 ms of work it sleeps 6.67 ms; a
    // negative rest returns at once. The lower limit of 1 keeps a rate of zero from dividing by
    // zero.
    const double frameMilliseconds = 1000.0 / std::max(App::frameRate(), 1);
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(frameMilliseconds - frame.milliseconds()));
}

} // namespace

void open(const std::string& title, std::optional<Vec2i> size) {
    // The click that brings the window forward counts as a tap too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    Surface::open(title, size);
    // Gives Screen the real pixel size before the first frame, so whatever is laid out until then
    // can rely on it.
    followWindowSize();
    App::setUrlOpener([](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) Log::warning("Cannot open {}: {}", url, SDL_GetError());
    });
}

void run() {
    Stopwatch frame;
    while (!App::quitRequested()) {
        // Takes the old stopwatch and starts a new one in one go, so the time covers the whole
        // previous turn with its sleep. The new one then measures this turn for the wait at its
        // end.
        const double seconds = std::exchange(frame, {}).milliseconds() / 1000;
        handleEvents();
        // After the events, which may have resized the window, and before the step, whose layout
        // needs the new size.
        followWindowSize();
        // Three seconds spent minimised show up here as one step of 0.1 seconds.
        App::step(std::min(seconds, LongestFrameSeconds));
        // Comes after the step, because game code may move the focus as well as input does.
        followInputFocus();
        Renderer::drawFrame();
        SDL_GL_SwapWindow(Surface::window());
        waitOutFrame(frame);
    }
}

void close() {
    // The opener calls SDL, so it is removed before SDL shuts down; a later request is then just
    // logged.
    App::setUrlOpener({});
    Surface::close();
}

} // namespace Engine::Window
