#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace windriver
{
// Saves the whole screen as a 24-bit .bmp.
bool save_screen(const std::string& path);
// Saves pixels read by screen_pixels from the rectangle as a 24-bit .bmp.
bool save_pixels(const std::string& path, const RECT& rect, const std::vector<DWORD>& pixels);
// What the screen shows in the rectangle (screen coordinates), row by row
// from the top, each pixel as 0x00RRGGBB.
std::vector<DWORD> screen_pixels(const RECT& rect);
// What the screen shows in the rectangle once two looks with wait_between
// run between them agree: the desktop shows a paint a moment after it, not
// at once. What the last look saw, the limit reached too.
std::vector<DWORD> screen_once_settled(const RECT& rect, const std::function<void()>& wait_between, DWORD limit_ms);
// Saves the whole screen once two looks a quarter second apart agree: a
// picture of what another process's windows painted.
bool save_settled_screen(const std::string& path);
// The value of a --shot=<file> argument, or the fallback.
std::string shot_path(int argc, char** argv, const std::string& fallback);
} // namespace windriver
