/*
 * Replays the load of one counted repaint on plain windows. BareLoadsOf() describes the counted
 * windows, top-level ones first; the constructor makes a window for each load, and one memory
 * bitmap. Repaint() draws the in-memory share on that bitmap, then redraws the top-level windows
 * with their children, and each WM_PAINT replays its window's load through DrawLoad(). The windows
 * hold pointers into m_loads and blit from s_hBlitSource, so both must stay valid until the
 * windows are destroyed.
 */
#include "BareRepaintReference.h"

#include <algorithm>

namespace
{
const char kBareClass[] = "BareRepaintWindow";
const DWORD kFrameStyles = WS_BORDER | WS_DLGFRAME | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
const DWORD kFrameExStyles =
    WS_EX_CLIENTEDGE | WS_EX_WINDOWEDGE | WS_EX_STATICEDGE | WS_EX_TOOLWINDOW | WS_EX_DLGMODALFRAME;
const UINT kBareRedraw = RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW;

// Each kind of call the number of times the original made it, each the
// original's mean size, spread down the area.
void DrawLoad(HDC hDC, HDC hSource, int cx, int cy, const VrxPGdiDrawing& drawing)
{
    // An empty client area would otherwise make the divisions by cx and cy below divide by zero.
    cx = std::max(cx, 1);
    cy = std::max(cy, 1);
    // The mean area is laid out as wide as fits: 60000 pixels in 10 fills on a width of 400 give
    // 6000 each, so 400 x 15. A mean of 100 gives 100 x 1.
    auto band = [cx](double area, long n) {
        const int nWidth = std::max(1, std::min(cx, static_cast<int>(area / std::max(n, 1L))));
        return SIZE{nWidth, std::max(1, static_cast<int>(area / std::max(n, 1L) / nWidth))};
    };
    const HBRUSH brushes[2] = {static_cast<HBRUSH>(::GetStockObject(LTGRAY_BRUSH)),
                               static_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH))};
    const SIZE fill = band(drawing.fillPixels, drawing.fills);
    // y wraps at the bottom, so a load larger than the area paints over it again.
    for (long i = 0, y = 0; i < drawing.fills; i++, y = (y + fill.cy) % cy)
    {
        const RECT rect = {0, y, fill.cx, y + fill.cy};
        ::FillRect(hDC, &rect, brushes[i % 2]);
    }
    const SIZE blit = band(drawing.blitPixels, drawing.blits);
    for (long i = 0, y = 0; i < drawing.blits; i++, y = (y + blit.cy) % cy)
        ::BitBlt(hDC, 0, y, blit.cx, blit.cy, hSource, 0, 0, SRCCOPY);
    for (long i = 0; i < drawing.lines; i++)
    {
        ::MoveToEx(hDC, 0, (3 * i) % cy, nullptr);
        ::LineTo(hDC, cx, (3 * i) % cy);
    }
    // Pixels run row by row: with cx 400, pixel 401 lands at x 1, y 1.
    for (long i = 0; i < drawing.pixels; i++)
        ::SetPixelV(hDC, i % cx, (i / cx) % cy, RGB(0, 0, 0));
    const HGDIOBJ hOldFont = ::SelectObject(hDC, ::GetStockObject(DEFAULT_GUI_FONT));
    ::SetBkMode(hDC, TRANSPARENT);
    for (long i = 0; i < drawing.texts; i++)
    {
        RECT rect = {0, (16 * i) % cy, cx, (16 * i) % cy + 16};
        ::DrawTextA(hDC, "Sample text", -1, &rect, DT_SINGLELINE | DT_LEFT | DT_VCENTER);
    }
    ::SelectObject(hDC, hOldFont);
}

int Depth(HWND hWnd)
{
    int nDepth = 0;
    // The walk ends at a window without WS_CHILD, because GetParent() gives such a popup's owner;
    // an owned popup thus has depth 0.
    for (HWND hParent = ::GetParent(hWnd); hParent != NULL && (::GetWindowLong(hWnd, GWL_STYLE) & WS_CHILD) != 0;
         hWnd = hParent, hParent = ::GetParent(hWnd))
        nDepth++;
    return nDepth;
}
} // namespace

HDC BareRepaintReference::s_hBlitSource = NULL;

std::vector<BareWindowLoad> BareLoadsOf(const VrxPGdiCallCounts& gdi, const std::vector<HWND>& painted)
{
    std::vector<HWND> windows;
    // Drops windows destroyed since the count and keeps one entry for a window named by both
    // sources.
    auto add = [&windows](HWND hWnd) {
        if (::IsWindow(hWnd) && std::find(windows.begin(), windows.end(), hWnd) == windows.end())
            windows.push_back(hWnd);
    };
    for (const HWND hWnd : painted)
        add(hWnd);
    for (const auto& window : gdi.onWindows)
        add(window.first);
    // The count is fixed before roots are appended, and the loop goes by index because add() may
    // reallocate the vector.
    const size_t nDrawn = windows.size();
    for (size_t i = 0; i < nDrawn; i++)
        add(::GetAncestor(windows[i], GA_ROOT));
    // Roots have depth 0 and so come before their children, which lets the constructor find a
    // child's parent already made.
    std::stable_sort(windows.begin(), windows.end(), [](HWND a, HWND b) { return Depth(a) < Depth(b); });
    std::vector<BareWindowLoad> loads;
    for (const HWND hWnd : windows)
    {
        BareWindowLoad load;
        ::GetWindowRect(hWnd, &load.rect);
        load.style = static_cast<DWORD>(::GetWindowLong(hWnd, GWL_STYLE));
        load.exStyle = static_cast<DWORD>(::GetWindowLong(hWnd, GWL_EXSTYLE));
        const auto drawn = gdi.onWindows.find(hWnd);
        if (drawn != gdi.onWindows.end())
            load.drawing = drawn->second;
        // A child refers to its top-level window, not its direct parent, so nested windows become
        // siblings under one root.
        const HWND hRoot = ::GetAncestor(hWnd, GA_ROOT);
        if (hRoot != hWnd)
            load.root = static_cast<int>(std::find(windows.begin(), windows.end(), hRoot) - windows.begin());
        loads.push_back(load);
    }
    return loads;
}

BareRepaintReference::BareRepaintReference(const std::vector<BareWindowLoad>& windows, const VrxPGdiDrawing& inMemory)
    : m_loads(windows), m_inMemory(inMemory)
{
    // For a later reference in the same process this registration fails and the class already
    // registered serves.
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = ::GetModuleHandle(NULL);
    windowClass.lpszClassName = kBareClass;
    windowClass.hCursor = ::LoadCursor(NULL, IDC_ARROW);
    ::RegisterClassA(&windowClass);

    // Width and height are taken separately: windows of 400 x 30 and 120 x 300 need a 400 x 300
    // bitmap.
    for (const BareWindowLoad& load : m_loads)
    {
        m_memorySize.cx = std::max(m_memorySize.cx, load.rect.right - load.rect.left);
        m_memorySize.cy = std::max(m_memorySize.cy, load.rect.bottom - load.rect.top);
    }
    HDC hScreen = ::GetDC(NULL);
    m_hMemoryDC = ::CreateCompatibleDC(hScreen);
    m_hBitmap = ::CreateCompatibleBitmap(hScreen, std::max(m_memorySize.cx, 1L), std::max(m_memorySize.cy, 1L));
    ::ReleaseDC(NULL, hScreen);
    // Kept because the destructor must select it back before it can delete m_hBitmap.
    m_hOldBitmap = ::SelectObject(m_hMemoryDC, m_hBitmap);
    s_hBlitSource = m_hMemoryDC;

    for (size_t i = 0; i < m_loads.size(); i++)
    {
        const BareWindowLoad& load = m_loads[i];
        RECT rect = load.rect;
        HWND hParent = NULL;
        DWORD dwStyle = WS_CLIPCHILDREN | WS_CLIPSIBLINGS | (load.style & (kFrameStyles | WS_POPUP));
        // The load's rectangle is in screen coordinates, but a child is placed in its parent's
        // client coordinates.
        if (load.root >= 0)
        {
            hParent = m_windows[static_cast<size_t>(load.root)];
            ::MapWindowPoints(NULL, hParent, reinterpret_cast<POINT*>(&rect), 2);
            dwStyle = (dwStyle & ~WS_POPUP) | WS_CHILD | WS_VISIBLE;
        }
        // The window gets the address of its load, so m_loads must not be resized afterwards. Each
        // new window then goes on top, which keeps deeper ones above the windows they lay in.
        HWND hWnd = ::CreateWindowExA(load.exStyle & kFrameExStyles, kBareClass, "bare", dwStyle, rect.left, rect.top,
                                      rect.right - rect.left, rect.bottom - rect.top, hParent, NULL,
                                      ::GetModuleHandle(NULL), const_cast<BareWindowLoad*>(&load));
        // Stopping at the first failure keeps m_windows[i] paired with m_loads[i].
        if (hWnd == NULL)
            return;
        ::SetWindowPos(hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        m_windows.push_back(hWnd);
    }
}

BareRepaintReference::~BareRepaintReference()
{
    // Destroying a top-level window destroys its children too.
    for (size_t i = 0; i < m_windows.size(); i++)
        if (m_loads[i].root < 0)
            ::DestroyWindow(m_windows[i]);
    s_hBlitSource = NULL;
    ::SelectObject(m_hMemoryDC, m_hOldBitmap);
    ::DeleteObject(m_hBitmap);
    ::DeleteDC(m_hMemoryDC);
}

void BareRepaintReference::Repaint()
{
    DrawLoad(m_hMemoryDC, m_hMemoryDC, m_memorySize.cx, m_memorySize.cy, m_inMemory);
    // The redraw flags reach the children and paint before the call returns, so timing Repaint()
    // includes the painting.
    for (size_t i = 0; i < m_windows.size(); i++)
        if (m_loads[i].root < 0)
            ::RedrawWindow(m_windows[i], nullptr, nullptr, kBareRedraw);
}

LRESULT CALLBACK BareRepaintReference::WindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_NCCREATE:
        ::SetWindowLongPtr(hWnd, GWLP_USERDATA,
                           reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
        // The message must still reach DefWindowProcA, whose result lets the creation go on.
        break;
    case WM_ERASEBKGND:
        // The fills of the original's erase are drawn with its paint.
        return 1;
    case WM_PAINT:
    {
        const BareWindowLoad* pLoad = reinterpret_cast<const BareWindowLoad*>(::GetWindowLongPtr(hWnd, GWLP_USERDATA));
        PAINTSTRUCT paint;
        HDC hDC = ::BeginPaint(hWnd, &paint);
        RECT rect;
        ::GetClientRect(hWnd, &rect);
        if (pLoad != nullptr)
            DrawLoad(hDC, s_hBlitSource, rect.right, rect.bottom, pLoad->drawing);
        ::EndPaint(hWnd, &paint);
        return 0;
    }
    default:
        break;
    }
    return ::DefWindowProcA(hWnd, message, wParam, lParam);
}
