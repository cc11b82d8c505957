#include "platform/system/Utilities.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

extern char** environ;

char* FormatMoney(int32_t dollars, char* buffer, size_t size) {
  if (buffer == nullptr || size == 0) return buffer;
  // Negative amounts show plainly, without groups ("$-5000"): the money texts
  // are sized by the grouped form of the largest positive amount.
  if (dollars < 0) {
    std::snprintf(buffer, size, "$%d", dollars);
    return buffer;
  }
  const uint32_t amount = static_cast<uint32_t>(dollars);
  const uint32_t units = amount % 1000;
  const uint32_t thousands = amount / 1000 % 1000;
  const uint32_t millions = amount / 1000000 % 1000;
  const uint32_t billions = amount / 1000000000;
  if (amount > 999999999)
    std::snprintf(buffer, size, "$%u,%.3u,%.3u,%.3u", billions, millions, thousands, units);
  else if (amount > 999999)
    std::snprintf(buffer, size, "$%u,%.3u,%.3u", millions, thousands, units);
  else if (amount > 999)
    std::snprintf(buffer, size, "$%u,%.3u", thousands, units);
  else
    std::snprintf(buffer, size, "$%u", units);
  return buffer;
}

std::string FormatMoney(int32_t dollars) {
  char text[kMoneyTextSize];
  return FormatMoney(dollars, text);
}

namespace {
std::string& OpenerProgram() {
  static std::string program = "xdg-open";
  return program;
}
}  // namespace

void SetShellOpenProgram(const char* program) {
  OpenerProgram() = program != nullptr && *program != '\0' ? program : "xdg-open";
}

bool ShellOpen(const char* path) {
  if (path == nullptr || *path == '\0') return false;
  std::string argument = path;
  // A path that starts with '-' would be taken for an option of the opener.
  if (argument[0] == '-') argument = "./" + argument;
  std::string program = OpenerProgram();
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
  // Reap the opener whenever it ends, so no zombie is left behind.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}
