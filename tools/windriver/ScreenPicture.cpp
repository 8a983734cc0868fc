/*
 * Copies what the desktop shows into memory bitmaps through GDI and writes pictures of it as .bmp
 * files. A whole-screen picture is read straight into the bottom-up 24-bit rows a file holds; a
 * rectangle is read as top-down 32-bit pixels, which can be compared between looks or turned into
 * file rows later. Waiting for the screen to settle means reading the same rectangle repeatedly
 * until two neighbouring looks are equal.
 */
#include "ScreenPicture.h"

#include "WindowDriver.h"

#include <windows.h>

#include <cstring>
#include <fstream>
#include <utility>

namespace windriver
{
namespace
{
// A 24-bit .bmp of rows from the bottom up, each padded to four bytes.
bool write_bitmap(const std::string& path, int width, int height, const char* rows)
{
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof(header);
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = 24;
    // Rounds a row up to a multiple of four: a width of 5 has 15 bytes of colour and takes 16. The
    // rows passed in must have this same padding, as image_bytes are read from them.
    const DWORD row_bytes = (static_cast<DWORD>(width) * 3 + 3) & ~3u;
    const DWORD image_bytes = row_bytes * static_cast<DWORD>(height);
    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42;
    // A 24-bit image has no colour table, so the pixels follow the two headers directly.
    file.bfOffBits = sizeof(file) + sizeof(header);
    file.bfSize = file.bfOffBits + image_bytes;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof(file));
    out.write(reinterpret_cast<const char*>(&header), sizeof(header));
    out.write(rows, image_bytes);
    return out.good();
}
} // namespace

std::vector<DWORD> screen_once_settled(const RECT& rect, const std::function<void()>& wait_between, DWORD limit_ms)
{
    std::vector<DWORD> seen = screen_pixels(rect);
    // The limit is checked only after a look, so even a limit of 0 gives one wait and two looks.
    // The unsigned difference stays right when the tick count wraps.
    for (const DWORD start = ::GetTickCount();;)
    {
        wait_between();
        std::vector<DWORD> again = screen_pixels(rect);
        const bool same = again == seen;
        // Each look is compared with the one just before it, not with the first.
        seen = std::move(again);
        if (same || ::GetTickCount() - start >= limit_ms)
            return seen;
    }
}

bool save_settled_screen(const std::string& path)
{
    const RECT screen = {0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    // Only the wait matters here: the picture is read anew below, and is saved even when the limit
    // came first.
    screen_once_settled(screen, [] { ::Sleep(250); }, kWaitLimit);
    return save_screen(path);
}

bool save_screen(const std::string& path)
{
    int width = ::GetSystemMetrics(SM_CXSCREEN);
    int height = ::GetSystemMetrics(SM_CYSCREEN);
    HDC screen = ::GetDC(NULL);
    HDC memory = ::CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    // The positive height makes the rows bottom-up, and a DIB section pads them to four bytes: the
    // layout write_bitmap takes, so no conversion is needed.
    HBITMAP bitmap = ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, NULL, 0);
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    ::BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    ::GdiFlush();

    // The bits belong to the bitmap, so they are written before it is deleted.
    const bool written = write_bitmap(path, width, height, static_cast<const char*>(bits));

    ::SelectObject(memory, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::ReleaseDC(NULL, screen);
    return written;
}

bool save_pixels(const std::string& path, const RECT& rect, const std::vector<DWORD>& pixels)
{
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    // The size must match the rectangle exactly, which keeps the indexing below within pixels.
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
        return false;
    const size_t row_bytes = (static_cast<size_t>(width) * 3 + 3) & ~size_t(3);
    std::vector<char> rows(row_bytes * static_cast<size_t>(height));
    for (int y = 0; y < height; y++)
    {
        // Turns the picture over: with a height of 3, row 0 from the top is stored as row 2.
        char* row = &rows[row_bytes * static_cast<size_t>(height - 1 - y)];
        for (int x = 0; x < width; x++)
        {
            const DWORD pixel = pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
            // The file wants blue, green, red: 0x00112233 becomes the bytes 33 22 11.
            row[x * 3] = static_cast<char>(pixel & 0xFF);
            row[x * 3 + 1] = static_cast<char>((pixel >> 8) & 0xFF);
            row[x * 3 + 2] = static_cast<char>((pixel >> 16) & 0xFF);
        }
    }
    return write_bitmap(path, width, height, rows.data());
}

std::vector<DWORD> screen_pixels(const RECT& rect)
{
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0)
        return {};
    HDC screen = ::GetDC(NULL);
    HDC memory = ::CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // Top-down rows.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, NULL, 0);
    if (bitmap == NULL)
    {
        ::DeleteDC(memory);
        ::ReleaseDC(NULL, screen);
        return {};
    }
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    ::BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    ::GdiFlush();
    const DWORD* first = static_cast<const DWORD*>(bits);
    // Rows of 32-bit pixels need no padding, so the whole image is one run of width * height
    // values, copied before the bitmap goes.
    std::vector<DWORD> pixels(first, first + static_cast<size_t>(width) * static_cast<size_t>(height));
    // The top byte is no part of the colour; cleared, it cannot make two looks at the same colours
    // differ.
    for (DWORD& pixel : pixels)
        pixel &= 0xFFFFFF;
    ::SelectObject(memory, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::ReleaseDC(NULL, screen);
    return pixels;
}

std::string shot_path(int argc, char** argv, const std::string& fallback)
{
    const char kOption[] = "--shot=";
    for (int i = 1; i < argc; ++i)
    {
        // sizeof counts the closing null, hence the - 1: seven characters are compared and
        // skipped. The first match wins, and an option with nothing after the equals sign gives an
        // empty path, not the fallback.
        if (std::strncmp(argv[i], kOption, sizeof(kOption) - 1) == 0)
            return argv[i] + sizeof(kOption) - 1;
    }
    return fallback;
}
} // namespace windriver
