/*
 * Finds and draws the picture beside a popup menu item, and sizes the column it stands in.
 * ItemImageSize feeds both ItemImageRect and the row height computed in MeasureItems, so drawing
 * and layout agree on the space. DrawItemImage tries its sources in a fixed order: a tab's icon, a
 * user tool's icon, an image list, the frame's slots and last a system command glyph. A related
 * toolbar with private images changes both the size and the list, except that an item's user image
 * still comes from the user list.
 */
#include "toolbars/CVrxPPopupMenuBar.h"

#include "docking/mdi/CVrxPFrameSlots.h"
#include "foundation/CVrxPCommandManager.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "foundation/CVrxPUserTool.h"
#include "foundation/CVrxPUserToolsManager.h"
#include "panes/CVrxPTabWnd.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarMenuButton.h"

namespace
{
// The customise menu's text-only and image-and-text commands.
const UINT kTextOnlyCommand = 17020, kImageAndTextCommand = 17021;

int SystemCommandGlyph(UINT nID)
{
    switch (nID)
    {
    case SC_MINIMIZE:
        return CVrxPMenuGlyphs::minimize;
    case SC_MAXIMIZE:
        return CVrxPMenuGlyphs::maximize;
    case SC_CLOSE:
        return CVrxPMenuGlyphs::close;
    case SC_RESTORE:
        return CVrxPMenuGlyphs::restore;
    default:
        // DrawItemImage reads -1 as no glyph and reports that nothing was drawn.
        return -1;
    }
}
} // namespace

namespace
{
// The locked bar's own images, which its menus show; null for the others.
CVrxPToolbarImageList* LockedImagesOf(const CVrxPToolBar* pBar)
{
    return pBar != nullptr ? pBar->GetPrivateImages() : nullptr;
}
} // namespace

CSize CVrxPPopupMenuBar::ItemImageSize() const
{
    if (const CVrxPToolbarImageList* pImages = LockedImagesOf(relatedToolbar))
        return pImages->GetImageSize();
    return EffectiveMenuImageSize();
}

CRect CVrxPPopupMenuBar::ItemImageRect(const CRect& rectItem) const
{
    const int nMargin = CVrxPVisualManager::Instance()->QueryMenuTextMargin();
    // The width is the image plus one margin, starting one margin in. With margin 4, image width
    // 16 and item left 0 it runs from 4 to 24, and DrawItemImage centres the image at 6.
    return CRect(rectItem.left + nMargin, rectItem.top, rectItem.left + 2 * nMargin + ItemImageSize().cx,
                 rectItem.bottom);
}

void CVrxPPopupMenuBar::TakeMenuUserImage(CVrxPToolbarButton& item)
{
    // A negative index means the command has no user image for menus, and the item keeps what it
    // had.
    const int nImage = CVrxPCommandManager::Get().MenuUserImageOf(item.commandId);
    if (nImage < 0)
        return;
    // Both fields change together: the flag makes DrawItemImage use the user list, and the index
    // is then looked up there.
    item.userImage = TRUE;
    item.userImageIndex = nImage;
}

// Returns FALSE when nothing was drawn.
BOOL CVrxPPopupMenuBar::DrawItemImage(CDC& dc, const CVrxPToolbarButton& item, const CRect& rectImage,
                                      BOOL bDisabled, BOOL bShade, BOOL bFaded)
{
    // Cleared first, so it stays empty unless the image list path below fills it; icons and glyphs
    // leave it empty.
    item.lastImageRect.SetRectEmpty();
    const UINT nID = item.commandId;
    if (item.IsSeparator() || nID == kTextOnlyCommand || nID == kImageAndTextCommand ||
        CVrxPCommandManager::Get().IsShownWithoutImage(nID))
        return FALSE;
    if (const HICON hTabIcon = CVrxPTabWnd::LookupTabMenuIcon(nID))
    {
        const int cx = ::GetSystemMetrics(SM_CXSMICON), cy = ::GetSystemMetrics(SM_CYSMICON);
        return ::DrawIconEx(dc.GetSafeHdc(), rectImage.CenterPoint().x - cx / 2, rectImage.CenterPoint().y - cy / 2,
                            hTabIcon, cx, cy, 0, NULL, DI_NORMAL);
    }
    // A user image set on the item takes precedence over the tool's own icon.
    if (CVrxPUserTool* pTool = item.userImage ? nullptr : CVrxPUserToolsManager::ToolForCommand(nID))
    {
        // The saved state undoes the clip afterwards; otherwise whatever is drawn next on this DC
        // would be cut to this rectangle.
        const int nSaved = dc.SaveDC();
        dc.IntersectClipRect(&rectImage);
        pTool->PaintIcon(&dc, rectImage);
        dc.RestoreDC(nSaved);
        return TRUE;
    }
    int nImage = item.userImage ? item.userImageIndex : VrxPCommandImage(nID, FALSE);
    CVrxPToolbarImageList* pImages = item.userImage ? UserImageList() : ImagesFor(item);
    // A locked bar's items index its own images, which no command shares.
    if (CVrxPToolbarImageList* pLocked = LockedImagesOf(relatedToolbar); pLocked != nullptr && !item.userImage)
    {
        pImages = pLocked;
        nImage = item.imageIndex;
    }
    // An index outside the list is treated like no image, so the frame's slots and then the system
    // glyphs still get their turn.
    if (nImage < 0 || pImages == nullptr || nImage >= pImages->GetCount())
    {
        CVrxPFrameSlots* pSlots = CVrxPFrameSlots::Of(this);
        const auto* pMenuItem = dynamic_cast<const CVrxPToolbarMenuButton*>(&item);
        if (pSlots != nullptr && pMenuItem != nullptr && pSlots->DrawMenuItemImage(&dc, pMenuItem, rectImage))
            return TRUE;
        const int nGlyph = SystemCommandGlyph(nID);
        if (nGlyph < 0)
            return FALSE;
        CVrxPMenuGlyphs::DrawGlyphCentered(&dc, static_cast<CVrxPMenuGlyphs::Glyph>(nGlyph), rectImage,
                                           bDisabled ? CVrxPMenuGlyphs::grey : CVrxPMenuGlyphs::black);
        return TRUE;
    }
    const CSize size = pImages->GetImageSize();
    CVrxPImageDrawState state;
    if (!pImages->BeginDraw(state, size.cx, size.cy, bFaded))
        return FALSE;
    const int nSaved = dc.SaveDC();
    dc.IntersectClipRect(&rectImage);
    // An image larger than the area gets a negative offset and is cropped evenly: 24 wide in 20
    // starts 2 pixels to the left, and the clip cuts both sides.
    const CPoint point(rectImage.left + (rectImage.Width() - size.cx) / 2,
                       rectImage.top + (rectImage.Height() - size.cy) / 2);
    // Shading wins over the disabled look, as DrawRaised is not given that flag.
    const BOOL bDrawn = bShade ? pImages->DrawRaised(&dc, point.x, point.y, nImage)
                               : pImages->DrawImage(&dc, point.x, point.y, nImage, FALSE, bDisabled, FALSE, FALSE, bFaded);
    item.lastImageRect = pImages->GetLastDrawRect();
    dc.RestoreDC(nSaved);
    pImages->EndDraw(state);
    return bDrawn;
}
