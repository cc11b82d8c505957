/*
 * Builds the process-wide objects, publishes them to the rest of the program, and does the
 * recurring work of message handling, sound service, memory purging and frame throttling. The
 * application owns these objects through unique pointers, while the service table and the global
 * pointer only borrow them, so teardown clears the borrowed pointers before freeing what they
 * point to. Construction makes the settings and the resource manager list; StartServices and
 * StopServices bracket the timer, default resources, window and optional sounder.
 */
#include "platform/runtime/Application.h"

#include <sys/stat.h>

#include <cstring>
#include <ctime>

#include "platform/system/StartupValues.h"
#include "platform/runtime/Timer.h"
#include "platform/runtime/Window.h"
#include "platform/host/Host.h"
#include "platform/resources/ResourceManager.h"
#include "platform/sound/Sounder.h"
#include "platform/system/Debug.h"
#include "platform/system/IniFile.h"
#include "platform/system/List.h"
#include "platform/system/Memory.h"
#include "platform/system/Random.h"
#include "platform/system/Services.h"

namespace {
VApplication* g_application = nullptr;

// A free function, since the purge handler is a plain function pointer without an object; it does
// nothing while no application is published.
void PurgeThroughApplication(int32_t limit) {
  if (g_application) g_application->PurgeResources(limit);
}
}  // namespace

VApplication* GetApplication() { return g_application; }

VApplication::VApplication() {
  exitCode_ = 0;
  random_ = std::make_unique<Random>();
  random_->Seed(static_cast<uint32_t>(std::time(nullptr)));
  SetApplicationRandom(random_.get());
  resourceManagers_ = std::make_unique<List>();
  busy_ = 0;
  const std::string settingsPath = Startup().programFolder + kSettingsFileName;
  settings_ = std::make_unique<IniFile>(settingsPath.c_str(), kSettingsSection);
  // Zero means no drive letter, and the stored setting is then left alone. The unsigned cast keeps
  // a char above 127 from turning negative.
  if (Startup().cdDriveLetter != 0) settings_->PutInt("CDDrive", static_cast<unsigned char>(Startup().cdDriveLetter));
  {
    const std::string infPath = Startup().programFolder + "pelmar.inf";
    IniFile inf(infPath.c_str(), "Ident");
    ApplicationFlags& flags = AppFlags();
    inf.GetString("PatchVersion", "0.0.0.0", flags.patchVersion, sizeof flags.patchVersion);
  }
  ApplicationFlags& flags = AppFlags();
  flags.outputResources = settings_->GetInt("OutputResources", 0);
  flags.listResources = settings_->GetInt("ListResources", 0);
  flags.changeDisplay = settings_->GetInt("ChangeDisplay", 0);
  flags.useDirectDraw = settings_->GetInt("UseDirectDraw", 1);
  if (flags.outputResources) mkdir((Startup().programFolder + "prfout").c_str(), 0755);
  g_application = this;
  Services().settings = settings_.get();
  Services().resourceManagers = resourceManagers_.get();
  SetPurgeHandler(&PurgeThroughApplication);
}

VApplication::~VApplication() {
  // The handler goes first, so that no purge can enter an object whose list is being destroyed.
  SetPurgeHandler(nullptr);
  if (g_application == this) {
    g_application = nullptr;
    Services().settings = nullptr;
    Services().resourceManagers = nullptr;
  }
  settings_.reset();
  SetApplicationRandom(nullptr);
  random_.reset();
  resourceManagers_.reset();
}

void VApplication::StartServices(bool sound) {
  timer_ = std::make_unique<Timer>();
  defaultResources_ = std::make_unique<ResourceManager>();
  Services().defaultResources = defaultResources_.get();
  window_ = std::make_unique<Window>();
  if (sound) sounder_ = std::make_unique<Sounder>();
}

void VApplication::StopServices() {
  sounder_.reset();
  // Compared before the reset, because afterwards get() returns null; a manager someone else
  // published stays in place.
  if (Services().defaultResources == defaultResources_.get()) Services().defaultResources = nullptr;
  defaultResources_.reset();
  window_.reset();
  timer_.reset();
}

void VApplication::Idle() {
  if (sounder_) sounder_->Service();
}

void VApplication::PurgeResources(int32_t limit) {
  if (limit == -1) limit = static_cast<int32_t>(GetMemoryBudget());
  if (!resourceManagers_) return;
  // Stops as soon as usage is within the limit: with a limit of 100 and 150 in use, a first purge
  // down to 90 leaves the later managers untouched.
  for (Object* o = resourceManagers_->First(); o && GetBytesInUse() > limit; o = resourceManagers_->Next()) {
    static_cast<ResourceManager*>(o)->Purge(limit);
  }
}

Application::Application() {
  // The display is never switched: the host scales the 640x480 picture to the
  // screen, so "ChangeDisplay" only re-reads the screen depth.
  if (AppFlags().changeDisplay) {
    DebugPrint("DISP_CHANGE_SUCCESSFUL\n");
    if (host::Host* h = host::Host::Get()) Startup().screenBitsPerPixel = static_cast<uint8_t>(h->GetScreen().bitsPerPixel);
  }
}

Application::~Application() = default;

void Application::Idle() {
  VApplication::Idle();
  host::Host* h = host::Host::Get();
  host::Message msg;
  // Handles at most one message per call, so a backlog needs repeated calls.
  if (h && h->PeekMessage(msg)) {
    h->TranslateMessage(msg);
    if (window_) window_->WindowProc(msg.message, msg.wParam, msg.lParam);
  }
}

// The busy state is a flag, not a count: one EndBusy ends it after two BeginBusy calls.
void Application::BeginBusy() {
  busy_ = 1;
  if (window_) window_->SetCursor(window_->GetNormalCursor());
}

void Application::EndBusy() {
  busy_ = 0;
  if (window_) window_->SetCursor(window_->GetNormalCursor());
}

void Application::ThrottleFrame(uint64_t frameStartMs) {
  host::Host* h = host::Host::Get();
  if (!h) return;
  const uint32_t sleep = Timer::ThrottleSleep(frameStartMs, h->Milliseconds());
  if (sleep > 0) h->Sleep(sleep);
}
