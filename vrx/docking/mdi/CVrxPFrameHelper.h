#pragma once

// The helper embedded in every library frame window: the list of library
// frames, the frame's placement, the hooks through which the workspace
// restores and stores the frame's state, the menu bar's takeover of the
// frame's menu, the menu keys, and user-defined and torn-off toolbars
// (frames/CVrxPFrameHelperUserToolbars.cpp).
//
// Torn-off bars are kept under the workspace section path +
// "ControlBars-TearOff-<n>" (n from 0 without gaps): "ID", "Name", "State"
// (the bar object), plus the bar's own toolbar state with that section and n.

#include "collections/CObList.h"
#include "collections/CPtrList.h"
#include "core/Platform.h"
#include "docking/frames/CVrxPFullScreenState.h"
#include "strings/CPoint.h"
#include "strings/CString.h"

class CDockState;
class COleClientItem;
class CFrameWnd;
class CRuntimeClass;
class CVrxPFrameBarManager;
class CVrxPMenuBar;
class CVrxPPopupMenu;
class CVrxPRibbonBar;
class CVrxPToolBar;
class CWnd;

class CVrxPFrameHelper
{
public:
    static constexpr UINT noUserToolbarId = 0xFFFFFFFF;
    static constexpr const char tearOffSection[] = "ControlBars-TearOff";
    // WS_CHILD | WS_VISIBLE | CBRS_GRIPPER | CBRS_ALIGN_TOP |
    // CBRS_BORDER_BOTTOM | CBRS_HIDE_INPLACE.
    static constexpr DWORD userToolbarStyle = 0x50402808;
    // CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC.
    static constexpr DWORD userToolbarBarStyle = 0x34;

    explicit CVrxPFrameHelper(CFrameWnd* pFrame = nullptr);
    virtual ~CVrxPFrameHelper();
    CVrxPFrameHelper(const CVrxPFrameHelper&) = delete;
    CVrxPFrameHelper& operator=(const CVrxPFrameHelper&) = delete;

    // The library's frames in registration order (one entry per window).
    static void RegisterFrame(CWnd* pFrame);
    static void UnregisterFrame(CWnd* pFrame);
    static const CPtrList& AllFrames();

    // Hands the frame's normal position (screen coordinates), its placement
    // flags and its show command (maximised, else normal) to the workspace.
    void StoreFramePlacement();
    // The stored placement, when it fits a present monitor, becomes the
    // create structure's rectangle (the work area when it was maximised)
    // and the program's show command, unless the program was started
    // minimised or maximised.
    void ApplyStoredPlacement(CREATESTRUCT& cs);
    // The workspace restores the whole state for this frame.
    void RestoreStateAfterLoad();
    // Full screen is left; the workspace saves the state, and the placement
    // is stored.
    void OnFrameClosing();
    // The frame's bar manager has stepped aside for a print preview.
    BOOL IsPrintPreviewActive() const;
    // How a frame lays out after a WM_SIZE.
    enum SizeLayout
    {
        // The bars are arranged for the new size.
        sizeArrangeBars,
        // The framework's handling only: minimised, or a size while
        // maximised that is no change of state.
        sizeFrameOnly,
        // The framework's handling, then one layout at the size the window
        // now has: maximised, or restored from maximised.
        sizeRelayout
    };
    // A WM_SIZE of type nType: whether the frame is minimised and was last
    // maximised follows it, and the floating frames hide while the frame
    // is minimised.
    SizeLayout NoteFrameSize(UINT nType);
    BOOL IsFrameMinimized() const { return m_bMinimized; }
    BOOL WasFrameMaximized() const { return m_bWasMaximized; }
    // The frame's window is going: its accelerator table goes, and its
    // child windows but hKeep are destroyed from the top of the z-order
    // down while the frame is still whole.
    void OnFrameDestroying(HWND hKeep);

    // The bar manager's docking layout under the profile and the frame's
    // resource id. Nothing without a bar manager (FALSE for the store).
    BOOL StoreDockingState(LPCTSTR lpszProfile);
    void RestoreDockingState(LPCTSTR lpszProfile);
    void ApplyDockingState(CDockState& state);

    // The menu bar shows the frame's menu, which the frame no longer does.
    void TakeOverFrameMenu(CVrxPMenuBar* pMenuBar);
    // After the framework gave the window its menu again: while the menu
    // bar or the ribbon shows the menus the window keeps none, but the one
    // an object active in place shares (null: none).
    void ReleaseWindowMenu(HMENU hInPlaceMenu);
    // Gives the window the menu unless it has it already.
    static void SetWindowMenu(HWND hFrame, HMENU hMenu);
    // The item the active view's document shows in place in that view,
    // the view being pFrame's active one; null when there is none.
    static COleClientItem* InPlaceItemIn(CFrameWnd* pFrame);
    // A key-down passing through the frame (CVrxPFrameHelperKeys.cpp):
    // TRUE when it was taken and must not be translated further. An open
    // popup takes it; a minimised frame swallows every key; an accelerator
    // key is left to run unless a control on a toolbar has the focus, and
    // then *pProcessAccelerators becomes FALSE; with Alt alone a mnemonic
    // opens its menu.
    BOOL HandleMenuKey(UINT vk, BOOL* pProcessAccelerators = nullptr);
    // The visible menu bar first (not in print preview), then the frame's
    // other toolbars (only the preview toolbar in print preview).
    BOOL RouteMnemonicKey(UINT ch);
    // WM_MENUCHAR: TRUE, with the answer, when a bar of the frame took the
    // mnemonic.
    BOOL RouteMenuChar(WPARAM wParam, LRESULT& nResult);
    // F1 pressed with no modifier, not a repeat: help, not a menu key.
    static BOOL IsPlainF1KeyDown(const MSG* pMsg);
    // An open popup scrolls (and takes the wheel even when it cannot).
    BOOL RouteMouseWheel(WPARAM wParam, LPARAM lParam);
    // A bar registering with the frame: a ribbon that takes the caption's
    // place becomes the frame's ribbon.
    void NoteRegisteredBar(CWnd* pBar);
    // The frame's ribbon while its window exists, else null.
    CVrxPRibbonBar* RibbonBar() const;
    // The same while the window is shown.
    CVrxPRibbonBar* VisibleRibbonBar() const;

    // What a frame's PreTranslateMessage does with a key message.
    enum KeyRoute
    {
        keyGoesOn,
        keyTaken,
        // Not taken, but a control on a toolbar has the focus: the key
        // must reach it untranslated.
        keyUntranslated
    };
    // Alt released alone or F10 moves the focus to the menu bar and back; a
    // key-down may be a menu key; Escape leaves full screen, cancels the
    // docking guide or a slider's drag.
    KeyRoute RouteFrameKey(const MSG* pMsg);
    // Mouse messages while a popup may be open: TRUE when taken.
    BOOL RouteFrameMouse(const MSG* pMsg);
    // A command reaching the frame's OnCommand: one from an accelerator
    // counts as used, and is dropped while a menu is open (the key closes
    // it instead) or the frame is minimised; every command is dropped while
    // customising. TRUE when dropped.
    BOOL DropsCommand(WPARAM wParam);

    // The toolbars' large-icons option as the workspace stored it; nothing
    // without a workspace.
    static void ReadLargeIconsOption();

    // Popup menus in the frame (CVrxPFrameHelperMenus.cpp). A popup about
    // to show: FALSE keeps it closed (it holds the bar-list item while
    // customising); else the bar-list item becomes the list of the frame's
    // bars.
    BOOL PreparePopupMenu(CVrxPPopupMenu* pPopup);
    // The menus that PreparePopupMenu let open closed: the bar that took
    // the focus for them gives it back (not after Escape).
    void OnPopupMenuClosed(CVrxPPopupMenu* pPopup);
    // The frame lost the activation: the menu bar's hot item goes while a
    // popup is open. TRUE when it went.
    BOOL OnFrameDeactivated();
    // A mouse press (screen point) in the frame while a popup may be open:
    // a press on a popup's shade closes it and is taken (TRUE); a press
    // outside closes the menus and goes on to its window (FALSE), but one on
    // the button that opened the menu is taken. With Alt down or while
    // customising, a press on a control hosted by a toolbar button goes to
    // the toolbar.
    BOOL HandleMenuMouse(UINT message, CPoint point, HWND hWnd);

    // User toolbars take ids nFirstId to nLastId and are kept under the
    // profile (null: the workspace's section path). Nothing without a range.
    void PrepareUserToolbars(LPCTSTR lpszProfile, UINT nFirstId, UINT nLastId);
    BOOL IsUserToolbar(CWnd* pBar) const;
    // The smallest id of the range that no bar of the list has; 0 when the
    // range is full or not set.
    static UINT FindFreeUserToolbarId(UINT nFirstId, UINT nLastId, const CObList& bars);
    // A new floating user toolbar with the name, or null (a full range is
    // told to the user).
    CVrxPToolBar* CreateUserToolbar(LPCTSTR lpszName);
    // FALSE for a bar that is not a user toolbar; else it goes with its
    // stored state and its id is free again.
    BOOL DeleteUserToolbar(CVrxPToolBar* pBar);
    // Only user toolbars with a stored state come back.
    void RecreateUserToolbars();
    void StoreUserToolbars(BOOL bThisFrameOnly);
    void RememberTearOffBar(CVrxPToolBar* pBar);
    void ForgetTearOffBar(CVrxPToolBar* pBar);
    // The bar leaves its dock site or floating frame and the bar list, and
    // goes.
    void DiscardBar(CVrxPToolBar* pBar);
    // The bar's window and object go.
    static void DestroyBar(CVrxPToolBar* pBar);
    void RestoreTearOffBars();
    void StoreTearOffBars(BOOL bThisFrameOnly);

    UINT userToolbarFirstId;
    UINT userToolbarLastId;
    CObList userToolbars;
    CObList tearOffBars;
    CString userToolbarProfile;
    CVrxPMenuBar* menuBar;
    HMENU defaultMenu;
    CFrameWnd* frameWindow;
    CVrxPFrameBarManager* barManager;
    UINT resourceId;
    CRuntimeClass* userToolbarClass;
    // The menu item replaced by the list of bars, and whether it lists
    // toolbars only.
    UINT barListItem;
    BOOL barListToolbarsOnly;
    BOOL dockingStateEnabled;
    CVrxPFullScreenState fullScreen;

private:
    LPCTSTR UserToolbarProfile() const;
    // The window is the menu bar or lies in it.
    BOOL IsOverMenuBar(HWND hWnd) const;
    void EndMenuBarKeysOnPress(UINT message, HWND hWnd);
    CString TearOffSectionPath() const;
    BOOL m_bMinimized = FALSE;
    BOOL m_bWasMaximized = FALSE;
    // The bar that took the focus for the open menus.
    HWND m_hFocusedOpeningBar = NULL;
    // Alt went down with no other key since: its release opens the menu
    // bar's keyboard mode.
    BOOL m_bAltAlone = FALSE;
    // Kept as a handle: the ribbon may go before the frame.
    HWND m_hRibbonBar = NULL;
    // The bar belongs to this frame (when only this frame's count).
    BOOL IsOwnBar(CWnd* pBar, BOOL bThisFrameOnly) const;
    CVrxPToolBar* CreateBar(CRuntimeClass* pClass, UINT nID);
    void DockRestoredBar(CVrxPToolBar* pBar);

public:
    // The popup lists one toolbar's buttons under "&Add or Remove Buttons"
    // of a toolbar-options menu (CVrxPFrameHelperAddRemoveButtons.cpp).
    BOOL IsAddRemoveButtonsPopup(CVrxPPopupMenu* pPopup) const;
    // Its items: each button on the toolbar (checked while shown), what the
    // frame adds, a separator after any button, and "&Reset Toolbar".
    void FillAddRemoveButtonsMenu(CVrxPPopupMenu* pPopup);
    // The frame adds to the list; FALSE from a frame that is not the
    // library's.
    BOOL DispatchFillCustomizeMenu(CVrxPPopupMenu* pPopup, UINT nToolbarId);
};

// While set, docking skips its layout passes (the workspace sets it while
// toolbars restore themselves).
extern BOOL VrxPLoadingState;
// An in-place frame that takes the commands of the window's own top-level
// frame while it is active; null otherwise.
extern CFrameWnd* VrxPTopLevelFrameOverride;
