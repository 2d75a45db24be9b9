/*
 * Opens an OpenGL ES 3.0 window through SDL and keeps track of where it sits while windowed.
 * Construction runs in a fixed order: context attributes, window, context, swap interval; a
 * failure on the way throws a DisplayError. Afterwards each Swap presents a frame and counts it,
 * and the count decides when idle memory is given back. The noted windowed placement changes only
 * through NoteWindowedPlacement, so it outlasts a spell in fullscreen.
 */
#include "frontend/platform/Window.h"

#include "engine/Log.h"
#include "frontend/gl/Gl.h"
#include "frontend/platform/DisplayError.h"
#include "frontend/platform/LibraryPages.h"

#include <SDL.h>
#include <malloc.h>
#include <string>

namespace frontend {
namespace {

// Must run before the window is created, because SDL chooses the window's pixel format from these
// attributes.
void RequestContext(int depthBits) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

} // namespace

Window::Window(const WindowOptions& options) {
    RequestContext(24);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    const WindowPlacement& placement = options.placement;
    const glm::ivec2 position = placement.position.value_or(glm::ivec2(SDL_WINDOWPOS_CENTERED));
    window =
        SDL_CreateWindow(options.title.c_str(), position.x, position.y, placement.size.x, placement.size.y,
                         flags | (placement.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!window) {
        throw DisplayError(std::string("the window does not open (") + SDL_GetError() +
                           "); run it with --headless to play without a window");
    }
    context = SDL_GL_CreateContext(window);
    if (!context) {
        // The message is copied first, since destroying the window may change SDL's error. The
        // window is destroyed by hand because a constructor that throws never reaches the
        // destructor.
        const std::string error = SDL_GetError();
        SDL_DestroyWindow(window);
        throw DisplayError("no OpenGL ES 3.0 context (" + error +
                           "); install Mesa's drivers (libgl1-mesa-dri) or run it with --headless");
    }
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    // Mesa's software renderer compiles shaders with LLVM, a library of about 100 MB of code
    // of which only a small part runs per shader.
    (void)LibraryPages::ShedCode("libLLVM");
    // A window that opens fullscreen thus already has a windowed size to report.
    windowed = placement;
    engine::Log::Info(std::string("window: ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) +
                      " on " + reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

Window::~Window() {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
}

glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size{0};
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

bool Window::IsFullscreen() const {
    // The desktop flag includes the plain fullscreen bit, so either kind of fullscreen counts.
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::ToggleFullscreen() {
    SDL_SetWindowFullscreen(window, IsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::NoteWindowedPlacement() {
    const Uint32 flags = SDL_GetWindowFlags(window);
    // A maximized or minimized window has no size worth restoring, so the last ordinary one is
    // kept.
    if ((flags & (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) != 0) {
        return;
    }
    glm::ivec2 position{0};
    SDL_GetWindowPosition(window, &position.x, &position.y);
    windowed.size = Size();
    windowed.position = position;
}

void Window::Swap() {
    SDL_GL_SwapWindow(window);
    // Counting comes before the test, so the first trim follows swap 60, the next swap 120.
    if (++swaps % trimEvery == 0) {
        ShedIdleMemory();
    }
}

void Window::ShedIdleMemory() {
    malloc_trim(0);
    (void)LibraryPages::ShedCode("libLLVM");
}

std::uint32_t Window::Id() const {
    return SDL_GetWindowID(window);
}

} // namespace frontend
