// Keys and clicks as the user makes them: by the X server that Wine's windows live on
// (xdotool), so that a key goes where the X input focus is — the window in front —
// and takes the way a real key takes through Wine (hot keys included), and a click
// lands on whatever window is at that point of the screen. A message posted into a
// window would go where the test says, whichever window is in front.
//
// Under Wine only: a program of Wine starts a Linux program by its path.
#pragma once
#include <string>

#include "platform/win32/win.h"

namespace e2e {

// Presses and lets go of `key` (an X key name: "Escape") with the X input focus on the
// X window of `window` (a top-level window of Wine), and returns once the X server
// has taken it. Throws DriveError when xdotool cannot be run (not under Wine, or not
// installed: Debian's package xdotool) or fails, or when the X input focus is not on
// the window right after the key.
//
// The focus is given to the window in the same breath as the key: under Wine the X
// input focus may stay with a window that stays on top (a tool's form) after another
// program's window came to the front, where on Windows the keys follow the window in
// front.
void PressKeyOnXServer(HWND window, const std::string& key);

// Presses and lets go of each of `keys` in turn (X key names separated by blanks:
// "alt+space Up Return") with the X input focus first on `window`, and returns once the
// X server has taken them. The keys may open and close windows, which take the focus
// with them: where it is afterwards is not checked. Throws as PressKeyOnXServer.
void PressKeysOnXServer(HWND window, const std::string& keys);

// Moves the mouse to the screen point (x, y) and clicks its left button there; throws
// as PressKeyOnXServer. (Wine's desktop fills the X screen: its points are the X
// server's.)
void ClickOnXServer(int x, int y);

}  // namespace e2e
