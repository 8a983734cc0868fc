// Prints how long switching between MDI tabs takes: the child activated and
// the frame repainted, for four children shown as MDI tabs as korvo shows
// its plug-in windows, then split into two tab groups; not run by ctest (it
// needs a display). A bare MDI program's switch is printed last, as the
// window system's share.

#include "BareMdiReference.h"
#include "docking/tests/KorvoLikeMdi.h"

#include "foundation/benchmarks/VrxPBenchmarkRuns.h"

#include <string>
#include <vector>

namespace
{
void Repaint(CWnd& frame)
{
    frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// A library window by its run-time class, another by its window class.
std::string WindowName(HWND hWnd)
{
    const CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd == nullptr)
        return VrxPWindowClassAndText(hWnd);
    return std::string(pWnd->GetRuntimeClass()->m_lpszClassName) + " '" + VrxPWindowTextStart(hWnd) + "'";
}
} // namespace

int main()
{
    KorvoLikeFrame frame;
    if (!frame.Create(nullptr, "tabs", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 900, 700)))
        return 1;
    frame.SetMDITabsOptions(TRUE, TRUE, 1, TRUE, 5, FALSE);
    std::vector<HWND> children;
    for (const char* title : {"COM connection", "ZIM", "Tailor", "Seedvaults"})
    {
        CMDIChildWnd* pChild = frame.CreateNewChild(RUNTIME_CLASS(KorvoLikeChild), 0);
        if (pChild == nullptr)
            return 1;
        pChild->SetWindowText(title);
        CRect rect;
        pChild->GetClientRect(&rect);
        ::CreateWindowEx(0, "EDIT", "A plug-in's text\r\nsecond line", WS_CHILD | WS_VISIBLE | ES_MULTILINE, 0, 0,
                         rect.Width(), rect.Height(), pChild->GetSafeHwnd(), NULL, NULL, NULL);
        pChild->ActivateFrame(SW_SHOWMAXIMIZED);
        children.push_back(pChild->GetSafeHwnd());
        VrxPPumpBenchmarkMessages();
    }
    Repaint(frame);
    VrxPPumpBenchmarkMessages();

    CVrxPTabWnd& tabs = frame.GetClientArea().MainTabs();
    const auto chooseAndRepaint = [&](int i) {
        tabs.ActivateTab(i % tabs.CountTabs());
        frame.UpdateWindow();
        Repaint(frame);
    };
    VrxPMeasureRuns("MDI tab chosen in the strip (activation and repaint)", 200, chooseAndRepaint);
    VrxPPrintWindowMessagesPerWindow(0, chooseAndRepaint, WindowName);
    // The bare program's step: what the activation invalidated is painted
    // with the full repaint, not before it.
    const auto chooseThenRepaint = [&](int i) {
        tabs.ActivateTab(i % tabs.CountTabs());
        Repaint(frame);
    };
    VrxPMeasureRuns("MDI tab chosen, repaint without an update first", 200, chooseThenRepaint);
    VrxPPrintWindowMessagesPerWindow(0, chooseThenRepaint, WindowName);
    const auto activateAndRepaint = [&](int i) {
        ::SendMessage(frame.m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(children[i % children.size()]),
                      0);
        Repaint(frame);
    };
    VrxPMeasureRuns("child activated through the MDI client (tabs follow, repaint)", 200, activateAndRepaint);
    VrxPPrintWindowMessagesPerWindow(0, activateAndRepaint, WindowName);
    VrxPMeasureRuns("next MDI window (Ctrl+F6 path, repaint)", 200, [&](int) {
        ::SendMessage(frame.m_hWndMDIClient, WM_MDINEXT, 0, 0);
        Repaint(frame);
    });
    const auto choose = [&](int i) { tabs.ActivateTab(i % tabs.CountTabs()); };
    VrxPMeasureRuns("MDI tab chosen, no repaint", 200, choose);
    VrxPPrintWindowMessagesPerWindow(0, choose, WindowName);

    // Two tab groups side by side, the last two children in the right one.
    CVrxPMainClientAreaWnd& client = frame.GetClientArea();
    client.EnableTabGroups(TRUE, client.Options());
    CVrxPTabWnd* pLeft = client.TabGroups().front();
    CRect rectLeft;
    pLeft->GetWindowRect(&rectLeft);
    const CRect rectRightHalf(rectLeft.CenterPoint().x, rectLeft.top, rectLeft.right, rectLeft.bottom);
    CVrxPTabWnd* pRight = client.CreateTabGroup(pLeft, rectRightHalf, TRUE);
    if (pRight == nullptr)
        return 1;
    for (size_t i = 2; i < children.size(); i++)
        client.MoveTabToGroup(pLeft, pRight, pLeft->TabIndexFromHwnd(children[i]));
    frame.RecalcLayout();
    Repaint(frame);
    VrxPPumpBenchmarkMessages();
    VrxPMeasureRuns("child activated in one of two tab groups (repaint)", 200, activateAndRepaint);
    VrxPPrintWindowMessagesPerWindow(0, activateAndRepaint, WindowName);
    VrxPMeasureRuns("next MDI window across two tab groups (repaint)", 200, [&](int) {
        ::SendMessage(frame.m_hWndMDIClient, WM_MDINEXT, 0, 0);
        Repaint(frame);
    });
    frame.DestroyWindow();
    MeasureBareMdiActivation();
    return 0;
}
