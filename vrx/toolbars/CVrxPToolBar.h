#pragma once

// The library's toolbar: a control bar that docks in the rows of its frame's
// dock bars or floats in a mini frame, sizes itself from its buttons (one
// row docked, wrapped at its recent length floating), tracks the button
// under the mouse and sends a clicked button's command to its owner. It keeps
// its buttons in the registry and holds the options shared by every toolbar
// and menu.
//
// Registry, under P = VrxPBuildRegistryPath("VrxToolBars", profile):
//   P + "VrxToolBar-<id>" (or "VrxToolBar-<id><frame id in hex>"):
//     "Name" (string), "Buttons" (the bar's archive: int32 alignment bits,
//     int32 visible, the button list as an object list, int32 text-labels
//     flag, the window text, int32 most-recently-used floating length),
//     "OriginalItems" and "OrigResetItems" (the resource items and the
//     buttons a reset brings back, each a button list as in "Buttons";
//     written only when not empty)
//   P + "VrxToolbarParameters": "Tooltips", "ShortcutKeys", "LargeIcons",
//     "MenuAnimation", "RecentlyUsedMenus", "MenuShadows",
//     "ShowAllMenusAfterDelay", "Look2000" (int each), "CommandsUsage"
//     (the command-usage counter's archive)

#include "collections/CList.h"
#include "collections/CObList.h"
#include "docking/VrxPBarStyles.h"
#include "gdi/CPen.h"
#include "strings/CRect.h"
#include "toolbars/CVrxPBarPainter.h"
#include "toolbars/CVrxPBaseToolBar.h"
#include "toolbars/CVrxPButtonDragTarget.h"
#include "toolbars/CVrxPToolbarLayout.h"

#include <map>
#include <memory>
#include <vector>

class CCmdTarget;
class CCustomizeButton;
class CDC;
class CMenu;
class CToolTipCtrl;
class COleDataObject;
class CVrxPToolbarButton;
class CVrxPToolbarMenuButton;
class CVrxPRegistry;
class CVrxPToolbarImageList;

class CVrxPToolBar : public CVrxPBaseToolBar
{
    DECLARE_SERIAL(CVrxPToolBar)
public:
    static constexpr const char toolBarsSection[] = "VrxToolBars";
    static constexpr const char toolBarKeyFormat[] = "%sVrxToolBar-%d";
    static constexpr const char toolBarFrameKeyFormat[] = "%sVrxToolBar-%d%x";
    // A system command's help context: ((id - first) >> 4) + base.
    static constexpr UINT systemCommandFirst = 0xF000;
    static constexpr UINT systemCommandHelpBase = 0x1EF00;
    static constexpr const char parametersKeyFormat[] = "%sVrxToolbarParameters";
    static constexpr int mruLengthVersion = 0x60200;
    // Room around a button's text.
    static constexpr int buttonPaddingX = 6;
    static constexpr int buttonPaddingY = 3;
    static constexpr int separatorWidth = 8;
    // The buttons of a row start this far into the client area.
    static constexpr int firstPosition = 1;
    // A press this close to a sizable button's right edge stretches it; the
    // new width must be above the minimum and the edge must have moved
    // further than the margin.
    static constexpr int stretchEdge = 6;
    static constexpr int stretchMinimum = 4;
    // The layout modes of ComputeLayoutSize.
    static constexpr int layoutStretch = 0x01;
    static constexpr int layoutHorizontal = 0x02;
    static constexpr int layoutMruWidth = 0x04;
    static constexpr int layoutHorizontalDock = 0x08;
    static constexpr int layoutVerticalDock = 0x10;
    static constexpr int layoutLengthIsHeight = 0x20;
    static constexpr int layoutCommit = 0x40;
    // The smallest a bar gets along and across its side.
    static constexpr int minimumLength = 40;
    static constexpr int minimumThickness = 16;
    // Menu animation 999 follows the system's setting.
    static constexpr int systemMenuAnimation = 999;

    CVrxPToolBar();
    ~CVrxPToolBar() override;

    // The bar's window, a child of pParent, that may float and dock. FALSE
    // on failure. The default style: flat, a pixel of border all round.
    virtual BOOL CreateWithDefaultStyle(CWnd* pParent, DWORD dwStyle, UINT nID);
    // Every toolbar has a gripper; left and top borders are at least a
    // pixel. The bar keeps the bar-style bits of dwStyle, its window the
    // window-style bits with the control style (always a child); the
    // framework's standard toolbar id hides in place.
    virtual BOOL CreateWithStyles(CWnd* pParent, DWORD dwCtrlStyle, DWORD dwStyle, CRect rectBorders, UINT nID);
    static constexpr const char windowClassPrefix[] = "VrxPToolBar";
    static constexpr UINT standardToolBarId = 0xE800;
    static constexpr DWORD barStyleMask = 0x40FFFF;
    static constexpr DWORD windowStyleMask = 0xFFBF0000;
    // No resizing or aligning by the parent, no divider.
    static constexpr DWORD toolBarWindowStyle = 0x4E;

    void AllowDocking(DWORD dwAlignment) override;
    // Floating: set when the bar's parent becomes a mini frame.
    BOOL IsFloatingInMiniFrame() const override { return m_bFloatingInMiniFrame; }
    BOOL OnAfterReparent(CWnd* pOldParent) override;
    void OnAfterDock(CVrxPBaseControlBar* pTarget, const CRect* pRect, int nMethod) override;
    void OnBecameFloating() override;
    // The floating frame then fits the wrapped bar.
    BOOL FloatBar(const CRect& rectScreen, int nMethod, BOOL bShow) override;
    CSize GetMinimumSize() const override;

    int ButtonCount() const { return static_cast<int>(m_buttons.GetCount()); }
    CVrxPToolbarButton* ButtonAt(int nIndex) const;
    // The bar takes the button at nIndex (-1 or the count: at the end); its
    // index. -1, the button still the caller's, for an index outside the
    // list or a forbidden command.
    int InsertButtonAt(CVrxPToolbarButton* pButton, int nIndex = -1);
    // A copy of the button, made by its class, goes in as InsertButtonAt.
    int InsertButtonCopy(const CVrxPToolbarButton& button, int nIndex = -1);
    // Refused (-1) on an empty bar and at index 0: no bar starts with one.
    int InsertSeparatorAt(int nIndex = -1);
    // Also removes the separators it leaves at the end or doubled.
    virtual BOOL RemoveButtonAt(int nIndex);
    virtual void DeleteAllButtons();
    // First index at or after nStart whose button has the command, else -1.
    int IndexOfCommand(UINT nID, int nStart = 0) const;
    // The button under a client point, or -1.
    virtual int ButtonIndexAtPoint(CPoint point) const;
    // The button's tooltip: the command's tip from its string resource, else
    // the text without mnemonic marks; with the shortcut-keys option the
    // command's first shortcut in the owner frame follows ("Save (Ctrl+S)").
    virtual CString TooltipText(const CVrxPToolbarButton& button) const;
    // The tooltips option off: no tool; otherwise the child control or the
    // button under the point, its command the tool id.
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
    // The owner frame (a library frame or MDI child) may give the button's
    // tooltip; FALSE when it gave none.
    virtual BOOL AskFrameForTooltip(CVrxPToolbarButton* pButton, CString& text) const;

    // The dock bar has fitted its rows: the bar takes its computed thickness.
    void AdjustBarLayout() override;
    // Its length along its side when stretched, else what its buttons need.
    CSize CalcBarSize(BOOL bStretch, BOOL bHorizontal) override;
    // The size of the bar (borders included) for a layout mode and a length
    // (-1: the bar's own).
    virtual CSize ComputeLayoutSize(int nMode, int nLength);
    // Wraps the buttons for the length; the laid-out buttons' size.
    virtual CSize SizeForLength(int nLength, BOOL bByHeight);
    // The size of the buttons laid out in the rows they wrap into now,
    // borders excluded.
    virtual CSize MeasureButtonsExtent(BOOL bVertical);
    // The length a floating bar wraps its rows to.
    int GetMruLength() const { return m_nMruLength; }
    void SetMruLength(int nLength) { m_nMruLength = nLength; }
    // Marks where the rows wrap for nWidth, the buttons measured in pDC's
    // font from cxButton x cyButton (negative: the effective sizes). A
    // docked horizontal bar leaves its chevron room; a docked bar starts no
    // row whose top and button height reach nHeightLimit. The row count.
    virtual int WrapButtons(int nWidth, int nHeightLimit, CDC* pDC, int cxButton, int cyButton);
    // Places the buttons in the client area: each row from firstPosition,
    // as high as the effective button height.
    virtual void LayoutButtons();
    // The window takes its computed size (in a rebar, its band does), the
    // frame or mini frame lays out again and the buttons are placed.
    virtual void RecalcBarLayout();
    CSize StretchedToParent(CSize size) const;
    // A docked bar's row takes the thickness of a bar of that size.
    void FitDockRowExtent(CSize size);
    // The bar's band in the rebar takes its least size (a button's width,
    // the label rows' height) and its ideal width.
    void FitRebarBand(CWnd& rebar);
    // The window takes the size its buttons need (a bar that is not docked
    // stretched along its parent, in a tab window the tab window's page size,
    // outside customise mode at least its minimum size); when it changed,
    // its floating frame fits it, its dock row takes its thickness, or the
    // frame lays out again.
    virtual void ResizeToLayout();
    // 0: a stretched bar may take its parent's whole length; otherwise at
    // most this length.
    int maxStretchLength = 0;
    // The buttons take the states their commands' update handlers give; with
    // bDisableIfNoHndler a command nobody handles is disabled (a user tool
    // never is).
    virtual void OnUpdateCmdUI(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
    // The same for one button; a press and its release ask again, so a
    // command disabled since the last idle time does not run.
    void UpdateButtonCmdUI(int nIndex, CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
    // The update a click runs: the owner for commands as the target.
    void UpdateButtonCmdUI(int nIndex);
    // The button takes the style; a change is drawn.
    virtual void ChangeButtonStyle(int nIndex, UINT nStyle);
    // Where the bar's commands and their updates go.
    virtual CWnd* GetOwnerForCommands() const;
    // Off: they go to the owner even when it is no frame.
    BOOL commandsToFrame = TRUE;
    // Off: the idle update leaves a command nobody handles enabled on the
    // bar's child controls.
    BOOL updatesDialogControls = TRUE;
    // On: the window that had the focus before the bar gets it back when
    // the bar's keys, click or menu end. Bars that take the keys as
    // controls (the colour bar, the calculator) turn it off and keep it.
    BOOL restoresFocus = TRUE;
    // The chevron: on, the bar ends with one (an existing one takes the
    // command and label); off, it goes. With bQuickCustomize its popup
    // offers the bars' add-or-remove-buttons submenus.
    void ShowCustomizeButton(BOOL bOn, UINT nCommand, LPCTSTR lpszLabel, BOOL bQuickCustomize = FALSE);
    CCustomizeButton* GetCustomizeButton() const { return m_pCustomizeButton; }
    // One of its top-level frame's user-defined toolbars; a server's bar on
    // the container's frame belongs to the in-place frame while that frame
    // is active.
    BOOL IsUserDefinedToolbar() const;
    BOOL IsQuickCustomize() const { return m_bQuickCustomize; }

    // A second toolbar that may share this bar's dock row: joining moves
    // the sibling into this bar's row (bThisMoves: this bar into the
    // sibling's), splitting moves the same bar into a row of its own after
    // the shared one. Null: no sibling.
    void SetSiblingToolBar(CVrxPToolBar* pSibling, BOOL bThisMoves);
    CVrxPToolBar* SiblingToolBar() const { return m_pSibling; }
    BOOL IsSiblingInSameRow() const;
    BOOL IsSiblingOnSameDockSite() const;
    void JoinSiblingRow();
    void SplitSiblingRow();
    // Sizes. A bar loaded from a resource sets them from its images: the
    // shared ones for every unlocked bar, its own when locked. The large
    // copies are the sizes times largeImageRatio while the large-icons
    // option is on, else the sizes themselves.
    static constexpr int defaultButtonWidth = 23;
    static constexpr int defaultButtonHeight = 22;
    static constexpr int defaultImageWidth = 16;
    static constexpr int defaultImageHeight = 15;
    static constexpr double largeImageRatio = CVrxPToolbarLayout::largeImageRatio;
    // A button loaded from a resource is its image and this much larger.
    static constexpr int imageButtonMargin = 6;
    // The shared image lists (and the user list) take the image size.
    static void SetSizes(int cxButton, int cyButton, int cxImage, int cyImage);
    // The same for this bar and its own images.
    void SetOwnSizes(int cxButton, int cyButton, int cxImage, int cyImage);
    // Locked, the bar draws its buttons as the other bar does: at its
    // button and image sizes, from the toolbar lists it draws from (shown
    // here, not made).
    void TakeImagesAndSizesOf(const CVrxPToolBar& other);
    // -1 × -1 makes the menus follow the toolbar sizes.
    static void SetMenuSizes(CSize sizeButton, CSize sizeImage);
    static CSize ButtonSize() { return buttonSize; }
    static CSize ImageSize() { return imageSize; }
    static CSize LargeButtonSize() { return largeButtonSize; }
    static CSize LargeImageSize() { return largeImageSize; }
    // The sizes this bar uses: its own when locked, the large ones when it
    // follows the large-icons option; the button with the look's padding.
    CSize GetEffectiveImageSize() const;
    CSize GetEffectiveButtonSize() const;
    static CSize EffectiveMenuImageSize();
    static CSize EffectiveMenuButtonSize();
    // The default size each button is measured from. Menu items take the
    // menu button size; the height is never below the text's, and a bar
    // with text labels taller than its buttons takes the labelled height.
    virtual int EffectiveButtonWidth() const;
    virtual int EffectiveButtonHeight() const;
    // The height of the tallest button with its label under its image, 0
    // without text labels; notes whether labels make the rows taller.
    virtual int ComputeTextLabelHeight();
    // The button under the mouse, or chosen from the keyboard; -1 none.
    int GetHotIndex() const { return m_nHot; }
    CVrxPToolbarButton* HotButton() const { return ButtonAt(m_nHot); }
    // The button's part of the bar is drawn again (the chevron's a little
    // further); the button, or null for an index without one.
    CVrxPToolbarButton* InvalidateButtonAt(int nIndex);
    static constexpr int chevronRepaintMargin = 10;
    // The button pressed by the mouse; -1 none.
    int GetPressedIndex() const { return m_nPressed; }
    // Drawn highlighted: the hot button while no other button is pressed,
    // or the pressed one while the mouse is over it.
    BOOL IsButtonHighlighted(int nIndex) const;

    // Hot tracking across bars, on while a frame's menu bar is in menu mode:
    // a mouse hook of this thread hands every move to the bar under the
    // cursor and clears the bar the cursor left. Off cancels every bar's
    // pressed and hot button.
    static void SetHotTrackHook(BOOL bOn);
    static BOOL IsHotTrackHookInstalled() { return hotTrackHook != NULL; }

    // Keyboard mode. The button chosen from the keyboard, -1 none.
    int GetKeyboardIndex() const { return m_nKeyboard; }
    // Choosing the current one again clears it; the hot button follows it.
    virtual void SetHighlightedIndex(int nIndex);
    // Null clears the keyboard highlight.
    BOOL HighlightButton(CVrxPToolbarButton* pButton);
    // The hot button goes, the idle prompt shows and the focus goes back to
    // the window that had it before the bar.
    void ClearHighlight();
    void RestoreSavedFocus();
    // The button whose mnemonic is the key's character opens its menu or
    // runs its command; FALSE when the key makes no character or no button
    // has it.
    virtual BOOL HandleMnemonicKey(UINT nChar);
    // The button's command goes to the owner; FALSE for a button without one.
    virtual BOOL ExecuteByKeyboard(CVrxPToolbarButton* pButton);
    // A menu button opens its popup with the first item selected and
    // becomes the highlighted button; FALSE for any other button or when
    // nothing opened.
    BOOL DropDownByKeyboard(CVrxPToolbarButton* pButton);
    // The first menu button whose popup is open, and its index; null and
    // -1 when none is.
    CVrxPToolbarMenuButton* FindOpenMenuButton(int* pIndex = nullptr) const;
    // While a menu button's popup is open (and does not keep the keys), the
    // previous or next enabled menu button opens instead, round the bar.
    void HighlightPrevious();
    void HighlightNext();
    // The upper-cased character after the first '&' of every button that
    // shows its text.
    void RebuildMnemonicMap();
    // The status-bar prompt for a command: the message id sent, or 0 while
    // the hot-track hook is on (no prompt then). A bar that stands for one
    // command of its own shows that command's prompt instead.
    virtual UINT ShowCommandPrompt(UINT nCommand) const;
    // The string id the status bar shows for a command: system commands
    // their own range, the idle message for none.
    static UINT PromptStringId(UINT nCommand);
    // A disabled button may become hot (menus highlight greyed items).
    virtual BOOL HighlightsDisabledItems() const { return FALSE; }

    void Serialize(CArchive& ar) override;
    // The button goes into the bar's stored state (a torn-off menu's
    // submenus too).
    virtual BOOL KeepsInState(const CVrxPToolbarButton& button) const;
    // nIndex -1: the bar's control id; nID -1: the short key form.
    BOOL StoreToRegistry(LPCTSTR lpszProfile, int nIndex = -1, int nID = -1) override;
    BOOL RestoreFromRegistry(LPCTSTR lpszProfile, int nIndex = -1, int nID = -1) override;
    // Removes the key the bar's buttons are stored under.
    virtual BOOL RemoveStateFromRegistry(LPCTSTR lpszProfile, int nIndex = -1, int nID = -1);
    CString BuildToolbarKeyPath(LPCTSTR lpszProfile, int nIndex, int nID) const;
    // The bar's resource items differ from those saved with its state.
    virtual BOOL HasChangedOriginals() { return m_bOriginalsChanged; }
    // The user may hide the bar (the bars' list offers it).
    virtual BOOL CanBeClosed() const { return TRUE; }
    // The customise sheet's Toolbars page lists the bar.
    virtual BOOL IsListedOnToolbarsPage() const { return TRUE; }
    virtual void RefreshButtonImages();
    // Measures and places the buttons again in the library's current fonts.
    virtual void RefreshButtonFonts();
    // At library shutdown: the shared lists lose their images, and the image
    // lists' drawing resources and the menu glyphs are freed.
    static void ReleaseSharedImages();
    // The image lists a bar draws from, the shared ones for every unlocked
    // bar and a locked bar's own, in this order.
    enum ImageListKind
    {
        listImages,
        listCold,
        listDisabled,
        listLarge,
        listLargeCold,
        listLargeDisabled,
        listMenu,
        listMenuDisabled,
        imageListKinds
    };
    // The bitmaps for the lists, by resource id (0: none), in the order a
    // toolbar's images are described.
    struct ImageParams
    {
        UINT cold = 0;
        UINT images = 0;
        UINT disabled = 0;
        UINT largeCold = 0;
        UINT large = 0;
        UINT largeDisabled = 0;
        UINT menu = 0;
        UINT menuDisabled = 0;
    };
    // Each bitmap of the record is appended to the list of its kind: the
    // bar's own when bLocked, else the shared one (an unlocked bar learns
    // where its images begin there). FALSE at the first that does not load.
    virtual BOOL LoadImagesFromParams(const ImageParams& params, BOOL bLocked);
    // The same without large images.
    virtual BOOL LoadImagesFromResources(UINT nImagesId, UINT nColdId = 0, UINT nMenuId = 0, BOOL bLocked = FALSE,
                                         UINT nDisabledId = 0, UINT nMenuDisabledId = 0);
    // Loading from a toolbar resource: its commands become the buttons, the
    // bitmaps of the record (images: the toolbar's id when 0) are loaded as
    // LoadImagesFromParams does, and the commands map to consecutive images.
    // The image size sets the sizes of every unlocked bar, or of a locked
    // bar alone. A reload keeps the images. FALSE, the bar as it was, when
    // the resource or a bitmap is missing or damaged.
    virtual BOOL LoadToolbarFromParams(UINT nToolbarId, const ImageParams& params, BOOL bLocked);
    // The same without large images.
    virtual BOOL LoadToolbarResource(UINT nToolbarId, UINT nColdId = 0, UINT nMenuId = 0, BOOL bLocked = FALSE,
                                     UINT nDisabledId = 0, UINT nMenuDisabledId = 0, UINT nImagesId = 0);
    // Every shared list and the bar's own lists load their images again,
    // in the current system colours.
    void ReloadImageColours();
    // The buttons of the ids (0 a separator; a leading one is dropped), in
    // order; with bRemap each takes the next image and the default image
    // map learns it, else only commands the map knows come in. The resource
    // items are replaced by the ids. With a window, the frame hears of the
    // reset ("VrxTOOLBAR_RESETTOOLBAR", wParam the resource id) and may
    // change the buttons; they are then what a reset brings back.
    virtual BOOL AssignButtons(const UINT* pIds, int nCount, BOOL bRemap);
    // The bar's buttons were just rebuilt from its resource, before the
    // frame hears of the reset.
    virtual void OnButtonsReset() {}
    // WM_COMMAND (the command id, nCode in the high word, lParam) is posted
    // to the command owner, unless the button declines the notification
    // (bUnconditional: it is not asked). FALSE when nothing was posted.
    virtual BOOL PostButtonCommand(CVrxPToolbarButton* pButton, BOOL bUnconditional, UINT nCode, LPARAM lParam);
    // The bar acts on a click of the button (or on its item in the chevron)
    // itself; FALSE: the button's command is sent.
    virtual BOOL HandleButtonCommand(CVrxPToolbarButton* pButton) { return FALSE; }
    // The hot button stays highlighted when the mouse leaves a bar without
    // the focus.
    virtual BOOL KeepsHighlightWithoutFocus() const { return FALSE; }
    UINT GetResourceId() const { return m_nResourceId; }
    virtual BOOL CanRestoreOriginal() const { return m_nResourceId != 0; }
    // The bar is loaded again from its resource (its images stay).
    virtual BOOL RestoreOriginalState();
    // One plain button per command of the bar's resource, in its order.
    const CObList& OriginalItems() const { return m_originalItems; }
    // Brings saved buttons in line with a resource changed since they were
    // saved: commands the resource dropped leave the bar, new ones come in
    // at their resource position. TRUE when the resource items differ from
    // the stored ones.
    virtual BOOL MergeOriginalItems(const CObList& stored);
    // "OriginalItems" is written only when the bar has resource items.
    BOOL SaveOriginalItems(CVrxPRegistry& registry);
    // The stored resource items merged into the bar; FALSE when none were
    // read or nothing changed.
    BOOL LoadOriginalItems(CVrxPRegistry& registry);
    // A non-empty "OrigResetItems" replaces the reset items.
    BOOL LoadResetItems(CVrxPRegistry& registry);
    // A copy of the button joins the resource items at nIndex (-1: at the
    // end); its index, or -1 for an index outside the list.
    int InsertOriginalItem(const CVrxPToolbarButton& button, int nIndex = -1);
    // The first resource item of the command is deleted; FALSE when there
    // is none.
    BOOL RemoveOriginalItem(UINT nCommand);
    // The image index the resources gave a command, or -1.
    static int DefaultImageOf(UINT nCommand);
    // The image the bar's resource gave its resource item at nOriginal, or
    // -1: a locked bar numbers its own strip by the resource's buttons, the
    // others share the images by command.
    int ResourceImageOf(int nOriginal) const;
    static void ForgetDefaultImages();
    const CObList& ResetButtons() const { return m_resetButtons; }
    // The bar takes the buttons over; the list is left empty.
    void ReplaceResetButtons(CObList& buttons);

    static CVrxPToolbarImageList* UserImageList() { return userImages; }
    static void SetUserImageList(CVrxPToolbarImageList* pImages) { userImages = pImages; }
    // The bar's own image list of a kind, or null. A list the bar loads
    // into is its own; one set from outside (another bar's, a dialog's) is
    // only shown.
    CVrxPToolbarImageList* OwnList(ImageListKind kind) const { return m_ownLists[kind]; }
    void SetOwnList(ImageListKind kind, CVrxPToolbarImageList* pImages);
    BOOL HasOwnImages() const { return m_ownLists[listImages] != nullptr; }
    CVrxPToolbarImageList* OwnImages() const { return m_ownLists[listImages]; }
    void SetOwnImages(CVrxPToolbarImageList* pImages) { SetOwnList(listImages, pImages); }
    // A locked bar's own images when it has any (its menus show them); null
    // for the others.
    CVrxPToolbarImageList* GetPrivateImages() const;
    // The list of a kind the unlocked bars share: the library's own, or
    // one the application set (null: the library's again).
    static CVrxPToolbarImageList* SharedList(ImageListKind kind);
    static void SetSharedList(ImageListKind kind, CVrxPToolbarImageList* pImages);
    static CVrxPToolbarImageList* SharedImages() { return SharedList(listImages); }
    static BOOL IsLargeList(int nKind)
    {
        return nKind == listLarge || nKind == listLargeCold || nKind == listLargeDisabled;
    }
    // Where the button's image is: the bar's own list, the user list for a
    // user image, else the first shared list that holds images.
    CVrxPToolbarImageList* ImagesFor(const CVrxPToolbarButton& button) const;

    // Commands the application keeps off every bar (empty in korvo).
    static CList<UINT, UINT>& ForbiddenCommands();
    // FALSE for a command kept off every bar.
    static BOOL CommandAllowed(UINT nCommand);
    static void ReplaceBasicCommands(const CList<UINT, UINT>& commands);
    static const CList<UINT, UINT>& BasicCommands();
    // An id already in the list is not added again.
    static void AppendBasicCommand(UINT nCommand);
    static BOOL IsBasicCommand(UINT nCommand);
    // One use of the command for the shortened menus (not in customise
    // mode, nor for basic or reserved commands).
    static void RecordCommandUse(UINT nCommand);
    // A command shortened menus may hide: never in customise mode, without
    // a basic-commands list, nor for basic, reserved or task-pane commands.
    static BOOL IsRarelyUsedCommand(UINT nCommand);
    // The options and the command-usage counts; FALSE at the first value
    // that could not be written.
    static BOOL StoreGlobalOptions(LPCTSTR lpszProfile);
    // The values read up to the first missing one take effect; menu
    // animation and Look2000 become 0 when reading stopped before them.
    // TRUE only when every value was read.
    static BOOL ReadGlobalOptions(LPCTSTR lpszProfile);
    // Only "LargeIcons", for frames that size themselves before the rest.
    static BOOL ReadLargeIconsOption(LPCTSTR lpszProfile);
    // The option for every toolbar; each one lays out again.
    static void SetLargeIcons(BOOL bOn);
    // The size the bar draws the list's images at: scaled while the
    // large-icons option is on and the bar follows it.
    CSize EffectiveImageSize(const CVrxPToolbarImageList& images) const;
    // The colour bar and the like keep their images small.
    void FollowLargeIcons(BOOL bFollow) { m_bFollowsLargeIcons = bFollow; }
    // Text under the images of a horizontal bar that offers it.
    void ShowTextLabels(BOOL bOn);
    BOOL HasTextLabels() const { return m_bTextLabels; }
    virtual BOOL AllowsTextLabels() const { return TRUE; }
    // The bar's buttons take the look's extra button size around them.
    virtual BOOL AllowsButtonPadding() const { return TRUE; }
    // The question the reset prompt asks about this bar.
    CString ResetPromptText() const;

    // A button can be dragged with Alt held outside customise mode.
    static BOOL AltDragEnabled;
    static BOOL customizeMode;
    // Set for the length of an Alt-drag, which turns customise mode on
    // while it lasts.
    static BOOL altCustomizing;

    // Every bar hears of the change first, then lays out and is redrawn;
    // turning off forgets the selected bar. FALSE when the mode is already
    // so.
    static BOOL SetCustomizeMode(BOOL bOn);
    // Nothing stays pressed, hot or selected; hosted controls are usable
    // only outside the mode.
    virtual void OnCustomizeModeChanged(BOOL bOn);
    // The bar whose button is selected in customise mode, or null.
    static CVrxPToolBar* SelectedBar() { return selectedBar; }
    int GetSelectedIndex() const { return m_nSelected; }
    // A locked bar is out of customisation: no drops, no selection.
    BOOL IsLocked() const { return m_bLocked; }
    // The bar lets its buttons be dragged with Alt held.
    virtual BOOL AllowsAltDrag() const { return TRUE; }
    // The customise context menu: items greyed and checked for the button;
    // FALSE keeps the menu from opening.
    virtual BOOL PrepareCustomizeMenu(CVrxPToolbarButton* pButton, CMenu* pMenu);
    // The appearance dialog for the button (its image, text or both); TRUE
    // when the user chose OK.
    virtual BOOL OnButtonAppearance(CVrxPToolbarButton* pButton);
    // The second line of the command's string (its tooltip) becomes the
    // text; FALSE when there is none.
    virtual BOOL LoadButtonTextFromResource(CVrxPToolbarButton& button) const;
    // FALSE for an index without a button.
    BOOL SetButtonText(int nIndex, LPCTSTR lpszText);
    // Empty for an index without a button.
    CString ButtonTextAt(int nIndex) const;
    // With bShowText a given text is stored (null: the command's text from
    // the resource); then both display flags are set.
    void SetButtonCaption(int nIndex, LPCTSTR lpszText, BOOL bShowText, BOOL bShowImage);
    // The button is shown as a menu item (every button of a popup menu's
    // bar); null asks for the bar's buttons in general.
    virtual BOOL ShowsButtonAsMenuItem(const CVrxPToolbarButton*) const { return FALSE; }
    int IndexOfButton(const CVrxPToolbarButton* pButton) const;
    // 0 when there is no button at the index.
    UINT ButtonStyleAt(int nIndex) const;
    // All zeros when there is no button at the index.
    void ButtonRectAt(int nIndex, RECT* pRect) const;
    void ButtonInvalidRectAt(int nIndex, RECT* pRect) const;
    // The button's rectangle; with bWrapGap, for a button that ends its
    // row, the gap below the row across the client width instead.
    virtual void ButtonFullRect(const CVrxPToolbarButton* pButton, RECT* pRect, BOOL bWrapGap) const;
    // A floating bar lays itself out again; a docked one is resized and its
    // dock row and frame follow.
    virtual void RefreshLayoutNow();
    // Every button of the command on every live toolbar, in bar order; the
    // list is emptied first. Its count.
    static int CollectButtonsByCommand(UINT nCommand, CObList& buttons);
    static CObList& AllToolbars();
    // A button dragged off the bar is removed when this agrees.
    virtual BOOL ConfirmDragRemoval(CVrxPToolbarButton* pButton, DROPEFFECT effect) { return TRUE; }

    // The drop side of button drags, called by the bar's drop target.
    // Copy with Ctrl held, else move; none where nothing can go.
    virtual DROPEFFECT HandleDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual DROPEFFECT HandleDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    void HandleDragLeave();
    BOOL HandleDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
    // Where a button dropped at the client point goes, and the 6-px mark
    // that shows it; -1 and an empty mark where nothing can go.
    virtual int DropIndexAtPoint(CPoint point, CRect* pMark) const;
    int GetDropIndex() const { return m_nDropIndex; }
    // The button a customise drag started from this bar carries, or null.
    CVrxPToolbarButton* DraggedButton() const { return m_pDragged; }
    const CRect& GetInsertMark() const { return m_rectInsertMark; }
    // The pen the insert mark is drawn with.
    HPEN MarkPen() const { return m_penMark; }
    virtual void DrawInsertMark(CDC* pDC) const;
    // The button the drop brings, ready for this bar, or null.
    virtual CVrxPToolbarButton* ButtonFromDropData(COleDataObject* pDataObject);
    // A button dropped a little forwards of its place starts a group; a
    // little backwards, it joins the group before it.
    void AdjustGroupByDragOffset(CVrxPToolbarButton* pButton, CPoint pointStart, CPoint pointDrop);
    // The text colour of a hot button: hotTextColor, or the bar text when
    // that is -1.
    static COLORREF ControlTextColor();
    static COLORREF hotTextColor;
    static BOOL showTooltips;
    static BOOL showShortcutKeys;
    static BOOL largeIcons;
    static int menuAnimation;
    static BOOL menuShadows;
    static BOOL showAllMenusAfterDelay;
    // The status bar's message when nothing is pointed at.
    static constexpr UINT idleMessageId = 0xE001;

protected:
    // The bar and its hosted controls, frame included, drawn at once.
    static constexpr UINT fullRedraw = RDW_FRAME | RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN;
    // The default size the button is measured from (MeasureSize): the
    // effective button size, taken once per measuring of the buttons.
    virtual CSize MeasureButton(CDC& dc, const CVrxPToolbarButton& button) const;
    // Every button measured in the bar's font, ready for the row arithmetic;
    // also sets the row height: the effective button height, or a taller
    // hosted control's.
    std::vector<VrxPLaidButton> MeasureButtons();
    // The length the rows of a horizontal bar wrap at: a floating bar's
    // client width, else unlimited (one row).
    virtual int WrapLength(const CRect& rectClient) const;
    // The border insets, as the rectangle an empty client area becomes.
    CRect BorderInsets(BOOL bHorizontal) const;
    void PaintBar(CDC* pDC) override;
    // A shown button with room on the bar, where the DC paints, draws
    // itself from pImages; bFromDisabledList: the list holds disabled
    // images, which need no greying.
    virtual void DrawOneButton(CDC* pDC, CVrxPToolbarButton* pButton, CVrxPToolbarImageList* pImages,
                               BOOL bHighlighted, BOOL bFromDisabledList);
    // The lists a paint of the bar draws from, by the large-icons option and
    // menu mode, and the list a button takes from them.
    struct PaintLists
    {
        CVrxPToolbarImageList* images;
        CVrxPToolbarImageList* cold;
        CVrxPToolbarImageList* disabled;
        CVrxPToolbarImageList* menu;
        CVrxPToolbarImageList* menuDisabled;
    };
    PaintLists ChoosePaintLists() const;
    // pbFromDisabledList: set when the list holds disabled images.
    CVrxPToolbarImageList* PaintListFor(const PaintLists& lists, int nIndex, BOOL* pbFromDisabledList) const;
    virtual void DrawSeparator(CDC& dc, const CRect& rect, BOOL bHorizontal);
    void SendIdlePrompt() const;
    // The wParam of a WM_SETMESSAGESTRING, to the owner (or the parent).
    void SendPrompt(UINT nStringId) const;
    // A bar that stands for one command prompts it whatever button asks,
    // the idle prompt when it has none (-1); the message id sent.
    UINT SendOwnCommandPrompt(UINT nOwnCommand) const;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // A hosted window's notification goes to its button, and to the owner
    // when the button agrees; Return in a hosted window sends its button's
    // command, Escape gives the focus back.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // In customise mode a hosted control's button gives its colours.
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    // A click released on the button: unless the bar acts on it itself, its
    // command goes to the owner.
    virtual void OnClickButton(int nIndex);
    void SetHotIndex(int nIndex);
    CString ShortcutText(UINT nCommand) const;
    // Deletes one entry, keeping the hot and pressed indexes on their buttons.
    void DeleteEntry(int nIndex);
    // A docked bar's buttons past its far end (less the chevron) go into
    // the chevron's hidden list, and the chevron takes the far end.
    void LayoutCustomizeButton(const CRect& rectClient, BOOL bHorizontal);
    // Each button's hidden-for-lack-of-room flag from the chevron's list;
    // a hosted control is shown or hidden when its flag changes.
    void MarkButtonsWithoutRoom();
    // The open popup moves nStep menu buttons along the bar.
    void MoveOpenMenu(int nStep);
    void FitMiniFrameSystemMenu();
    // The open menu (pOpen, or null) closes and the menu button at nIndex
    // opens; in customise mode the selection follows.
    void OpenHighlightedMenu(int nIndex, CVrxPToolbarMenuButton* pOpen);
    // The chevron leaves the list while the buttons are replaced, and comes
    // back as the last entry.
    CCustomizeButton* DetachCustomizeButton();
    void ReattachCustomizeButton(CCustomizeButton* pChevron);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnHelpHitTest(WPARAM wParam, LPARAM lParam);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg LRESULT OnNcPaintRegion(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    BOOL HasKeyboardForHighlight() const;
    // This bar is the item bar of a popup whose opening button is on pBar.
    BOOL IsMenuOpenedFrom(const CVrxPToolBar* pBar) const;
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    // A press in customise mode or with Alt held selects and drags a
    // button; FALSE when it is an ordinary press.
    BOOL HandleCustomizePress(UINT nFlags, CPoint point);
    void DragButton(int nIndex, CPoint point);
    // Stretching a sizable button by its right edge in customise mode.
    BOOL IsOnStretchEdge(const CVrxPToolbarButton& button, CPoint point) const;
    void BeginStretch(CVrxPToolbarButton& button);
    void StretchTo(CPoint point);
    // bApply: the button takes the width the mouse gave it.
    void EndStretch(CPoint point, BOOL bApply);
    void InvertStretchOutline() const;
    // The window that held the mouse before this bar took it for a press or
    // a stretch gets it back.
    void RestorePreviousCapture();
    // A press, a stretch and the highlight end, the menus left open.
    void AbandonPress();
    void SelectButton(int nIndex);
    // This bar becomes the one whose selection the customise dialog edits.
    void TakeCustomizeSelection();
    void SelectForCustomizing(int nIndex);
    // The customise menu for the button under the point (-1, -1: the
    // selected one, from the keyboard).
    void ShowCustomizeMenu(CPoint pointScreen);
    // The selected button shows its text, its image or both; FALSE when the
    // appearance dialog was needed and cancelled.
    BOOL ShowButtonAs(BOOL bText, BOOL bImage);
    void AfterButtonEdit();
    afx_msg void OnResetButton();
    afx_msg void OnCopyButtonImage();
    afx_msg void OnDeleteButton();
    afx_msg void OnButtonAppearanceCommand();
    afx_msg void OnImageOnly();
    afx_msg void OnTextOnly();
    afx_msg void OnImageAndText();
    afx_msg void OnStartGroup();
    afx_msg void OnNewMenuButton();
    // The frame around the selected button and the insert mark.
    void PaintCustomizeMarks(CDC& dc);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    // Outside customise mode a bar inside another bar gives that bar the
    // focus.
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    // In customise mode an unlocked bar shown or hidden by any means is
    // checked or unchecked on the open sheet's Toolbars page; a hidden bar
    // gives up the selection.
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    // The hot button loses its highlight; the idle prompt shows.
    void DropHighlight();
    // The window's size at the last position change.
    CSize m_sizeLast{0, 0};
    CVrxPToolBar* m_pSibling = nullptr;
    BOOL m_bThisMovesToSibling = FALSE;
    BOOL m_bFittingRebarBand = FALSE;
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg void OnSysColorChange();
    void CreateMarkPen();
    // The stretch, second split and size-all cursors, loaded once for all
    // bars.
    static void LoadBarCursors();
    afx_msg LRESULT OnButtonCount(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetItemRect(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetButton(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetButtonText(WPARAM wParam, LPARAM lParam);
    // OK resets the bar to its resource.
    afx_msg LRESULT OnResetPrompt(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

    CObList m_buttons;
    CObList m_resetButtons;
    CObList m_originalItems;
    UINT m_nResourceId;
    BOOL m_bLocked;
    // Where the bar's bitmap starts in the shared image list.
    int m_nFirstSharedImage;
    CVrxPBarPainter m_painter;
    BOOL m_bTextLabels;
    BOOL m_bFollowsLargeIcons;
    BOOL m_bOriginalsChanged;
    int m_nMruLength;
    // The height of a row of buttons, set when they are measured.
    int m_nButtonHeight;
    // The size the buttons are measured from, set with it.
    CSize m_sizeDefault{0, 0};
    BOOL m_bTallLabelRows = FALSE;
    int m_nLabelRowHeight = 0;
    CSize m_sizeOwnButton{defaultButtonWidth, defaultButtonHeight};
    CSize m_sizeOwnImage{defaultImageWidth, defaultImageHeight};
    CSize m_sizeOwnLargeButton{defaultButtonWidth, defaultButtonHeight};
    CSize m_sizeOwnLargeImage{defaultImageWidth, defaultImageHeight};
    static CSize buttonSize;
    static CSize imageSize;
    static CSize largeButtonSize;
    static CSize largeImageSize;
    static CSize menuButtonSize;
    static CSize menuImageSize;
    static CSize ScaleForLargeIcons(CSize size);
    // The static large sizes: the scaled sizes with large icons on, else the normal ones.
    static void MatchLargeSizesToOption();
    BOOL m_bFloatingInMiniFrame;
    // The wraps found by the last size computation, kept for the placing.
    std::vector<VrxPLaidButton> m_laid;
    int m_nHot;
    int m_nPressed;
    BOOL m_bTrackingLeave;
    int m_nKeyboard;
    // The last mouse position the bar handled; a repeat is ignored.
    CPoint m_lastMouse;
    // The window that had the focus before the bar took it.
    HWND m_hSavedFocus;
    std::map<UINT, CVrxPToolbarButton*> m_mnemonics;

    CVrxPToolbarImageList* m_ownLists[imageListKinds] = {};
    // The own lists the bar made to load into.
    std::unique_ptr<CVrxPToolbarImageList> m_madeLists[imageListKinds];
    // The last entry of m_buttons when set.
    CCustomizeButton* m_pCustomizeButton;
    BOOL m_bQuickCustomize;

    CVrxPButtonDragTarget m_dropTarget;
    int m_nSelected;
    int m_nDropIndex;
    CRect m_rectInsertMark;
    CPen m_penMark;
    // The button being dragged from this bar, and where the drag began.
    CVrxPToolbarButton* m_pDragged;
    CPoint m_dragStart;
    BOOL m_bDragCopy;
    CVrxPToolbarButton* m_pStretched = nullptr;
    CRect m_rectStretch;
    HWND m_hPreviousCapture = NULL;
    HWND m_hFocusBeforeStretch = NULL;
    static CVrxPToolBar* selectedBar;

    // The bar the mouse last moved over, while its window exists.
    static CVrxPToolBar* hoveredBar;
    static HHOOK hotTrackHook;
    static LRESULT CALLBACK HotTrackHookProc(int nCode, WPARAM wParam, LPARAM lParam);
    // The bar under the cursor takes the move; the bar left behind is cleared.
    static void TrackHotAcrossBars(CPoint pointScreen);
    static CVrxPToolbarImageList* userImages;
    static CVrxPToolbarImageList* sharedLists[imageListKinds];

public:
    // Every command the resources gave an image, with its image index.
    static const std::map<UINT, int>& DefaultImageMap();

    // Asks the look whether a docked bar has rounded corners; the answer is
    // kept, so the region follows the bar's later sizes. The bar (unless
    // locked or in a tab window) is then laid out for the look's button
    // padding, and its images take the system colours.
    virtual void UpdateWindowRegion();

private:
    // Takes the bar out of every list of live bars.
    void Unlist();
    // bFrameCurrent: the frame was computed for the bar as it is now (it was
    // just made or sized).
    void RefreshWindowRegion(BOOL bFrameCurrent);
    void ApplyWindowRegion(BOOL bFrameCurrent);
    BOOL m_bWindowRegion = FALSE;

public:
    // The bar's own tool set, after every layout: one tool per button but
    // separators (id: index + 1, over the button, its text asked for when
    // the tip shows), unless the button registers a tool of its own.
    void RebuildTooltipTools();
    CToolTipCtrl* GetToolTip() const { return m_pToolTip; }
    int GetToolTipToolCount() const { return m_nToolTipTools; }
    // While held back the bar's tips show nothing, also one already on its
    // way up: a window the bar opened lies where they would come up.
    void HoldBackTips(BOOL bHoldBack);

protected:
    // The bar's tooltip asks for a tool's text: what OnToolHitTest gives at
    // the cursor.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // A new kind of tooltip for toolbars: the control and its tools are
    // made again.
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);

private:
    void CreateBarToolTip();
    CToolTipCtrl* m_pToolTip = nullptr;
    BOOL m_bTipsHeldBack = FALSE;
    int m_nToolTipTools = 0;

public:
    // The buttons' layout as it stands (a floating bar's at its last
    // width), unstretched.
    CSize CalcLayoutSize(BOOL bVertical) override { return ComputeLayoutSize(bVertical ? 0 : layoutHorizontal, -1); }
    // While a press of the mouse is being handled, the point it went down
    // at (client coordinates): the cursor may already be elsewhere, or not
    // yet there when the input came queued behind a busy moment.
    BOOL GetPressPoint(CPoint& point) const;

private:
    BOOL m_bHandlingPress = FALSE;
    CPoint m_pressPoint{0, 0};
};
