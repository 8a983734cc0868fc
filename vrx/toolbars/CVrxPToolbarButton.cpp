/*
 * Implements a toolbar item: its image bookkeeping, archive record, drag data, measuring, painting
 * and place on its bar. Construction, loading and copying pass the image through AssignImage,
 * which picks the index field, shares it with the command manager and switches the button between
 * image and text. The drag functions wrap the record written by Serialize, with the class in
 * front, in global memory and read it back. Measuring has to precede drawing, because a label is
 * placed by the width MeasureSize left in textWidth. Draw stores the orientation before the image
 * and text are laid out by it.
 */
#include "toolbars/CVrxPToolbarButton.h"

#include "app/CWinThread.h"
#include "app/ResourceChain.h"
#include "files/CArchive.h"
#include "docking/frames/CVrxPFrameWnd.h"
#include "docking/mdi/CVrxPFrameHelper.h"
#include "docking/mdi/CVrxPFrameSlots.h"
#include "files/CSharedFile.h"
#include "foundation/CVrxPCommandManager.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPUserTool.h"
#include "foundation/CVrxPUserToolsManager.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "foundation/CVrxPWorkspace.h"
#include "gdi/CDC.h"
#include "ole/COleDataObject.h"
#include "ole/COleDataSource.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPCommandUsage.h"
#include "toolbars/CVrxPMenuStore.h"
#include "toolbars/CVrxPStoredButton.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/chevron/CCustomizeButton.h"

#include <algorithm>

IMPLEMENT_SERIAL(CVrxPToolbarButton, CObject, 1)

CVrxPToolbarButton::CVrxPToolbarButton() : CVrxPToolbarButton(0, -1)
{
}

CVrxPToolbarButton::CVrxPToolbarButton(UINT nID, int nImage, LPCTSTR lpszText, BOOL bUserImage, BOOL bLocked)
    : userImage(bUserImage), commandId(nID), style(0), text(lpszText != nullptr ? lpszText : ""), textShown(FALSE),
      imageShown(TRUE), wrap(FALSE), textBelow(FALSE), reserved(0), imageIndex(-1), userImageIndex(-1), locked(bLocked), visible(TRUE),
      parent(nullptr)
{
    // Must follow the initialisers: it reads style, userImage, commandId and locked to decide
    // where the index goes.
    AssignImage(nImage);
    if (commandId == 0 || locked)
        return;
    CVrxPCommandManager& manager = CVrxPCommandManager::Get();
    // The flag is read afresh, since AssignImage may just have set it for a command that has a
    // user image and no standard one.
    int& nOwnImage = userImage ? userImageIndex : imageIndex;
    if (nOwnImage == -1)
        nOwnImage = manager.ImageIndexOf(commandId, userImage);
    else
        manager.AssignImage(commandId, nOwnImage, userImage);
}

void CVrxPToolbarButton::AssignImage(int nImage)
{
    if (IsSeparator())
    {
        // The width goes into imageIndex even when userImage is set, because MeasureSize reads it
        // from there.
        imageIndex = nImage;
        return;
    }
    if (userImage)
        userImageIndex = nImage;
    else
        imageIndex = nImage;
    // A locked button keeps its image to itself: it neither registers one for its command nor
    // takes over the command's.
    if (!locked && commandId != 0)
        ShareImageWithCommandManager(nImage);
    // The effective index is tested and not nImage: given -1, the command manager may have
    // supplied an image in the call above.
    if (GetEffectiveImage() >= 0)
    {
        if (m_bAwaitsImage && !imageShown)
        {
            imageShown = TRUE;
            textShown = m_bTextShownWithImage;
        }
        m_bAwaitsImage = FALSE;
        return;
    }
    // Only a command's image can come later.
    if (imageShown && commandId != 0)
    {
        // Remembered on the first loss only. With textShown FALSE, a first -1 without a registered
        // image stores FALSE and turns the text on; a second -1 finds imageShown FALSE and skips
        // this, so a later index 5 brings back the image with the text off. Storing again would
        // have kept the TRUE set below.
        m_bAwaitsImage = TRUE;
        m_bTextShownWithImage = textShown;
    }
    imageShown = FALSE;
    textShown = TRUE;
}

void CVrxPToolbarButton::ChooseShownParts(BOOL bImage, BOOL bText)
{
    imageShown = bImage;
    textShown = bText;
    // Ends the wait, or the next image to arrive in AssignImage would put back the remembered text
    // setting over this choice.
    m_bAwaitsImage = FALSE;
}

// Menus and other bars show a command with the image its toolbar buttons
// have. While saved state loads, standard images are not taken from it: the
// resources already registered them.
void CVrxPToolbarButton::ShareImageWithCommandManager(int nImage)
{
    CVrxPCommandManager& manager = CVrxPCommandManager::Get();
    if (nImage != -1)
    {
        if (userImage || !VrxPLoadingState)
            manager.AssignImage(commandId, nImage, userImage);
        return;
    }
    // Both indices are replaced, as the flag is chosen from the pair: standard -1 with user 4
    // switches the button to user image 4, while standard 2 with user 4 leaves the flag alone.
    imageIndex = manager.ImageIndexOf(commandId, FALSE);
    userImageIndex = manager.ImageIndexOf(commandId, TRUE);
    // Without a standard image the command's user image is the one to show;
    // a command with neither leaves the flag as it was, so a button meant
    // for standard images does not turn into an empty user-image one.
    if (imageIndex < 0 && userImageIndex >= 0)
        userImage = TRUE;
}

void CVrxPToolbarButton::Serialize(CArchive& ar)
{
    CVrxPWorkspace* pWorkspace = VrxPWorkspaceInstance();
    // Worked out once for both directions. A writer and a reader that disagreed on it would leave
    // the archive out of step for whatever follows this record.
    const bool bVisibleFlag =
        CVrxPMenuStore::IsStoring() ||
        CVrxPStoredButton::CarriesVisibleFlag(pWorkspace != nullptr ? pWorkspace->PackedStateVersion() : -1);
    CVrxPStoredButton stored;
    if (ar.IsStoring())
    {
        stored.commandId = static_cast<int>(commandId);
        stored.style = static_cast<int>(style);
        // A single index is stored; the userImage flag beside it tells on loading which of the two
        // fields it belongs to.
        stored.image = GetEffectiveImage();
        stored.text = text;
        stored.userImage = userImage;
        stored.reserved = reserved;
        stored.textShown = textShown;
        stored.imageShown = imageShown;
        stored.visible = visible;
        stored.Serialize(ar, bVisibleFlag);
        return;
    }
    // Seeded with the present value, so that a record without the flag has something to hand back
    // to visible below.
    stored.visible = visible;
    stored.Serialize(ar, bVisibleFlag);
    commandId = static_cast<UINT>(stored.commandId);
    style = static_cast<UINT>(stored.style);
    text = stored.text;
    userImage = stored.userImage;
    reserved = stored.reserved;
    textShown = stored.textShown;
    imageShown = stored.imageShown;
    visible = stored.visible;
    // What the stored button showed stands, not what this object was made with.
    m_bAwaitsImage = FALSE;
    // Comes last because it reads the style, command and image flag just loaded and may replace
    // the shown flags. Done earlier, its switch to text for a missing image would be overwritten
    // by the stored flags.
    AssignImage(stored.image);
}

CString CVrxPToolbarButton::clipboardFormatName;

UINT CVrxPToolbarButton::ClipboardFormat()
{
    // Kept once it is nonzero, so clipboardFormatName has to be set before the first successful
    // call; a later change has no effect. After a failed registration the value is still 0 and the
    // next call tries again.
    static UINT nFormat = 0;
    if (nFormat == 0)
    {
        // With an instance handle of 0x400000 the name becomes VrxToolbarButton400000, so modules
        // with different handles do not read one another's buttons.
        CString name = clipboardFormatName;
        if (name.IsEmpty())
            name.Format(clipboardFormatFormat,
                        static_cast<unsigned long>(reinterpret_cast<ULONG_PTR>(AfxGetInstanceHandle())));
        nFormat = ::RegisterClipboardFormat(name);
    }
    return nFormat;
}

HGLOBAL CVrxPToolbarButton::CreateDragData() const
{
    if (!IsDraggable())
        return NULL;
    try
    {
        CSharedFile file(GMEM_MOVEABLE | GMEM_SHARE);
        {
            // The inner scope ends the archive before Detach: its destructor flushes what is still
            // buffered into the file, and without that the block could lack the end of the record.
            CArchive ar(&file, CArchive::store);
            // The class goes first so that the reader can create an object of the button's own,
            // possibly derived, class before reading the record.
            ar.WriteClass(GetRuntimeClass());
            const_cast<CVrxPToolbarButton*>(this)->Serialize(ar);
        }
        // The memory now belongs to the caller, who frees it or hands it on.
        return file.Detach();
    }
    catch (CException* pError)
    {
        // A framework exception is released by Delete; the caller learns of the failure from the
        // NULL.
        pError->Delete();
        return NULL;
    }
}

CVrxPToolbarButton* CVrxPToolbarButton::CreateFromDragData(HGLOBAL hData)
{
    // NULL is accepted, so a caller may pass on the result of a failed data request unchecked. The
    // block stays the caller's to free in every case.
    if (hData == NULL)
        return nullptr;
    const BYTE* pData = static_cast<const BYTE*>(::GlobalLock(hData));
    if (pData == nullptr)
        return nullptr;
    // The class passed here is what the static_cast below relies on: the reader has to return a
    // button of this class or a derived one, or null.
    CObject* pButton = VrxPReadArchivedButton(pData, ::GlobalSize(hData), RUNTIME_CLASS(CVrxPToolbarButton));
    ::GlobalUnlock(hData);
    return static_cast<CVrxPToolbarButton*>(pButton);
}

BOOL CVrxPToolbarButton::PutOnDataSource(COleDataSource& source) const
{
    if (!IsDraggable())
        return TRUE;
    HGLOBAL hData = CreateDragData();
    if (hData == NULL)
        return FALSE;
    // The data source takes over the block, so it is not freed here.
    source.CacheGlobalData(static_cast<CLIPFORMAT>(ClipboardFormat()), hData);
    return TRUE;
}

CVrxPToolbarButton* CVrxPToolbarButton::CreateFromDataObject(COleDataObject* pDataObject)
{
    // The handle returned is ours to free; the button is read out of the block first and does not
    // need it afterwards.
    HGLOBAL hData = pDataObject->GetGlobalData(static_cast<CLIPFORMAT>(ClipboardFormat()));
    CVrxPToolbarButton* pButton = CreateFromDragData(hData);
    if (hData != NULL)
        ::GlobalFree(hData);
    return pButton;
}

CList<UINT, UINT>& CVrxPToolbarButton::NonEditableCommands()
{
    // Made on the first call and returned by reference, so that the application's additions are
    // seen by AllowsEditing.
    static CList<UINT, UINT> commands;
    return commands;
}

BOOL CVrxPToolbarButton::AllowsEditing() const
{
    return !CVrxPCommandUsage::IsReservedCommandId(commandId) && NonEditableCommands().Find(commandId) == NULL;
}

void CVrxPToolbarButton::AssignFrom(const CVrxPToolbarButton& other)
{
    // The command, lock, image flag and style have to be in place before AssignImage, which
    // decides by them.
    commandId = other.commandId;
    locked = other.locked;
    userImage = other.userImage;
    style = other.style;
    // Both indices are copied directly because AssignImage sets just the effective one; the other
    // would otherwise keep this button's old value.
    imageIndex = other.imageIndex;
    userImageIndex = other.userImageIndex;
    AssignImage(other.GetEffectiveImage());
    text = other.text;
    // Copied after AssignImage, which may have changed the shown flags and the wait for an image;
    // the other button's state is the one that stands.
    textShown = other.textShown;
    imageShown = other.imageShown;
    m_bAwaitsImage = other.m_bAwaitsImage;
    m_bTextShownWithImage = other.m_bTextShownWithImage;
    wrap = other.wrap;
    customizeName = other.customizeName;
    visible = other.visible;
    reserved = 0;
}

CString CVrxPToolbarButton::TextWithoutMnemonics(const CString& text)
{
    const int nLength = text.GetLength();
    CString shown;
    // The shown text is at most as long as the original, so nLength characters are enough. "Save
    // && E&xit" gives "Save & Exit", and a lone ampersand at the end is dropped.
    LPTSTR pShown = shown.GetBuffer(nLength);
    int nShown = 0;
    for (int i = 0; i < nLength; i++)
    {
        if (text[i] != '&')
            pShown[nShown++] = text[i];
        else if (i + 1 < nLength && text[i + 1] == '&')
            pShown[nShown++] = text[++i];
    }
    // The count is passed because no terminating zero was written into the buffer.
    shown.ReleaseBuffer(nShown);
    return shown;
}

// Bars measure every button several times a layout, and draw them again at
// each hover: the extent is asked of the font only when the text or the
// font changed.
CSize CVrxPToolbarButton::ShownTextExtent(CDC* pDC)
{
    // The font selected in the DC is part of the key, so the caller selects the font it will draw
    // with first; DrawImageAndText does so for turned text.
    const HFONT hFont = static_cast<HFONT>(::GetCurrentObject(pDC->GetSafeHdc(), OBJ_FONT));
    if (hFont != m_hMeasuredFont || text != m_measuredText)
    {
        m_sizeMeasuredText = pDC->GetTextExtent(TextWithoutMnemonics(text));
        m_measuredText = text;
        m_hMeasuredFont = hFont;
    }
    return m_sizeMeasuredText;
}

void CVrxPToolbarButton::ForgetTextExtent()
{
    // Clearing the handle is enough: a DC with a font selected reports a handle other than NULL,
    // so the next call measures again.
    m_hMeasuredFont = NULL;
}

CSize CVrxPToolbarButton::MeasureSize(CDC* pDC, CSize sizeDefault, BOOL bHorizontal)
{
    if (!visible)
        return CSize(0, 0);
    CSize size = sizeDefault;
    if (IsSeparator())
    {
        // An index of 12 makes the separator 12 wide on a horizontal bar; on a vertical one the
        // index is ignored and the default of 8 is its height.
        if (bHorizontal)
            size.cx = imageIndex > 0 ? imageIndex : defaultSeparatorWidth;
        else
            size.cy = defaultSeparatorWidth;
        return size;
    }
    const BOOL bHasImage = imageShown && GetEffectiveImage() >= 0;
    if (!bHasImage)
    {
        // Without an image the default size along the bar is dropped, leaving the text to fill the
        // button. The size across the bar stays, so the row keeps its height.
        const CSize padding = UsesBarPadding() ? CVrxPVisualManager::Instance()->QueryButtonExtraSize() : CSize(0, 0);
        if (bHorizontal)
            size.cx = padding.cx;
        else
            size.cy = padding.cy;
    }
    // Cleared first, so that a button whose text went away or moved beside the image keeps no
    // label size from an earlier measuring.
    textWidth = 0;
    textHeight = 0;
    if (text.IsEmpty())
        return size;
    if (textBelow && bHorizontal)
    {
        // The label wraps at three default widths, 72 for a default of 24. A text measured 50 wide
        // gives a textWidth of 56 and a button of max(24, 56) + 12 = 68.
        CRect rectText(0, 0, 3 * sizeDefault.cx, sizeDefault.cy);
        ::DrawText(pDC->GetSafeHdc(), text, -1, &rectText, DT_CALCRECT | DT_CENTER | DT_WORDBREAK);
        textWidth = rectText.Width() + labelMargin;
        textHeight = rectText.Height();
        size.cx = std::max(static_cast<int>(size.cx), textWidth) + 2 * labelMargin;
        size.cy += textHeight + CVrxPToolbarLayout::labelGap;
    }
    else if (textShown)
    {
        const CSize sizeText = ShownTextExtent(pDC);
        // On a horizontal bar with a default width of 23 and a text 40 wide, a button with an
        // image takes 23 + 40 + 6 = 69; without one, and with no padding, 0 + 40 + 9 = 49. On a
        // vertical bar the same growth goes into the height, the text being turned.
        const int nGrowth = sizeText.cx + (bHasImage ? textMarginWithImage : textMarginAlone);
        if (bHorizontal)
            size.cx += nGrowth;
        else
            size.cy += nGrowth;
    }
    return size;
}

namespace
{
// The place of the mnemonic character in the shown text, -1 without one.
int MnemonicPosition(const CString& text)
{
    // Counts in shown characters, to match the string from TextWithoutMnemonics: "Save && E&xit"
    // gives 8, the place of the x in "Save & Exit".
    int nShown = 0;
    for (int i = 0; i < text.GetLength(); i++, nShown++)
    {
        if (text[i] != '&')
            continue;
        if (i + 1 >= text.GetLength())
            return -1;
        if (text[i + 1] != '&')
            return nShown;
        // Steps over the second ampersand of a pair, which thus counts as one shown character and
        // is not taken for a mnemonic mark.
        i++;
    }
    return -1;
}

// A column of text read downwards from its top, centred across the column;
// the mnemonic is underlined by hand, the font being turned.
void DrawVerticalText(CDC* pDC, const CString& text, const CRect& rectColumn, int nTop)
{
    CVrxPGlobals& globals = VrxPGlobals();
    HDC hDC = pDC->GetSafeHdc();
    HGDIOBJ hOldFont = ::SelectObject(hDC, globals.fontVertical.GetSafeHandle());
    TEXTMETRIC tm;
    ::GetTextMetrics(hDC, &tm);
    // The turned glyphs' tops face right: the text's origin is the right
    // edge of its cell.
    const int nCellLeft = rectColumn.left + (rectColumn.Width() - tm.tmHeight + 1) / 2;
    // In a column 22 wide starting at 0, a font 15 high has its cell at (22 - 15 + 1) / 2 = 4 and
    // its origin at 19.
    const int xOrigin = nCellLeft + tm.tmHeight;
    // TextOut gives ampersands no special meaning, so they are removed beforehand and the
    // underline is drawn separately.
    const CString shown = CVrxPToolbarButton::TextWithoutMnemonics(text);
    ::TextOut(hDC, xOrigin, nTop, shown, shown.GetLength());
    const int nMnemonic = MnemonicPosition(text);
    if (nMnemonic >= 0)
    {
        // Text extents are measured along the line of writing, which here runs down the column:
        // the widths before and through the mnemonic become the underline's top and bottom.
        const int yStart = nTop + pDC->GetTextExtent(shown.Left(nMnemonic)).cx;
        const int yEnd = nTop + pDC->GetTextExtent(shown.Left(nMnemonic + 1)).cx;
        HPEN hPen = ::CreatePen(PS_SOLID, 1, pDC->GetTextColor());
        // The old pen is selected again before the new one is deleted, as GDI does not delete a
        // pen that is still selected in a DC.
        HGDIOBJ hOldPen = ::SelectObject(hDC, hPen);
        // The glyphs' tops face right, so the baseline lies an ascent to the left of the origin;
        // one pixel further is just beneath the letters.
        const int x = xOrigin - tm.tmAscent - 1;
        ::MoveToEx(hDC, x, yStart, nullptr);
        ::LineTo(hDC, x, yEnd);
        ::SelectObject(hDC, hOldPen);
        ::DeleteObject(hPen);
    }
    ::SelectObject(hDC, hOldFont);
}
} // namespace

void CVrxPToolbarButton::Draw(CDC* pDC, const CRect& rectButton, CVrxPToolbarImageList* pImages, BOOL bHorizontal,
                              BOOL bCustomize, BOOL bHighlighted, BOOL bDrawBorder, BOOL bGreyDisabled)
{
    // Set before anything is drawn, because DrawImageAndText lays out by this field and has no
    // orientation parameter.
    horizontal = bHorizontal;
    DrawBorder(pDC, rectButton, bHighlighted);
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    const CVrxPGlobals& globals = VrxPGlobals();
    const BOOL bDown = (style & (styleChecked | stylePressed)) != 0;
    const BOOL bHighContrast = globals.highContrastBlack || globals.highContrastWhite;
    // The raised image is for a hot button that is otherwise at rest: a checked, pressed or
    // disabled one, one with its popup open, or a high-contrast scheme gets the plain drawing.
    const BOOL bShade = bHighlighted && !bCustomize && !IsPopupOpen() && pLook->shadeHotImages && !bHighContrast &&
                        (style & (styleChecked | stylePressed | styleDisabled)) == 0;
    const BOOL bFaded = !bHighlighted && pLook->fadeInactiveImages;
    int nState = 0;
    // Highlighting wins over being pressed for the text colour; in DrawStateFrame the pressed
    // state is tested first.
    if (bHighlighted)
        nState = CVrxPVisualManager::stateHighlighted;
    else if (bDown)
        nState = CVrxPVisualManager::statePressed;
    pDC->SetTextColor(pLook->QueryButtonTextColor(this, nState));
    // A pressed button's content sinks (a turned text towards its foot).
    CRect rectContent = rectButton;
    if (bDown && !bCustomize && !pLook->shadeHotImages && pLook->ShiftsPressedButton())
        rectContent.OffsetRect(bHorizontal ? 1 : -1, 1);
    DrawImageAndText(pDC, rectContent, pImages, bCustomize, bShade, bFaded, bGreyDisabled);
    // Takes the button's own rectangle and not the shifted one, so that a pressed button's content
    // moves inside a frame that stays put.
    DrawHotFrame(pDC, rectButton, bCustomize, bHighlighted, bDrawBorder);
}

void CVrxPToolbarButton::DrawBorder(CDC* pDC, const CRect& rect, BOOL bHighlighted)
{
    if (noBorder)
        return;
    // An unlocked button being customised shows no state.
    const BOOL bStateless = CVrxPToolBar::customizeMode && !CVrxPToolBar::altCustomizing && !locked;
    int nState = 0;
    if (!bStateless && bHighlighted)
        nState = CVrxPVisualManager::stateHighlighted;
    else if (!bStateless && (style & (styleChecked | stylePressed)) != 0)
        nState = CVrxPVisualManager::statePressed;
    // Called for state 0 as well, so the look gets to paint the face of a button at rest.
    CVrxPVisualManager::Instance()->PaintButtonFace(pDC, this, rect, nState);
}

void CVrxPToolbarButton::DrawHotFrame(CDC* pDC, const CRect& rect, BOOL bCustomize, BOOL bHighlighted,
                                      BOOL bDrawBorder)
{
    if (bCustomize || !bDrawBorder || !DrawsHotBorder())
        return;
    DrawStateFrame(pDC, rect, bHighlighted);
}

void CVrxPToolbarButton::DrawStateFrame(CDC* pDC, const CRect& rect, BOOL bHighlighted)
{
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    // A checked or pressed button has the pressed frame even while highlighted or disabled. The
    // hot frame is left off disabled and indeterminate buttons, and a button at rest gets none.
    if ((style & (styleChecked | stylePressed)) != 0)
        pLook->PaintButtonFrame(pDC, this, rect, CVrxPVisualManager::statePressed);
    else if (bHighlighted && (style & (styleChecked | styleDisabled | styleIndeterminate)) == 0)
        pLook->PaintButtonFrame(pDC, this, rect, CVrxPVisualManager::stateHighlighted);
}

// The image is centred in the part of the button the text leaves it; a
// text beside it starts after it (turned on a vertical bar), a label is
// centred under it.
void CVrxPToolbarButton::DrawImageAndText(CDC* pDC, const CRect& rectButton, CVrxPToolbarImageList* pImages,
                                          BOOL bCustomize, BOOL bShade, BOOL bFaded, BOOL bGreyDisabled)
{
    // Emptied first, so that a draw without an image does not leave the place of an earlier one
    // behind.
    lastImageRect.SetRectEmpty();
    CRect rect = rectButton;
    const CSize padding = UsesBarPadding() ? CVrxPVisualManager::Instance()->QueryButtonExtraSize() : CSize(0, 0);
    rect.DeflateRect(padding.cx / 2, padding.cy / 2);
    const int nImage = GetEffectiveImage();
    // A user tool's command shows the tool's icon in the image's place.
    CVrxPUserTool* pTool = imageShown ? CVrxPUserToolsManager::ToolForCommand(commandId) : nullptr;
    // A tool's icon needs the image list too, although it is not drawn from it: the icon's size is
    // taken from there.
    const BOOL bHasImage =
        imageShown && pImages != nullptr && (pTool != nullptr || (nImage >= 0 && nImage < pImages->GetCount()));
    CSize sizeImage(0, 0);
    if (bHasImage)
    {
        const CVrxPToolBar* pBar = dynamic_cast<const CVrxPToolBar*>(parent);
        sizeImage = pBar != nullptr ? pBar->EffectiveImageSize(*pImages) : pImages->GetImageSize();
    }
    const BOOL bLabel = textBelow && horizontal;
    const BOOL bBeside = textShown && !bLabel && !text.IsEmpty();
    HDC hDC = pDC->GetSafeHdc();
    int nTextLength = 0;
    CSize sizeText(0, 0);
    if (bBeside)
    {
        // ShownTextExtent measures with the DC's font, so the turned font is selected around the
        // call; measuring with the horizontal font could give a length other than the one drawn.
        HGDIOBJ hOldFont = horizontal ? nullptr : ::SelectObject(hDC, VrxPGlobals().fontVertical.GetSafeHandle());
        sizeText = ShownTextExtent(pDC);
        nTextLength = sizeText.cx + (bHasImage ? 0 : imageInset);
        if (hOldFont != nullptr)
            ::SelectObject(hDC, hOldFont);
    }
    // The cell is the room left for the image. Beside a text it shrinks along the bar by the
    // text's length; over a label it is the image's height and an inset above and below.
    CSize cell(rect.Width(), rect.Height());
    if (bLabel)
        cell.cy = sizeImage.cy + 2 * imageInset;
    else if (horizontal)
        cell.cx -= nTextLength;
    else
        cell.cy -= nTextLength;
    CPoint pointImage(rect.left + (cell.cx - sizeImage.cx) / 2, rect.top + (cell.cy - sizeImage.cy) / 2);
    // On a horizontal button 69 wide without padding, with a text of 40 and an image of 16, the
    // cell is 29 and the centred image starts at (29 - 16) / 2 = 6. Moved back by 3 it covers 3 to
    // 19, and the text starts at 3 + 16 + 3 = 22, again 3 px away.
    if (bBeside && bHasImage)
    {
        if (horizontal)
            pointImage.x -= imageInset;
        else
            pointImage.y -= imageInset;
    }
    if (bHasImage && pTool != nullptr)
    {
        lastImageRect = CRect(pointImage, sizeImage);
        pTool->PaintIcon(pDC, lastImageRect);
    }
    else if (bHasImage)
    {
        CVrxPImageDrawState state;
        // EndDraw is called just when BeginDraw succeeded; otherwise no image appears and
        // lastImageRect stays empty.
        if (pImages->BeginDraw(state, sizeImage.cx, sizeImage.cy, bFaded))
        {
            const BOOL bDisabled = (style & styleDisabled) != 0;
            // A disabled button still shows its normal image while pressed or being customised;
            // greying is left to the remaining disabled case.
            if ((style & stylePressed) != 0 || !bDisabled || bCustomize)
            {
                if (bShade)
                    pImages->DrawRaised(pDC, pointImage.x, pointImage.y, nImage);
                else
                    pImages->DrawImage(pDC, pointImage.x, pointImage.y, nImage, FALSE, FALSE, FALSE, FALSE, bFaded);
            }
            else
                pImages->DrawImage(pDC, pointImage.x, pointImage.y, nImage, FALSE, bGreyDisabled);
            lastImageRect = pImages->GetLastDrawRect();
            pImages->EndDraw(state);
        }
    }
    if (!bLabel && !bBeside)
        return;
    // The text must not fill its background, or it would cover the face painted before it.
    pDC->SetBkMode(TRANSPARENT);
    if (bLabel)
    {
        // The width comes from MeasureSize, which wrapped the label. Drawn in a narrower rectangle
        // the words would break differently and need more height than was measured.
        const int nLeft = rect.left + (rect.Width() - textWidth) / 2;
        CRect rectText(nLeft, pointImage.y + sizeImage.cy + imageInset + padding.cy / 2, nLeft + textWidth,
                       rectButton.bottom);
        pDC->DrawText(text, &rectText, DT_CENTER | DT_WORDBREAK);
        return;
    }
    // Large icons move the text a further 6 px along the bar.
    const int nLarge = CVrxPToolBar::largeIcons ? 2 * imageInset : 0;
    const int nAlong = bHasImage ? imageInset + (horizontal ? sizeImage.cx : sizeImage.cy) + imageInset + nLarge
                                 : textInsetAlone;
    if (!horizontal)
    {
        // The column is as wide as the button's inner rectangle, since a vertical bar shortens the
        // cell in height and not in width.
        DrawVerticalText(pDC, text, CRect(rect.left, rect.top, rect.left + cell.cx, rect.bottom), rect.top + nAlong);
        return;
    }
    // An extent's height is the font's.
    CRect rectText(rect.left + nAlong, rect.top + (cell.cy - sizeText.cy - 1) / 2, rect.right, rect.bottom);
    pDC->DrawText(text, &rectText, DT_SINGLELINE | DT_NOCLIP);
}

CString CVrxPToolbarButton::CommandLabelText(UINT nCommand)
{
    CString resource;
    if (!resource.LoadString(nCommand))
        return CString();
    // "Opens a file\nOpen" gives "Open". A further newline and what follows it would stay in the
    // result.
    const int nNewline = resource.Find('\n');
    return nNewline < 0 ? CString() : resource.Mid(nNewline + 1);
}

BOOL CVrxPToolbarButton::FillFromDropData(CVrxPToolbarButton* pTarget)
{
    // The label is written to the target; this button's own text stays empty.
    if (text.IsEmpty() && commandId != 0)
    {
        const CString label = CommandLabelText(commandId);
        if (!label.IsEmpty())
            pTarget->text = label;
    }
    return TRUE;
}

void CVrxPToolbarButton::AttachToParent(CWnd* pParent)
{
    parent = pParent;
    const CVrxPToolBar* pBar = dynamic_cast<const CVrxPToolBar*>(pParent);
    // The bar's answer is copied here, so a bar that changes its allowance later does not alter
    // the flag by itself. A parent that is null or no toolbar turns the padding off.
    usesBarPadding = pBar != nullptr && pBar->AllowsButtonPadding();
}

void CVrxPToolbarButton::EnableHostedWindow(BOOL bEnable)
{
    if (HWND hWnd = HostedWindowHandle())
        ::EnableWindow(hWnd, bEnable);
}

BOOL CVrxPToolbarButton::IsHostedWindowVisible() const
{
    const HWND hWnd = HostedWindowHandle();
    // Tests the window's own style bit, where IsWindowVisible would also look at the parents: a
    // control counts as shown even while its bar is hidden.
    return hWnd != NULL && (::GetWindowLong(hWnd, GWL_STYLE) & WS_VISIBLE) != 0;
}

BOOL CVrxPToolbarButton::OwnsWindow(HWND hWnd) const
{
    const HWND hHosted = HostedWindowHandle();
    // The null test on hWnd matters for HostedWindowHasFocus, as GetFocus returns NULL when no
    // window of this thread has the focus.
    return hHosted != NULL && hWnd != NULL && (hWnd == hHosted || ::IsChild(hHosted, hWnd));
}

BOOL CVrxPToolbarButton::HostedWindowHasFocus() const
{
    return OwnsWindow(::GetFocus());
}

// A neighbour ends the group when it is a separator, a row's end or a
// hosted control; hidden buttons are looked past.
BOOL CVrxPToolbarButton::OpensGroup() const
{
    const CVrxPToolBar* pBar = dynamic_cast<const CVrxPToolBar*>(parent);
    if (pBar == nullptr || this == pBar->GetCustomizeButton())
        return FALSE;
    const int nIndex = pBar->IndexOfButton(this);
    for (int i = nIndex - 1; i >= 0; i--)
    {
        const CVrxPToolbarButton* pBefore = pBar->ButtonAt(i);
        if (!pBefore->visible)
            continue;
        // The nearest visible button decides. Its wrap flag marks it as the last of its row, so
        // this button begins the next one.
        return pBefore->IsSeparator() || pBefore->wrap || pBefore->HostedWindowHandle() != NULL;
    }
    return TRUE;
}

BOOL CVrxPToolbarButton::ClosesGroup() const
{
    const CVrxPToolBar* pBar = dynamic_cast<const CVrxPToolBar*>(parent);
    if (pBar == nullptr || this == pBar->GetCustomizeButton())
        return FALSE;
    // The button's own flag is asked here, where OpensGroup asks its neighbour's: wrap sits on the
    // button that ends a row.
    if (wrap)
        return TRUE;
    // Leaves out the last place when there is a customise button, which relies on that button
    // standing at the end: 6 buttons with one give 5, so indices 0 to 4 are looked at.
    const int nEnd = pBar->ButtonCount() - (pBar->GetCustomizeButton() != nullptr ? 1 : 0);
    for (int i = pBar->IndexOfButton(this) + 1; i < nEnd; i++)
    {
        const CVrxPToolbarButton* pAfter = pBar->ButtonAt(i);
        if (!pAfter->visible)
            continue;
        return pAfter->IsSeparator() || pAfter->HostedWindowHandle() != NULL;
    }
    return TRUE;
}

void CVrxPToolbarButton::RestoreDefaultImage()
{
    // The signed comparison leaves out command 0 and ids with the top bit set, as well as buttons
    // showing a user image.
    if (userImage || static_cast<int>(commandId) <= 0)
        return;
    const CVrxPUserToolsManager* pTools = CVrxPUserToolsManager::Instance();
    // A user tool's command shows the tool's own icon, so there is no resource image to bring
    // back.
    if (pTools != nullptr && pTools->LookupTool(commandId) != nullptr)
        return;
    const int nDefault = CVrxPToolBar::DefaultImageOf(commandId);
    if (nDefault >= 0)
    {
        AssignImage(nDefault);
        return;
    }
    if (!imageShown)
        return;
    imageShown = FALSE;
    textShown = TRUE;
    // Keeps the button from being blank once its image is hidden; a text already set is kept, and
    // a command string without a label leaves it empty.
    if (text.IsEmpty())
        text = CommandLabelText(commandId);
}

// An in-place frame standing in as the top-level frame answers nothing.
void CVrxPToolbarButton::MoveTo(const CRect& rectNew)
{
    if (rect == rectNew)
        return;
    // Stored before the notification, so that an OnPositionChanged override placing a hosted
    // window reads the new rectangle. An unchanged rectangle sends none.
    rect = rectNew;
    OnPositionChanged();
}

int CVrxPToolbarButton::FrameToolHitTest(CWnd* pWnd, TOOLINFO* pInfo)
{
    CVrxPFrameSlots* pFrame = CVrxPFrameSlots::Of(pWnd != nullptr ? pWnd : AfxGetMainWnd());
    return pFrame != nullptr ? pFrame->SupplyButtonToolHit(this, pInfo) : 0;
}
