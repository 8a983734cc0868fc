/*
 * Builds the showcase's windows in one pass and takes them down again. Open makes the frame first
 * because every bar and pane is created with it as parent. It then docks the bars and panes, shows
 * the frame, moves two panes out of their docked places and adds the MDI children. A failing step
 * returns FALSE at once and leaves what exists to the destructor. Repaint redraws it all before
 * returning.
 */
#include "Showcase.h"

#include "docking/mdi/CVrxPMDIChildWnd.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "toolbars/CVrxPToolbarButton.h"

namespace
{
const DWORD kMenuBarStyle = 0x50402808;
const UINT kMenuBarId = 0xE806;
const DWORD kToolBarStyle = 0x50402808 | CBRS_SIZE_DYNAMIC;
const UINT kToolBarId = 0xE820;
const UINT kFirstToolCommand = 200;
const UINT kCustomizeCommand = 5000;
// Room for a few of its buttons; the rest go into the chevron.
const int kToolBarClientWidth = 260;
const DWORD kPaneFlags = 15;
// RDW_UPDATENOW paints before RedrawWindow returns, and RDW_FRAME takes the non-client areas in as
// well.
const UINT kRedrawAll = RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW;

// The caller owns the result. Destroying it also destroys the five popups, because DestroyMenu is
// recursive. They share the IDs 100 and 101.
HMENU BuildMenu()
{
    HMENU hMenu = ::CreateMenu();
    const char* const titles[] = {"&File", "&Edit", "&View", "&Window", "&Help"};
    for (const char* title : titles)
    {
        HMENU hPopup = ::CreatePopupMenu();
        ::AppendMenu(hPopup, MF_STRING, 100, "&Open...");
        ::AppendMenu(hPopup, MF_SEPARATOR, 0, nullptr);
        ::AppendMenu(hPopup, MF_STRING | MF_CHECKED, 101, "&Checked");
        ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hPopup), title);
    }
    return hMenu;
}
} // namespace

Showcase::~Showcase()
{
    // The members are still alive in this body, so the bars and panes outlive their windows. The
    // frame's PostNcDestroy is empty because frame_ is a member and must not be deleted with its
    // window.
    if (frame_.GetSafeHwnd() != NULL)
        frame_.DestroyWindow();
    if (menu_ != NULL)
        ::DestroyMenu(menu_);
}

BOOL Showcase::Open()
{
    if (!frame_.Create(nullptr, "Vrx showcase", WS_OVERLAPPEDWINDOW, CRect(10, 10, 1010, 750)))
        return FALSE;
    menu_ = BuildMenu();
    ::SetMenu(frame_.GetSafeHwnd(), menu_);
    frame_.AllowDockingSides(CBRS_ALIGN_ANY);
    frame_.CreateAutoHideSites(CBRS_ALIGN_ANY);
    if (!menuBar_.CreateWithDefaultStyle(&frame_, kMenuBarStyle, kMenuBarId))
        return FALSE;
    menuBar_.AllowDocking(CBRS_ALIGN_ANY);
    frame_.PlaceBarDocked(&menuBar_);
    if (!toolBar_.CreateWithDefaultStyle(&frame_, kToolBarStyle, kToolBarId))
        return FALSE;
    toolBar_.SetWindowText("Standard");
    // Commands 200 to 209, captioned "Tool 1" to "Tool 10".
    for (UINT i = 0; i < 10; i++)
    {
        CString text;
        text.Format("Tool %u", i + 1);
        toolBar_.InsertButtonCopy(CVrxPToolbarButton(kFirstToolCommand + i, -1, text));
    }
    toolBar_.ShowCustomizeButton(TRUE, kCustomizeCommand, "Customize...");
    toolBar_.AllowDocking(CBRS_ALIGN_ANY);
    frame_.PlaceBarDocked(&toolBar_);
    const DWORD dwChild = WS_CHILD | WS_VISIBLE;
    if (!output_.Create("Output", &frame_, CSize(150, 150), TRUE, 1, dwChild | CBRS_ALIGN_BOTTOM, 32, kPaneFlags) ||
        !properties_.Create("Properties", &frame_, CSize(200, 200), TRUE, 2, dwChild | CBRS_ALIGN_RIGHT, 32,
                            kPaneFlags) ||
        !floating_.Create("Floating", &frame_, CSize(120, 120), TRUE, 3, dwChild | CBRS_ALIGN_BOTTOM, 32,
                          kPaneFlags) ||
        !hidden_.Create("Hidden", &frame_, CSize(160, 160), TRUE, 4, dwChild | CBRS_ALIGN_LEFT, 32, kPaneFlags))
        return FALSE;
    for (CVrxPDockingControlBar* pPane : {&output_, &properties_, &floating_, &hidden_})
    {
        // All four panes start docked, and that is checked here, before one is floated and another
        // hidden below.
        frame_.PlaceBarDocked(pPane);
        if (!pPane->IsDocked())
            return FALSE;
    }
    frame_.ShowWindow(SW_SHOW);
    if (!floating_.FloatPane(CRect(520, 420, 760, 560)) || !hidden_.SwitchAutoHide(TRUE))
        return FALSE;
    CVrxPMDIChildWnd* pSecond = new CVrxPMDIChildWnd;
    if (!pSecond->Create(nullptr, "Second document", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                         CRect(40, 40, 400, 260), &frame_))
        return FALSE;
    CVrxPMDIChildWnd* pChild = new CVrxPMDIChildWnd;
    // The extra 30 and 50 pixels leave room for the child's border and caption and for the
    // sampler's offset of 4.
    if (!pChild->Create(nullptr, "Look sampler", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                        CRect(0, 0, LookSampler::width + 30, LookSampler::height + 50), &frame_))
        return FALSE;
    if (!sampler_.Create(pChild, CRect(4, 4, 4 + LookSampler::width, 4 + LookSampler::height)))
        return FALSE;
    // Brings the sampler's child in front of the second document.
    pChild->MDIActivate();
    frame_.RecalcLayout();
    CRect rectWindow;
    toolBar_.GetWindowRect(&rectWindow);
    CRect rectClient;
    toolBar_.GetClientRect(&rectClient);
    // SetWindowPos takes the outer size, so the non-client width is added: a window of 270 with a
    // client area of 264 becomes 260 + 6 = 266 wide. Both are measured after RecalcLayout.
    toolBar_.SetWindowPos(nullptr, 0, 0, kToolBarClientWidth + rectWindow.Width() - rectClient.Width(),
                          rectWindow.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Repaint();
    return TRUE;
}

void Showcase::Repaint()
{
    frame_.RedrawWindow(nullptr, nullptr, kRedrawAll);
    // RDW_ALLCHILDREN reaches only child windows of the frame, so the floating pane's mini frame
    // is redrawn by itself when there is one.
    if (CVrxPMiniFrameWnd* pMiniFrame = floating_.GetMiniFrame())
        pMiniFrame->RedrawWindow(nullptr, nullptr, kRedrawAll);
}
