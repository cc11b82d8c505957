/*
 * Opens, switches and closes the main window through the host, shows the frame buffer in it, and
 * routes its messages. Create reads the settings and picks CreateWindowed or CreateFullScreen; the
 * latter falls back to the former when the host refuses. hasOsWindow_ records whether a host
 * window is open and guards clearing, blitting, retitling and closing, so the class also runs
 * without a host. Messages enter at WindowProc, which hands them to the installed procedure or to
 * DefaultHandling. Help topics become file URLs for the desktop's browser.
 */
#include "platform/runtime/Window.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <strings.h>

#include <vector>

#include "platform/runtime/Application.h"
#include "platform/system/StartupValues.h"
#include "platform/graphics/Palette.h"
#include "platform/graphics/PixelBuffer.h"
#include "platform/resources/ResourceManager.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/resources/TSprite.h"
#include "platform/system/Debug.h"
#include "platform/system/IniFile.h"
#include "platform/system/Services.h"
#include "platform/system/Utilities.h"
#include "platform/sound/Sounder.h"

namespace {
constexpr int32_t kFrameWidth = 640;
constexpr int32_t kFrameHeight = 480;
constexpr uint32_t kOpaqueBlack = 0xFF000000;

IniFile* Settings() {
  VApplication* app = GetApplication();
  return app ? app->GetSettings() : nullptr;
}
}  // namespace

WindowPlacement PlaceWindowed(const host::ScreenInfo& screen, int32_t frameX, int32_t frameY) {
  // Centres the outer size, frame included. With a work area of 800 by 570 at the origin and a
  // frame of 8 by 30, the window is 648 by 510 at left 76, top 30. A window larger than the work
  // area would get a negative offset, so max pins it to the left or top edge.
  WindowPlacement p;
  p.popup = screen.width <= kFrameWidth;
  if (p.popup) frameX = frameY = 0;
  const host::HostRect& work = screen.workArea;
  p.width = kFrameWidth + frameX;
  p.height = kFrameHeight + frameY;
  p.left = std::max(work.left, work.left + (work.Width() - p.width) / 2);
  p.top = std::max(work.top, work.top + (work.Height() - p.height) / 2);
  return p;
}

qorRECT CentreViewport(int32_t clientWidth, int32_t clientHeight) {
  // An 800 by 600 client gives the rectangle 80, 60, 720, 540. In a client smaller than 640 by 480
  // the viewport starts at 0 and keeps its full size, reaching past the client's edge.
  const int32_t x = std::max(0, (clientWidth - kFrameWidth) / 2);
  const int32_t y = std::max(0, (clientHeight - kFrameHeight) / 2);
  return qorRECT{x, y, x + kFrameWidth, y + kFrameHeight};
}

bool StartsWindowed(const char* fullScreenSetting, int32_t useDirectDraw, int32_t screenWidth) {
  return strcasecmp(fullScreenSetting, "No") == 0 && useDirectDraw == 0 && screenWidth > kFrameWidth;
}

double ParseGammaSetting(const char* text) {
  // The setting is read into five characters: at most four count.
  const std::string kept = std::string(text).substr(0, 4);
  // "1.2345" counts as 1.23; text that does not begin with a number gives 0, as atof does.
  return std::atof(kept.c_str());
}

Window::Window() {
  VWindow::SetTitle(kProgramTitle);
  Services().windowPalette = GetPalette();
}

Window::~Window() {
  // The shared pointer is cleared only while it still names this window's palette, so a palette
  // registered by another window since then is left alone.
  if (Services().windowPalette == GetPalette()) Services().windowPalette = nullptr;
  DestroyMainWindow();
}

void Window::Create() {
  VWindow::Create();
  IniFile* settings = Settings();
  char gamma[5] = "1.5";
  if (settings) settings->GetString("Gamma", "1.5", gamma, sizeof gamma);
  SetProgramGamma(ParseGammaSetting(gamma));
  if (GetPalette()) GetPalette()->SetGamma(GetProgramGamma());
  char fullScreen[5] = "No";
  if (settings) settings->GetString("FullScreen", "No", fullScreen, sizeof fullScreen);
  host::Host* h = host::Host::Get();
  // Without a host the screen counts as 640 wide, which is not wide enough for StartsWindowed.
  // Create then goes through CreateFullScreen, whose fallback ends in CreateWindowed with no host
  // window.
  const int32_t screenWidth = h ? h->GetScreen().width : kFrameWidth;
  const bool windowed = StartsWindowed(fullScreen, AppFlags().useDirectDraw, screenWidth);
  SetClientSize(kFrameWidth, kFrameHeight);
  normalCursor_ = host::CursorKind::Arrow;
  if (windowed) CreateWindowed(1);
  else CreateFullScreen();
  // Clear does nothing until hasOsWindow_ is set, so it has to follow the opening of the window.
  Clear();
  PaintBorders();
  LoadIcon();
  // Current and previous states start out equal, so comparing the two shows no movement or button
  // change at first.
  for (int j = 0; j < kJoysticks; ++j) joystickCurrent_[j] = joystickPrevious_[j] = JoystickState{};
}

void Window::LoadIcon() {
  host::Host* h = host::Host::Get();
  VApplication* app = GetApplication();
  ResourceManager* resources = app ? app->GetDefaultResourceManager() : nullptr;
  if (!h || !resources) return;
  auto* icon = static_cast<TSprite*>(resources->Get(kResTexture, kIconPicture));
  if (!icon) return;
  // Cel 0 is the largest size; the window system scales it.
  const int32_t width = icon->GetCelWidth(0, 0), height = icon->GetCelHeight(0, 0);
  // A picture with an empty cel or one over 256 pixels a side is not handed to the host, but it
  // still reaches the Release below, which pairs with the Get above.
  if (width > 0 && height > 0 && width <= 256 && height <= 256) {
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    for (int32_t y = 0; y < height; ++y) {
      for (int32_t x = 0; x < width; ++x) {
        uint32_t colour = 0;
        int32_t kind = 0;
        icon->GetPixel(0, 0, x, y, &colour, &kind);
        // Pixels are packed row after row from y = 0 with no padding, so pixel (x, y) lies at y *
        // width + x.
        pixels[static_cast<size_t>(y) * width + x] = colour;
      }
    }
    h->SetIcon(pixels.data(), width, height);
  }
  resources->Release(icon);
}

void Window::Show() {
  host::Host* h = host::Host::Get();
  if (h && h->IsMinimized()) h->RestoreWindow();
  VWindow::Show();
}

void Window::Hide() { VWindow::Hide(); }

void Window::Clear() {
  if (host::Host* h = host::Host::Get(); h && hasOsWindow_) h->ClearScreen();
}

void Window::PaintBorders() {
  // The host letterboxes the scaled picture itself; the borders are always black.
}

void Window::Blit(const qorRECT& rect) {
  host::Host* h = host::Host::Get();
  PixelBuffer* frame = GetFrameBuffer();
  if (!h || !hasOsWindow_ || !frame) return;
  host::FrameView view;
  view.width = frame->GetWidth();
  view.height = frame->GetHeight();
  // Rows lie bottom-up: the block starts at the last row.
  view.bits = static_cast<const uint8_t*>(frame->GetRow(frame->GetHeight() - 1));
  view.pitch = -frame->GetPitch();
  view.bottomUp = true;
  h->Blit(view, host::HostRect{rect.left, rect.top, rect.right, rect.bottom});
}

void Window::SetTitle(const char* text) {
  VWindow::SetTitle(text);
  if (host::Host* h = host::Host::Get(); h && hasOsWindow_) h->SetTitle(text);
}

void Window::SetCursor(host::CursorKind cursor) {
  // The choice is stored even while the application is busy and the wait cursor is shown, so
  // GetNormalCursor always answers the cursor last asked for.
  normalCursor_ = cursor;
  VApplication* app = GetApplication();
  const bool busy = app && app->IsBusy();
  if (host::Host* h = host::Host::Get()) h->SetCursor(busy ? host::CursorKind::Wait : normalCursor_);
}

void Window::SetClientSize(int32_t width, int32_t height) { SetViewportSize(width, height); }

void Window::ClearFrame() {
  if (PixelBuffer* frame = GetFrameBuffer()) {
    // The far corner is given as the last column and row, 639 and 479 for a 640 by 480 frame.
    frame->FillRect(0, 0, frame->GetWidth() - 1, frame->GetHeight() - 1, kOpaqueBlack, kBlendAlpha);
  }
}

// Only writeSetting 1 stores the windowed choice in the settings; with another value the stored
// choice survives this switch. The window opens maximized unless "MaximizeWindow" is 0.
void Window::CreateWindowed(int32_t writeSetting) {
  host::Host* h = host::Host::Get();
  const bool maximize = Settings() ? Settings()->GetInt("MaximizeWindow", 1) != 0 : true;
  hasOsWindow_ = h && h->OpenWindow(GetTitle(), false, maximize);
  // With no host a 640 by 480 client is assumed, so the client rectangle and viewport are still
  // valid for drawing code.
  const host::HostRect client = h ? h->ClientRect() : host::HostRect{0, 0, kFrameWidth, kFrameHeight};
  SetClientRect(qorRECT{client.left, client.top, client.right, client.bottom});
  SetViewport(CentreViewport(client.Width(), client.Height()));
  fullScreen_ = 0;
  Show();
  if (writeSetting == 1 && Settings()) Settings()->PutInt("UseDirectDraw", 0);
}

void Window::CreateFullScreen() {
  host::Host* h = host::Host::Get();
  hasOsWindow_ = h && h->OpenWindow(GetTitle(), true, false);
  if (hasOsWindow_) {
    Show();
    const host::HostRect client = h->ClientRect();
    SetClientRect(qorRECT{client.left, client.top, client.right, client.bottom});
    SetViewport(CentreViewport(client.Width(), client.Height()));
    // The setting and the flag change together, and only after the host has really opened the
    // window. StartsWindowed reads the flag, so the two have to agree with what is on screen.
    if (Settings()) Settings()->PutInt("UseDirectDraw", 1);
    AppFlags().useDirectDraw = 1;
    fullScreen_ = 1;
    return;
  }
  // No full-screen window: fall back to a window and remember the choice.
  if (Settings()) Settings()->PutInt("UseDirectDraw", 0);
  fullScreen_ = 0;
  AppFlags().useDirectDraw = 0;
  // hasOsWindow_ is false on this path, so this closes nothing at the host; it only resets the
  // state before the windowed attempt.
  DestroyMainWindow();
  CreateWindowed(1);
}

// May be called repeatedly: once hasOsWindow_ is false, a further call leaves the host alone. The
// destructor relies on this when no window was ever opened.
void Window::DestroyMainWindow() {
  fullScreen_ = 0;
  if (host::Host* h = host::Host::Get(); h && hasOsWindow_) h->CloseWindow();
  hasOsWindow_ = false;
}

void Window::GoFullScreen() {
  if (fullScreen_) return;
  // The old window goes first, which also clears fullScreen_. CreateFullScreen may end up windowed
  // again, and everything is invalidated in either case because the window is new.
  DestroyMainWindow();
  CreateFullScreen();
  InvalidateAll();
}

void Window::GoWindowed(int32_t writeSetting) {
  if (!fullScreen_) return;
  DestroyMainWindow();
  CreateWindowed(writeSetting);
  InvalidateAll();
}

namespace {
/// A path as a URL's path: every byte but the unreserved ones and '/' as %XX,
/// so that a folder holding '#', '?', '%' or a blank still names itself.
std::string PercentEncoded(const std::string& path) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : path) {
    // Through unsigned char, bytes from 0x80 up stay positive; a negative char would index kHex
    // out of range below. '#' is 0x23 and becomes "%23".
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
                       byte == '-' || byte == '_' || byte == '.' || byte == '~' || byte == '/';
    if (plain) {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0xf];
    }
  }
  return out;
}
}  // namespace

std::string HelpTopicUrl(int32_t context) {
  const char* page = Hooks().helpPage ? Hooks().helpPage(context) : nullptr;
  // A missing hook, a null page and an empty page all lead to the index page.
  if (page == nullptr || *page == '\0') page = kHelpIndexPage;
  std::string folder = Startup().dataFolder;
  if (!folder.empty() && folder.back() != '/') folder += '/';
  if (folder.empty() || folder[0] != '/') {
    // A relative folder is taken from the working folder.
    std::error_code error;
    // The error_code form does not throw; if the working folder cannot be read, the folder stays
    // relative.
    const std::string here = std::filesystem::current_path(error).string();
    if (!error) folder = here + "/" + folder;
  }
  // The page's anchor stays as it is; the rest is a path.
  std::string path = folder + kHelpFolder + page, anchor;
  if (const size_t hash = std::string(page).find('#'); hash != std::string::npos) {
    // Counts back from the end, where the page lies, because the folder may itself hold a '#'. For
    // "/d/help/a.html#x" the length is 16 and the page's tail "#x" is 2, so the cut is at 14.
    const size_t at = path.size() - (std::strlen(page) - hash);
    anchor = path.substr(at);
    path.erase(at);
  }
  return "file://" + PercentEncoded(path) + anchor;
}

bool ShowHelpTopic(int32_t context) {
  VApplication* app = GetApplication();
  return ShowHelpTopicIn(app ? app->GetWindow() : nullptr, context);
}

bool ShowHelpTopicIn(Window* window, int32_t context) {
  const std::string url = HelpTopicUrl(context);
  host::Host* h = host::Host::Get();
  if ((h == nullptr || h->IsHeadless()) && !IsShellOpenerReplaced()) {
    DebugPrint("Help topic %d: %s\n", context, url.c_str());
    return true;
  }
  if (!ShellOpen(url.c_str())) {
    DebugPrint("Help topic %d: the browser did not start for %s\n", context, url.c_str());
    if (Hooks().helpNotShown) Hooks().helpNotShown(url.c_str());
    return false;
  }
  if (window && window->IsFullScreen()) {
    // The 0 keeps the stored full-screen choice: leaving full screen to show a help page is not
    // the player's decision about the next start. The hook hears of the change only after the
    // switch is done.
    window->GoWindowed(0);
    if (Hooks().fullScreenChanged) Hooks().fullScreenChanged(0);
  }
  return true;
}

// --- messages -----------------------------------------------------------------

namespace {
Window::Procedure g_procedure = nullptr;
}  // namespace

// One procedure serves every Window, as the pointer is not kept per object; null brings
// DefaultHandling back.
void Window::SetProcedure(Procedure procedure) { g_procedure = procedure; }

intptr_t Window::WindowProc(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  // Answered before the installed procedure is consulted, so that procedure never receives
  // WM_CREATE. For other messages it replaces DefaultHandling entirely and has to call it itself
  // for whatever it wants kept, such as F1.
  if (message == host::WM_CREATE) return 0;
  if (g_procedure) return g_procedure(*this, message, wParam, lParam);
  return DefaultHandling(message, wParam, lParam);
}

intptr_t Window::DefaultHandling(uint32_t message, uintptr_t wParam, intptr_t) {
  // What the system would do by itself: F1 asks for help.
  if (message == host::WM_KEYDOWN && wParam == static_cast<uintptr_t>(host::VK_F1)) {
    if (host::Host* h = host::Host::Get()) h->PostMessage(host::WM_HELP, 0, 0);
  }
  return 0;
}

void Window::OnSoundNotice(uintptr_t wParam, intptr_t lParam) {
  VApplication* app = GetApplication();
  Sounder* sounder = app ? app->GetSounder() : nullptr;
  if (!sounder) return;
  // The low word of wParam selects the notice. For 0xA000 the whole lParam goes to RefillSong; for
  // 0xA003 lParam is split, so 0x00054000 passes the 0x4000 test and ends the sound with handle 5.
  if (host::LowWord(wParam) == 0xA000) {
    sounder->RefillSong(lParam);
  } else if (host::LowWord(wParam) == 0xA003 && host::LowWord(static_cast<uintptr_t>(lParam)) == 0x4000) {
    DebugPrint("Received END_SAMPLE.\n");
    sounder->EndSoundByHandle(static_cast<int32_t>(host::HighWord(static_cast<uintptr_t>(lParam))), 0);
  }
}

void Window::OnSize(uintptr_t kind, intptr_t lParam) {
  IniFile* settings = GetApplication() ? GetApplication()->GetSettings() : nullptr;
  // Size changes while the window is inactive do not touch the remembered "MaximizeWindow" choice.
  if (settings && IsActive()) {
    if (kind == host::SIZE_RESTORED) settings->PutInt("MaximizeWindow", 0);
    else if (kind == host::SIZE_MAXIMIZED) settings->PutInt("MaximizeWindow", 1);
  }
  // Minimizing keeps the last viewport and client rectangle. Otherwise lParam packs the new size
  // with the width low: 0x01E00280 is 640 by 480.
  if (kind != host::SIZE_MINIMIZED) {
    const int32_t width = static_cast<int32_t>(host::LowWord(static_cast<uintptr_t>(lParam)));
    const int32_t height = static_cast<int32_t>(host::HighWord(static_cast<uintptr_t>(lParam)));
    SetViewport(CentreViewport(width, height));
    SetClientRect(qorRECT{0, 0, width, height});
    PaintBorders();
  }
  InvalidateAll();
}

