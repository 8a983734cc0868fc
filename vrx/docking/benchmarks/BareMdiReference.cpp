/*
 * Times the switch between maximised children of a plain MDI frame, once with a forced repaint and
 * once without, and prints the window messages each takes. Creating the frame also creates the MDI
 * client, whose handle the frame procedure leaves in g_hClient for the child creation and
 * activation that follow.
 */
#include "BareMdiReference.h"

#include "foundation/benchmarks/VrxPBenchmarkRuns.h"

#include <vector>

namespace
{
// Set during the frame's WM_CREATE; messages that arrive earlier reach DefFrameProc with a null
// client.
HWND g_hClient = NULL;

LRESULT CALLBACK BareFrameProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE)
    {
        CLIENTCREATESTRUCT create = {};
        g_hClient = ::CreateWindowEx(0, "MDICLIENT", NULL, WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 0, 0, hWnd,
                                     NULL, NULL, &create);
        // Answering -1 makes the frame's CreateWindowEx return NULL, so the measurement ends
        // before it uses the client.
        return g_hClient != NULL ? 0 : -1;
    }
    return ::DefFrameProc(hWnd, g_hClient, message, wParam, lParam);
}

LRESULT CALLBACK BareChildProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::DefMDIChildProc(hWnd, message, wParam, lParam);
}

void RegisterBareClass(const char* name, WNDPROC proc, int background)
{
    WNDCLASS windowClass = {};
    windowClass.lpfnWndProc = proc;
    windowClass.hInstance = ::GetModuleHandle(NULL);
    windowClass.lpszClassName = name;
    windowClass.hCursor = ::LoadCursor(NULL, IDC_ARROW);
    // A class brush given as a system colour is the colour's index plus one, which keeps index 0
    // apart from a null brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(background + 1));
    ::RegisterClass(&windowClass);
}
} // namespace

void MeasureBareMdiActivation()
{
    RegisterBareClass("BareMdiFrame", BareFrameProc, COLOR_APPWORKSPACE);
    RegisterBareClass("BareMdiChild", BareChildProc, COLOR_WINDOW);
    HWND hFrame = ::CreateWindowEx(0, "BareMdiFrame", "bare", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0,
                                   900, 700, NULL, NULL, ::GetModuleHandle(NULL), NULL);
    if (hFrame == NULL)
        return;
    std::vector<HWND> children;
    for (int i = 0; i < 4; i++)
    {
        MDICREATESTRUCT create = {};
        create.szClass = "BareMdiChild";
        create.szTitle = "child";
        create.x = create.y = create.cx = create.cy = CW_USEDEFAULT;
        create.style = WS_MAXIMIZE;
        HWND hChild =
            reinterpret_cast<HWND>(::SendMessage(g_hClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create)));
        // The measurement goes on with the children made so far; the modulo below keeps the index
        // within them.
        if (hChild == NULL)
            break;
        RECT rect;
        ::GetClientRect(hChild, &rect);
        ::CreateWindowEx(0, "EDIT", "A plug-in's text\r\nsecond line", WS_CHILD | WS_VISIBLE | ES_MULTILINE, 0, 0,
                         rect.right, rect.bottom, hChild, NULL, NULL, NULL);
        children.push_back(hChild);
        VrxPPumpBenchmarkMessages();
    }
    if (!children.empty())
    {
        // With four children, index 5 activates child 1. RDW_UPDATENOW makes the windows paint
        // before RedrawWindow returns, so the painting falls inside the measured call.
        const auto activateAndRepaint = [&](int i) {
            ::SendMessage(g_hClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(children[i % children.size()]), 0);
            ::RedrawWindow(hFrame, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        };
        VrxPMeasureRuns("bare MDI child activated, repaint (no library)", 200, activateAndRepaint);
        VrxPPrintWindowMessagesPerWindow(0, activateAndRepaint);
        // The same switch without the forced repaint, so the difference between the two figures is
        // what that repaint costs.
        const auto activate = [&](int i) {
            ::SendMessage(g_hClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(children[i % children.size()]), 0);
        };
        VrxPMeasureRuns("bare MDI child activated, no repaint (no library)", 200, activate);
        VrxPPrintWindowMessagesPerWindow(0, activate);
    }
    ::DestroyWindow(hFrame);
    // Handles what the destruction left in the queue, so that it does not run into a later
    // measurement.
    VrxPPumpBenchmarkMessages();
}
