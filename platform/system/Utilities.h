#pragma once
// Small shared helpers: the dollar text and the desktop's "open" command.

#include <cstddef>
#include <cstdint>
#include <string>

/// Room for any FormatMoney text: "-$2,147,483,648" and its NUL.
inline constexpr size_t kMoneyTextSize = 16;

/// Writes whole dollars with thousands groups: "$1,005", "$12,345,678",
/// "-$5,000". The text is cut to fit `size` bytes (always NUL-terminated when
/// size > 0). Returns `buffer`.
char* FormatMoney(int32_t dollars, char* buffer, size_t size);
/// The same into an array that is known to be large enough.
template <size_t N>
char* FormatMoney(int32_t dollars, char (&buffer)[N]) {
  static_assert(N >= kMoneyTextSize, "FormatMoney needs a buffer of kMoneyTextSize bytes");
  return FormatMoney(dollars, buffer, N);
}
std::string FormatMoney(int32_t dollars);

/// Asks the desktop to open the file (or address) with its associated program.
/// The opener runs with the path as its one argument, never through a shell.
/// Returns false when the opener could not be started or soon reported a
/// failure (nothing to show the file with); one still at work after a moment
/// counts as started and is not waited for.
bool ShellOpen(const char* path);
/// The opener program ShellOpen starts ("xdg-open"); tests point it at a stand-in.
void SetShellOpenProgram(const char* program);
/// A stand-in opener is set (headless runs start only a stand-in).
bool IsShellOpenerReplaced();
