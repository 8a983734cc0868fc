// Prints how long opening a 40-item popup menu (create, lay out, paint,
// close) and one keyboard step in it take, and the sections of an opening:
// making the items from the menu, measuring and laying them out, updating
// their command states, and painting the open popup; not run by ctest (it
// needs a display).

#include "controls/CToolTipCtrl.h"
#include "ole/COleDropTarget.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/tests/TestMdiFrame.h"

#include "foundation/benchmarks/VrxPBenchmarkRuns.h"
#include "MessagePump.h"

#include <map>
#include <string>

namespace
{
// The popup's windows are gone by the time the counts are printed: they are
// named while they live, and a window counted but never named shows so.
std::map<HWND, std::string> s_namesOfPopupWindows;

void NamePopupWindows(CVrxPPopupMenu& popup)
{
    s_namesOfPopupWindows[popup.GetSafeHwnd()] = "the popup";
    CVrxPPopupMenuBar* pBar = popup.MenuBar();
    s_namesOfPopupWindows[pBar->GetSafeHwnd()] = "its bar";
    if (pBar->GetToolTip() != nullptr)
        s_namesOfPopupWindows[pBar->GetToolTip()->GetSafeHwnd()] = "the bar's tooltip";
}

std::string PopupWindowName(HWND hWnd)
{
    const auto named = s_namesOfPopupWindows.find(hWnd);
    if (named != s_namesOfPopupWindows.end())
        return named->second;
    return ::IsWindow(hWnd) ? VrxPWindowClassAndText(hWnd) : "a window gone unnamed";
}

// What one opening sent to each window, the popup's windows of every run
// added up under their names.
void PrintOpeningPerWindow(const std::function<void(int)>& open)
{
    const int nCountedRuns = 4;
    std::map<std::string, VrxPWindowMessageCounts> perName;
    {
        VrxPWindowMessageCounter counter;
        for (int i = 0; i < nCountedRuns; i++)
        {
            open(i);
            VrxPPumpBenchmarkMessages();
        }
        for (const auto& window : VrxPCountedMessagesPerWindow())
        {
            VrxPWindowMessageCounts& sum = perName[PopupWindowName(window.first)];
            sum.moved += window.second.moved;
            sum.painted += window.second.painted;
            sum.erased += window.second.erased;
            sum.framed += window.second.framed;
        }
    }
    for (const auto& window : perName)
        VrxPPrintWindowCounts(window.second, nCountedRuns, window.first);
}
} // namespace

int main()
{
    // OLE started on the thread as korvo starts it: each opening's item bar
    // registers its drop target with it.
    if (FAILED(::OleInitialize(nullptr)))
        return 1;
    TestMdiFrame frame;
    if (!frame.Create(nullptr, "popup benchmark", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 700)))
        return 1;
    HMENU hMenu = ::CreatePopupMenu();
    for (int i = 0; i < 40; i++)
    {
        CString text;
        text.Format("Command &%d\tCtrl+%d", i, i % 10);
        if (i % 8 == 7)
            ::AppendMenu(hMenu, MF_SEPARATOR, 0, nullptr);
        ::AppendMenu(hMenu, MF_STRING | (i % 5 == 0 ? MF_CHECKED : 0u), static_cast<UINT>(0x8000 + i), text);
    }
    windriver::pump();
    // The shade reads the screen under the popup before it shows.
    for (const BOOL bShadows : {FALSE, TRUE})
    {
        CVrxPToolBar::menuShadows = bShadows;
        const auto open = [&](int) {
            CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
            pPopup->destroyMenuHandle = FALSE;
            pPopup->CreatePopup(&frame, 100, 20, hMenu, FALSE, TRUE);
            pPopup->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            NamePopupWindows(*pPopup);
            pPopup->DestroyWindow();
        };
        VrxPMeasureRuns(bShadows ? "40-item popup: create, lay out, paint (shade)"
                                 : "40-item popup: create, lay out, paint (no shade)",
                        100, open);
        PrintOpeningPerWindow(open);
    }
    CVrxPToolBar::menuShadows = FALSE;
    VrxPMeasureRuns("section: created, shown and closed, no shade", 100, [&](int) {
        CVrxPPopupMenu* pOpen = new CVrxPPopupMenu;
        pOpen->destroyMenuHandle = FALSE;
        pOpen->CreatePopup(&frame, 100, 20, hMenu, FALSE, TRUE);
        pOpen->DestroyWindow();
    });
    VrxPMeasureRuns("section: a bare pop-up window created and destroyed", 100, [&](int) {
        CWnd bare;
        bare.CreateEx(0, "STATIC", "", WS_POPUP | WS_VISIBLE, CRect(100, 20, 300, 600), &frame, 0);
        bare.DestroyWindow();
    });
    // The windows an opening asks for, as plain ones: the pop-up made empty
    // at its corner, its item bar and the bar's tooltip, then the pop-up
    // placed, its bar placed in it, and the pop-up shown.
    VrxPMeasureRuns("section: bare pop-up, child and tooltip as the popup's", 100, [&](int) {
        const HWND hPopup = ::CreateWindowEx(0, "STATIC", "", WS_POPUP, 100, 20, 0, 0, frame.GetSafeHwnd(), NULL,
                                             NULL, NULL);
        const HWND hBar = ::CreateWindowEx(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, hPopup, NULL, NULL,
                                           NULL);
        const HWND hTip = ::CreateWindowEx(0, TOOLTIPS_CLASS, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hBar, NULL,
                                           NULL, NULL);
        ::SendMessage(hTip, TTM_ACTIVATE, TRUE, 0);
        ::SetWindowPos(hPopup, NULL, 100, 20, 200, 580, SWP_NOZORDER | SWP_NOACTIVATE);
        ::SetWindowPos(hBar, NULL, 2, 2, 196, 576, SWP_NOZORDER | SWP_NOACTIVATE);
        ::SetWindowPos(hPopup, HWND_TOP, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
        ::DestroyWindow(hTip);
        ::DestroyWindow(hPopup);
    });
    // What each opening's bar asks of OLE for its drop target, on a window
    // that has none.
    COleDropTarget dropTarget;
    if (dropTarget.Register(&frame))
    {
        dropTarget.Revoke();
        VrxPMeasureRuns("section: a drop target registered and revoked", 100, [&](int) {
            dropTarget.Register(&frame);
            dropTarget.Revoke();
        });
    }
    else
        printf("section: a drop target could not be registered\n");
    CVrxPPopupMenuBar items;
    VrxPMeasureRuns("section: the 40 items made from the menu", 400, [&](int) { items.FillFromMenu(hMenu, TRUE); });
    CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
    pPopup->destroyMenuHandle = FALSE;
    pPopup->CreatePopup(&frame, 100, 20, hMenu, FALSE, TRUE);
    CVrxPPopupMenuBar& bar = *pPopup->MenuBar();
    VrxPMeasureRuns("section: the items measured", 400, [&](int) { bar.MeasureButtonsExtent(FALSE); });
    VrxPMeasureRuns("section: the items laid out", 400, [&](int) { bar.LayoutButtons(); });
    VrxPMeasureRuns("section: the items' command states updated", 400,
                    [&](int) { bar.OnUpdateCmdUI(bar.GetOwnerForCommands(), FALSE); });
    VrxPMeasureRuns("section: the open popup painted", 100, [&](int) {
        pPopup->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    });
    VrxPMeasureRuns("one keyboard step (Down, repaint)", 400, [&](int) {
        pPopup->OnMenuKey(VK_DOWN);
        pPopup->MenuBar()->UpdateWindow();
    });
    pPopup->DestroyWindow();
    frame.DestroyWindow();
    ::DestroyMenu(hMenu);
    ::OleUninitialize();
    return 0;
}
