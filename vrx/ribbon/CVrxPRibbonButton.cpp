/*
 * Measures a ribbon button, answers the pointer, opens its popup and looks after its menu and
 * sub-elements. MeasureLabel fills the text sizes that RegularSize and CompactSize read, so it has
 * to run before them; changing the label, images, menu or sub-elements zeroes those sizes so that
 * they are measured again. Painting sets the menu and command part rectangles, which the press,
 * release and pointer handlers then test; while a rectangle is empty, the whole button stands for
 * that part. A press can open the popup, and a release fires the command through Activate.
 */
#include "ribbon/CVrxPRibbonButton.h"

#include "controls/CListBox.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "gdi/CDC.h"
#include "ribbon/CVrxPRibbonButtonsGroup.h"
#include "ribbon/CVrxPRibbonCategory.h"
#include "ribbon/CVrxPRibbonPanel.h"
#include "ribbon/popups/CVrxPRibbonPanelMenu.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "windows/CMenu.h"
#include "windows/CWnd.h"

#include <algorithm>
#include <vector>

// CloneStateFrom creates copies of sub-elements through their runtime class, which relies on this
// and on the default constructor.
IMPLEMENT_DYNCREATE(CVrxPRibbonButton, CVrxPBaseRibbonElement)

namespace
{
// AssignLabel picks one of these two as the horizontal margin, by whether there is a label.
constexpr int kMarginWithLabel = 5;
constexpr int kMarginWithoutLabel = 3;
// Written over both the horizontal and the vertical margin by the size methods while the button is
// in quick access form.
constexpr int kQuickAccessMargin = 3;

// Item by item, submenus included; null when the system refuses a menu.
HMENU CopyRibbonButtonMenu(HMENU hSource)
{
    HMENU hCopy = ::CreatePopupMenu();
    if (hCopy == nullptr)
        return nullptr;
    const int nCount = ::GetMenuItemCount(hSource);
    for (int i = 0; i < nCount; ++i)
    {
        MENUITEMINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_CHECKMARKS | MIIM_DATA | MIIM_BITMAP |
                     MIIM_STRING;
        // With no buffer given, this first call only fetches the item's data and the length of its
        // text, without the terminator. A text of 4 characters then gets a buffer of 5.
        if (!::GetMenuItemInfo(hSource, static_cast<UINT>(i), TRUE, &info))
            continue;
        std::vector<TCHAR> text(info.cch + 1);
        info.dwTypeData = text.data();
        // The field must hold the buffer's full size before the second call, which fills in the
        // text.
        info.cch = static_cast<UINT>(text.size());
        ::GetMenuItemInfo(hSource, static_cast<UINT>(i), TRUE, &info);
        // The handle still belongs to the source menu. Destroying a menu destroys its submenus
        // too, so sharing it would leave one of the two menus with a dead handle; a copy of its
        // own is made instead.
        const HMENU hSourceSub = info.hSubMenu;
        if (hSourceSub != nullptr)
            info.hSubMenu = CopyRibbonButtonMenu(hSourceSub);
        // Tells an item that never had a submenu from one whose submenu could not be copied; the
        // latter fails the whole copy.
        const BOOL bCopied = hSourceSub == nullptr || info.hSubMenu != nullptr;
        if (!bCopied || !::InsertMenuItem(hCopy, static_cast<UINT>(i), TRUE, &info))
        {
            // A submenu that was not inserted is not yet part of hCopy and must be destroyed by
            // itself. Those already inserted go with hCopy.
            if (bCopied && info.hSubMenu != nullptr)
                ::DestroyMenu(info.hSubMenu);
            ::DestroyMenu(hCopy);
            return nullptr;
        }
    }
    return hCopy;
}
}

// An image index of -1 means no image to QueryImageSize, and text sizes of zero mean not yet
// measured.
CVrxPRibbonButton::CVrxPRibbonButton()
    : m_nLabelWidth(0),
      m_nLabelHeight(0),
      m_nWrappedWidth(0),
      m_nWrappedHeight(0),
      m_nSmallImage(-1),
      m_nLargeImage(-1),
      m_hMenu(nullptr),
      m_bRightAlign(FALSE),
      m_bSplit(TRUE),
      m_nArrowMargin(2),
      m_bOwnsMenu(FALSE),
      m_nHorzMargin(kMarginWithoutLabel),
      m_nVertMargin(2),
      m_bVerticalSplit(FALSE),
      m_bMenuPartHot(FALSE),
      m_bCommandPartHot(FALSE),
      m_hIcon(nullptr),
      m_bKindFlag(FALSE),
      m_bNoDroppedLook(FALSE),
      m_bDescriptionInMenu(FALSE)
{
    // Until a split button is first painted both parts stay empty, so OnPress and OnRelease accept
    // any point.
    m_rectMenuPart.SetRectEmpty();
    m_rectCommandPart.SetRectEmpty();
}

CVrxPRibbonButton::CVrxPRibbonButton(UINT nID, LPCTSTR lpszLabel, int nSmallImage, int nLargeImage)
    : CVrxPRibbonButton()
{
    m_nID = nID;
    m_nSmallImage = nSmallImage;
    m_nLargeImage = nLargeImage;
    // Inside a constructor this virtual call reaches this class's own version, even when a derived
    // class overrides it.
    AssignLabel(lpszLabel);
}

// Sub-elements are always deleted with the button, the menu only when the button owns it.
CVrxPRibbonButton::~CVrxPRibbonButton()
{
    DeleteSubElements();
    if (m_bOwnsMenu && m_hMenu != nullptr)
    {
        ::DestroyMenu(m_hMenu);
    }
}

void CVrxPRibbonButton::DeleteSubElements()
{
    for (INT_PTR i = 0; i < m_subElements.GetSize(); ++i)
    {
        delete m_subElements[i];
    }
    // CloneStateFrom fills the array again after this, so no deleted pointers may stay in it.
    m_subElements.RemoveAll();
}

void CVrxPRibbonButton::AssignLabel(LPCTSTR lpszText)
{
    CVrxPBaseRibbonElement::AssignLabel(lpszText);
    ResetTextSizes();
    // Decided after the base class has taken the text: 5 with a label, 3 without. The margin goes
    // into every size and into the painting.
    m_nHorzMargin = m_strLabel.IsEmpty() ? kMarginWithoutLabel : kMarginWithLabel;
}

// The quick access form paints no text, so there the tooltip stays even when the description is
// set to show in menus.
CString CVrxPRibbonButton::ComposeTooltip() const
{
    // The description already shows under the label.
    if (!m_bQuickAccess && m_bDescriptionInMenu && !m_strDescription.IsEmpty())
    {
        return CString();
    }
    return CVrxPBaseRibbonElement::ComposeTooltip();
}

void CVrxPRibbonButton::AssignDescription(LPCTSTR lpszText)
{
    CVrxPBaseRibbonElement::AssignDescription(lpszText);
    // The description takes part in the measured label size only in this mode; otherwise the known
    // sizes still hold.
    if (m_bDescriptionInMenu)
    {
        ResetTextSizes();
    }
}

CSize CVrxPRibbonButton::ArrowSize()
{
    return CVrxPMenuGlyphs::GetImageSize();
}

// Works from the sizes MeasureLabel left behind and measures no text itself. Quick access buttons
// have a single size, that of CompactSize. With a large image the label goes below it, except in a
// menu item, where everything stands on one line.
CSize CVrxPRibbonButton::RegularSize(CDC* pDC)
{
    if (m_bQuickAccess)
    {
        m_nHorzMargin = kQuickAccessMargin;
        m_nVertMargin = kQuickAccessMargin;
        return CompactSize(pDC);
    }
    for (INT_PTR i = 0; i < m_subElements.GetSize(); ++i)
    {
        m_subElements[i]->AttachToCategory(m_pCategory);
    }
    CSize sizeSmall = QueryImageSize(1);
    if (IsPlainImage())
    {
        return sizeSmall;
    }
    CSize sizeLarge = QueryImageSize(0);
    CSize sizeArrow = ArrowSize();
    if (sizeLarge.cx > 0 && !m_bMenuItemMode)
    {
        // The wider of text and image decides. A 40 wide wrapped label over a 32 wide image with a
        // margin of 5 gives 40 + 10 = 50.
        int cx = std::max(static_cast<int>(m_nWrappedWidth), static_cast<int>(sizeLarge.cx)) + 2 * m_nHorzMargin;
        if (AddsSideMargins())
        {
            cx += 2 * m_nHorzMargin;
        }
        int cy;
        if (m_nWrappedHeight > 0)
        {
            // A label of one line gets the room of two, so buttons with one and two lines come out
            // equally high. With 13 high lines, a 32 high image and a margin of 2, both give 32 +
            // 8 + 26 = 66.
            int nText = m_nWrappedHeight == m_nLabelHeight ? 2 * m_nWrappedHeight : m_nWrappedHeight;
            cy = sizeLarge.cy + 4 * m_nVertMargin + nText;
        }
        else
        {
            cy = sizeLarge.cy + 2 * m_nVertMargin;
            // With no label below the image, the arrow needs a row of its own.
            if (OpensPopup())
            {
                cy += sizeArrow.cy + 2 * m_nArrowMargin;
            }
        }
        return CSize(cx, cy);
    }
    CSize sizeImage = (m_bMenuItemMode && sizeLarge.cx > 0) ? sizeLarge : sizeSmall;
    // Three margins with a label: before the image, between image and label, and after the label.
    // An image of 16 and a label of 40 with margin 5 give 71; the image alone with margin 3 gives
    // 22.
    int cx = m_nLabelWidth > 0 ? sizeImage.cx + m_nLabelWidth + 3 * m_nHorzMargin : sizeImage.cx + 2 * m_nHorzMargin;
    if (OpensPopup())
    {
        cx += sizeArrow.cx;
        // A button with both a command and a popup gets a gap in front of the arrow.
        if (m_bSplit && HasValidId())
        {
            cx += m_nArrowMargin;
        }
    }
    int cy = std::max(static_cast<int>(m_nLabelHeight), static_cast<int>(sizeImage.cy)) + 2 * m_nVertMargin;
    // Text without an image gets double the vertical margin: a 13 high label with margin 2 comes
    // to 13 + 4 + 4 = 21.
    if (sizeImage.cy == 0)
    {
        cy += 2 * m_nVertMargin;
    }
    return CSize(cx, cy);
}

// Takes the small image, and keeps the label beside it only when the button also has a large
// image.
CSize CVrxPRibbonButton::CompactSize(CDC* pDC)
{
    CSize sizeArrow = ArrowSize();
    CSize sizeSmall = QueryImageSize(1);
    if (m_bQuickAccess)
    {
        m_nHorzMargin = kQuickAccessMargin;
        m_nVertMargin = kQuickAccessMargin;
        // Paint draws a default image of the same 16 by 16 size, so the two must agree. With the
        // margin of 3 the button is 22 by 22 before any arrow.
        if (sizeSmall.cx == 0 || sizeSmall.cy == 0)
        {
            sizeSmall = CSize(16, 16);
        }
        int cx = sizeSmall.cx + 2 * m_nHorzMargin;
        if (OpensPopup())
        {
            cx += sizeArrow.cx + m_nArrowMargin;
        }
        return CSize(cx, sizeSmall.cy + 2 * m_nVertMargin);
    }
    if (IsPlainImage())
    {
        return sizeSmall;
    }
    CSize sizeLarge = QueryImageSize(0);
    if (sizeLarge.cx > 0)
    {
        // With only a large image there is nothing smaller to show. This can't loop: RegularSize
        // comes back here only for quick access buttons, which have already returned above.
        if (sizeSmall.cx == 0)
        {
            return RegularSize(pDC);
        }
        int cx = ImageTextGap() + 2 * m_nHorzMargin + m_nLabelWidth + sizeSmall.cx;
        if (OpensPopup())
        {
            cx += sizeArrow.cx + 2 * m_nArrowMargin;
        }
        int cy = std::max(static_cast<int>(m_nLabelHeight), static_cast<int>(sizeSmall.cy)) + 2 * m_nVertMargin;
        return CSize(cx, cy);
    }
    int nArrow = OpensPopup() ? sizeArrow.cx + m_nArrowMargin : 0;
    // Without a large image the compact button is its small image alone; Paint leaves out the text
    // under the same condition.
    if (sizeSmall.cx > 0)
    {
        return CSize(nArrow + 2 * m_nHorzMargin + sizeSmall.cx, sizeSmall.cy + 2 * m_nVertMargin);
    }
    return CSize(m_nLabelWidth + 2 * m_nHorzMargin + nArrow, m_nLabelHeight + 2 * m_nVertMargin);
}

// Kind 0 asks for the large image, 1 for the small one. The order is the source button, the icon,
// the parent group's strip, then the category's lists, and PaintImage follows the same order so
// that the size fits what is drawn. A width of zero tells callers there is no such image.
CSize CVrxPRibbonButton::QueryImageSize(int nKind) const
{
    // A linked button takes its source's sizes, since PaintImage also draws through the source.
    if (m_pSource != nullptr && m_pSource->IsKindOf(RUNTIME_CLASS(CVrxPRibbonButton)))
    {
        return m_pSource->QueryImageSize(nKind);
    }
    if (m_hIcon != nullptr)
    {
        // An icon reports the small icon size for both kinds, so a button with an icon counts as
        // having a large image as well.
        CVrxPGlobals& globals = VrxPGlobals();
        return CSize(globals.smallIconWidth, globals.smallIconHeight);
    }
    int nIndex = nKind == 0 ? m_nLargeImage : m_nSmallImage;
    // A group with its own strip draws its members' small images from it.
    if (m_pParentElement != nullptr && m_pParentElement->normalImages.GetCount() > 0)
    {
        // The strip holds small images only; a zero large size keeps the group's members in their
        // one-line form.
        return nKind == 1 && nIndex >= 0 ? m_pParentElement->normalImages.GetImageSize() : CSize(0, 0);
    }
    if (nIndex < 0 || m_pCategory == nullptr)
    {
        return CSize(0, 0);
    }
    BOOL bLarge = nKind == 0;
    // An index past the end of the list counts as no image.
    if (nIndex >= m_pCategory->GetImageCount(bLarge))
    {
        return CSize(0, 0);
    }
    return m_pCategory->GetImageSize(bLarge);
}

void CVrxPRibbonButton::SetHostWindow(CWnd* pWnd)
{
    CVrxPBaseRibbonElement::SetHostWindow(pWnd);
    for (INT_PTR i = 0; i < m_subElements.GetSize(); ++i)
    {
        m_subElements[i]->SetHostWindow(pWnd);
    }
}

BOOL CVrxPRibbonButton::OpensPopup() const
{
    return m_hMenu != nullptr || m_subElements.GetSize() > 0;
}

void CVrxPRibbonButton::OpenPopup()
{
    CWnd* pShowing = FindHostWindow();
    CWnd* pOwner = FindOwnerWindow();
    if (pShowing == nullptr || pOwner == nullptr || !::IsWindow(pShowing->GetSafeHwnd()) ||
        !::IsWindow(pOwner->GetSafeHwnd()))
    {
        return;
    }
    CWnd* pParent = CWnd::GetSafeOwner(pOwner);
    // The button's rectangle is in client coordinates of the window that shows it, which may
    // differ from the owner window.
    CRect rectScreen = m_rect;
    pShowing->ClientToScreen(&rectScreen);
    // Sub-elements take precedence when the button also has a menu handle.
    if (m_subElements.GetSize() > 0)
    {
        OpenSubElementPopup(pOwner, pParent, rectScreen);
        return;
    }
    if (m_hMenu == nullptr)
    {
        return;
    }
    CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
    // The menu is the button's (or its source's) for every later opening.
    pPopup->destroyMenuHandle = FALSE;
    pPopup->placementFlag = m_bRightAlign;
    CVrxPPopupMenu* pActive = CVrxPPopupMenu::ActivePopup();
    // The popup the button sits in stays: closing it would delete the button
    // under its own press.
    if (pActive != nullptr && ::IsWindow(pActive->GetSafeHwnd()) && pActive->GetParent() != pShowing &&
        !pActive->IsChild(pShowing))
    {
        pActive->SendMessage(WM_CLOSE);
    }
    if (!pPopup->CreatePopup(pParent, m_bRightAlign ? rectScreen.right : rectScreen.left, rectScreen.bottom,
                             m_hMenu, FALSE, TRUE))
    {
        return;
    }
    AttachPopupMenu(pPopup);
}

// Chooses one of three places: below the button, to its right when it sits in a panel menu, or
// over the area its panel keeps free, which also fixes the popup's size.
void CVrxPRibbonButton::OpenSubElementPopup(CWnd* pOwner, CWnd* pParent, const CRect& rectScreen)
{
    CVrxPRibbonPanelMenu* pPopup = new CVrxPRibbonPanelMenu(pOwner, m_subElements);
    pPopup->AttachRibbonElement(this);
    CPoint point(m_bRightAlign ? rectScreen.right : rectScreen.left, rectScreen.bottom);
    if (IsShownInPanelMenu())
    {
        point = CPoint(rectScreen.right, rectScreen.top);
    }
    // The main panel's recent-files area holds the list.
    CVrxPRibbonPanel* pPanel = FindContainingPanel();
    CRect rectArea;
    // The difference between the button's screen and client corners turns the area into screen
    // coordinates. A button at (10, 20) shown at (110, 220) gives an offset of (100, 200), so an
    // area starting at (50, 30) opens at (150, 230).
    if (pPanel != nullptr && pPanel->QueryPopupArea(rectArea))
    {
        // The area lies in the same window as the button.
        point = rectArea.TopLeft() + (rectScreen.TopLeft() - m_rect.TopLeft());
        pPopup->PanelMenuBar().SetFixedSize(rectArea.Width(), rectArea.Height());
    }
    // In a panel menu the popup already starts at the button's right edge, so right alignment is
    // dropped.
    pPopup->placementFlag = m_bRightAlign && !IsShownInPanelMenu();
    // On failure the popup has deleted itself.
    if (!pPopup->CreatePopup(pParent, point.x, point.y, nullptr))
    {
        return;
    }
    AttachPopupMenu(pPopup);
}

void CVrxPRibbonButton::AttachToCategory(CVrxPRibbonCategory* pCategory)
{
    CVrxPBaseRibbonElement::AttachToCategory(pCategory);
    for (INT_PTR i = 0; i < m_subElements.GetSize(); ++i)
    {
        m_subElements[i]->AttachToCategory(pCategory);
    }
}

// Releases what this button holds before reading the other one, so a button must not be cloned
// from itself.
void CVrxPRibbonButton::CloneStateFrom(const CVrxPBaseRibbonElement& other)
{
    if (m_bOwnsMenu && m_hMenu != nullptr)
    {
        ::DestroyMenu(m_hMenu);
    }
    // Cleared before the type test below, so cloning from another kind of element leaves no stale
    // menu handle.
    m_hMenu = nullptr;
    m_bOwnsMenu = FALSE;
    DeleteSubElements();
    CVrxPBaseRibbonElement::CloneStateFrom(other);
    if (!other.IsKindOf(RUNTIME_CLASS(CVrxPRibbonButton)))
    {
        return;
    }
    const CVrxPRibbonButton& button = static_cast<const CVrxPRibbonButton&>(other);
    m_nSmallImage = button.m_nSmallImage;
    m_nLargeImage = button.m_nLargeImage;
    // A menu the source owns goes with the source, so the copy keeps one of
    // its own; a menu the application owns is the application's to keep.
    if (button.m_bOwnsMenu && button.m_hMenu != nullptr)
    {
        m_hMenu = CopyRibbonButtonMenu(button.m_hMenu);
        // When the copy fails the button simply has no menu, and nothing to destroy later.
        m_bOwnsMenu = m_hMenu != nullptr;
    }
    else
    {
        m_hMenu = button.m_hMenu;
    }
    m_bRightAlign = button.m_bRightAlign;
    m_bSplit = button.m_bSplit;
    m_nHorzMargin = button.m_nHorzMargin;
    m_nVertMargin = button.m_nVertMargin;
    // The icon handle is shared; the destructor doesn't destroy it.
    m_hIcon = button.m_hIcon;
    m_bKindFlag = button.m_bKindFlag;
    m_bDescriptionInMenu = button.m_bDescriptionInMenu;
    for (INT_PTR i = 0; i < button.m_subElements.GetSize(); ++i)
    {
        CVrxPBaseRibbonElement* pSub = button.m_subElements[i];
        // Creating by runtime class keeps each sub-element's real type. CreateObject returns null
        // for a class without dynamic creation, so every sub-element class must support it.
        CVrxPBaseRibbonElement* pCopy = static_cast<CVrxPBaseRibbonElement*>(pSub->GetRuntimeClass()->CreateObject());
        pCopy->CloneStateFrom(*pSub);
        m_subElements.Add(pCopy);
    }
}

void CVrxPRibbonButton::LinkToOriginal(CVrxPBaseRibbonElement* pElement)
{
    CVrxPBaseRibbonElement::LinkToOriginal(pElement);
    if (pElement == nullptr || !pElement->IsKindOf(RUNTIME_CLASS(CVrxPRibbonButton)))
    {
        return;
    }
    CVrxPRibbonButton* pButton = static_cast<CVrxPRibbonButton*>(pElement);
    // Sub-elements are paired by position, which holds for a copy made by CloneStateFrom. With
    // differing counts the pairs would be meaningless, so none is linked.
    if (pButton->m_subElements.GetSize() == 0 || pButton->m_subElements.GetSize() != m_subElements.GetSize())
    {
        return;
    }
    for (INT_PTR i = 0; i < m_subElements.GetSize(); ++i)
    {
        m_subElements[i]->LinkToOriginal(pButton->m_subElements[i]);
    }
}

int CVrxPRibbonButton::AddToCommandList(CListBox* pList, BOOL bRecursive)
{
    int nIndex = CVrxPBaseRibbonElement::AddToCommandList(pList, bRecursive);
    if (bRecursive)
    {
        for (INT_PTR i = 0; i < m_subElements.GetSize(); ++i)
        {
            // The index returned is that of the last call, not the button's own, once there are
            // sub-elements.
            nIndex = m_subElements[i]->AddToCommandList(pList, TRUE);
        }
    }
    return nIndex;
}

// Fills two sets of sizes: the label on one line, and the label wrapped under the large image. It
// does nothing when both are known, so whatever affects them must call ResetTextSizes first.
void CVrxPRibbonButton::MeasureLabel(CDC* pDC)
{
    if (m_strLabel.IsEmpty())
    {
        ResetTextSizes();
        return;
    }
    // A wrapped width of zero is still a finished result when there is no large image to wrap
    // under.
    BOOL bKnown = m_nLabelWidth > 0 && (m_nWrappedWidth > 0 || QueryImageSize(0).cx == 0);
    if (!IsPlainImage() && bKnown)
    {
        return;
    }
    CSize sizeText = pDC->GetTextExtent(m_strLabel);
    m_nLabelWidth = sizeText.cx;
    m_nLabelHeight = sizeText.cy;
    if (m_bDescriptionInMenu && !m_strDescription.IsEmpty())
    {
        // Measured in bold because Paint draws the label in bold above a description.
        CFont* pOldFont = pDC->SelectObject(&VrxPGlobals().fontBold);
        sizeText = pDC->GetTextExtent(m_strLabel);
        m_nLabelWidth = sizeText.cx;
        m_nLabelHeight = sizeText.cy;
        pDC->SelectObject(pOldFont);
        int nWidth = m_nLabelWidth;
        int nDescHeight = 0;
        // Widens the description 10 pixels at a time until it fits in two label lines or reaches
        // ten label widths. A label 60 wide and 13 high tries 60, 70, 80 and so on, until the text
        // is at most 26 high or the width is 600.
        for (;;)
        {
            CRect rectText(0, 0, nWidth, 10000);
            nDescHeight = pDC->DrawText(m_strDescription, rectText, DT_CALCRECT | DT_WORDBREAK);
            if (nDescHeight <= 2 * m_nLabelHeight || nWidth >= 10 * m_nLabelWidth)
            {
                break;
            }
            nWidth += 10;
        }
        m_nLabelWidth = std::max(m_nLabelWidth, nWidth);
        // From here the label height covers label, gap and at most two lines of description: 13 +
        // 4 + 26 = 43 at most in that example.
        m_nLabelHeight = m_nLabelHeight + 2 * m_nVertMargin + std::min(2 * m_nLabelHeight, nDescHeight);
    }
    CSize sizeLarge = QueryImageSize(0);
    if (sizeLarge.cx == 0)
    {
        m_nWrappedWidth = 0;
        m_nWrappedHeight = 0;
        return;
    }
    CString strText = m_strLabel;
    if (OpensPopup())
    {
        // The extra characters keep room for the arrow while the text is being wrapped; they are
        // never painted.
        strText += _T("1W");
    }
    int nExtra = 0;
    CRect rectText;
    for (;;)
    {
        // Starts at one and a half image widths and grows by half an image. For a 32 wide image
        // that is 48, 64, 80 and so on, ending once the text fits two lines or is at least 128
        // wide.
        rectText.SetRect(0, 0, sizeLarge.cx * 3 / 2 + nExtra, m_nLabelHeight * 3 / 2);
        pDC->DrawText(strText, rectText, DT_CALCRECT | DT_WORDBREAK);
        if (rectText.Height() <= 2 * m_nLabelHeight)
        {
            // The width goes back to that of the label alone, because the arrow gets its own line
            // and the added characters no longer count.
            if (rectText.Height() == m_nLabelHeight && OpensPopup())
            {
                // The second line holds the arrow.
                rectText.right = rectText.left + m_nLabelWidth;
                rectText.bottom = rectText.top + 2 * m_nLabelHeight;
            }
            break;
        }
        if (rectText.Width() >= 4 * sizeLarge.cx)
        {
            break;
        }
        nExtra += sizeLarge.cx / 2;
    }
    m_nWrappedWidth = rectText.Width();
    // Capped at two lines even when the text needed more at the widest try.
    m_nWrappedHeight = std::min(static_cast<int>(rectText.Height()), 2 * m_nLabelHeight);
}

// Zero is the mark for unmeasured that makes the next MeasureLabel do its work.
void CVrxPRibbonButton::ResetTextSizes()
{
    m_nLabelWidth = 0;
    m_nLabelHeight = 0;
    m_nWrappedWidth = 0;
    m_nWrappedHeight = 0;
}

BOOL CVrxPRibbonButton::CanStretch() const
{
    return QueryImageSize(0).cx != 0;
}

// The button itself comes first, then its sub-elements in order with their own children, so the
// first match wins when an id occurs twice.
CVrxPBaseRibbonElement* CVrxPRibbonButton::ElementWithId(UINT nID)
{
    if (CVrxPBaseRibbonElement* pFound = CVrxPBaseRibbonElement::ElementWithId(nID))
    {
        return pFound;
    }
    for (INT_PTR i = 0; i < m_subElements.GetSize(); ++i)
    {
        if (CVrxPBaseRibbonElement* pFound = m_subElements[i]->ElementWithId(nID))
        {
            return pFound;
        }
    }
    return nullptr;
}

CVrxPBaseRibbonElement* CVrxPRibbonButton::ElementWithData(DWORD_PTR dwData)
{
    if (CVrxPBaseRibbonElement* pFound = CVrxPBaseRibbonElement::ElementWithData(dwData))
    {
        return pFound;
    }
    for (INT_PTR i = 0; i < m_subElements.GetSize(); ++i)
    {
        if (CVrxPBaseRibbonElement* pFound = m_subElements[i]->ElementWithData(dwData))
        {
            return pFound;
        }
    }
    return nullptr;
}

void CVrxPRibbonButton::OnPress(CPoint point)
{
    CVrxPBaseRibbonElement::OnPress(point);
    // Inside a panel menu a press does not open the popup from here.
    if (!OpensPopup() || IsShownInPanelMenu())
    {
        return;
    }
    // The menu part is empty unless a split button has been painted, so on an unsplit button any
    // point opens the popup.
    if (m_rectMenuPart.IsRectEmpty() || m_rectMenuPart.PtInRect(point))
    {
        // An unsplit button still opens its popup while disabled.
        if (m_bSplit && m_bDisabled)
        {
            return;
        }
        OpenPopup();
    }
}

void CVrxPRibbonButton::OnRelease(CPoint point)
{
    // Counts only when the press began on this button and it is still highlighted; with the popup
    // down, the release belongs to the opening press.
    if (m_bDisabled || !m_bPressed || !m_bHighlighted || m_bDroppedDown)
    {
        return;
    }
    if (m_rectCommandPart.IsRectEmpty() || m_rectCommandPart.PtInRect(point))
    {
        Activate(point);
    }
}

void CVrxPRibbonButton::OnPointerMove(CPoint point)
{
    // Only a button with both a popup and a command of its own has two parts to tell apart.
    if (!OpensPopup() || !HasValidId())
    {
        return;
    }
    BOOL bMenuHot = m_rectMenuPart.PtInRect(point);
    BOOL bCommandHot = m_rectCommandPart.PtInRect(point);
    // Redraws only when a part changes, not for each pointer move.
    if (bMenuHot != m_bMenuPartHot || bCommandHot != m_bCommandPartHot)
    {
        m_bMenuPartHot = bMenuHot;
        m_bCommandPartHot = bCommandHot;
        Redraw();
        if (m_pPanelMenuBar != nullptr)
        {
            m_pPanelMenuBar->OnHighlightChanged(this);
        }
    }
}

BOOL CVrxPRibbonButton::AddsSideMargins() const
{
    return FALSE;
}

BOOL CVrxPRibbonButton::IsPlainImage() const
{
    return FALSE;
}

BOOL CVrxPRibbonButton::CommandPartHighlighted() const
{
    // The hot flag may be left over from the last pointer move, so it counts only together with
    // the highlight.
    return m_bCommandPartHot && m_bHighlighted;
}

BOOL CVrxPRibbonButton::MenuPartHighlighted() const
{
    return m_bMenuPartHot && m_bHighlighted;
}

BOOL CVrxPRibbonButton::KindFlag() const
{
    return m_bKindFlag;
}

void CVrxPRibbonButton::Activate(CPoint)
{
    // In a panel menu such a button has no command part to click, so a release on it fires
    // nothing.
    if (IsShownInPanelMenu() && OpensPopup() && m_rectCommandPart.IsRectEmpty())
    {
        return;
    }
    if (m_pPanelMenuBar != nullptr)
    {
        // The menu bar that holds the button handles the click in place of a direct command.
        m_pPanelMenuBar->OnElementClicked(this);
        return;
    }
    FireCommand(FALSE);
}

int CVrxPRibbonButton::ImageTextGap() const
{
    return m_nHorzMargin;
}

void CVrxPRibbonButton::SetImageIndexes(int nSmall, int nLarge)
{
    m_nSmallImage = nSmall;
    m_nLargeImage = nLarge;
    ResetTextSizes();
}

void CVrxPRibbonButton::SetMenu(HMENU hMenu, BOOL bOwnsMenu)
{
    // Setting the same handle again must not destroy it; then only the ownership changes.
    if (m_bOwnsMenu && m_hMenu != nullptr && m_hMenu != hMenu)
    {
        ::DestroyMenu(m_hMenu);
    }
    m_hMenu = hMenu;
    m_bOwnsMenu = bOwnsMenu;
    ResetTextSizes();
}

void CVrxPRibbonButton::AppendSubElement(CVrxPBaseRibbonElement* pElement)
{
    // The element must not be null. It joins with the button's current category and window, and
    // later changes reach it through AttachToCategory and SetHostWindow.
    pElement->AttachToCategory(m_pCategory);
    pElement->SetHostWindow(m_pHostWnd);
    m_subElements.Add(pElement);
    // The first sub-element gives the button an arrow, which changes how its label wraps.
    ResetTextSizes();
}
