/*
 * Runs the game's window, input, clock and dialogs on SDL2. Drawing goes into an in-memory picture
 * of fixed size, and `Present` carries it to the window either through an accelerated texture or
 * through the window surface, a choice made while the window is created. `PeekMessage` drives each
 * step: it services the playing movie, presents, turns the waiting SDL events into Windows-style
 * messages and takes one from the queue. `Init` has to succeed before a window is opened, since it
 * starts the video subsystem that the destructor later gives back. The window's objects, the
 * repaint flag and the message queue are shared by nearly all the methods.
 */
#include "platform/host/sdl/SdlHost.h"

#include <sys/sysinfo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "platform/host/PngWriter.h"
#include "platform/host/sdl/SdlAudio.h"
#include "platform/host/sdl/SdlMovie.h"
#include "platform/system/Debug.h"

namespace host {

namespace {

// Room left around the window for its title bar and borders when choosing its size.
constexpr int kFrameAllowanceX = 16;
// Used twice by `OpenWindow`: the whole of it is kept free when the scale is chosen, and half of
// it enters the vertical placement.
constexpr int kFrameAllowanceY = 48;
// Joystick moves smaller than this are not reported.
constexpr int kJoystickThreshold = 512;

/// The virtual key of an SDL key, or 0.
int VirtualKeyOf(SDL_Keycode k) {
  // SDL's letter keycodes are the lower-case characters while the virtual keys are the upper-case
  // ones, so SDLK_c gives 'A' + 2, which is 'C'.
  if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
  if (k >= SDLK_F1 && k <= SDLK_F12) return VK_F1 + (k - SDLK_F1);
  // SDL numbers the keypad 1 to 9 and then 0, so zero falls outside this run and has its own case
  // in the switch.
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return VK_NUMPAD0 + 1 + (k - SDLK_KP_1);
  switch (k) {
    case SDLK_KP_0: return VK_NUMPAD0;
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_TAB: return VK_TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return VK_RETURN;
    // Left and right modifiers share one virtual key; the side is lost here.
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT: return VK_MENU;
    case SDLK_PAUSE: return VK_PAUSE;
    case SDLK_CAPSLOCK: return VK_CAPITAL;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_PAGEUP: return VK_PRIOR;
    case SDLK_PAGEDOWN: return VK_NEXT;
    case SDLK_END: return VK_END;
    case SDLK_HOME: return VK_HOME;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_UP: return VK_UP;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_INSERT: return VK_INSERT;
    case SDLK_DELETE: return VK_DELETE;
    case SDLK_KP_MULTIPLY: return VK_MULTIPLY;
    case SDLK_KP_PLUS: return VK_ADD;
    case SDLK_KP_MINUS: return VK_SUBTRACT;
    case SDLK_KP_PERIOD: return VK_DECIMAL;
    case SDLK_KP_DIVIDE: return VK_DIVIDE;
    case SDLK_SEMICOLON: return VK_OEM_1;
    case SDLK_EQUALS: return VK_OEM_PLUS;
    case SDLK_COMMA: return VK_OEM_COMMA;
    case SDLK_MINUS: return VK_OEM_MINUS;
    case SDLK_PERIOD: return VK_OEM_PERIOD;
    case SDLK_SLASH: return VK_OEM_2;
    case SDLK_BACKQUOTE: return VK_OEM_3;
    case SDLK_LEFTBRACKET: return VK_OEM_4;
    case SDLK_BACKSLASH: return VK_OEM_5;
    case SDLK_RIGHTBRACKET: return VK_OEM_6;
    case SDLK_QUOTE: return VK_OEM_7;
    // Zero makes `OnKey` drop the event, so a key missing from this table produces no key message,
    // though its text can still arrive through `OnText`.
    default: return 0;
  }
}

/// Decodes one UTF-8 character at `s`; advances `s`.
char32_t NextUtf8(const char*& s) {
  // The first byte is consumed unchecked, so the caller must not stand at the terminator. The lead
  // byte tells how many bytes follow and how many of its own bits count: for C3 A9, one byte
  // follows, C3 & 1F gives 3, and (3 << 6) | 29 gives E9.
  const auto b = static_cast<unsigned char>(*s++);
  if (b < 0x80) return b;
  int extra = (b >= 0xF0) ? 3 : (b >= 0xE0) ? 2 : (b >= 0xC0) ? 1 : 0;
  char32_t c = b & (0x3F >> extra);
  // A byte that is not a continuation ends the character early. The terminating zero is such a
  // byte, so a sequence cut short does not run past the string.
  while (extra-- > 0 && (static_cast<unsigned char>(*s) & 0xC0) == 0x80) {
    c = (c << 6) | (static_cast<unsigned char>(*s++) & 0x3F);
  }
  return c;
}

}  // namespace

// The largest whole multiple of the picture that fits both ways, after the frame is taken off.
// Room for 2.9 pictures across and 3.4 down gives min(2, 3) = 2; a work area smaller than one
// picture still gives 1, so the window may then be larger than the area.
int WindowScaleForWorkArea(int workWidth, int workHeight, int frameWidth, int frameHeight) {
  const int byWidth = (workWidth - frameWidth) / SdlHost::kPictureWidth;
  const int byHeight = (workHeight - frameHeight) / SdlHost::kPictureHeight;
  return std::max(1, std::min(byWidth, byHeight));
}

// Matches by substring, because drivers add version details after the name. A null name counts as
// hardware, so a failed query leaves the texture presenter in use.
bool IsSoftwareRasteriser(const char* glRenderer) {
  if (!glRenderer) return false;
  for (const char* name : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"}) {
    if (std::strstr(glRenderer, name)) return true;
  }
  return false;
}

namespace {
/// The presenter TAVLO_PRESENT asks for ("surface" or "texture"), else kNone.
SdlHost::Presenter AskedPresenter() {
  // The comparison is exact and case-sensitive; another value counts the same as the variable
  // being unset.
  const char* asked = std::getenv("TAVLO_PRESENT");
  if (asked && std::strcmp(asked, "surface") == 0) return SdlHost::Presenter::kSurface;
  if (asked && std::strcmp(asked, "texture") == 0) return SdlHost::Presenter::kTexture;
  return SdlHost::Presenter::kNone;
}
}  // namespace

// Decides in `OpenWindow` whether the texture presenter is tried at all. An explicit TAVLO_PRESENT
// wins over the other tests: "surface" answers true even with a card present, "texture" answers
// false even without one.
bool NoGraphicsCard() {
  if (AskedPresenter() != SdlHost::Presenter::kNone) return AskedPresenter() == SdlHost::Presenter::kSurface;
  // Unset, empty and "0" leave the answer to the device check below; another value, such as "1",
  // forces the surface.
  if (const char* soft = std::getenv("LIBGL_ALWAYS_SOFTWARE"); soft && *soft && std::strcmp(soft, "0") != 0) {
    return true;
  }
  // Mesa's drivers open a render node or card; the vendor drivers have their own devices.
  std::error_code ignored;
  // The overload taking an error code does not throw; a path that cannot be examined counts as
  // absent.
  for (const char* device : {"/dev/dri", "/dev/nvidia0", "/dev/nvidiactl"}) {
    if (std::filesystem::exists(device, ignored)) return false;
  }
  return true;
}

SdlHost::SdlHost() : start_(std::chrono::steady_clock::now()) {}

// The order matters: the renderer, window, joysticks and cursors all belong to SDL subsystems, so
// those are given back last.
SdlHost::~SdlHost() {
  DropPreparedMovieDecoder();
  SdlAudioDevice::ReleaseAudio();
  CloseWindow();
  for (SDL_Joystick*& j : joysticks_) {
    if (j) SDL_JoystickClose(j);
    j = nullptr;
  }
  if (arrow_) SDL_FreeCursor(arrow_);
  if (wait_) SDL_FreeCursor(wait_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_JOYSTICK);
}

// Only a display that cannot be opened makes this fail, with the reason in `error`. The bus
// address is set without overwriting, so a session that already has one keeps it. The hints come
// before the subsystems start because SDL reads the signal handler hint during initialisation.
bool SdlHost::Init(std::string& error) {
  // Without a session bus SDL's input method and screen saver support would
  // have D-Bus start one for the game; nothing here needs one.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
  // The click that brings the window to the front is also delivered as a mouse press instead of
  // being swallowed.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // SIGINT and SIGTERM end the program as usual; SDL would turn them into a close
  // request, which asks the player first.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("cannot open the display: ") + SDL_GetError();
    return false;
  }
  // Set only once video and events are up, so the destructor gives nothing back after a failed
  // start.
  videoStarted_ = true;
  // Started apart from video, so a machine without working joystick support still gets its window.
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0) OpenJoysticks();
  arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  wait_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
  return true;
}

// Counts from `kClockStartMs` rather than zero, and from a steady clock, so a change of the system
// time cannot make it jump or run backwards. `Present` subtracts the same constant to log the true
// time since start.
uint64_t SdlHost::Milliseconds() {
  const auto elapsed = std::chrono::steady_clock::now() - start_;
  return kClockStartMs + static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

// Presents before waiting, so what the frame drew is visible during the sleep and even a sleep of
// zero shows it. During a movie the wait can outlast `ms`, or end early on an event.
void SdlHost::Sleep(uint32_t ms) {
  Present();
  if (ms == 0) return;
  // While a movie plays, the screen changes only with its pictures: the frame
  // waits for the next one to come due, or for the player to act (the event
  // stays queued for the next frame), rather than stepping every few
  // milliseconds. With a joystick SDL could only wait by polling, so the frame
  // sleeps as usual.
  if (movie_ && SDL_NumJoysticks() == 0) {
    const int32_t due = movie_->MsUntilNextPicture();
    // With `ms` 10 and a picture due in 33, the wait runs up to 33 or the cap, whichever is less;
    // with one due in 5, the ordinary sleep of 10 follows.
    if (due > static_cast<int32_t>(ms)) {
      SDL_WaitEventTimeout(nullptr, std::min(due, kLongestMovieWaitMs));
      return;
    }
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

ScreenInfo SdlHost::GetScreen() {
  ScreenInfo s;
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
    s.width = mode.w;
    s.height = mode.h;
  }
  // Reported as 32 whatever the desktop's mode, since the picture here has four bytes a pixel.
  s.bitsPerPixel = 32;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    // SDL gives a position and size, HostRect holds edges: a usable area at (0, 30) of 1920 by
    // 1050 becomes {0, 30, 1920, 1080}.
    s.workArea = HostRect{usable.x, usable.y, usable.x + usable.w, usable.y + usable.h};
  } else {
    s.workArea = HostRect{0, 0, s.width, s.height};
  }
  return s;
}

uint64_t SdlHost::PhysicalMemory() {
  struct sysinfo info {};
  if (sysinfo(&info) != 0) return 0;
  // The total is counted in units of `mem_unit` bytes. It is widened first, so the product does
  // not overflow where `totalram` is 32 bits wide.
  return static_cast<uint64_t>(info.totalram) * info.mem_unit;
}

// Replaces a window already open. On false no window is left, and `Present` then does nothing. A
// full-screen window takes the desktop's size, so scale, position and `maximized` matter only for
// a windowed one.
bool SdlHost::OpenWindow(const std::string& title, bool fullScreen, bool maximized) {
  CloseWindow();
  const ScreenInfo screen = GetScreen();
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  int w = kPictureWidth, h = kPictureHeight;
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  if (fullScreen) {
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  } else {
    const int scale = WindowScaleForWorkArea(screen.workArea.Width(), screen.workArea.Height(),
                                             kFrameAllowanceX, kFrameAllowanceY);
    w = kPictureWidth * scale;
    h = kPictureHeight * scale;
    x = screen.workArea.left + std::max(0, (screen.workArea.Width() - w) / 2);
    // In a work area 1000 high, a picture 900 high gives (1000 - 900 - 48) / 2 + 24 = 50 below the
    // top, which leaves space for the title bar. The lower bound keeps a window too tall for the
    // area from starting above it.
    y = screen.workArea.top + std::max(0, (screen.workArea.Height() - h - kFrameAllowanceY) / 2 +
                                              kFrameAllowanceY / 2);
    if (maximized) flags |= SDL_WINDOW_MAXIMIZED;
  }
  // Without a card only the surface is tried. Otherwise the surface is the fallback when the
  // texture route fails, including when `CreateWindowFor` refuses a software rasteriser.
  const bool created = NoGraphicsCard() ? CreateWindowFor(Presenter::kSurface, title, x, y, w, h, flags)
                                       : CreateWindowFor(Presenter::kTexture, title, x, y, w, h, flags) ||
                                             CreateWindowFor(Presenter::kSurface, title, x, y, w, h, flags);
  if (!created) return false;
  // An icon given through `SetIcon` outlives the window and is put on each new one; the drawn chip
  // serves until there is one.
  if (icon_.empty()) SetDrawnIcon();
  else SetIcon(icon_.data(), iconWidth_, iconHeight_);
  // Printable characters reach the queue only through text input events, so `OnText` depends on
  // this.
  SDL_StartTextInput();
  // The new window shows nothing yet, so the whole picture is sent even if nothing in it has
  // changed.
  repaint_ = true;
  Present();
  return true;
}

// Starts from a fresh window each time, because SDL does not allow a window surface and a renderer
// on the same window. Either everything is ready and `presenter_` is set as the last step, or all
// of it is closed again and false returned, which lets `OpenWindow` try the other presenter.
bool SdlHost::CreateWindowFor(Presenter presenter, const std::string& title, int x, int y, int w, int h,
                              Uint32 flags) {
  CloseWindow();
  if (presenter == Presenter::kSurface) {
    // The window surface is the X server's own picture: no texture, no OpenGL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_ = SDL_CreateWindow(title.c_str(), x, y, w, h, flags);
    if (!window_ || !SDL_GetWindowSurface(window_)) {
      CloseWindow();
      return false;
    }
    presenter_ = presenter;
    return true;
  }
  window_ = SDL_CreateWindow(title.c_str(), x, y, w, h, flags);
  if (!window_) return false;
  // SDL applies this hint when a texture is created, so it has to come before SDL_CreateTexture
  // below.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Asking for acceleration keeps SDL from choosing its own software renderer.
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  SDL_RendererInfo info{};
  if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0) {
    CloseWindow();
    return false;
  }
  // The prefix also covers SDL's OpenGL ES renderers. The query needs a current context, which
  // creating such a renderer has made. An explicit request for the texture skips the check.
  if (std::strncmp(info.name, "opengl", 6) == 0 && AskedPresenter() != Presenter::kTexture) {
    // A card that turns out to be a software rasteriser draws through the surface instead.
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
    if (IsSoftwareRasteriser(name)) {
      // The name lies in the driver's memory, so it is printed before closing the window destroys
      // the context.
      DebugPrint("OpenGL is the software rasteriser %s: drawing to the window surface\n", name);
      CloseWindow();
      return false;
    }
  }
  // SDL now scales the picture with its proportions kept and also converts mouse positions to
  // picture coordinates, which is why `PictureLParam` leaves them alone for this presenter.
  SDL_RenderSetLogicalSize(renderer_, kPictureWidth, kPictureHeight);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kPictureWidth,
                               kPictureHeight);
  if (!texture_) {
    CloseWindow();
    return false;
  }
  presenter_ = presenter;
  return true;
}

// May be called at any time and repeatedly, since each pointer is cleared. The texture goes before
// its renderer and the renderer before its window. The window surface belongs to SDL and goes with
// the window.
void SdlHost::CloseWindow() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  presenter_ = Presenter::kNone;
  // Zero sizes stop `PictureLParam` from scaling by a window that no longer exists.
  surfaceWidth_ = surfaceHeight_ = 0;
}

bool SdlHost::IsMinimized() const {
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
}

void SdlHost::RestoreWindow() {
  if (window_) SDL_RestoreWindow(window_);
}

void SdlHost::SetTitle(const std::string& title) {
  if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

// Kinds other than Wait show the arrow. If SDL could not create the cursor, the current one stays.
void SdlHost::SetCursor(CursorKind kind) {
  SDL_Cursor* c = kind == CursorKind::Wait ? wait_ : arrow_;
  if (c) SDL_SetCursor(c);
}

// Changes only the picture in memory; the window follows at the next `Present`. A playing movie is
// told which rectangle was drawn.
void SdlHost::Blit(const FrameView& frame, const HostRect& rect) {
  screen_.Copy(frame, rect);
  if (movie_) movie_->Cover(rect);
}

void SdlHost::ClearScreen() { screen_.Clear(); }

void SdlHost::Present() {
  // Frames with nothing new cost no upload. `repaint_` overrides that when the window itself lost
  // its contents, as after an expose or a resize.
  if (presenter_ == Presenter::kNone || (!repaint_ && !screen_.Changed())) return;
  const bool everything = repaint_;
  repaint_ = false;
  if (presenter_ == Presenter::kTexture) PresentTexture(everything);
  else PresentSurface(everything);
  if (!presentedOnce_) {
    presentedOnce_ = true;
    DebugPrint("First frame presented %lld ms after start\n",
               static_cast<long long>(Milliseconds() - kClockStartMs));
  }
}

void SdlHost::PresentTexture(bool everything) {
  // Pixels are {blue, green, red, spare}; the spare byte is not alpha.
  const std::vector<HostRect> changed = screen_.TakeChanged();
  if (everything) {
    SDL_UpdateTexture(texture_, nullptr, screen_.Pixels(), screen_.Pitch());
  } else {
    for (const HostRect& r : changed) {
      const SDL_Rect area{r.left, r.top, r.Width(), r.Height()};
      // The start is an offset in pixels, top * kPictureWidth + left, while the pitch handed to
      // SDL is in bytes.
      SDL_UpdateTexture(texture_, &area, screen_.Pixels() + static_cast<size_t>(r.top) * kPictureWidth + r.left,
                        screen_.Pitch());
    }
  }
  // The card redraws the whole window each time: its back buffer holds nothing
  // from the frame before.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  // Clears the bars around the scaled picture too, which the copy does not cover.
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

void SdlHost::PresentSurface(bool everything) {
  // Fetched for each frame and not kept, because SDL replaces the surface when the window is
  // resized.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return;
  // Kept for `PictureLParam`, which has to undo the scaling for mouse positions.
  surfaceWidth_ = surface->w;
  surfaceHeight_ = surface->h;
  // True when the surface stores pixels just as the picture does, so they can be written into it
  // without conversion.
  const bool direct = surface->format->BytesPerPixel == 4 && surface->format->Rmask == 0xFF0000u &&
                      surface->format->Gmask == 0xFF00u && surface->format->Bmask == 0xFFu;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  std::vector<HostRect> written;
  if (direct) {
    written = surfacePresenter_.Present(screen_, static_cast<uint32_t*>(surface->pixels), surface->w, surface->h,
                                        surface->pitch, everything);
  } else {
    // Another pixel format: the window's picture is kept in ours and what changed converted into the surface.
    convert_.resize(static_cast<size_t>(surface->w) * surface->h);
    written = surfacePresenter_.Present(screen_, convert_.data(), surface->w, surface->h, surface->w * 4, everything);
    // Only the rectangles just written are converted. The source offset counts pixels and the
    // destination offset bytes: on a 16-bit surface, left 10 is 10 pixels into `convert_` but 20
    // bytes into the surface's row.
    for (const HostRect& r : written) {
      SDL_ConvertPixels(r.Width(), r.Height(), SDL_PIXELFORMAT_ARGB8888,
                        convert_.data() + static_cast<ptrdiff_t>(r.top) * surface->w + r.left, surface->w * 4,
                        surface->format->format,
                        static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(r.top) * surface->pitch +
                            static_cast<ptrdiff_t>(r.left) * surface->format->BytesPerPixel,
                        surface->pitch);
    }
  }
  // Unlocked before the update calls below, as SDL does not accept a locked surface there.
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (written.empty()) return;
  // One rectangle covering the whole surface takes the simpler full update; otherwise only the
  // written parts are sent to the display.
  if (written.size() == 1 && written[0] == HostRect{0, 0, surface->w, surface->h}) {
    SDL_UpdateWindowSurface(window_);
    return;
  }
  std::vector<SDL_Rect> updated;
  updated.reserve(written.size());
  for (const HostRect& r : written) updated.push_back(SDL_Rect{r.left, r.top, r.Width(), r.Height()});
  SDL_UpdateWindowSurfaceRects(window_, updated.data(), static_cast<int>(updated.size()));
}

// The caller owns the player. Null means that the movie could not be opened.
std::unique_ptr<MoviePlayer> SdlHost::OpenMovie(const std::string& path) {
  // Without FFmpeg's libraries the decoder ends at once: there is no movie to play.
  auto movie = std::make_unique<SdlMovie>(this);
  if (!movie->Open(path)) return nullptr;
  return movie;
}

void SdlHost::PrepareMovie(const std::string& path) {
  // FFmpeg's libraries take a while to load: the decoder loads them while the window opens.
  PrepareMovieDecoder(path);
}

// With no movie starting, the pointer is cleared only if the one leaving is the current one. If B
// has taken over from A, A's later farewell leaves B active. The pointer does not own the movie,
// so a movie must withdraw before it is destroyed.
void SdlHost::SetActiveMovie(SdlMovie* playing, SdlMovie* leaving) {
  if (playing) movie_ = playing;
  else if (movie_ == leaving) movie_ = nullptr;
}

// Saves the picture in memory, at its own size and without the window's scaling or bars.
bool SdlHost::SaveScreenshot(const std::string& path) {
  return WritePngBgrx(path, reinterpret_cast<const uint8_t*>(screen_.Pixels()), kPictureWidth, kPictureHeight,
                      screen_.Pitch());
}

// The movie is serviced before presenting so that a picture it draws is shown in this same call.
// Events are pumped afterwards, so a repaint they ask for happens at the next `Present`.
bool SdlHost::PeekMessage(Message& out) {
  if (movie_) movie_->Service();
  Present();
  PumpEvents();
  return queue_.Take(out);
}

void SdlHost::PostMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  queue_.Post(message, wParam, lParam);
}

// Empties SDL's queue in one go; the messages then wait in `queue_` to be taken one by one.
void SdlHost::PumpEvents() {
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    switch (ev.type) {
      case SDL_QUIT:
        queue_.Post(WM_CLOSE, 0, 0);
        break;
      case SDL_WINDOWEVENT:
        OnWindowEvent(ev.window);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        OnKey(ev.key);
        break;
      case SDL_TEXTINPUT:
        OnText(ev.text);
        break;
      case SDL_MOUSEMOTION:
        queue_.Post(WM_MOUSEMOVE, 0, PictureLParam(ev.motion.x, ev.motion.y));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        const bool down = ev.type == SDL_MOUSEBUTTONDOWN;
        // Stays zero for buttons other than left, right and middle, which are dropped.
        uint32_t msg = 0;
        if (ev.button.button == SDL_BUTTON_LEFT) msg = down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
        else if (ev.button.button == SDL_BUTTON_RIGHT) msg = down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
        else if (ev.button.button == SDL_BUTTON_MIDDLE) msg = down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
        if (msg) queue_.Post(msg, 0, PictureLParam(ev.button.x, ev.button.y));
        break;
      }
      case SDL_JOYAXISMOTION:
        OnJoystickAxis(ev.jaxis);
        break;
      case SDL_JOYBUTTONDOWN:
      case SDL_JOYBUTTONUP:
        OnJoystickButton(ev.jbutton);
        break;
      case SDL_JOYDEVICEADDED:
      case SDL_JOYDEVICEREMOVED:
        // Arrival and removal are handled alike, by comparing the slots with what is attached now.
        OpenJoysticks();
        break;
      default:
        break;
    }
  }
}

// Packs a window position as picture coordinates. Until a surface has been presented its size is
// zero and the position passes through unscaled.
intptr_t SdlHost::PictureLParam(int x, int y) const {
  // The renderer maps the mouse into the picture itself; the surface's scaling is the host's own.
  if (presenter_ == Presenter::kSurface && surfaceWidth_ > 0 && surfaceHeight_ > 0) {
    const HostRect box = LetterboxIn(surfaceWidth_, surfaceHeight_, kPictureWidth, kPictureHeight);
    if (box.Width() > 0 && box.Height() > 0) {
      // With the picture doubled and a bar 100 wide at the left, x = 301 gives floor(100.5) = 100.
      // Rounding down rather than towards zero keeps x = 99 at -1, outside the picture, instead of
      // counting it as column 0.
      x = static_cast<int>(std::floor((x - box.left) * static_cast<double>(kPictureWidth) / box.Width()));
      y = static_cast<int>(std::floor((y - box.top) * static_cast<double>(kPictureHeight) / box.Height()));
    }
  }
  return MakeLParam(x, y);
}

void SdlHost::OnKey(const SDL_KeyboardEvent& key) {
  const int vk = VirtualKeyOf(key.keysym.sym);
  if (vk == 0) return;
  const bool down = key.type == SDL_KEYDOWN;
  // When Alt itself is released the modifier state no longer holds it, so the key is tested as
  // well.
  const bool alt = (key.keysym.mod & KMOD_ALT) != 0 || vk == VK_MENU;
  const bool ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
  const bool shift = (key.keysym.mod & KMOD_SHIFT) != 0;
  const bool system = IsSystemKeyDown(vk, alt);
  Message m;
  m.message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
  m.wParam = static_cast<uintptr_t>(vk);
  // Laid out like the Windows value: a repeat count of 1, the Alt bit, and bit 30 when the key was
  // already down. A key held without Alt gives 0x40000001.
  m.lParam = 1 | (alt ? kAltContextBit : 0) | (key.repeat ? (intptr_t{1} << 30) : 0);
  if (down) {
    // Printable characters come from text input (they follow the layout); the
    // control characters and Alt combinations from the key itself.
    const char32_t c = CharacterForKey(vk, shift, ctrl);
    // Enter (13) is attached here, and so is a character typed with Alt. A plain letter is left
    // out because `OnText` will deliver it, and taking both would enter it twice.
    if (c != 0 && (c < 32 || ctrl || alt)) {
      m.translated[0] = c;
      m.translatedCount = 1;
    }
  }
  queue_.Post(m);
}

// Attaches typed characters to the key press still waiting in the queue, so that key and character
// are handled together. Without such a press, or once it holds four characters, each goes out as a
// WM_CHAR of its own.
void SdlHost::OnText(const SDL_TextInputEvent& text) {
  const char* s = text.text;
  Message* keyDown = queue_.LastQueuedKeyDown();
  while (*s) {
    const char32_t c = NextUtf8(s);
    // An e with acute accent (E9) passes; the euro sign (20AC) is dropped, as are control
    // characters, which `OnKey` supplies.
    if (c < 32 || c > 255) continue;  // the key field holds one byte
    if (keyDown && keyDown->message == WM_KEYDOWN && keyDown->translatedCount < 4) {
      keyDown->translated[keyDown->translatedCount++] = c;
    } else {
      queue_.Post(WM_CHAR, c, 1);
    }
  }
}

void SdlHost::OnWindowEvent(const SDL_WindowEvent& ev) {
  // Size messages carry the picture's fixed size, not the window's, because the scaling stays
  // inside this class.
  const intptr_t size = MakeLParam(kPictureWidth, kPictureHeight);
  switch (ev.event) {
    case SDL_WINDOWEVENT_EXPOSED:
      repaint_ = true;
      queue_.Post(WM_PAINT, 0, 0);
      break;
    // A resize only asks for a full repaint; no message is posted for it.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      repaint_ = true;
      break;
    case SDL_WINDOWEVENT_MAXIMIZED:
      queue_.Post(WM_SIZE, SIZE_MAXIMIZED, size);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      queue_.Post(WM_SIZE, SIZE_MINIMIZED, 0);
      break;
    case SDL_WINDOWEVENT_RESTORED:
      repaint_ = true;
      queue_.Post(WM_SIZE, SIZE_RESTORED, size);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      queue_.Post(WM_ACTIVATEAPP, 1, 0);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      queue_.Post(WM_ACTIVATEAPP, 0, 0);
      break;
    case SDL_WINDOWEVENT_CLOSE:
      queue_.Post(WM_CLOSE, 0, 0);
      break;
    default:
      break;
  }
}

// Can be called repeatedly. Slots of detached joysticks are freed first, so a newcomer can take
// one in the same pass, and joysticks still attached keep their slots.
void SdlHost::OpenJoysticks() {
  for (SDL_Joystick*& j : joysticks_) {
    if (j && !SDL_JoystickGetAttached(j)) {
      SDL_JoystickClose(j);
      j = nullptr;
    }
  }
  const int count = SDL_NumJoysticks();
  for (int i = 0; i < count; ++i) {
    // The index `i` can change as devices come and go; the instance id stays with the device and
    // is what the events carry.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(i);
    if (JoystickSlot(id) >= 0) continue;
    // Takes the first free slot. When all are in use, the joystick stays unopened and sends no
    // events.
    for (SDL_Joystick*& j : joysticks_) {
      if (!j) {
        j = SDL_JoystickOpen(i);
        break;
      }
    }
  }
}

// Gives -1 for a joystick that holds no slot, and the event handlers then ignore its events.
int SdlHost::JoystickSlot(SDL_JoystickID id) const {
  for (int s = 0; s < kJoysticks; ++s) {
    if (joysticks_[s] && SDL_JoystickInstanceID(joysticks_[s]) == id) return s;
  }
  return -1;
}

void SdlHost::OnJoystickAxis(const SDL_JoyAxisEvent& ev) {
  const int slot = JoystickSlot(ev.which);
  // Only the first two axes are used, as X and Y.
  if (slot < 0 || ev.axis > 1) return;
  // SDL's -32768..32767 becomes 0..65535, centre 32768.
  const auto value = static_cast<uint16_t>(static_cast<int>(ev.value) + 32768);
  (ev.axis == 0 ? joyX_ : joyY_)[slot] = value;
  // Compared with the last position sent, not the last one seen, so a slow drift adds up: from
  // 32768, a move to 33000 (232) is held back and one to 33300 (532) is reported. Either axis
  // passing the limit sends both.
  if (std::abs(joyX_[slot] - sentX_[slot]) < kJoystickThreshold &&
      std::abs(joyY_[slot] - sentY_[slot]) < kJoystickThreshold) {
    return;
  }
  sentX_[slot] = joyX_[slot];
  sentY_[slot] = joyY_[slot];
  queue_.Post(slot == 0 ? MM_JOY1MOVE : MM_JOY2MOVE, joyButtons_[slot], MakeLParam(joyX_[slot], joyY_[slot]));
}

void SdlHost::OnJoystickButton(const SDL_JoyButtonEvent& ev) {
  const int slot = JoystickSlot(ev.which);
  // Four buttons are reported; the rest are ignored.
  if (slot < 0 || ev.button > 3) return;
  const uint32_t bit = 1u << ev.button;
  const bool down = ev.type == SDL_JOYBUTTONDOWN;
  if (down) joyButtons_[slot] |= bit;
  else joyButtons_[slot] &= ~bit;
  const uint32_t msg = down ? (slot == 0 ? MM_JOY1BUTTONDOWN : MM_JOY2BUTTONDOWN)
                            : (slot == 0 ? MM_JOY1BUTTONUP : MM_JOY2BUTTONUP);
  // The state is updated first, so the message carries it as it is after the change. Pressing the
  // second button while the first is held gives JOY_BUTTON1CHG << 1 combined with state bits 3.
  queue_.Post(msg, (JOY_BUTTON1CHG << ev.button) | joyButtons_[slot], MakeLParam(joyX_[slot], joyY_[slot]));
}

// While captured, the mouse is reported outside the window too, so a drag that leaves it still
// gets its release.
void SdlHost::SetCapture() { SDL_CaptureMouse(SDL_TRUE); }

void SdlHost::ReleaseCapture() { SDL_CaptureMouse(SDL_FALSE); }

// Blocks until the box is answered. Each case also picks `fallback`, the most cautious of its
// answers, for a box that is closed without a button or cannot be shown.
int SdlHost::MessageBox(const std::string& text, const std::string& caption, uint32_t flags) {
  SDL_MessageBoxButtonData buttons[3];
  int count = 0;
  auto add = [&](int id, const char* label, Uint32 f) { buttons[count++] = SDL_MessageBoxButtonData{f, id, label}; };
  int fallback = IDOK;
  switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL:
      add(IDOK, "OK", SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT);
      add(IDCANCEL, "Cancel", SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT);
      fallback = IDCANCEL;
      break;
    case MB_YESNO:
      add(IDYES, "Yes", SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT);
      add(IDNO, "No", SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT);
      fallback = IDNO;
      break;
    case MB_YESNOCANCEL:
      add(IDYES, "Yes", SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT);
      add(IDNO, "No", 0);
      add(IDCANCEL, "Cancel", SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT);
      fallback = IDCANCEL;
      break;
    default:
      add(IDOK, "OK", SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT);
      break;
  }
  Uint32 kind = SDL_MESSAGEBOX_INFORMATION;
  const uint32_t icon = flags & 0xF0;
  if (icon == MB_ICONSTOP) kind = SDL_MESSAGEBOX_ERROR;
  else if (icon == MB_ICONEXCLAMATION) kind = SDL_MESSAGEBOX_WARNING;
  // With no window open the parent is null and the box stands alone.
  SDL_MessageBoxData data{kind, window_, caption.c_str(), text.c_str(), count, buttons, nullptr};
  int answer = fallback;
  if (SDL_ShowMessageBox(&data, &answer) != 0) {
    // The text goes to the error stream so that the message is not lost when no box can be shown.
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    answer = fallback;
  }
  if (answer < 0) answer = fallback;  // closed without a button
  // Presses made while the box was up belonged to it; the sound output's notices
  // and the releases that keep the key state true must still arrive.
  queue_.DropInput();
  return answer;
}

// Copies the pixels, so the caller may free them and may call this before a window exists;
// `OpenWindow` applies the copy later.
void SdlHost::SetIcon(const uint32_t* pixels, int width, int height) {
  if (!pixels || width <= 0 || height <= 0) return;
  // `OpenWindow` passes the stored icon itself, which must not be assigned from its own memory.
  if (pixels != icon_.data()) {
    icon_.assign(pixels, pixels + static_cast<size_t>(width) * height);
    iconWidth_ = width;
    iconHeight_ = height;
  }
  if (!window_) return;
  // The surface borrows the pixels rather than copying them. SDL takes its own copy for the
  // window, so the surface can be freed straight away.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(icon_.data(), width, height, 32, width * 4,
                                                      SDL_PIXELFORMAT_ABGR8888);
  if (s) {
    SDL_SetWindowIcon(window_, s);
    SDL_FreeSurface(s);
  }
}

void SdlHost::SetDrawnIcon() {
  // A casino chip, drawn here so the window has an icon before the data loads.
  constexpr int kSize = 32;
  // Starts fully transparent, so the corners outside the chip stay clear.
  std::vector<uint32_t> px(kSize * kSize, 0);
  // The centre lies between pixels at 15.5, which makes the chip symmetrical over columns 0 to 31.
  const double c = (kSize - 1) / 2.0;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const double dx = x - c, dy = y - c;
      const double r = std::sqrt(dx * dx + dy * dy);
      if (r > 15.5) continue;
      const double angle = std::atan2(dy, dx);
      // Repeats every 60 degrees and is true for 30 of them, giving six inserts. The extra 15
      // degrees centres one on the horizontal axis: angle 0 gives 195, which leaves 15, the middle
      // of 0 to 30.
      const bool stripe = std::fmod(angle + M_PI + M_PI / 12, M_PI / 3) < M_PI / 6;
      uint32_t colour = 0xFFB01020;                                   // red body
      if (r > 12.5 && stripe) colour = 0xFFF4F0E8;                    // white edge inserts
      else if (r > 8.5 && r <= 9.5) colour = 0xFFF4F0E8;              // inner ring
      else if (r <= 8.5) colour = 0xFFC8A040;                         // gold centre
      // Replaces only the alpha byte, so 0xFFF4F0E8 becomes 0x80F4F0E8, about half transparent.
      if (r > 14.8) colour = (colour & 0x00FFFFFF) | 0x80000000;      // soft rim
      px[y * kSize + x] = colour;
    }
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), kSize, kSize, 32, kSize * 4,
                                                      SDL_PIXELFORMAT_ARGB8888);
  if (s) {
    SDL_SetWindowIcon(window_, s);
    SDL_FreeSurface(s);
  }
}

}  // namespace host
