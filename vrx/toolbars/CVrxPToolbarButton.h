#pragma once

// One item of a toolbar, of the menu bar and of popup menus: a command with
// an image index, a text and a style word, placed at a rectangle of its bar.
// Its archive record and drag data are described in CVrxPStoredButton.h.

#include "collections/CList.h"
#include "core/CObject.h"
#include "strings/CRect.h"
#include "strings/CString.h"
#include "toolbars/CVrxPToolbarLayout.h"

#include <commctrl.h>

class CArchive;
class CDC;
class CMenu;
class COleDataObject;
class COleDataSource;
class CToolTipCtrl;
class CVrxPToolBar;
class CVrxPToolbarImageList;
class CWnd;

class CVrxPToolbarButton : public CObject
{
    DECLARE_SERIAL(CVrxPToolbarButton)
public:
    static constexpr UINT styleSeparator = 0x0001;
    static constexpr UINT styleCheckBox = 0x0002;
    static constexpr UINT styleChecked = 0x10000;
    static constexpr UINT stylePressed = 0x20000;
    static constexpr UINT styleDisabled = 0x40000;
    static constexpr UINT styleIndeterminate = 0x100000;
    static constexpr int imageTextGap = CVrxPToolbarLayout::imageTextGap;
    // A separator whose image index is 0 or less is this wide.
    static constexpr int defaultSeparatorWidth = 8;
    // Room around a text: beside an image, alone, and each side of a label
    // under an image.
    static constexpr int textMarginWithImage = 6;
    static constexpr int textMarginAlone = 9;
    static constexpr int labelMargin = 6;
    // Drawing: the image sits this far from the text beside or under it; a
    // text without an image starts this far into the button.
    static constexpr int imageInset = 3;
    static constexpr int textInsetAlone = 4;
    // The drag and clipboard format's name when the application sets none:
    // the module instance handle in hexadecimal follows.
    static constexpr const char clipboardFormatFormat[] = "VrxToolbarButton%lx";

    CVrxPToolbarButton();
    CVrxPToolbarButton(UINT nID, int nImage, LPCTSTR lpszText = nullptr, BOOL bUserImage = FALSE,
                       BOOL bLocked = FALSE);

    // The visible flag is written and read when the workspace's stored state
    // is of a version that has it (and always for the menu store).
    void Serialize(CArchive& ar) override;

    // The button's class and record in global memory, for drag data or the
    // clipboard; NULL when the button is not draggable or memory ran out.
    HGLOBAL CreateDragData() const;
    // The button held in such memory, or NULL when it holds none of ours.
    static CVrxPToolbarButton* CreateFromDragData(HGLOBAL hData);
    // The drag data cached on the source under the button format; FALSE
    // when it could not be made. A button that cannot be dragged puts
    // nothing and answers TRUE.
    virtual BOOL PutOnDataSource(COleDataSource& source) const;
    // The button the dragged data holds, or null when it holds none of ours.
    static CVrxPToolbarButton* CreateFromDataObject(COleDataObject* pDataObject);
    // The button may be dragged over the bar.
    virtual BOOL CanDropOnto(CVrxPToolBar* pBar) { return TRUE; }
    // FALSE: a copy dropped on the bar is discarded.
    virtual BOOL AcceptsDropOnto(CVrxPToolBar* pBar) { return TRUE; }
    virtual BOOL PrepareForDrag() { return TRUE; }
    // Customise mode may select and change the button: not for reserved
    // commands nor for those the application keeps unchangeable.
    virtual BOOL AllowsEditing() const;
    static CList<UINT, UINT>& NonEditableCommands();
    // Registered once per process; 0 when registration failed.
    static UINT ClipboardFormat();
    // The format's name; empty: clipboardFormatFormat with this module.
    static CString clipboardFormatName;
    // Copies the record of another button (not its place nor its bar).
    virtual void AssignFrom(const CVrxPToolbarButton& other);
    // Buttons that stand for the same command.
    virtual BOOL SameAs(const CVrxPToolbarButton& other) const { return commandId == other.commandId; }
    // The button may be moved by the user (and is stored with its bar).
    virtual BOOL IsDraggable() const { return TRUE; }
    // A click released on the button of pBar; TRUE when the button acted
    // itself (opened its popup) and no command is to be sent.
    virtual BOOL OnClick(CWnd* pBar) { return FALSE; }
    // An update handler made the button a radio item (its check state is
    // already set); a menu item draws its mark as a bullet.
    virtual void OnSetRadio() {}

    // The size the button takes on its bar, from the bar's default button
    // size and the DC's font: a hidden button none, a separator its width
    // along the bar; a button without an image only its padding along the
    // bar, then the text beside the image (or, text labels, under it).
    virtual CSize MeasureSize(CDC* pDC, CSize sizeDefault, BOOL bHorizontal);
    // The text as shown: a doubled ampersand is one, a single one marks the
    // mnemonic and is not shown.
    static CString TextWithoutMnemonics(const CString& text);
    // The shown text's extent in the DC's font, kept while the text and the
    // font stay; ForgetTextExtent measures it again (a font made anew may
    // reuse the old one's handle).
    CSize ShownTextExtent(CDC* pDC);
    void ForgetTextExtent();
    // The button now belongs to pParent (or to no bar), and takes the bar's
    // padding when the bar allows it.
    virtual void AttachToParent(CWnd* pParent);
    // The bar placed the button at a new rectangle.
    virtual void OnPositionChanged() {}
    virtual HWND HostedWindowHandle() const { return NULL; }
    // The colours of the hosted window in customise mode; NULL: the
    // framework's.
    virtual HBRUSH HostedControlColor(CDC* pDC, UINT nCtlColor) { return NULL; }
    // The hosted windows take the library's current fonts.
    virtual void RefreshFonts() {}
    // A notification from the hosted window; TRUE: the bar forwards it to
    // its owner.
    virtual BOOL OnControlNotify(UINT nCode) { return FALSE; }
    // The bar's look paints the face and frame under the button.
    virtual BOOL DrawsHotBorder() const { return TRUE; }
    // The customise dialog listed a copy of the button: hosted controls
    // take their state from a live button of their command.
    virtual void OnAddedToCommandsPage() {}
    // The button as a row of the customise dialog's command lists: the
    // selection (and, selected, a highlighted image column as wide as a
    // menu image and the margin), the image 3 px in from the row's corner
    // (from the user images for a user image), the text after the image
    // and the offset. The width the row's content takes.
    virtual int DrawInCommandList(CDC* pDC, const CRect& rectRow, BOOL bSelected);
    static constexpr int commandListImageMargin = 6;
    static constexpr int commandListTextOffset = 10;
    // Right of a command-list row's text, which ends nUsedWidth pixels into
    // the row: hosted controls draw a small picture of themselves there.
    virtual void DrawCommandListPicture(CDC* pDC, const CRect& rectRow, int nUsedWidth) {}
    // The mouse went down on the button of pBar (bDelayed: a hover asks);
    // TRUE when the button took the press itself.
    virtual BOOL HandleClick(CWnd* pBar, BOOL bDelayed) { return FALSE; }
    // The press ended; TRUE when nothing more is to happen (no command).
    virtual BOOL HandleClickRelease() { return FALSE; }
    // A button without a text, dropped from the customise dialog, gives the
    // target the text after the first newline of its command's string.
    virtual BOOL FillFromDropData(CVrxPToolbarButton* pTarget);
    // The part of a command's string after its first newline (the prompt
    // comes before it); empty without one.
    static CString CommandLabelText(UINT nCommand);
    // The user stretched a sizable button to nWidth in customise mode.
    virtual void OnWidthChanged(int nWidth) {}
    // Customise mode may resize the button by its right edge.
    virtual BOOL AllowsStretching() const { return FALSE; }
    virtual void HandleDoubleClick(CWnd* pBar) {}
    // Help mode clicked the button; TRUE: the button gave the help itself.
    virtual BOOL HandleContextHelp(CWnd* pBar) { return FALSE; }
    // The customise context menu for the button may be changed; TRUE when
    // it was.
    virtual BOOL AdjustCustomizeMenu(CMenu* pMenu) { return FALSE; }
    // Its popup closes (menu buttons).
    virtual void CloseDropDown() {}
    virtual BOOL IsPopupOpen() const { return FALSE; }
    // The button's popup chain closes after an Alt-drag dropped it.
    virtual void OnAltDragDropped() {}
    // The hosted window is shown or hidden with the button's room on its bar.
    virtual void ShowHostedControl(BOOL bShow) {}
    // The part of the bar a change of the button repaints.
    virtual CRect InvalidationRect() const { return rect; }
    virtual void ApplyStyle(UINT nStyle) { style = nStyle; }
    virtual void EnableHostedWindow(BOOL bEnable);
    virtual BOOL IsHostedWindowVisible() const;
    // The window is the hosted window or one of its children.
    virtual BOOL OwnsWindow(HWND hWnd) const;
    virtual BOOL HostedWindowHasFocus() const;
    // The bar's command updates set the button's enabled and checked state;
    // a button that keeps a state of its own answers FALSE.
    virtual BOOL FollowsCommandState() const { return TRUE; }
    // A tooltip text of the button's own; FALSE: the bar's command tooltip.
    virtual BOOL SupplyTooltipText(CString& text) { return FALSE; }
    // A button hosting a window may put its own tool for the bar's tool
    // nTool into pTip, with text when it has none of its own; FALSE: the bar
    // adds its usual tool over the button.
    virtual BOOL RegisterHostedTooltip(CWnd* pBar, UINT_PTR nTool, CToolTipCtrl* pTip, CString& text)
    {
        return FALSE;
    }
    // The library frame over pWnd (with none, the thread's main window) may
    // fill the tool's record for the button; its answer, 0 from any other
    // frame.
    virtual int FrameToolHitTest(CWnd* pWnd, TOOLINFO* pTI);
    // A group of buttons starts or ends here: at a separator, a row's end, a
    // hosted control or the bar's end (the chevron is not counted).
    BOOL OpensGroup() const;
    BOOL ClosesGroup() const;
    // The bar adds the look's extra button size around this button.
    virtual BOOL UsesBarPadding() const { return usesBarPadding; }
    // The command's resource image comes back; without one the text shows.
    virtual void RestoreDefaultImage();
    // Stores the rectangle and tells the button when it changed.
    void MoveTo(const CRect& rectNew);

    // The button on its bar: the face for its state, the image (from
    // pImages, when it has it and the button shows one) and the text, then
    // the hot frame. bCustomize: customise mode on an unlocked bar, where
    // buttons show no state; bDrawBorder: the frame may be drawn;
    // bGreyDisabled: a disabled image is greyed (not when pImages holds
    // disabled images already).
    virtual void Draw(CDC* pDC, const CRect& rectButton, CVrxPToolbarImageList* pImages, BOOL bHorizontal,
                      BOOL bCustomize, BOOL bHighlighted, BOOL bDrawBorder, BOOL bGreyDisabled);
    // The look's face under the button in its state (none while an unlocked
    // bar is customised); nothing for a button without border.
    void DrawBorder(CDC* pDC, const CRect& rect, BOOL bHighlighted);

    BOOL IsSeparator() const { return (style & styleSeparator) != 0; }
    int GetEffectiveImage() const { return userImage ? userImageIndex : imageIndex; }
    // A separator's index is its width. Otherwise the index goes where the
    // user-image flag says; without an effective image the text is shown
    // instead, until an image comes.
    void AssignImage(int nImage);
    // The user chose what the button shows: an image that comes later does
    // not change it.
    void ChooseShownParts(BOOL bImage, BOOL bText);

    // The image the command has on every bar: a given index is registered
    // with the command manager, -1 takes the command's registered images.
    void ShareImageWithCommandManager(int nImage);

    BOOL userImage;
    UINT commandId;
    UINT style;
    CString text;
    BOOL textShown;
    BOOL imageShown;
    BOOL wrap;
    // Text labels on a horizontal bar: the text is drawn under the image.
    // Set by the bar, never stored.
    BOOL textBelow;
    CString customizeName;
    int reserved;
    CRect rect;
    // Where the image list last drew the button's image, on a bar or as a
    // menu item; empty when it drew none.
    mutable CRect lastImageRect;
    int imageIndex;
    int userImageIndex;
    BOOL locked;
    BOOL visible;
    // A popup item too wide for its menu's width limit draws its text
    // shortened; set by the popup's layout, never stored.
    BOOL textFits = TRUE;
    // Set by the bar's layout: no room for the button, which is neither
    // drawn nor hit.
    BOOL hiddenForLackOfRoom = FALSE;
    // The text's size measured under the image (text labels).
    int textWidth = 0;
    int textHeight = 0;
    BOOL noBorder = FALSE;
    BOOL usesBarPadding = FALSE;
    // The orientation of the last draw.
    BOOL horizontal = TRUE;
    CWnd* parent;

protected:
    // The image and the text in the DC's text colour, at the rectangle as
    // given: a pressed or enabled button (or any while customising) shows
    // its image, over its drop shade with bShade and faded with bFaded; a
    // disabled one its image greyed with bGreyDisabled, else plain.
    void DrawImageAndText(CDC* pDC, const CRect& rectButton, CVrxPToolbarImageList* pImages, BOOL bCustomize,
                          BOOL bShade, BOOL bFaded, BOOL bGreyDisabled);
    // The look's frame around a checked, pressed or highlighted button,
    // outside customise mode, when the button draws one and bDrawBorder.
    void DrawHotFrame(CDC* pDC, const CRect& rect, BOOL bCustomize, BOOL bHighlighted, BOOL bDrawBorder);
    // That frame for the button's state, whether or not it draws one itself.
    void DrawStateFrame(CDC* pDC, const CRect& rect, BOOL bHighlighted);

private:
    // AssignImage hid the image for want of one: an image that comes later
    // shows again, with the text as it was.
    BOOL m_bAwaitsImage = FALSE;
    BOOL m_bTextShownWithImage = FALSE;
    CString m_measuredText;
    HFONT m_hMeasuredFont = NULL;
    CSize m_sizeMeasuredText{0, 0};
};
