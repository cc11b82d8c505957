#include "platform/system/Utilities.h"

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

extern char** environ;

char* FormatMoney(int32_t dollars, char* buffer, size_t size) {
  if (buffer == nullptr || size == 0) return buffer;
  // A negative amount has its sign before the dollar sign ("-$5,000"), as
  // every money text of the casino; the longest, "-$2,147,483,648", fits.
  const char* sign = dollars < 0 ? "-$" : "$";
  const uint32_t amount = dollars < 0 ? static_cast<uint32_t>(-(int64_t{dollars})) : static_cast<uint32_t>(dollars);
  const uint32_t units = amount % 1000;
  const uint32_t thousands = amount / 1000 % 1000;
  const uint32_t millions = amount / 1000000 % 1000;
  const uint32_t billions = amount / 1000000000;
  if (amount > 999999999)
    std::snprintf(buffer, size, "%s%u,%.3u,%.3u,%.3u", sign, billions, millions, thousands, units);
  else if (amount > 999999)
    std::snprintf(buffer, size, "%s%u,%.3u,%.3u", sign, millions, thousands, units);
  else if (amount > 999)
    std::snprintf(buffer, size, "%s%u,%.3u", sign, thousands, units);
  else
    std::snprintf(buffer, size, "%s%u", sign, units);
  return buffer;
}

std::string FormatMoney(int32_t dollars) {
  char text[kMoneyTextSize];
  return FormatMoney(dollars, text);
}

namespace {
/// How long ShellOpen waits for the opener's verdict, and how often it looks.
constexpr int32_t kOpenerVerdictMs = 1000;
constexpr int32_t kOpenerPollMs = 10;

std::string& OpenerProgram() {
  static std::string program = "xdg-open";
  return program;
}
}  // namespace

void SetShellOpenProgram(const char* program) {
  OpenerProgram() = program != nullptr && *program != '\0' ? program : "xdg-open";
}

bool IsShellOpenerReplaced() { return OpenerProgram() != "xdg-open"; }

bool ShellOpen(const char* path) {
  if (path == nullptr || *path == '\0') return false;
  std::string argument = path;
  // A path that starts with '-' would be taken for an option of the opener.
  if (argument[0] == '-') argument = "./" + argument;
  std::string program = OpenerProgram();
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
  // An opener that finds no program for the file gives up at once with a
  // failing status: that is waited for a moment. One still running by then
  // has handed the file on (or is showing it) and is reaped whenever it ends,
  // so no zombie is left behind.
  for (int32_t waited = 0; waited < kOpenerVerdictMs; waited += kOpenerPollMs) {
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (done < 0) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(kOpenerPollMs));
  }
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}
