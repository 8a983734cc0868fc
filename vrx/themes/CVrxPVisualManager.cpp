/*
 * Keeps the one look in use and switches between looks. SelectClass records the class, saves the
 * drawn theme parts of a look it owns, deletes that look and refreshes the frames, bars and
 * tooltips. The next look is made only when Instance is asked for one; it then receives the saved
 * parts and loads its palette. The current look, the selected class and the saved parts are static
 * state shared by these methods, and the destructor takes a deleted look out of it.
 */
#include "themes/CVrxPVisualManager.h"

#include "app/CWinThread.h"
#include "docking/CVrxPAutoHideButton.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/mdi/CVrxPFrameHelper.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/VrxPSmartDocking.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPToolTipFactory.h"
#include "foundation/VrxPLibrary.h"
#include "foundation/VrxPMessages.h"
#include "panes/CVrxPTabbedControlBar.h"
#include "toolbars/CVrxPToolBar.h"

#include <algorithm>
#include <utility>
#include <vector>

IMPLEMENT_DYNCREATE(CVrxPVisualManager, CObject)

namespace
{
// RDW_UPDATENOW makes the windows paint before the call returns; RDW_FRAME takes in the non-client
// area as well, which kBarRedraw leaves out.
const UINT kFrameRedraw = RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME;
const UINT kBarRedraw = RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW;
const UINT kLook2000Redraw = RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_ERASENOW | RDW_FRAME;

// Looks the handle up in the permanent map, so an object without a window, or whose handle now
// belongs to another object, is passed over. The pointer itself must still point to a live object.
BOOL IsPermanentWindow(CWnd* pWnd)
{
    return pWnd != nullptr && pWnd->GetSafeHwnd() != NULL && CWnd::FromHandlePermanent(pWnd->GetSafeHwnd()) == pWnd;
}
} // namespace

namespace
{
CVrxPVisualManager* s_pCurrent = nullptr;
CRuntimeClass* s_pSelectedClass = nullptr;
// What the look that went last drew, for the next look made.
CVrxPThemeWrapper::DrawnParts s_partsOfLastLook;
} // namespace

CVrxPVisualManager::CVrxPVisualManager(BOOL bTemporary)
    : look2000(FALSE), menuShadeDepth(6), flatButtons(FALSE), shadeHotImages(FALSE), embossDisabled(TRUE),
      fadeInactiveImages(FALSE), halftoneCheckedButtons(TRUE), markCheckedMenuImages(FALSE), temporary(bTemporary),
      taskPaneMarginV(12), taskPaneMarginH(12), taskGroupSpacing(15), taskGroupCaptionHeight(25),
      taskCaptionIndentH(13), taskCaptionIndentV(7), taskIndentH(12), taskIconTextGap(5), taskSpareMetric(4),
      spareFlag(TRUE), connectMenuToButton(FALSE), menuBorderSize(2), fillPlainTabs(FALSE), tabDarkEdge(TRUE),
      ribbonShadeColor(static_cast<COLORREF>(-1)), plannerHighlightColor(basePlannerHighlightColor),
      plannerGridColor(basePlannerGridColor), plannerDrawDate(0), plannerDrawFlag(FALSE), autoDelete(FALSE)
{
    // A temporary look gets its metrics but touches none of the shared settings below and does not
    // become the current look.
    if (temporary)
        return;
    // Only an empty place is taken. A look made directly by the application gets here with
    // autoDelete still FALSE, which is how SelectClass knows not to delete it.
    if (s_pCurrent == nullptr)
        s_pCurrent = this;
    VrxPSmartDockingRebuild = 1;
    CVrxPDockingControlBar::paneCaptionMenuButton = 0;
    CVrxPAutoHideButton::labelsHidden = 1;
    VrxPGlobals().RefreshSysColors();
}

void CVrxPVisualManager::SelectClass(CRuntimeClass* pLookClass)
{
    // Null is accepted and means the base look; a class of another kind changes nothing.
    if (pLookClass != nullptr && !pLookClass->IsDerivedFrom(RUNTIME_CLASS(CVrxPVisualManager)))
        return;
    s_pSelectedClass = pLookClass;
    // The look answers for itself until its destructor is done: what it
    // releases may still ask for the current look. A manager the
    // application made stays the application's to delete.
    if (s_pCurrent != nullptr && !s_pCurrent->autoDelete)
        s_pCurrent = nullptr;
    // Has to come before the delete, because the theme handles are closed with the look and
    // closing them drops the drawn parts.
    if (s_pCurrent != nullptr)
        s_partsOfLastLook = s_pCurrent->HandOverDrawnParts();
    // The destructor clears s_pCurrent, so the next call to Instance makes a look of the class
    // selected above.
    delete s_pCurrent;
    VrxPGlobals().RefreshSysColors();
    CVrxPFrameBarManager::SetGlobalDockStyle(CVrxPFrameBarManager::defaultDockStyle);
    CVrxPTabbedControlBar::ApplyTabSettingsToAll();
    NotifyFramesOfChange();
    RefreshToolbarRegions();
    // Comes after the tab settings, frame messages and toolbar regions, because the windows are
    // painted at once and should find those already in place.
    RedrawAllLibraryWindows();
    if (CVrxPToolTipFactory* pFactory = CVrxPToolTipFactory::Instance())
        pFactory->RefreshAllToolTips();
}

CRuntimeClass* CVrxPVisualManager::SelectedClass()
{
    return s_pSelectedClass;
}

void CVrxPVisualManager::NotifyFramesOfChange()
{
    const CPtrList& frames = CVrxPFrameHelper::AllFrames();
    for (POSITION pos = frames.GetHeadPosition(); pos != NULL;)
    {
        // The list holds untyped pointers, so its entries must have been added as CWnd pointers.
        // GetNext moves the position on before the message is sent, so a handler may take its own
        // frame off the list.
        CWnd* pFrame = static_cast<CWnd*>(frames.GetNext(pos));
        if (IsPermanentWindow(pFrame))
            pFrame->SendMessage(VrxM_CHANGEVISUALMANAGER, 0, 0);
    }
}

void CVrxPVisualManager::RefreshToolbarRegions()
{
    CObList& toolbars = VrxPAllToolBars();
    for (POSITION pos = toolbars.GetHeadPosition(); pos != NULL;)
    {
        // An entry that is not a toolbar becomes null here and is turned away by
        // IsPermanentWindow.
        CVrxPToolBar* pBar = dynamic_cast<CVrxPToolBar*>(toolbars.GetNext(pos));
        if (IsPermanentWindow(pBar))
            pBar->UpdateWindowRegion();
    }
}

// Each window is repainted once: a frame's redraw takes its children with
// it, so neither a frame inside another (an MDI child) nor a bar inside any
// of them is redrawn on its own.
void CVrxPVisualManager::RedrawAllLibraryWindows()
{
    std::vector<HWND> frames;
    // The main window may also be in the frame list, so a handle already there is not added again.
    const auto add = [&frames](HWND hWnd) {
        if (std::find(frames.begin(), frames.end(), hWnd) == frames.end())
            frames.push_back(hWnd);
    };
    CWinThread* pThread = AfxGetThread();
    CWnd* pMainWnd = pThread != nullptr ? pThread->GetMainWnd() : nullptr;
    const CPtrList& frameList = CVrxPFrameHelper::AllFrames();
    for (POSITION pos = frameList.GetHeadPosition(); pos != NULL;)
    {
        CWnd* pFrame = static_cast<CWnd*>(frameList.GetNext(pos));
        if (IsPermanentWindow(pFrame))
            add(pFrame->GetSafeHwnd());
    }
    if (IsPermanentWindow(pMainWnd))
        add(pMainWnd->GetSafeHwnd());
    // A bar in a floating frame is redrawn with its frame, last.
    const std::vector<HWND>& miniFrames = CVrxPMiniFrameWnd::AllMiniFrames();
    // IsChild finds descendants at any depth but not the window itself, so a frame does not cover
    // itself. With a main frame and an MDI child inside it, the child is covered and only the main
    // frame is redrawn.
    const auto covered = [&frames, &miniFrames](HWND hWnd) {
        const auto holds = [hWnd](HWND hFrame) { return ::IsChild(hFrame, hWnd) != FALSE; };
        return std::any_of(frames.begin(), frames.end(), holds) ||
               std::any_of(miniFrames.begin(), miniFrames.end(), holds);
    };
    for (const HWND hFrame : frames)
        if (!covered(hFrame))
            ::RedrawWindow(hFrame, nullptr, NULL, kFrameRedraw);
    std::vector<HWND> bars;
    CObList& toolbars = VrxPAllToolBars();
    for (POSITION pos = toolbars.GetHeadPosition(); pos != NULL;)
    {
        CWnd* pBar = dynamic_cast<CWnd*>(toolbars.GetNext(pos));
        if (!IsPermanentWindow(pBar))
            continue;
        const HWND hBar = pBar->GetSafeHwnd();
        if (!covered(hBar) && std::find(bars.begin(), bars.end(), hBar) == bars.end())
        {
            ::RedrawWindow(hBar, nullptr, NULL, kBarRedraw);
            bars.push_back(hBar);
        }
    }
    CVrxPMiniFrameWnd::RedrawAllMiniFrames();
}

void CVrxPVisualManager::ApplyLook2000Option(BOOL bOn)
{
    // Stored before the redraws, which paint the windows before they return.
    look2000 = bOn;
    CWinThread* pThread = AfxGetThread();
    CWnd* pMainWnd = pThread != nullptr ? pThread->GetMainWnd() : nullptr;
    if (pMainWnd != nullptr && pMainWnd->GetSafeHwnd() != NULL)
        pMainWnd->RedrawWindow(nullptr, nullptr, kLook2000Redraw);
    RedrawAllLibraryWindows();
}

CVrxPVisualManager::~CVrxPVisualManager()
{
    // A look that is not the current one leaves the pointer alone, so deleting it does not unseat
    // the look in use.
    if (!temporary && s_pCurrent == this)
        s_pCurrent = nullptr;
    plannerPatternBrush.DeleteObject();
}

// A class whose objects cannot be created falls back to the base look.
CVrxPVisualManager* CVrxPVisualManager::Instance()
{
    if (s_pCurrent != nullptr)
        return s_pCurrent;
    CVrxPVisualManager* pManager = nullptr;
    if (s_pSelectedClass != nullptr)
        pManager = dynamic_cast<CVrxPVisualManager*>(s_pSelectedClass->CreateObject());
    if (pManager == nullptr)
        pManager = new CVrxPVisualManager;
    // Set here as well because a class may construct itself as temporary, in which case the
    // constructor did not register it.
    s_pCurrent = pManager;
    // Marks the look as made here, so that SelectClass and DestroyInstance may delete it.
    pManager->autoDelete = TRUE;
    // The look must already have its themes open, since parts are taken over only when the theme
    // names match. The exchange leaves the static empty, so the parts are given out once.
    pManager->TakeOverDrawnParts(std::exchange(s_partsOfLastLook, CVrxPThemeWrapper::DrawnParts()));
    // Runs after s_pCurrent is set, so that a call to Instance from inside it gets this look
    // instead of making a second one.
    pManager->ReloadPalette();
    return pManager;
}

BOOL CVrxPVisualManager::IsCurrentLook() const
{
    return s_pCurrent == this;
}

// With bOnlyAutoDelete a look made by the application is spared; without it that one is deleted
// too. The selected class is kept, so the next Instance makes the same look anew, but its drawn
// parts are not saved as in SelectClass.
void CVrxPVisualManager::DestroyInstance(BOOL bOnlyAutoDelete)
{
    if (s_pCurrent == nullptr || (bOnlyAutoDelete && !s_pCurrent->autoDelete))
        return;
    delete s_pCurrent;
}

BOOL CVrxPVisualManager::HasWindowTheme()
{
    return FALSE;
}

// Puts the planner colours back to their base values, undoing whatever was set on this look
// before.
void CVrxPVisualManager::ReloadPalette()
{
    plannerHighlightColor = basePlannerHighlightColor;
    plannerGridColor = basePlannerGridColor;
}

BOOL CVrxPVisualManager::PaintClientAreaBackground(CDC*, CRect)
{
    return FALSE;
}

BOOL CVrxPVisualManager::QueryToolTipParams(CVrxPToolTipOptions* pOptions, int)
{
    *pOptions = CVrxPToolTipOptions();
    // Set after the defaults are assigned, which would otherwise overwrite it.
    pOptions->takeFromVisualManager = FALSE;
    return TRUE;
}

int CVrxPVisualManager::QueryMenuTextMargin()
{
    return 2;
}

int CVrxPVisualManager::QueryMenuOffset()
{
    return 1;
}

BOOL CVrxPVisualManager::OffersLook2000Option()
{
    return TRUE;
}

int CVrxPVisualManager::QueryCustomizeButtonMargin()
{
    return 2;
}

BOOL CVrxPVisualManager::ShiftsPressedButton()
{
    return TRUE;
}

BOOL CVrxPVisualManager::ConnectsMenuToButton()
{
    // Answers from the field, which starts as FALSE, so a look can change this by setting the
    // field.
    return connectMenuToButton;
}

int CVrxPVisualManager::QueryMenuBorderSize()
{
    return menuBorderSize;
}
