#pragma once
// What the shell installs for internet play: the session's poll in the frame
// step, and the casino's way to end a session (the floor, the end screen,
// "Leave Network").

namespace netplay {

void InstallSessionHooks();
void RemoveSessionHooks();
/// The session's state for scripts: "none", "offline" (it did not connect),
/// "waiting" or "running".
const char* SessionState();

}  // namespace netplay
