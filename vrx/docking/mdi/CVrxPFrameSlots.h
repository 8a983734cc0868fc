#pragma once

// What a library frame offers the bars, menus and floating frames that live
// in it, whatever framework base the frame has: a frame derives from its
// base and from one of these, and a derived frame overrides what it wants
// to answer differently. CVrxPDockingFrameSlots is the part a frame with
// only a bar manager has (the container's frame during in-place
// activation); CVrxPFrameSlots adds the menu and closing hooks of the frames
// with a frame helper.

#include "core/Platform.h"

#include <commctrl.h>

struct AFX_CMDHANDLERINFO;
class CDC;
class CFrameWnd;
class CRect;
class CString;
class CVrxPBaseControlBar;
class CVrxPControlBar;
class CVrxPFrameBarManager;
class CVrxPFrameHelper;
class CVrxPMiniFrameWnd;
class CVrxPPopupMenu;
class CVrxPToolbarButton;
class CVrxPToolbarMenuButton;
class CWnd;

class CVrxPDockingFrameSlots
{
public:
    static constexpr UINT viewToolbarCommand = 0xE800;
    static constexpr UINT viewStatusBarCommand = 0xE801;
    static constexpr UINT viewReBarCommand = 0xE804;

    explicit CVrxPDockingFrameSlots(CVrxPFrameBarManager& barManager) : m_slotBarManager(barManager) {}
    virtual ~CVrxPDockingFrameSlots() = default;
    CVrxPDockingFrameSlots(const CVrxPDockingFrameSlots&) = delete;
    CVrxPDockingFrameSlots& operator=(const CVrxPDockingFrameSlots&) = delete;

    // The docked bars take their places (with the deferred positions when
    // given), and what the frame keeps for itself what they leave.
    virtual void ArrangeDockedBars(HDWP hdwp) = 0;
    // FALSE hides every bar that hides with in-place bars and remembers it;
    // TRUE shows those again. Then the bars are arranged.
    virtual BOOL ShowAllBars(BOOL bShow);
    // A floating frame of this frame moved (it may dock).
    virtual BOOL RouteMiniFrameMove(CVrxPMiniFrameWnd* pMiniFrame);

    // The slots of pWnd when it is a library frame, else of its own
    // top-level frame (of the frame that owns a floating frame); null when
    // that is no library frame. Bars and floating frames ask the frame
    // whose bar manager holds them.
    static CVrxPDockingFrameSlots* Of(CWnd* pWnd);

    // The toolbar, status bar and rebar items of the View menu (0xE800,
    // 0xE801, 0xE804): checked while the bar of that id is visible, and
    // choosing one shows or hides it. FALSE (not handled) for other
    // commands and when the frame has no such bar.
    BOOL RouteViewBarCommand(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);
    // The frame's bar with that control id: docked, floating, or a pane
    // shown as an MDI document or waiting to be again.
    CVrxPBaseControlBar* LookupBarById(UINT nID) const;

protected:
    CVrxPFrameBarManager& m_slotBarManager;
};

class CVrxPFrameSlots : public CVrxPDockingFrameSlots
{
public:
    CVrxPFrameSlots(CVrxPFrameHelper& helper, CVrxPFrameBarManager& barManager)
        : CVrxPDockingFrameSlots(barManager), m_slotHelper(helper)
    {
    }

    // The frame's helper: its menu bar, user and torn-off toolbars.
    CVrxPFrameHelper& FrameHelper() { return m_slotHelper; }

    // Asked last before a popup menu shows; FALSE keeps it closed.
    virtual BOOL OnPopupMenuShown(CVrxPPopupMenu*) { return TRUE; }
    // Adds to a toolbar's add-or-remove-buttons popup, after its buttons on
    // the bar: by default the toolbar's original buttons it no longer has.
    virtual BOOL FillCustomizeMenu(CVrxPPopupMenu* pPopup, UINT nToolbarId);
    // A popup menu closed: the bar menu is no longer shown, and a bar that
    // took the focus for the menus gives it back.
    virtual void OnPopupMenuClosed(CVrxPPopupMenu* pPopup);
    // Draws a menu item's image from the frame's ribbon; FALSE: the item
    // draws its own.
    virtual BOOL DrawMenuItemImage(CDC* pDC, const CVrxPToolbarMenuButton* pItem, const CRect& rect);
    // A button's tooltip text; FALSE: the button's own.
    virtual BOOL SupplyButtonTooltip(CVrxPToolbarButton*, CString&) { return FALSE; }
    // Asked before a torn-off menu becomes a bar.
    virtual BOOL ConfirmMenuTearOff(CVrxPPopupMenu*, CVrxPControlBar*) { return TRUE; }
    // Asked before a floating frame closes.
    virtual BOOL ConfirmMiniFrameClose(CVrxPMiniFrameWnd*) { return TRUE; }
    // Asked before a pane's close button hides it.
    virtual BOOL ConfirmBarClose(CVrxPBaseControlBar*) { return TRUE; }

    // Paints a popup menu's logo strip (rect, in the popup's client
    // coordinates); nothing here.
    virtual void DrawPopupMenuLogo(CDC*, CVrxPPopupMenu*, const CRect&) {}

    // Called by a popup menu before it shows: the frame helper's
    // preparation, then OnPopupMenuShown. FALSE keeps the popup closed.
    virtual BOOL PreparePopupMenu(CVrxPPopupMenu* pPopup);

    // The slots of the frame that toolbars and menus of pWnd serve (the
    // top-level frame override while one is set), or null when that is no
    // library frame with a frame helper.
    static CVrxPFrameSlots* Of(CWnd* pWnd);
    // The slots of the frame whose bar manager holds the bar or floating
    // frame (as CVrxPDockingFrameSlots::Of), when it has a frame helper.
    static CVrxPFrameSlots* OwnerOf(CWnd* pWnd);

    // The tool hit test of a toolbar or menu button: 0 when the frame has
    // no answer; otherwise the record is filled (a text made with calloc).
    virtual int SupplyButtonToolHit(CVrxPToolbarButton*, TOOLINFO*) { return 0; }

protected:
    CVrxPFrameHelper& m_slotHelper;
};
