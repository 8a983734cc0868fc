#include "toolbars/CVrxPToolBar.h"

#include "app/ResourceChain.h"
#include "controls/CToolTipCtrl.h"
#include "docking/CVrxPDockBar.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/CVrxPReBar.h"
#include "docking/mdi/CVrxPFrameSlots.h"
#include "docking/mdi/CVrxPMDIChildWnd.h"
#include "docking/ole/VrxPOleFrames.h"
#include "files/CArchive.h"
#include "foundation/CVrxPAccelFormatter.h"
#include "foundation/CVrxPArchivedValue.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPKeyboardManager.h"
#include "foundation/CVrxPMemoryDC.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/CVrxPRegistryHolder.h"
#include "foundation/CVrxPToolTipCtrl.h"
#include "foundation/CVrxPToolTipFactory.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "foundation/CVrxPUserToolsManager.h"
#include "foundation/CVrxPWorkspace.h"
#include "foundation/VrxPBuildRegistryPath.h"
#include "foundation/VrxPFindOwnerFrame.h"
#include "foundation/VrxPLibrary.h"
#include "foundation/VrxPMakeWindowClass.h"
#include "foundation/VrxPMessages.h"
#include "frames/CFrameWnd.h"
#include "frames/CMiniFrameWnd.h"
#include "gdi/CPaintDC.h"
#include "panes/CVrxPBaseTabWnd.h"
#include "panes/CVrxPTabWnd.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPCommandUsage.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPMenuSound.h"
#include "toolbars/CVrxPMenuStore.h"
#include "toolbars/CVrxPStoredButton.h"
#include "toolbars/CVrxPTearOffIdPool.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarCmdUI.h"
#include "toolbars/CVrxPToolbarLayout.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "toolbars/CVrxPToolbarResource.h"
#include "toolbars/CVrxPToolbarSystemMenuButton.h"
#include "toolbars/VrxPTextMeasureDC.h"
#include "toolbars/VrxPToolBarResources.h"
#include "toolbars/VrxPTrackMouseLeave.h"
#include "toolbars/chevron/CCustomizeButton.h"
#include "toolbars/controls/CVrxPDropDownToolbarButton.h"
#include "toolbars/chevron/CVrxPCustomizeMenuButton.h"
#include "windows/FrameworkMessages.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

IMPLEMENT_SERIAL(CVrxPToolBar, CVrxPBaseToolBar, 1)

BEGIN_MESSAGE_MAP(CVrxPToolBar, CVrxPBaseToolBar)
    ON_WM_CREATE()
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_WM_NCCALCSIZE()
    ON_MESSAGE(WM_NCPAINT, OnNcPaintRegion)
    ON_WM_NCHITTEST()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_SETCURSOR()
    ON_WM_MOUSELEAVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_CANCELMODE()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_ERASEBKGND()
    ON_WM_RBUTTONDOWN()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_WINDOWPOSCHANGING()
    ON_WM_SHOWWINDOW()
    ON_WM_CONTEXTMENU()
    ON_WM_SETTINGCHANGE()
    ON_WM_SYSCOLORCHANGE()
    ON_MESSAGE(WM_HELPHITTEST, OnHelpHitTest)
    ON_MESSAGE(TB_BUTTONCOUNT, OnButtonCount)
    ON_MESSAGE(TB_GETITEMRECT, OnGetItemRect)
    ON_MESSAGE(TB_GETBUTTON, OnGetButton)
    ON_MESSAGE(TB_GETBUTTONTEXTA, OnGetButtonText)
    ON_REGISTERED_MESSAGE(VrxTOOLBAR_RESETRPROMPT, OnResetPrompt)
    ON_REGISTERED_MESSAGE(VrxM_UPDATETOOLTIPS, OnUpdateToolTips)
    ON_COMMAND(VrxPIdResetButton, OnResetButton)
    ON_COMMAND(VrxPIdCopyButtonImage, OnCopyButtonImage)
    ON_COMMAND(VrxPIdDeleteButton, OnDeleteButton)
    ON_COMMAND(VrxPIdButtonAppearance, OnButtonAppearanceCommand)
    ON_COMMAND(VrxPIdImageOnly, OnImageOnly)
    ON_COMMAND(VrxPIdTextOnly, OnTextOnly)
    ON_COMMAND(VrxPIdImageAndText, OnImageAndText)
    ON_COMMAND(VrxPIdStartGroup, OnStartGroup)
    ON_COMMAND(VrxPIdNewMenuButton, OnNewMenuButton)
END_MESSAGE_MAP()

BOOL CVrxPToolBar::AltDragEnabled = FALSE;
BOOL CVrxPToolBar::customizeMode = FALSE;
COLORREF CVrxPToolBar::hotTextColor = static_cast<COLORREF>(-1);

COLORREF CVrxPToolBar::ControlTextColor()
{
    return hotTextColor != static_cast<COLORREF>(-1) ? hotTextColor : VrxPGlobals().colorBarText;
}
BOOL CVrxPToolBar::showTooltips = TRUE;
BOOL CVrxPToolBar::showShortcutKeys = TRUE;
BOOL CVrxPToolBar::largeIcons = FALSE;
int CVrxPToolBar::menuAnimation = 0;
BOOL CVrxPToolBar::menuShadows = TRUE;
BOOL CVrxPToolBar::showAllMenusAfterDelay = TRUE;
CVrxPToolBar* CVrxPToolBar::hoveredBar = nullptr;
HHOOK CVrxPToolBar::hotTrackHook = NULL;
CVrxPToolbarImageList* CVrxPToolBar::userImages = nullptr;

namespace
{
CList<UINT, UINT>& BasicCommandList()
{
    static CList<UINT, UINT> commands;
    return commands;
}

CVrxPToolbarButton* AsButton(CObject* pObject)
{
    return static_cast<CVrxPToolbarButton*>(pObject);
}

void DeleteButtons(CObList& list)
{
    while (!list.IsEmpty())
        delete list.RemoveHead();
}

BOOL WriteButtonList(CVrxPRegistry& registry, LPCTSTR lpszName, CObList& buttons)
{
    std::vector<BYTE> bytes;
    return CVrxPArchivedValue::Store(bytes, CVrxPArchivedValue::growBytes, [&](CArchive& ar) { buttons.Serialize(ar); }) &&
           registry.WriteBinary(lpszName, bytes.data(), static_cast<UINT>(bytes.size()));
}

BOOL ReadButtonListValue(CVrxPRegistry& registry, LPCTSTR lpszName, CObList& loaded)
{
    BYTE* pData = nullptr;
    UINT nSize = 0;
    if (!registry.ReadBinary(lpszName, pData, nSize))
        return FALSE;
    const BOOL bLoaded = VrxPLoadButtonList(pData, nSize, RUNTIME_CLASS(CVrxPToolbarButton), loaded);
    delete[] pData;
    return bLoaded;
}

// Popups opened from the keyboard show at once; the user's animation
// option (the system's kind included) comes back afterwards.
class MenuAnimationPause
{
public:
    MenuAnimationPause() : m_nOption(CVrxPToolBar::menuAnimation) { CVrxPToolBar::menuAnimation = 0; }
    ~MenuAnimationPause() { CVrxPToolBar::menuAnimation = m_nOption; }
    MenuAnimationPause(const MenuAnimationPause&) = delete;
    MenuAnimationPause& operator=(const MenuAnimationPause&) = delete;

private:
    const int m_nOption;
};

std::map<UINT, int>& DefaultImages()
{
    static std::map<UINT, int> images;
    return images;
}

BOOL HasSameButton(const CObList& list, const CVrxPToolbarButton& button)
{
    for (POSITION pos = list.GetHeadPosition(); pos != NULL;)
        if (AsButton(list.GetNext(pos))->SameAs(button))
            return TRUE;
    return FALSE;
}
} // namespace

CVrxPToolBar::CVrxPToolBar()
    : m_nResourceId(0), m_bLocked(FALSE), m_nFirstSharedImage(0), m_painter(this), m_bTextLabels(FALSE), m_bFollowsLargeIcons(TRUE),
      m_bOriginalsChanged(FALSE), m_nMruLength(CVrxPToolbarLayout::unlimited), m_nButtonHeight(0),
      m_bFloatingInMiniFrame(FALSE), m_nHot(-1), m_nPressed(-1), m_bTrackingLeave(FALSE), m_nKeyboard(-1),
      m_lastMouse(-1, -1), m_hSavedFocus(NULL), m_pCustomizeButton(nullptr),
      m_bQuickCustomize(FALSE), m_nSelected(-1), m_nDropIndex(-1), m_pDragged(nullptr), m_dragStart(-1, -1),
      m_bDragCopy(FALSE)
{
}

CVrxPToolBar::~CVrxPToolBar()
{
    // A bar deleted while its window lives never sees WM_DESTROY as a
    // toolbar: it must not stay listed for the looks and the hot tracking.
    Unlist();
    CVrxPToolTipFactory::DestroyToolTip(m_pToolTip);
    DeleteButtons(m_buttons);
    DeleteButtons(m_resetButtons);
    DeleteButtons(m_originalItems);
}

int CVrxPToolBar::DefaultImageOf(UINT nCommand)
{
    const auto found = DefaultImages().find(nCommand);
    return found == DefaultImages().end() ? -1 : found->second;
}

int CVrxPToolBar::ResourceImageOf(int nOriginal) const
{
    POSITION pos = nOriginal < 0 ? NULL : m_originalItems.FindIndex(nOriginal);
    if (pos == NULL)
        return -1;
    const UINT nCommand = AsButton(m_originalItems.GetAt(pos))->commandId;
    if (nCommand == 0)
        return -1;
    if (!m_bLocked)
        return DefaultImageOf(nCommand);
    int nImage = m_nFirstSharedImage < 0 ? 0 : m_nFirstSharedImage;
    pos = m_originalItems.GetHeadPosition();
    for (int i = 0; i < nOriginal; i++)
        if (AsButton(m_originalItems.GetNext(pos))->commandId != 0)
            nImage++;
    return nImage;
}

void CVrxPToolBar::ForgetDefaultImages()
{
    DefaultImages().clear();
}

BOOL CVrxPToolBar::AssignButtons(const UINT* pIds, int nCount, BOOL bRemap)
{
    CCustomizeButton* pChevron = DetachCustomizeButton();
    DeleteAllButtons();
    DeleteButtons(m_originalItems);
    if (pIds == nullptr)
    {
        for (int i = 0; i < nCount; i++)
            InsertSeparatorAt(-1);
        ReattachCustomizeButton(pChevron);
        return TRUE;
    }
    int nImage = m_nFirstSharedImage < 0 ? 0 : m_nFirstSharedImage;
    for (int i = 0; i < nCount; i++)
    {
        const UINT nID = pIds[i];
        m_originalItems.AddTail(new CVrxPToolbarButton(nID, -1));
        if (nID == 0)
        {
            InsertSeparatorAt(-1);
            continue;
        }
        if (bRemap)
        {
            if (InsertButtonCopy(CVrxPToolbarButton(nID, nImage, nullptr, FALSE, m_bLocked)) != -1 && !m_bLocked)
                DefaultImages()[nID] = nImage;
            nImage++;
        }
        else if (DefaultImageOf(nID) >= 0)
            InsertButtonCopy(CVrxPToolbarButton(nID, DefaultImageOf(nID), nullptr, FALSE, m_bLocked));
    }
    if (m_hWnd != NULL)
    {
        OnButtonsReset();
        CWnd* pTarget = GetHostFrame();
        if (pTarget == nullptr)
            pTarget = GetParent();
        if (pTarget != nullptr)
            pTarget->SendMessage(VrxTOOLBAR_RESETTOOLBAR, m_nResourceId, 0);
    }
    CObList resetButtons;
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL;)
    {
        const CVrxPToolbarButton* pButton = AsButton(m_buttons.GetNext(pos));
        CVrxPToolbarButton* pCopy = static_cast<CVrxPToolbarButton*>(pButton->GetRuntimeClass()->CreateObject());
        pCopy->AssignFrom(*pButton);
        resetButtons.AddTail(pCopy);
    }
    ReplaceResetButtons(resetButtons);
    ReattachCustomizeButton(pChevron);
    return TRUE;
}

BOOL CVrxPToolBar::RestoreOriginalState()
{
    if (m_nResourceId == 0)
        return FALSE;
    const BOOL bLoaded = LoadToolbarResource(m_nResourceId, 0, 0, m_bLocked);
    if (m_hWnd != NULL)
        RecalcBarLayout();
    return bLoaded;
}

BOOL CVrxPToolBar::MergeOriginalItems(const CObList& stored)
{
    BOOL bChanged = FALSE;
    for (POSITION pos = stored.GetHeadPosition(); pos != NULL;)
    {
        const CVrxPToolbarButton& item = *AsButton(stored.GetNext(pos));
        if (HasSameButton(m_originalItems, item))
            continue;
        bChanged = TRUE;
        RemoveButtonAt(IndexOfCommand(item.commandId));
    }
    int nIndex = 0;
    for (POSITION pos = m_originalItems.GetHeadPosition(); pos != NULL; nIndex++)
    {
        const CVrxPToolbarButton& item = *AsButton(m_originalItems.GetNext(pos));
        if (HasSameButton(stored, item))
            continue;
        bChanged = TRUE;
        const int nAt = std::min(nIndex, ButtonCount());
        if (item.commandId == 0)
            InsertSeparatorAt(nAt);
        else
            InsertButtonCopy(CVrxPToolbarButton(item.commandId, ResourceImageOf(nIndex), nullptr, FALSE, m_bLocked),
                             nAt);
    }
    if (stored.GetCount() != m_originalItems.GetCount())
        return TRUE;
    POSITION posStored = stored.GetHeadPosition();
    for (POSITION pos = m_originalItems.GetHeadPosition(); pos != NULL && !bChanged;)
        bChanged = !AsButton(stored.GetNext(posStored))->SameAs(*AsButton(m_originalItems.GetNext(pos)));
    return bChanged;
}

BOOL CVrxPToolBar::SaveOriginalItems(CVrxPRegistry& registry)
{
    return m_originalItems.IsEmpty() || WriteButtonList(registry, "OriginalItems", m_originalItems);
}

BOOL CVrxPToolBar::LoadOriginalItems(CVrxPRegistry& registry)
{
    CObList stored;
    if (!registry.ValueExists("OriginalItems") || !ReadButtonListValue(registry, "OriginalItems", stored))
        return FALSE;
    m_bOriginalsChanged = MergeOriginalItems(stored);
    DeleteButtons(stored);
    return m_bOriginalsChanged;
}

BOOL CVrxPToolBar::LoadResetItems(CVrxPRegistry& registry)
{
    CObList stored;
    if (registry.ValueExists("OrigResetItems") && ReadButtonListValue(registry, "OrigResetItems", stored) &&
        !stored.IsEmpty())
        ReplaceResetButtons(stored);
    DeleteButtons(stored);
    return TRUE;
}

int CVrxPToolBar::InsertOriginalItem(const CVrxPToolbarButton& button, int nIndex)
{
    const int nCount = static_cast<int>(m_originalItems.GetCount());
    if (nIndex == -1)
        nIndex = nCount;
    if (nIndex < 0 || nIndex > nCount)
        return -1;
    CVrxPToolbarButton* pCopy = static_cast<CVrxPToolbarButton*>(button.GetRuntimeClass()->CreateObject());
    if (pCopy == nullptr)
        return -1;
    pCopy->AssignFrom(button);
    if (nIndex == nCount)
        m_originalItems.AddTail(pCopy);
    else
        m_originalItems.InsertBefore(m_originalItems.FindIndex(nIndex), pCopy);
    return nIndex;
}

BOOL CVrxPToolBar::RemoveOriginalItem(UINT nCommand)
{
    for (POSITION pos = m_originalItems.GetHeadPosition(); pos != NULL;)
    {
        const POSITION posItem = pos;
        if (AsButton(m_originalItems.GetNext(pos))->commandId == nCommand)
        {
            delete m_originalItems.GetAt(posItem);
            m_originalItems.RemoveAt(posItem);
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CVrxPToolBar::CreateWithDefaultStyle(CWnd* pParent, DWORD dwStyle, UINT nID)
{
    return CreateWithStyles(pParent, TBSTYLE_FLAT, dwStyle, CRect(1, 1, 1, 1), nID);
}

BOOL CVrxPToolBar::CreateWithStyles(CWnd* pParent, DWORD dwCtrlStyle, DWORD dwStyle, CRect rectBorders, UINT nID)
{
    dwStyle |= CBRS_GRIPPER;
    // The gripper and the first button need a pixel between them and the edge.
    rectBorders.left = std::max(1, static_cast<int>(rectBorders.left));
    rectBorders.top = std::max(1, static_cast<int>(rectBorders.top));
    SetBorderInsetsFromRect(rectBorders);
    DWORD dwBarStyle = dwStyle & barStyleMask;
    if (nID == standardToolBarId)
        dwBarStyle |= CBRS_HIDE_INPLACE;
    // The id is a control id: the window is a child whatever the caller gave.
    const DWORD dwWindowStyle =
        ((dwStyle & windowStyleMask) | WS_CHILD | dwCtrlStyle | toolBarWindowStyle) & ~CCS_NOMOVEY;
    SetBarStyle(dwBarStyle);
    const CString windowClass = VrxPMakeWindowClass(windowClassPrefix);
    if (!CVrxPControlBar::CreateEx(0, windowClass, dwWindowStyle, CRect(0, 0, 0, 0), pParent, nID,
                                   flagFloat | flagDockable))
        return FALSE;
    SetBarStyle(dwBarStyle);
    return TRUE;
}

int CVrxPToolBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CVrxPControlBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    VrxPAllToolBars().AddTail(this);
    // Images are mirrored under a frame laid out right to left.
    if (VrxPFindOwnerFrame(this) != nullptr)
    {
        CFrameWnd* pTop = ResolveTopLevelFrame(this);
        if (pTop != nullptr)
            CVrxPToolbarImageList::SetRightToLeft((pTop->GetExStyle() & WS_EX_LAYOUTRTL) != 0);
    }
    // Buttons added before the window make their hosted windows now.
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL;)
        AsButton(m_buttons.GetNext(pos))->AttachToParent(this);
    LoadBarCursors();
    CreateMarkPen();
    CreateBarToolTip();
    // Without OLE on this thread the bar simply takes no drops.
    m_dropTarget.RegisterOwner(this);
    RefreshWindowRegion(TRUE);
    return 0;
}

void CVrxPToolBar::OnDestroy()
{
    CVrxPToolTipFactory::DestroyToolTip(m_pToolTip);
    Unlist();
    m_dropTarget.Revoke();
    ::KillTimer(m_hWnd, TME_LEAVE);
    CVrxPControlBar::OnDestroy();
}

void CVrxPToolBar::Unlist()
{
    if (hoveredBar == this)
        hoveredBar = nullptr;
    if (selectedBar == this)
        selectedBar = nullptr;
    CVrxPCustomizeMenuButton::ForgetToolBar(this);
    CVrxPDropDownToolbarButton::ForgetSourceToolBar(this);
    CObList& all = VrxPAllToolBars();
    if (POSITION pos = all.Find(this))
        all.RemoveAt(pos);
    // A bar going away is no one's sibling any more.
    for (POSITION pos = all.GetHeadPosition(); pos != NULL;)
    {
        CVrxPToolBar* pBar = static_cast<CVrxPToolBar*>(all.GetNext(pos));
        if (pBar->m_pSibling == this)
            pBar->m_pSibling = nullptr;
    }
}

void CVrxPToolBar::AllowDocking(DWORD dwAlignment)
{
    CVrxPControlBar::AllowDocking(dwAlignment & CBRS_ALIGN_ANY);
}

BOOL CVrxPToolBar::OnAfterReparent(CWnd* pOldParent)
{
    m_bFloatingInMiniFrame = dynamic_cast<CVrxPMiniFrameWnd*>(GetParent()) != nullptr;
    return CVrxPControlBar::OnAfterReparent(pOldParent);
}

void CVrxPToolBar::OnAfterDock(CVrxPBaseControlBar* pTarget, const CRect* pRect, int nMethod)
{
    m_bFloatingInMiniFrame = FALSE;
    CVrxPControlBar::OnAfterDock(pTarget, pRect, nMethod);
}

// The floating bar wraps at its recent floating length, and its frame fits
// it.
void CVrxPToolBar::OnBecameFloating()
{
    CVrxPControlBar::OnBecameFloating();
    m_bFloatingInMiniFrame = TRUE;
    barStyle |= styleFloating;
    RecalcBarLayout();
}

// The dock bar left behind is painted again where the bar lay.
BOOL CVrxPToolBar::FloatBar(const CRect& rectScreen, int nMethod, BOOL bShow)
{
    CVrxPDockBar* pOldSite = GetDockSite();
    if (!CVrxPControlBar::FloatBar(rectScreen, nMethod, bShow))
        return FALSE;
    if (m_bFloatingInMiniFrame)
        RecalcBarLayout();
    if (pOldSite != nullptr && pOldSite->GetSafeHwnd() != NULL)
        pOldSite->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW | RDW_ALLCHILDREN);
    return TRUE;
}

CSize CVrxPToolBar::GetMinimumSize() const
{
    return IsAlignedHorizontally() ? CSize(minimumLength, minimumThickness) : CSize(minimumThickness, minimumLength);
}

CVrxPToolbarButton* CVrxPToolBar::ButtonAt(int nIndex) const
{
    POSITION pos = nIndex < 0 ? NULL : m_buttons.FindIndex(nIndex);
    return pos == NULL ? nullptr : AsButton(m_buttons.GetAt(pos));
}

int CVrxPToolBar::InsertButtonAt(CVrxPToolbarButton* pButton, int nIndex)
{
    if (nIndex < -1 || nIndex > ButtonCount() || !CommandAllowed(pButton->commandId))
        return -1;
    pButton->AttachToParent(this);
    if ((nIndex == -1 || nIndex == ButtonCount()) && m_pCustomizeButton != nullptr)
        nIndex = ButtonCount() - 1;
    if (nIndex == -1 || nIndex == ButtonCount())
    {
        m_buttons.AddTail(pButton);
        nIndex = ButtonCount() - 1;
    }
    else
        m_buttons.InsertBefore(m_buttons.FindIndex(nIndex), pButton);
    RebuildMnemonicMap();
    return nIndex;
}

int CVrxPToolBar::InsertButtonCopy(const CVrxPToolbarButton& button, int nIndex)
{
    CVrxPToolbarButton* pCopy = static_cast<CVrxPToolbarButton*>(button.GetRuntimeClass()->CreateObject());
    pCopy->AssignFrom(button);
    const int nInserted = InsertButtonAt(pCopy, nIndex);
    if (nInserted == -1)
        delete pCopy;
    return nInserted;
}

int CVrxPToolBar::InsertSeparatorAt(int nIndex)
{
    if (ButtonCount() == 0 || nIndex == 0)
        return -1;
    CVrxPToolbarButton* pSeparator = new CVrxPToolbarButton;
    pSeparator->style = CVrxPToolbarButton::styleSeparator;
    pSeparator->imageIndex = separatorWidth;
    const int nInserted = InsertButtonAt(pSeparator, nIndex);
    if (nInserted == -1)
        delete pSeparator;
    return nInserted;
}

namespace
{
// An index into the list after the entry at nRemoved went.
int IndexAfterRemoval(int nIndex, int nRemoved)
{
    if (nIndex == nRemoved)
        return -1;
    return nIndex > nRemoved ? nIndex - 1 : nIndex;
}
} // namespace

void CVrxPToolBar::DeleteEntry(int nIndex)
{
    POSITION pos = m_buttons.FindIndex(nIndex);
    delete m_buttons.GetAt(pos);
    m_buttons.RemoveAt(pos);
    m_nPressed = IndexAfterRemoval(m_nPressed, nIndex);
    m_nHot = IndexAfterRemoval(m_nHot, nIndex);
    m_nKeyboard = IndexAfterRemoval(m_nKeyboard, nIndex);
    m_nSelected = IndexAfterRemoval(m_nSelected, nIndex);
}

// A bar neither ends with a separator nor shows two in a row.
BOOL CVrxPToolBar::RemoveButtonAt(int nIndex)
{
    const int nChevron = m_pCustomizeButton != nullptr ? 1 : 0;
    if (nIndex < 0 || nIndex >= ButtonCount() - nChevron)
        return FALSE;
    DeleteEntry(nIndex);
    for (int nLast = ButtonCount() - 1 - nChevron; nLast > 0 && ButtonAt(nLast)->IsSeparator(); nLast--)
        DeleteEntry(nLast);
    if (nIndex > 0 && nIndex < ButtonCount() && ButtonAt(nIndex - 1)->IsSeparator() && ButtonAt(nIndex)->IsSeparator())
        DeleteEntry(nIndex);
    RebuildMnemonicMap();
    return TRUE;
}

void CVrxPToolBar::DeleteAllButtons()
{
    DeleteButtons(m_buttons);
    m_pCustomizeButton = nullptr;
    m_nHot = m_nPressed = m_nKeyboard = m_nSelected = -1;
    m_mnemonics.clear();
}

int CVrxPToolBar::IndexOfCommand(UINT nID, int nStart) const
{
    for (int i = nStart < 0 ? 0 : nStart; i < ButtonCount(); i++)
        if (ButtonAt(i)->commandId == nID)
            return i;
    return -1;
}

int CVrxPToolBar::ButtonIndexAtPoint(CPoint point) const
{
    int nIndex = 0;
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL; nIndex++)
    {
        const CVrxPToolbarButton* pButton = AsButton(m_buttons.GetNext(pos));
        if (pButton->visible && !pButton->IsSeparator() && pButton->rect.PtInRect(point))
            return nIndex;
    }
    return -1;
}

CSize CVrxPToolBar::MeasureButton(CDC&, const CVrxPToolbarButton&) const
{
    return m_sizeDefault;
}

CSize CVrxPToolBar::EffectiveImageSize(const CVrxPToolbarImageList& images) const
{
    const CSize size = images.GetImageSize();
    // A large list's images are large already.
    if (!largeIcons || !m_bFollowsLargeIcons || size == GetEffectiveImageSize())
        return size;
    const CVrxPToolbarLayout::Extent scaled = CVrxPToolbarLayout::ScaleForLargeIcons({size.cx, size.cy});
    return CSize(scaled.cx, scaled.cy);
}

void CVrxPToolBar::ShowTextLabels(BOOL bOn)
{
    if (!AllowsTextLabels())
        return;
    m_bTextLabels = bOn != FALSE;
    RecalcBarLayout();
}

CRect CVrxPToolBar::BorderInsets(BOOL bHorizontal) const
{
    CRect insets(0, 0, 0, 0);
    ApplyBorderInsets(insets, bHorizontal);
    return insets;
}

std::vector<VrxPLaidButton> CVrxPToolBar::MeasureButtons()
{
    const BOOL bHorizontal = IsAlignedHorizontally();
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL;)
    {
        CVrxPToolbarButton* pButton = AsButton(m_buttons.GetNext(pos));
        pButton->textBelow = m_bTextLabels && bHorizontal && !pButton->IsSeparator();
    }
    ComputeTextLabelHeight();
    m_nButtonHeight = EffectiveButtonHeight();
    m_sizeDefault = CSize(EffectiveButtonWidth(), m_nButtonHeight);
    std::vector<VrxPLaidButton> laid;
    laid.reserve(static_cast<size_t>(ButtonCount()));
    const VrxPTextMeasureDC measure;
    CDC* pDC = measure.GetDC();
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL;)
    {
        CVrxPToolbarButton* pButton = AsButton(m_buttons.GetNext(pos));
        const CSize size = pButton->MeasureSize(pDC, MeasureButton(*pDC, *pButton), bHorizontal);
        VrxPLaidButton button;
        button.separator = pButton->IsSeparator() != FALSE;
        button.visible = pButton->visible != FALSE;
        button.cx = size.cx;
        button.cy = size.cy;
        // A hosted control taller than the buttons makes its row taller;
        // labels under images already made it as tall as the tallest.
        if (button.visible && !button.separator && !pButton->textBelow)
            m_nButtonHeight = std::max(m_nButtonHeight, static_cast<int>(size.cy));
        laid.push_back(button);
    }
    for (VrxPLaidButton& button : laid)
        if (!button.separator && bHorizontal)
            button.cy = m_nButtonHeight;
    return laid;
}

void CVrxPToolBar::AdjustBarLayout()
{
    if (m_hWnd == NULL || dockRow == nullptr)
        return;
    const BOOL bHorizontal = IsAlignedHorizontally();
    const CSize size = CalcBarSize(FALSE, bHorizontal);
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    if (bHorizontal && rectWindow.Height() != size.cy)
        SetWindowPos(nullptr, 0, 0, rectWindow.Width(), size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    else if (!bHorizontal && rectWindow.Width() != size.cx)
        SetWindowPos(nullptr, 0, 0, size.cx, rectWindow.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CSize CVrxPToolBar::CalcBarSize(BOOL bStretch, BOOL bHorizontal)
{
    return ComputeLayoutSize((bStretch ? layoutStretch : 0) | (bHorizontal ? layoutHorizontal : 0), -1);
}

CSize CVrxPToolBar::ComputeLayoutSize(int nMode, int nLength)
{
    const BOOL bHorizontal = (nMode & layoutHorizontal) != 0;
    const CRect insets = BorderInsets(bHorizontal);
    // A chevron with no command and nothing hidden takes no room.
    const BOOL bCollapse = m_pCustomizeButton != nullptr && m_pCustomizeButton->customizeCommand == 0 &&
                           m_pCustomizeButton->hiddenButtons.empty();
    if (bCollapse)
        m_pCustomizeButton->collapsed = TRUE;
    std::vector<VrxPLaidButton> measured = MeasureButtons();
    if (bCollapse)
        m_pCustomizeButton->collapsed = FALSE;
    CVrxPToolbarLayout layout(std::move(measured), EffectiveButtonWidth(), m_nButtonHeight, bHorizontal != FALSE);
    const DWORD dwStyle = GetBarStyle();
    const int nUnlimited = CVrxPToolbarLayout::unlimited;
    if ((dwStyle & CBRS_SIZE_FIXED) != 0)
        layout.Wrap(nUnlimited);
    else
    {
        int nFit = bHorizontal ? nUnlimited : 0;
        if ((dwStyle & CBRS_SIZE_DYNAMIC) != 0)
        {
            if ((nMode & layoutMruWidth) != 0)
                nFit = m_nMruLength;
            else if ((nMode & layoutHorizontalDock) != 0)
                nFit = nUnlimited;
            else if ((nMode & layoutVerticalDock) != 0)
                nFit = 0;
            else if (nLength != -1)
                nFit = nLength + ((nMode & layoutLengthIsHeight) != 0 ? insets.bottom - insets.top
                                                                     : insets.right - insets.left);
            else if (IsFloatingInMiniFrame())
                nFit = m_nMruLength;
        }
        layout.FitToLength(nFit, (nMode & layoutLengthIsHeight) != 0);
    }
    const CVrxPToolbarLayout::Extent extent = layout.MeasureExtent();
    if ((nMode & layoutCommit) != 0 && IsFloatingInMiniFrame() && (dwStyle & CBRS_SIZE_DYNAMIC) != 0 && bHorizontal)
        m_nMruLength = extent.cx;
    CSize size(extent.cx + insets.left - insets.right, extent.cy + insets.top - insets.bottom);
    if ((nMode & layoutStretch) != 0)
    {
        if (bHorizontal)
            size.cx = std::max(static_cast<int>(size.cx), nUnlimited);
        else
            size.cy = std::max(static_cast<int>(size.cy), nUnlimited);
    }
    return size;
}

CSize CVrxPToolBar::SizeForLength(int nLength, BOOL bByHeight)
{
    const BOOL bHorizontal = IsAlignedHorizontally();
    std::vector<VrxPLaidButton> measured = MeasureButtons();
    CVrxPToolbarLayout layout(std::move(measured), EffectiveButtonWidth(), m_nButtonHeight, bHorizontal != FALSE);
    layout.FitToLength(nLength, bByHeight != FALSE);
    const CVrxPToolbarLayout::Extent extent = layout.MeasureExtent();
    if (!IsDockedInFrame() || m_bFloatingInMiniFrame)
        m_nMruLength = bHorizontal ? extent.cx : extent.cy;
    return CSize(extent.cx, extent.cy);
}

int CVrxPToolBar::WrapButtons(int nWidth, int nHeightLimit, CDC* pDC, int cxButton, int cyButton)
{
    const BOOL bHorizontal = IsAlignedHorizontally();
    const CSize sizeDefault(cxButton < 0 ? EffectiveButtonWidth() : cxButton,
                            cyButton < 0 ? EffectiveButtonHeight() : cyButton);
    const BOOL bDocked = !IsFloatingInMiniFrame();
    if (bDocked && bHorizontal && m_pCustomizeButton != nullptr)
        nWidth -= m_pCustomizeButton->MeasureSize(pDC, sizeDefault, bHorizontal).cx;
    std::vector<VrxPLaidButton> laid;
    std::vector<CVrxPToolbarButton*> wrapped;
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL;)
    {
        CVrxPToolbarButton* pButton = AsButton(m_buttons.GetNext(pos));
        if (pButton == m_pCustomizeButton)
            break;
        pButton->wrap = FALSE;
        const CSize size = pButton->MeasureSize(pDC, sizeDefault, bHorizontal);
        VrxPLaidButton button;
        button.separator = pButton->IsSeparator() != FALSE;
        button.visible = pButton->visible != FALSE;
        button.cx = size.cx;
        button.cy = size.cy;
        laid.push_back(button);
        wrapped.push_back(pButton);
    }
    CVrxPToolbarLayout layout(std::move(laid), sizeDefault.cx, sizeDefault.cy, bHorizontal != FALSE);
    const int nRows = layout.Wrap(nWidth, bDocked != FALSE, nHeightLimit);
    for (size_t i = 0; i < wrapped.size(); i++)
        wrapped[i]->wrap = layout.Buttons()[i].wrap;
    return nRows;
}

// A hosted control whose button went into the chevron (or whose chevron
// has nothing to show) must not stay on the bar where the button was.
void CVrxPToolBar::MarkButtonsWithoutRoom()
{
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL;)
    {
        CVrxPToolbarButton* pButton = AsButton(m_buttons.GetNext(pos));
        BOOL bHidden = FALSE;
        if (m_pCustomizeButton != nullptr)
        {
            const std::vector<CVrxPToolbarButton*>& hidden = m_pCustomizeButton->hiddenButtons;
            bHidden = pButton == m_pCustomizeButton ? m_pCustomizeButton->rect.IsRectEmpty()
                                                     : std::find(hidden.begin(), hidden.end(), pButton) != hidden.end();
        }
        if (bHidden == pButton->hiddenForLackOfRoom)
            continue;
        pButton->hiddenForLackOfRoom = bHidden;
        pButton->ShowHostedControl(!bHidden);
    }
}

int CVrxPToolBar::WrapLength(const CRect& rectClient) const
{
    return m_bFloatingInMiniFrame ? rectClient.Width() - firstPosition : CVrxPToolbarLayout::unlimited;
}

namespace
{
// The row's buttons move right by half the room left; the row is then done.
void CentreToolbarRow(std::vector<CVrxPToolbarButton*>& row, int nRoomLeft)
{
    if (nRoomLeft / 2 > 0)
        for (CVrxPToolbarButton* pButton : row)
        {
            CRect rect = pButton->rect;
            rect.OffsetRect(nRoomLeft / 2, 0);
            pButton->MoveTo(rect);
        }
    row.clear();
}
} // namespace

void CVrxPToolBar::LayoutButtons()
{
    if (m_hWnd == NULL)
        return;
    const BOOL bHorizontal = IsAlignedHorizontally();
    CRect rectClient;
    GetClientRect(&rectClient);
    std::vector<VrxPLaidButton> measured = MeasureButtons();
    CVrxPToolbarLayout layout(std::move(measured), EffectiveButtonWidth(), m_nButtonHeight, bHorizontal != FALSE);
    if (bHorizontal)
        layout.FitToLength(WrapLength(rectClient), false);
    int nPosition = firstPosition;
    int nRowTop = 0;
    BOOL bRowStart = TRUE;
    // A floating bar with text labels centres each row it finishes.
    const BOOL bCentreRows = bHorizontal && m_bTextLabels && IsFloatingInMiniFrame();
    std::vector<CVrxPToolbarButton*> row;
    int i = 0;
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL; i++)
    {
        CVrxPToolbarButton* pButton = AsButton(m_buttons.GetNext(pos));
        const VrxPLaidButton& laid = layout.Buttons()[static_cast<size_t>(i)];
        pButton->wrap = bHorizontal && laid.wrap;
        if (!laid.visible)
        {
            pButton->MoveTo(CRect());
            if (bCentreRows && pos == NULL)
                CentreToolbarRow(row, rectClient.Width() - (nPosition - firstPosition) - firstPosition);
            continue;
        }
        // A separator that starts a row takes no room.
        const BOOL bHidden = laid.separator && bRowStart;
        if (bHorizontal)
        {
            const int nWidth = bHidden ? 0 : laid.cx;
            pButton->MoveTo(CRect(rectClient.left + nPosition, rectClient.top + nRowTop,
                                  rectClient.left + nPosition + nWidth, rectClient.top + nRowTop + m_nButtonHeight));
            nPosition += nWidth;
        }
        else
        {
            const int nHeight = bHidden ? 0 : laid.cy;
            pButton->MoveTo(CRect(rectClient.left, rectClient.top + nPosition, rectClient.right,
                                  rectClient.top + nPosition + nHeight));
            nPosition += nHeight;
        }
        bRowStart = FALSE;
        if (bCentreRows)
            row.push_back(pButton);
        if (bCentreRows && (pButton->wrap || pos == NULL))
            CentreToolbarRow(row, rectClient.Width() - (nPosition - firstPosition) - firstPosition);
        if (pButton->wrap)
        {
            nPosition = firstPosition;
            nRowTop += m_nButtonHeight + CVrxPToolbarLayout::rowGap;
            bRowStart = TRUE;
        }
    }
    LayoutCustomizeButton(rectClient, bHorizontal);
    MarkButtonsWithoutRoom();
    RebuildTooltipTools();
    Invalidate();
}

void CVrxPToolBar::RecalcBarLayout()
{
    if (m_hWnd == NULL)
        return;
    if (GetParent() != nullptr && dynamic_cast<CVrxPReBar*>(GetParent()) != nullptr)
        FitRebarBand(*GetParent());
    else
        ResizeToLayout();
    LayoutButtons();
    RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW);
}

// In a rebar the band, not the bar, decides the window's size: the band
// learns the bar's least and ideal sizes.
void CVrxPToolBar::FitRebarBand(CWnd& rebar)
{
    const LRESULT nBands = rebar.SendMessage(RB_GETBANDCOUNT);
    for (LRESULT i = 0; i < nBands; i++)
    {
        REBARBANDINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_IDEALSIZE;
        if (rebar.SendMessage(RB_GETBANDINFO, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&info)) == 0 ||
            info.hwndChild != m_hWnd)
            continue;
        const int nLabelRowHeight = ComputeTextLabelHeight();
        const CSize size = CalcBarSize(FALSE, TRUE);
        info.fMask = RBBIM_CHILDSIZE | RBBIM_IDEALSIZE;
        info.cxMinChild = static_cast<UINT>(buttonSize.cx);
        info.cyMinChild = static_cast<UINT>(std::max(static_cast<int>(size.cy), nLabelRowHeight));
        info.cxIdeal = static_cast<UINT>(std::max(0, static_cast<int>(size.cx)));
        rebar.SendMessage(RB_SETBANDINFO, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&info));
        return;
    }
}

// The rebar moving the bar may follow a change of its buttons it has not
// heard of; the band's answer must not start another round.
void CVrxPToolBar::OnWindowPosChanging(WINDOWPOS* lpwndpos)
{
    CVrxPControlBar::OnWindowPosChanging(lpwndpos);
    if (m_bFittingRebarBand || GetParent() == nullptr || dynamic_cast<CVrxPReBar*>(GetParent()) == nullptr)
        return;
    m_bFittingRebarBand = TRUE;
    RecalcBarLayout();
    m_bFittingRebarBand = FALSE;
}

void CVrxPToolBar::OnSize(UINT nType, int cx, int cy)
{
    ApplyWindowRegion(TRUE);
    CVrxPControlBar::OnSize(nType, cx, cy);
    if (customizeMode && !m_bLocked && m_pStretched != nullptr)
        EndStretch(CPoint(), FALSE);
    LayoutButtons();
    FitMiniFrameSystemMenu();
}

// A framework mini frame holding the bar offers no sizing, minimising or
// maximising, and no closing of a bar that cannot be closed.
void CVrxPToolBar::FitMiniFrameSystemMenu()
{
    CWnd* pParent = GetParent();
    if (dynamic_cast<CMiniFrameWnd*>(pParent) == nullptr || (pParent->GetStyle() & WS_SYSMENU) == 0)
        return;
    HMENU hSystemMenu = ::GetSystemMenu(pParent->GetSafeHwnd(), FALSE);
    if (hSystemMenu == NULL)
        return;
    for (UINT nCommand : {static_cast<UINT>(SC_SIZE), static_cast<UINT>(SC_MINIMIZE), static_cast<UINT>(SC_MAXIMIZE)})
        ::DeleteMenu(hSystemMenu, nCommand, MF_BYCOMMAND);
    if (!CanBeClosed())
        ::EnableMenuItem(hSystemMenu, SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
}

void CVrxPToolBar::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* lpncsp)
{
    m_painter.AdjustNonClientRect(&lpncsp->rgrc[0]);
}

LRESULT CVrxPToolBar::OnNcPaintRegion(WPARAM wParam, LPARAM)
{
    m_painter.PaintNonClient(reinterpret_cast<HRGN>(wParam));
    return 0;
}

// The gripper answers as a caption, so a press on it drags the bar.
LRESULT CVrxPToolBar::OnNcHitTest(CPoint point)
{
    CRect rectGripper;
    m_painter.GripperRect(&rectGripper, FALSE);
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    if (rectGripper.PtInRect(CPoint(point.x - rectWindow.left, point.y - rectWindow.top)))
        return HTCAPTION;
    CRect rectClient;
    GetClientRect(&rectClient);
    ClientToScreen(&rectClient);
    return rectClient.PtInRect(point) ? HTCLIENT : HTBORDER;
}

void CVrxPToolBar::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    if (nHitTest == HTCAPTION && !IsDragging() && CanFloat())
    {
        BeginDragFromCursor(TRUE);
        return;
    }
    CVrxPControlBar::OnNcLButtonDown(nHitTest, point);
}

void CVrxPToolBar::PaintBar(CDC* pDC)
{
    CRect rectUpdate;
    pDC->GetClipBox(&rectUpdate);
    CRect rectClient;
    GetClientRect(&rectClient);
    CVrxPMemoryDC memory(*pDC, this);
    CDC& dc = memory.GetDC();
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    if ((GetStyle() & TBSTYLE_TRANSPARENT) == 0 || !m_painter.PaintParentBackground(&dc))
        pLook->PaintBarBackground(&dc, this, rectClient, rectUpdate, FALSE);
    HGDIOBJ hOldFont = ::SelectObject(dc.GetSafeHdc(), VrxPGlobals().fontRegular.GetSafeHandle());
    dc.SetBkMode(TRANSPARENT);
    const BOOL bHorizontal = IsAlignedHorizontally();
    const PaintLists lists = ChoosePaintLists();
    // Cold images stand for the faded ones.
    const BOOL bFaded = pLook->fadeInactiveImages;
    if (lists.cold != nullptr && lists.cold->GetCount() > 0)
        pLook->fadeInactiveImages = FALSE;
    CRect rectShared;
    int i = 0;
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL; i++)
    {
        CVrxPToolbarButton* pButton = AsButton(m_buttons.GetNext(pos));
        if (pButton->IsSeparator())
        {
            // A separator that ends a row is a line across the gap below it.
            CRect rectFull;
            ButtonFullRect(pButton, &rectFull, bHorizontal);
            if (pButton->visible && !pButton->hiddenForLackOfRoom && !rectFull.IsRectEmpty() &&
                rectShared.IntersectRect(&rectFull, &rectUpdate))
                DrawSeparator(dc, rectFull, bHorizontal && !pButton->wrap);
            continue;
        }
        if (!pButton->visible || pButton->hiddenForLackOfRoom || pButton->rect.IsRectEmpty() ||
            !rectShared.IntersectRect(&pButton->rect, &rectUpdate))
            continue;
        BOOL bFromDisabledList = FALSE;
        CVrxPToolbarImageList* pImages = PaintListFor(lists, i, &bFromDisabledList);
        DrawOneButton(&dc, pButton, pImages, IsButtonHighlighted(i), bFromDisabledList);
    }
    pLook->fadeInactiveImages = bFaded;
    PaintCustomizeMarks(dc);
    ::SelectObject(dc.GetSafeHdc(), hOldFont);
}

BOOL CVrxPToolBar::IsButtonHighlighted(int nIndex) const
{
    if (nIndex < 0 || nIndex != m_nHot || (customizeMode && !m_bLocked))
        return FALSE;
    return m_nPressed < 0 || m_nPressed == nIndex;
}

void CVrxPToolBar::DrawSeparator(CDC& dc, const CRect& rect, BOOL bHorizontal)
{
    // Upright across a row, flat across a column.
    CVrxPVisualManager::Instance()->PaintSeparator(&dc, this, rect, bHorizontal);
}

void CVrxPToolBar::DrawOneButton(CDC* pDC, CVrxPToolbarButton* pButton, CVrxPToolbarImageList* pImages,
                                 BOOL bHighlighted, BOOL bFromDisabledList)
{
    if (!pButton->visible || pButton->hiddenForLackOfRoom || !pDC->RectVisible(&pButton->rect))
        return;
    const BOOL bCustomize = customizeMode && !altCustomizing && !m_bLocked;
    pButton->Draw(pDC, pButton->rect, pImages, IsAlignedHorizontally(), bCustomize, bHighlighted, TRUE,
                  !bFromDisabledList);
}

CString CVrxPToolBar::TooltipText(const CVrxPToolbarButton& button) const
{
    CString text;
    const BOOL bValidCommand = button.commandId != 0 && button.commandId != static_cast<UINT>(-1);
    if (bValidCommand && !button.userImage && text.LoadString(button.commandId))
    {
        const int nNewline = text.Find('\n');
        text = nNewline >= 0 ? text.Mid(nNewline + 1) : CString();
    }
    if (text.IsEmpty())
    {
        text = button.text;
        text.Remove('&');
    }
    if (text.IsEmpty() || !showShortcutKeys || !bValidCommand)
        return text;
    const CString shortcut = ShortcutText(button.commandId);
    if (!shortcut.IsEmpty())
        text += " (" + shortcut + ")";
    return text;
}

// The first shortcut of the command in the owner frame's accelerators.
CString CVrxPToolBar::ShortcutText(UINT nCommand) const
{
    // The frame the bar docks in, else the frame above it.
    CFrameWnd* pFrame = GetHostFrame();
    if (pFrame == nullptr)
        pFrame = VrxPFindOwnerFrame(const_cast<CVrxPToolBar*>(this));
    HACCEL hAccel = pFrame != nullptr ? pFrame->m_hAccelTable : NULL;
    if (hAccel == NULL && pFrame != nullptr)
        hAccel = pFrame->GetDefaultAccelerator();
    CString text;
    const int nEntries = hAccel != NULL ? ::CopyAcceleratorTable(hAccel, nullptr, 0) : 0;
    if (nEntries <= 0)
        return text;
    std::vector<ACCEL> entries(static_cast<size_t>(nEntries));
    ::CopyAcceleratorTable(hAccel, entries.data(), nEntries);
    for (const ACCEL& entry : entries)
        if (entry.cmd == nCommand)
        {
            CVrxPAccelFormatter(&entry).BuildText(text);
            break;
        }
    return text;
}

INT_PTR CVrxPToolBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    if (!showTooltips)
        return -1;
    const INT_PTR nChild = CWnd::OnToolHitTest(point, pTI);
    if (nChild != -1)
        return nChild;
    const CVrxPToolbarButton* pButton = ButtonAt(ButtonIndexAtPoint(point));
    if (pButton == nullptr || pButton->IsSeparator())
        return -1;
    // The frame the bar serves may give the text; else the button's own.
    CString text;
    if (pTI == nullptr || !AskFrameForTooltip(const_cast<CVrxPToolbarButton*>(pButton), text))
        text = TooltipText(*pButton);
    if (text.IsEmpty())
        return -1;
    const UINT nTool = pButton->commandId == static_cast<UINT>(-1) ? 0 : pButton->commandId;
    if (pTI != nullptr)
    {
        pTI->hwnd = m_hWnd;
        pTI->uId = nTool;
        pTI->rect = pButton->rect;
        CString description;
        if (CFrameWnd* pFrame = GetParentFrame(); pFrame != nullptr && nTool != 0)
            pFrame->GetMessageString(nTool, description);
        CVrxPToolTipFactory::SetToolText(pTI, m_pToolTip, CVrxPToolTipFactory::kindToolBar, text, description);
    }
    return static_cast<INT_PTR>(nTool);
}

// A bar in an MDI child asks that child; a drop-down bar's popup is owned
// by the frame of the bar it dropped from, which is found through it.
BOOL CVrxPToolBar::AskFrameForTooltip(CVrxPToolbarButton* pButton, CString& text) const
{
    CFrameWnd* pFrame = VrxPFindOwnerFrame(const_cast<CVrxPToolBar*>(this));
    if (auto* pSlots = dynamic_cast<CVrxPFrameSlots*>(pFrame))
        return pSlots->SupplyButtonTooltip(pButton, text);
    if (auto* pChild = dynamic_cast<CVrxPMDIChildWnd*>(pFrame))
        return pChild->SupplyButtonTooltip(pButton, text);
    return FALSE;
}

LRESULT CVrxPToolBar::OnButtonCount(WPARAM, LPARAM)
{
    return ButtonCount();
}

LRESULT CVrxPToolBar::OnGetItemRect(WPARAM wParam, LPARAM lParam)
{
    const CVrxPToolbarButton* pButton = ButtonAt(static_cast<int>(wParam));
    if (pButton == nullptr || lParam == 0)
        return FALSE;
    *reinterpret_cast<RECT*>(lParam) = pButton->rect;
    return TRUE;
}

LRESULT CVrxPToolBar::OnGetButton(WPARAM wParam, LPARAM lParam)
{
    const CVrxPToolbarButton* pButton = ButtonAt(static_cast<int>(wParam));
    if (pButton == nullptr || lParam == 0)
        return FALSE;
    TBBUTTON* pInfo = reinterpret_cast<TBBUTTON*>(lParam);
    *pInfo = TBBUTTON();
    pInfo->idCommand = static_cast<int>(pButton->commandId);
    pInfo->fsState = static_cast<BYTE>(pButton->style >> 16);
    pInfo->fsStyle = static_cast<BYTE>(pButton->style & 0xFF);
    return TRUE;
}

// Without a buffer only the length is answered, as the platform's toolbar
// does: the caller asks first, then gives a buffer that long plus one.
LRESULT CVrxPToolBar::OnGetButtonText(WPARAM wParam, LPARAM lParam)
{
    const int nIndex = IndexOfCommand(static_cast<UINT>(wParam));
    if (nIndex < 0)
        return -1;
    const CString& text = ButtonAt(nIndex)->text;
    if (lParam != 0)
        memcpy(reinterpret_cast<char*>(lParam), static_cast<LPCTSTR>(text), static_cast<size_t>(text.GetLength()) + 1);
    return text.GetLength();
}

void CVrxPToolBar::SetHotIndex(int nIndex)
{
    if (nIndex == m_nHot)
        return;
    // Only the buttons that lose and gain the highlight are drawn again.
    for (int nChanged : {m_nHot, nIndex})
        InvalidateButtonAt(nChanged);
    m_nHot = nIndex;
}

UINT CVrxPToolBar::PromptStringId(UINT nCommand)
{
    const UINT firstSystemCommand = 0xF000;
    const UINT lastSystemCommand = 0xF1EF;
    const UINT firstSystemPrompt = 0xEF00;
    const UINT reservedPrompt = 0xEF1F;
    if (nCommand >= firstSystemCommand && nCommand <= lastSystemCommand)
        return ((nCommand - firstSystemCommand) >> 4) + firstSystemPrompt;
    if (nCommand == static_cast<UINT>(-1) || nCommand == static_cast<UINT>(-20))
        return idleMessageId;
    if (nCommand > 0xFEFF)
        return reservedPrompt;
    return nCommand;
}

void CVrxPToolBar::SendPrompt(UINT nStringId) const
{
    CWnd* pTarget = GetOwner();
    if (pTarget == nullptr)
        pTarget = GetParent();
    if (pTarget != nullptr && pTarget->GetSafeHwnd() != NULL)
        pTarget->SendMessage(WM_SETMESSAGESTRING, nStringId, 0);
}

UINT CVrxPToolBar::SendOwnCommandPrompt(UINT nOwnCommand) const
{
    const UINT nStringId = nOwnCommand == static_cast<UINT>(-1) ? idleMessageId : nOwnCommand;
    SendPrompt(nStringId);
    return nStringId;
}

// While the hot-track hook is on a menu is open and owns the status bar.
UINT CVrxPToolBar::ShowCommandPrompt(UINT nCommand) const
{
    if (IsHotTrackHookInstalled())
        return 0;
    const UINT nStringId = PromptStringId(nCommand);
    SendPrompt(nStringId);
    return nStringId;
}

void CVrxPToolBar::SendIdlePrompt() const
{
    if (!IsHotTrackHookInstalled())
        SendPrompt(idleMessageId);
}

void CVrxPToolBar::OnMouseMove(UINT, CPoint point)
{
    // In customise mode buttons are selected and dragged, never hot.
    if (customizeMode && !m_bLocked)
    {
        if (m_pStretched != nullptr)
            StretchTo(point);
        return;
    }
    if (point == m_lastMouse)
        return;
    m_lastMouse = point;
    // The leave notice of the bar left behind may come late or not at all
    // when the mouse goes straight onto another bar. A bar keeps its
    // highlight for the pointer gone into the menu it opened.
    if (hoveredBar != this)
    {
        if (hoveredBar != nullptr && !IsMenuOpenedFrom(hoveredBar))
        {
            hoveredBar->m_bTrackingLeave = FALSE;
            hoveredBar->m_lastMouse = CPoint(-1, -1);
            hoveredBar->SetHotIndex(-1);
            hoveredBar->m_nKeyboard = -1;
            hoveredBar->UpdateWindow();
        }
        hoveredBar = this;
    }
    int nHit = ButtonIndexAtPoint(point);
    // The highlight stays for the keys of a focused bar that gives the focus
    // back when done, while the mouse is over no button, and while an open
    // menu keeps the keys to itself.
    if (nHit < 0 && restoresFocus && ::GetFocus() == m_hWnd)
        return;
    if (const CVrxPToolbarMenuButton* pOpen = FindOpenMenuButton())
        if (pOpen->CapturesKeyboard())
            return;
    const CVrxPToolbarButton* pHit = ButtonAt(nHit);
    if (pHit != nullptr && (pHit->style & CVrxPToolbarButton::styleDisabled) != 0 && !HighlightsDisabledItems())
        nHit = -1;
    if (!m_bTrackingLeave)
    {
        TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, m_hWnd, 0};
        m_bTrackingLeave = EmulateTrackMouseLeave(&track) != 0;
    }
    if (nHit == m_nHot)
        return;
    if (pHit != nullptr && nHit >= 0 && (m_nPressed < 0 || m_nPressed == nHit))
        ShowCommandPrompt(pHit->commandId);
    else if (nHit < 0 && m_nPressed < 0)
        SendIdlePrompt();
    // The pressed button looks pressed only while the mouse is over it.
    if (CVrxPToolbarButton* pPressed = ButtonAt(m_nPressed))
    {
        const UINT nStyle = nHit == m_nPressed ? pPressed->style | CVrxPToolbarButton::stylePressed
                                                : pPressed->style & ~CVrxPToolbarButton::stylePressed;
        ChangeButtonStyle(m_nPressed, nStyle);
    }
    SetHotIndex(nHit);
    SetHighlightedIndex(nHit);
    UpdateWindow();
}

// The hot-track hook hands the moves on while a menu is open. A menu item
// whose submenu is open stays lit while the pointer goes into the submenu.
void CVrxPToolBar::OnMouseLeave()
{
    if (IsHotTrackHookInstalled())
        return;
    if (ShowsButtonAsMenuItem(nullptr) && !customizeMode && FindOpenMenuButton() != nullptr)
        return;
    m_bTrackingLeave = FALSE;
    m_lastMouse = CPoint(-1, -1);
    if (m_nHot < 0)
    {
        SendIdlePrompt();
        return;
    }
    if (HasKeyboardForHighlight() || m_nPressed >= 0 || KeepsHighlightWithoutFocus())
        return;
    const CVrxPToolbarMenuButton* pHot = dynamic_cast<const CVrxPToolbarMenuButton*>(HotButton());
    const BOOL bPopupOpen = pHot != nullptr && pHot->popup != nullptr;
    SetHotIndex(-1);
    m_nKeyboard = -1;
    UpdateWindow();
    if (!bPopupOpen)
        SendIdlePrompt();
}

BOOL CVrxPToolBar::IsMenuOpenedFrom(const CVrxPToolBar* pBar) const
{
    const CVrxPPopupMenu* pPopup = dynamic_cast<const CVrxPPopupMenu*>(GetParent());
    return pPopup != nullptr && pPopup->OpeningToolbar() == pBar;
}

// A bar that is a page of a tab window has the keys while its tab window,
// or the window holding that, has them.
BOOL CVrxPToolBar::HasKeyboardForHighlight() const
{
    const HWND hFocus = ::GetFocus();
    if (hFocus == NULL)
        return FALSE;
    if (hFocus == m_hWnd)
        return TRUE;
    CWnd* pTabs = GetParent();
    if (dynamic_cast<CVrxPTabWnd*>(pTabs) == nullptr)
        return FALSE;
    const CWnd* pHolder = pTabs->GetParent();
    return hFocus == pTabs->GetSafeHwnd() || (pHolder != nullptr && hFocus == pHolder->GetSafeHwnd());
}

// A disabled button is not pressed; a pressed one shows its prompt and
// holds the mouse until it is released. A press the button takes itself
// (a menu opened or closed) ends at once: its release must not hand the
// focus away from the bar while the menu it opened is shown.
void CVrxPToolBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (HandleCustomizePress(nFlags, point))
        return;
    // A bar inside another bar gives that bar the focus, as a right press does.
    if (dynamic_cast<CVrxPControlBar*>(GetParent()) != nullptr)
        GetParent()->SetFocus();
    const int nHit = ButtonIndexAtPoint(point);
    CVrxPToolbarButton* pButton = ButtonAt(nHit);
    m_nPressed = -1;
    if (pButton == nullptr)
    {
        // Between and after the buttons the bar is its own handle.
        if (CanFloat())
            ::SetCursor(VrxPGlobals().cursorMove);
        CVrxPControlBar::OnLButtonDown(nFlags, point);
        return;
    }
    UpdateButtonCmdUI(nHit);
    // A disabled drop-down or menu still opens: its items decide for
    // themselves.
    if ((pButton->style & CVrxPToolbarButton::styleDisabled) != 0 &&
        dynamic_cast<CVrxPDropDownToolbarButton*>(pButton) == nullptr &&
        dynamic_cast<CVrxPToolbarMenuButton*>(pButton) == nullptr)
        return;
    m_nPressed = nHit;
    ChangeButtonStyle(nHit, pButton->style | CVrxPToolbarButton::stylePressed);
    ShowCommandPrompt(pButton->commandId);
    Invalidate();
    m_bHandlingPress = TRUE;
    m_pressPoint = point;
    const BOOL bTaken = pButton->HandleClick(this, FALSE);
    m_bHandlingPress = FALSE;
    if (!bTaken)
    {
        SetCapture();
        return;
    }
    m_nPressed = -1;
    if (ButtonAt(nHit) == pButton)
        ChangeButtonStyle(nHit, pButton->style & ~CVrxPToolbarButton::stylePressed);
    SetHotIndex(-1);
}

BOOL CVrxPToolBar::GetPressPoint(CPoint& point) const
{
    if (m_bHandlingPress)
        point = m_pressPoint;
    return m_bHandlingPress;
}

// A double click on a button is the button's to answer, and then a press
// like the first click (the system menu button's answer is all); elsewhere
// the bar floats or docks.
void CVrxPToolBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CVrxPToolbarButton* pButton = ButtonAt(ButtonIndexAtPoint(point));
    if (pButton == nullptr)
    {
        CVrxPControlBar::OnLButtonDblClk(nFlags, point);
        return;
    }
    const BOOL bSystemMenu = dynamic_cast<CVrxPToolbarSystemMenuButton*>(pButton) != nullptr;
    pButton->HandleDoubleClick(this);
    if (!bSystemMenu)
        OnLButtonDown(nFlags, point);
}

// Released over the pressed button: a check box toggles (an indeterminate
// one becomes checked) and the command goes to the owner. Released
// elsewhere: nothing is sent and the style is as before the press.
void CVrxPToolBar::OnLButtonUp(UINT, CPoint point)
{
    if (m_pStretched != nullptr)
    {
        EndStretch(point, TRUE);
        return;
    }
    const int nPressed = m_nPressed;
    if (nPressed < 0)
        return;
    m_nPressed = -1;
    ::ReleaseCapture();
    CVrxPToolbarButton* pButton = ButtonAt(nPressed);
    // Asked wherever the release is: a button may have a press of its own to end.
    const BOOL bButtonTookRelease = pButton->HandleClickRelease();
    BOOL bReleasedOver = !bButtonTookRelease && ButtonIndexAtPoint(point) == nPressed;
    if (bReleasedOver)
    {
        UpdateButtonCmdUI(nPressed);
        bReleasedOver = (pButton->style & CVrxPToolbarButton::styleDisabled) == 0;
    }
    UINT nStyle = pButton->style & ~CVrxPToolbarButton::stylePressed;
    if (bReleasedOver && (pButton->style & CVrxPToolbarButton::styleCheckBox) != 0)
    {
        const BOOL bWasIndeterminate = (nStyle & CVrxPToolbarButton::styleIndeterminate) != 0;
        nStyle &= ~CVrxPToolbarButton::styleIndeterminate;
        nStyle = bWasIndeterminate ? nStyle | CVrxPToolbarButton::styleChecked
                                   : nStyle ^ CVrxPToolbarButton::styleChecked;
    }
    ChangeButtonStyle(nPressed, nStyle);
    SendIdlePrompt();
    RestoreSavedFocus();
    Invalidate();
    if (bReleasedOver)
    {
        // The click may close the window that holds this bar (a colour
        // picked in a popup) and delete the bar with it.
        const HWND hWnd = m_hWnd;
        OnClickButton(nPressed);
        if (CWnd::FromHandlePermanent(hWnd) != this)
            return;
    }
    m_lastMouse = CPoint(-1, -1);
    OnMouseMove(0, point);
}

// Help mode asks for the context of a click: a button's command (a system
// command's own help id), or none with a beep where there is no button.
LRESULT CVrxPToolBar::OnHelpHitTest(WPARAM wParam, LPARAM lParam)
{
    OnCancelMode();
    const CPoint point(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    CVrxPToolbarButton* pButton = ButtonAt(ButtonIndexAtPoint(point));
    if (pButton == nullptr)
    {
        ::MessageBeep(MB_OK);
        return -1;
    }
    if (pButton->HandleContextHelp(this))
        return -1;
    LRESULT nContext = CVrxPControlBar::OnHelpHitTest(wParam, lParam);
    if (pButton->commandId >= systemCommandFirst)
        nContext = ((pButton->commandId - systemCommandFirst) >> 4) + systemCommandHelpBase;
    if (nContext > 0)
        SetHotTrackHook(FALSE);
    return nContext;
}

void CVrxPToolBar::OnCancelMode()
{
    CVrxPControlBar::OnCancelMode();
    if (m_pStretched != nullptr)
        EndStretch(CPoint(), FALSE);
    if (CVrxPToolbarButton* pPressed = ButtonAt(m_nPressed))
    {
        pPressed->style &= ~CVrxPToolbarButton::stylePressed;
        if (::GetCapture() == m_hWnd)
            ::ReleaseCapture();
    }
    m_nPressed = -1;
    SetHotIndex(-1);
    m_nKeyboard = -1;
    if (m_hWnd != NULL)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

// The window that gave the bar the focus gets it back afterwards, unless
// it is another toolbar or inside one.
void CVrxPToolBar::OnSetFocus(CWnd* pOldWnd)
{
    CVrxPControlBar::OnSetFocus(pOldWnd);
    // A tab window's bar is one of its pages, not a passing stop.
    if (!restoresFocus || dynamic_cast<CVrxPBaseTabWnd*>(GetParent()) != nullptr)
        return;
    for (CWnd* pWnd = pOldWnd; pWnd != nullptr; pWnd = pWnd->GetParent())
        if (dynamic_cast<CVrxPToolBar*>(pWnd) != nullptr)
            return;
    m_hSavedFocus = pOldWnd != nullptr ? pOldWnd->GetSafeHwnd() : NULL;
}

void CVrxPToolBar::RestoreSavedFocus()
{
    const HWND hSaved = m_hSavedFocus;
    m_hSavedFocus = NULL;
    if (hSaved != NULL && ::IsWindow(hSaved))
        ::SetFocus(hSaved);
}

// With a menu of the bar open, the highlight carries the menu along: the
// open one closes and a newly highlighted menu button opens.
void CVrxPToolBar::SetHighlightedIndex(int nIndex)
{
    if (nIndex == m_nKeyboard)
        nIndex = -1;
    int nOpen = -1;
    CVrxPToolbarMenuButton* pOpen = FindOpenMenuButton(&nOpen);
    if (pOpen != nullptr && pOpen->CapturesKeyboard())
        return;
    // Without a menu open the hot button simply follows.
    if (!customizeMode && pOpen == nullptr)
    {
        m_nKeyboard = ButtonAt(nIndex) != nullptr ? nIndex : -1;
        SetHotIndex(m_nKeyboard);
        if (m_hWnd != NULL)
            UpdateWindow();
        return;
    }
    if (ButtonAt(nIndex) == nullptr)
    {
        m_nKeyboard = -1;
        if (customizeMode && !altCustomizing && pOpen != nullptr)
            pOpen->CloseDropDown();
        return;
    }
    m_nKeyboard = nIndex;
    if (nIndex == nOpen)
    {
        if (customizeMode)
            pOpen->CloseDropDown();
    }
    else
        OpenHighlightedMenu(nIndex, pOpen);
    if (m_nKeyboard == m_nHot || ButtonAt(m_nKeyboard) == nullptr)
        return;
    SetHotIndex(m_nKeyboard);
    if (m_hWnd != NULL)
        UpdateWindow();
}

void CVrxPToolBar::OpenHighlightedMenu(int nIndex, CVrxPToolbarMenuButton* pOpen)
{
    if (pOpen != nullptr)
    {
        if (!customizeMode)
            SetHotIndex(-1);
        pOpen->CloseDropDown();
    }
    CVrxPToolbarMenuButton* pMenuButton = dynamic_cast<CVrxPToolbarMenuButton*>(ButtonAt(nIndex));
    if (pMenuButton != nullptr &&
        !(customizeMode && dynamic_cast<CVrxPToolbarSystemMenuButton*>(pMenuButton) != nullptr))
    {
        // One menu replacing another shows at once.
        if (pOpen != nullptr)
        {
            const MenuAnimationPause pause;
            pMenuButton->HandleClick(this, TRUE);
        }
        else
            pMenuButton->HandleClick(this, TRUE);
    }
    if (customizeMode && m_nDropIndex < 0)
    {
        const CVrxPToolbarButton* pButton = ButtonAt(nIndex);
        SelectButton(pButton != nullptr && !pButton->IsSeparator() ? nIndex : -1);
    }
}

BOOL CVrxPToolBar::HighlightButton(CVrxPToolbarButton* pButton)
{
    if (pButton == nullptr)
    {
        m_nKeyboard = -1;
        SetHotIndex(-1);
        return TRUE;
    }
    int nIndex = 0;
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL; nIndex++)
        if (m_buttons.GetNext(pos) == pButton)
        {
            if (nIndex != m_nKeyboard)
                SetHighlightedIndex(nIndex);
            return TRUE;
        }
    return FALSE;
}

void CVrxPToolBar::ClearHighlight()
{
    DropHighlight();
    RestoreSavedFocus();
}

void CVrxPToolBar::DropHighlight()
{
    if (HotButton() == nullptr)
        return;
    m_nKeyboard = -1;
    SetHotIndex(-1);
    if (m_hWnd != NULL)
        UpdateWindow();
    SendPrompt(idleMessageId);
}

// The focus went where the user put it: the highlight goes, and the window
// the bar took the focus from is not given it back over the user's choice.
// A popup of this bar keeps the highlight on its button.
void CVrxPToolBar::OnKillFocus(CWnd* pNewWnd)
{
    CVrxPControlBar::OnKillFocus(pNewWnd);
    if (customizeMode)
        return;
    const CVrxPPopupMenu* pPopup = dynamic_cast<const CVrxPPopupMenu*>(pNewWnd);
    if (pPopup != nullptr && pPopup->OpeningToolbar() == this)
        return;
    m_hSavedFocus = NULL;
    DropHighlight();
}

// The buttons paint the whole client area themselves.
BOOL CVrxPToolBar::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CVrxPToolBar::OnRButtonDown(UINT nFlags, CPoint point)
{
    CVrxPControlBar::OnRButtonDown(nFlags, point);
    if (!customizeMode && dynamic_cast<CVrxPControlBar*>(GetParent()) != nullptr)
        GetParent()->SetFocus();
}

// A bar that grew is drawn again whole, frame and hosted windows too; the
// chevron at its end moved.
void CVrxPToolBar::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CVrxPControlBar::OnWindowPosChanged(lpwndpos);
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    const BOOL bGrew = rectWindow.Width() > m_sizeLast.cx || rectWindow.Height() > m_sizeLast.cy;
    m_sizeLast = rectWindow.Size();
    if (bGrew || dynamic_cast<CVrxPReBar*>(GetParent()) != nullptr)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    if (m_pCustomizeButton != nullptr)
        InvalidateButtonAt(ButtonCount() - 1);
}

void CVrxPToolBar::RebuildMnemonicMap()
{
    m_mnemonics.clear();
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL;)
    {
        CVrxPToolbarButton* pButton = AsButton(m_buttons.GetNext(pos));
        if (pButton->IsSeparator() || !pButton->textShown)
            continue;
        const int nAmpersand = pButton->text.Find('&');
        if (nAmpersand < 0 || nAmpersand + 1 >= pButton->text.GetLength())
            continue;
        const UINT nKey = CVrxPKeyboardManager::UpperCaseKey(static_cast<BYTE>(pButton->text[nAmpersand + 1]));
        m_mnemonics.emplace(nKey, pButton);
    }
}

BOOL CVrxPToolBar::HandleMnemonicKey(UINT nChar)
{
    if (!CVrxPKeyboardManager::ProducesCharacter(nChar))
        return FALSE;
    const auto found = m_mnemonics.find(CVrxPKeyboardManager::UpperCaseKey(nChar));
    if (found == m_mnemonics.end())
        return FALSE;
    {
        const MenuAnimationPause pause;
        if (DropDownByKeyboard(found->second))
            return TRUE;
    }
    return ExecuteByKeyboard(found->second);
}

BOOL CVrxPToolBar::DropDownByKeyboard(CVrxPToolbarButton* pButton)
{
    CVrxPToolbarMenuButton* pMenuButton = dynamic_cast<CVrxPToolbarMenuButton*>(pButton);
    if (pMenuButton == nullptr || !pMenuButton->HandleClick(this, TRUE))
        return FALSE;
    if (pMenuButton->IsPopupOpen() && pMenuButton->popup != nullptr)
        pMenuButton->popup->OnMenuKey(VK_HOME);
    HighlightButton(pButton);
    return TRUE;
}

CVrxPToolbarMenuButton* CVrxPToolBar::FindOpenMenuButton(int* pIndex) const
{
    int nIndex = 0;
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL; nIndex++)
    {
        CVrxPToolbarMenuButton* pMenuButton = dynamic_cast<CVrxPToolbarMenuButton*>(AsButton(m_buttons.GetNext(pos)));
        if (pMenuButton != nullptr && pMenuButton->IsPopupOpen())
        {
            if (pIndex != nullptr)
                *pIndex = nIndex;
            return pMenuButton;
        }
    }
    if (pIndex != nullptr)
        *pIndex = -1;
    return nullptr;
}

void CVrxPToolBar::HighlightPrevious()
{
    MoveOpenMenu(-1);
}

void CVrxPToolBar::HighlightNext()
{
    MoveOpenMenu(1);
}

void CVrxPToolBar::MoveOpenMenu(int nStep)
{
    int nOpen = -1;
    CVrxPToolbarMenuButton* pOpen = FindOpenMenuButton(&nOpen);
    if (pOpen == nullptr || pOpen->CapturesKeyboard())
        return;
    const int nCount = ButtonCount();
    for (int nTried = 1; nTried < nCount; nTried++)
    {
        const int nIndex = ((nOpen + nStep * nTried) % nCount + nCount) % nCount;
        CVrxPToolbarMenuButton* pNext = dynamic_cast<CVrxPToolbarMenuButton*>(ButtonAt(nIndex));
        if (pNext == nullptr || (pNext->style & CVrxPToolbarButton::styleDisabled) != 0)
            continue;
        const MenuAnimationPause pause;
        pOpen->CloseDropDown();
        DropDownByKeyboard(pNext);
        return;
    }
}

BOOL CVrxPToolBar::ExecuteByKeyboard(CVrxPToolbarButton* pButton)
{
    if (pButton == nullptr || pButton->commandId == 0 || pButton->commandId == static_cast<UINT>(-1))
        return FALSE;
    CWnd* pTarget = GetOwner();
    if (pTarget == nullptr)
        pTarget = GetParent();
    if (pTarget == nullptr)
        return FALSE;
    RequestMenuSound(CVrxPMenuSound::command);
    RecordCommandUse(pButton->commandId);
    pTarget->PostMessage(WM_COMMAND, pButton->commandId, 0);
    return TRUE;
}

// Escape leaves keyboard mode, giving the focus back, while no menu of the
// bar is open.
BOOL CVrxPToolBar::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE && m_pStretched != nullptr)
    {
        EndStretch(CPoint(), FALSE);
        return TRUE;
    }
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE && pMsg->hwnd == m_hWnd)
    {
        ClearHighlight();
        return TRUE;
    }
    if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != NULL && CVrxPToolTipCtrl::IsRelayedMessage(pMsg->message))
        m_pToolTip->RelayEvent(pMsg);
    return CVrxPControlBar::PreTranslateMessage(pMsg);
}

void CVrxPToolBar::SetHotTrackHook(BOOL bOn)
{
    if (bOn)
    {
        if (hotTrackHook == NULL)
            hotTrackHook = ::SetWindowsHookEx(WH_MOUSE, HotTrackHookProc, NULL, ::GetCurrentThreadId());
        return;
    }
    if (hotTrackHook != NULL)
        ::UnhookWindowsHookEx(hotTrackHook);
    hotTrackHook = NULL;
    hoveredBar = nullptr;
    CObList& all = VrxPAllToolBars();
    for (POSITION pos = all.GetHeadPosition(); pos != NULL;)
    {
        CVrxPToolBar* pBar = static_cast<CVrxPToolBar*>(all.GetNext(pos));
        if (pBar->GetSafeHwnd() != NULL)
            pBar->OnCancelMode();
    }
}

void CVrxPToolBar::TrackHotAcrossBars(CPoint pointScreen)
{
    CVrxPToolBar* pBar = dynamic_cast<CVrxPToolBar*>(CWnd::FromHandlePermanent(::WindowFromPoint(pointScreen)));
    CVrxPToolBar* pPrevious = hoveredBar;
    if (pPrevious != nullptr && pPrevious != pBar && pPrevious->GetSafeHwnd() != NULL)
    {
        pPrevious->m_bTrackingLeave = FALSE;
        pPrevious->m_lastMouse = CPoint(-1, -1);
        pPrevious->m_nKeyboard = -1;
        pPrevious->SetHotIndex(-1);
        pPrevious->UpdateWindow();
    }
    hoveredBar = pBar;
    if (pBar == nullptr)
        return;
    CPoint point = pointScreen;
    pBar->ScreenToClient(&point);
    pBar->OnMouseMove(0, point);
}

LRESULT CALLBACK CVrxPToolBar::HotTrackHookProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode != HC_ACTION)
        return ::CallNextHookEx(hotTrackHook, nCode, wParam, lParam);
    if (wParam == WM_MOUSEMOVE)
        TrackHotAcrossBars(reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam)->pt);
    return 0;
}

// The owner, else the parent; the owner frame when neither is a frame.
CWnd* CVrxPToolBar::GetOwnerForCommands() const
{
    CWnd* pOwner = GetOwner();
    if (pOwner == nullptr)
        pOwner = GetParent();
    // A bar that is a control of a dialog serves the dialog.
    if (pOwner == nullptr || (!pOwner->IsFrameWnd() && !dialogParent && commandsToFrame))
        pOwner = VrxPFindOwnerFrame(const_cast<CVrxPToolBar*>(this));
    return pOwner;
}

void CVrxPToolBar::ChangeButtonStyle(int nIndex, UINT nStyle)
{
    CVrxPToolbarButton* pButton = ButtonAt(nIndex);
    if (pButton == nullptr || pButton->style == nStyle)
        return;
    if ((nStyle & CVrxPToolbarButton::styleDisabled) != 0)
        nStyle &= ~CVrxPToolbarButton::stylePressed;
    const BOOL bWasPressed = (pButton->style & CVrxPToolbarButton::stylePressed) != 0;
    // A button hosting a window enables or disables it with its style.
    pButton->ApplyStyle(nStyle);
    if (!bWasPressed || (nStyle & CVrxPToolbarButton::stylePressed) == 0)
        InvalidateButtonAt(nIndex);
}

CVrxPToolbarButton* CVrxPToolBar::InvalidateButtonAt(int nIndex)
{
    CVrxPToolbarButton* pButton = ButtonAt(nIndex);
    if (pButton == nullptr || m_hWnd == NULL)
        return pButton;
    CRect rect = pButton->InvalidationRect();
    if (pButton == m_pCustomizeButton)
    {
        // The chevron's marks reach past its rectangle; with padding its
        // frame is drawn outside it too.
        rect.right += chevronRepaintMargin;
        rect.bottom += chevronRepaintMargin;
        const CSize padding = CVrxPVisualManager::Instance()->QueryButtonExtraSize();
        if (padding != CSize(0, 0))
        {
            CRect rectFramed = pButton->rect;
            rectFramed.InflateRect(padding.cx, padding.cy);
            RedrawWindow(&rectFramed, nullptr, RDW_FRAME | RDW_INVALIDATE);
        }
    }
    InvalidateRect(&rect);
    return pButton;
}

namespace
{
// Commands no update handler is asked about: system commands and the
// framework's reserved ids.
BOOL IsUpdatedCommand(UINT nID)
{
    const UINT firstSystemCommand = 0xF000;
    const UINT lastSystemCommand = 0xF1EF;
    const UINT firstReservedId = 0xFF00;
    return nID != 0 && (nID < firstSystemCommand || nID > lastSystemCommand) && nID < firstReservedId;
}
} // namespace

void CVrxPToolBar::OnUpdateCmdUI(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    if (pTarget == nullptr)
        return;
    for (int i = 0; i < ButtonCount(); i++)
        UpdateButtonCmdUI(i, pTarget, bDisableIfNoHndler);
    if (m_hWnd != NULL)
        UpdateDialogControls(pTarget, bDisableIfNoHndler && updatesDialogControls);
}

// A frame disables unhandled commands as it does in its menus.
void CVrxPToolBar::UpdateButtonCmdUI(int nIndex)
{
    CWnd* pTarget = GetOwnerForCommands();
    CFrameWnd* pFrame = pTarget != nullptr && pTarget->IsFrameWnd() ? static_cast<CFrameWnd*>(pTarget) : nullptr;
    UpdateButtonCmdUI(nIndex, pTarget, pFrame != nullptr && pFrame->m_bAutoMenuEnable);
}

void CVrxPToolBar::UpdateButtonCmdUI(int nIndex, CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    const CVrxPToolbarButton* pButton = ButtonAt(nIndex);
    if (pTarget == nullptr || pButton == nullptr || pButton->IsSeparator() || !IsUpdatedCommand(pButton->commandId) ||
        !pButton->FollowsCommandState())
        return;
    const CVrxPUserToolsManager* pTools = CVrxPUserToolsManager::Instance();
    CVrxPToolbarCmdUI state(this);
    state.m_nIndex = static_cast<UINT>(nIndex);
    state.m_nID = pButton->commandId;
    const BOOL bUserTool = pTools != nullptr && pTools->IsToolCommandId(pButton->commandId);
    state.DoUpdate(pTarget, bDisableIfNoHndler && !bUserTool);
}

// Idle time: wParam says whether a command nobody handles is disabled.
LRESULT CVrxPToolBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    if ((GetStyle() & WS_VISIBLE) != 0)
        OnUpdateCmdUI(GetOwnerForCommands(), static_cast<BOOL>(wParam));
    return 0;
}

void CVrxPToolBar::OnClickButton(int nIndex)
{
    CVrxPToolbarButton* pButton = ButtonAt(nIndex);
    if ((pButton->style & CVrxPToolbarButton::styleDisabled) != 0 || pButton->OnClick(this) ||
        HandleButtonCommand(pButton) || pButton->commandId == 0 || pButton->commandId == static_cast<UINT>(-1))
        return;
    RecordCommandUse(pButton->commandId);
    // A user tool's button runs the tool; no window handles its command.
    const CVrxPUserToolsManager* pTools = CVrxPUserToolsManager::Instance();
    if (pTools != nullptr && pTools->LaunchTool(pButton->commandId))
        return;
    if (CWnd* pTarget = GetOwnerForCommands())
        pTarget->SendMessage(WM_COMMAND, pButton->commandId, 0);
}

namespace
{
CVrxPCommandUsage::Context UsageContext()
{
    CVrxPCommandUsage::Context context;
    context.customizeMode = CVrxPToolBar::customizeMode;
    context.basicCommands = &CVrxPToolBar::BasicCommands();
    return context;
}
} // namespace

void CVrxPToolBar::RecordCommandUse(UINT nCommand)
{
    CVrxPCommandUsage::Global().AddCommandUsage(nCommand, UsageContext());
}

BOOL CVrxPToolBar::IsRarelyUsedCommand(UINT nCommand)
{
    return CVrxPCommandUsage::Global().IsRarelyUsed(nCommand, UsageContext());
}

void CVrxPToolBar::Serialize(CArchive& ar)
{
    CVrxPWorkspace* pWorkspace = VrxPWorkspaceInstance();
    const BOOL bMruStored = CVrxPMenuStore::IsStoring() ||
                            (pWorkspace != nullptr && pWorkspace->PackedStateVersion() >= mruLengthVersion);
    if (ar.IsStoring())
    {
        ar << static_cast<int>(GetBarStyle() & CBRS_ALIGN_ANY);
        ar << static_cast<int>(m_hWnd != NULL && (GetStyle() & WS_VISIBLE) != 0);
        // A locked bar's buttons always come from its resource.
        if (m_bLocked)
            return;
        CObList stored;
        for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL;)
        {
            CVrxPToolbarButton* pButton = AsButton(m_buttons.GetNext(pos));
            if (KeepsInState(*pButton))
                stored.AddTail(pButton);
        }
        stored.Serialize(ar);
        ar << static_cast<int>(m_bTextLabels);
        CString text;
        if (m_hWnd != NULL)
            GetWindowText(text);
        ar << text << m_nMruLength;
        return;
    }
    int nAlignment = 0, nVisible = 0, nTextLabels = 0;
    ar >> nAlignment >> nVisible;
    SetBarStyle(GetBarStyle() | (static_cast<DWORD>(nAlignment) & CBRS_ALIGN_ANY));
    if (m_bLocked)
        return;
    CObList loaded;
    try
    {
        VrxPReadButtonList(ar, RUNTIME_CLASS(CVrxPToolbarButton), loaded);
    }
    catch (CException*)
    {
        DeleteButtons(loaded);
        throw;
    }
    CCustomizeButton* pChevron = DetachCustomizeButton();
    DeleteAllButtons();
    while (!loaded.IsEmpty())
    {
        CVrxPToolbarButton* pButton = AsButton(loaded.RemoveHead());
        pButton->style &= ~(CVrxPToolbarButton::styleChecked | CVrxPToolbarButton::stylePressed);
        pButton->AttachToParent(this);
        m_buttons.AddTail(pButton);
    }
    for (int i = ButtonCount() - 1; i >= 0; i--)
        if (!CommandAllowed(ButtonAt(i)->commandId))
            DeleteEntry(i);
    ReattachCustomizeButton(pChevron);
    RebuildMnemonicMap();
    ar >> nTextLabels;
    if (AllowsTextLabels())
        m_bTextLabels = nTextLabels != 0;
    CString text;
    ar >> text;
    if (m_hWnd != NULL)
        SetWindowText(text);
    if (bMruStored)
        ar >> m_nMruLength;
}

BOOL CVrxPToolBar::KeepsInState(const CVrxPToolbarButton& button) const
{
    if (button.IsDraggable())
        return TRUE;
    // A torn-off menu's submenus exist nowhere else: they stay with the bar.
    const CVrxPTearOffIdPool* pPool = CVrxPTearOffIdPool::Instance();
    return pPool != nullptr && m_hWnd != NULL && pPool->InRange(static_cast<UINT>(GetDlgCtrlID())) &&
           dynamic_cast<const CVrxPToolbarMenuButton*>(&button) != nullptr;
}

CString CVrxPToolBar::BuildToolbarKeyPath(LPCTSTR lpszProfile, int nIndex, int nID) const
{
    const CString path = VrxPBuildRegistryPath(toolBarsSection, lpszProfile);
    const int nBarId = nIndex == -1 ? GetDlgCtrlID() : nIndex;
    CString key;
    if (nID == -1)
        key.Format(toolBarKeyFormat, (LPCTSTR)path, nBarId);
    else
        key.Format(toolBarFrameKeyFormat, (LPCTSTR)path, nBarId, nID);
    return key;
}

// The buttons first, then the bar's place; a failure of either fails the
// store.
BOOL CVrxPToolBar::StoreToRegistry(LPCTSTR lpszProfile, int nIndex, int nID)
{
    BOOL bStored = FALSE;
    {
        CVrxPRegistryHolder holder;
        CVrxPRegistry& registry = holder.Open(FALSE, FALSE);
        if (registry.MakeKey(BuildToolbarKeyPath(lpszProfile, nIndex, nID)))
        {
            CString name;
            if (m_hWnd != NULL)
                GetWindowText(name);
            bStored = (m_hWnd == NULL || registry.WriteString("Name", name)) &&
                      registry.WriteArchived("Buttons", *this) && SaveOriginalItems(registry) &&
                      (m_resetButtons.IsEmpty() || WriteButtonList(registry, "OrigResetItems", m_resetButtons));
        }
    }
    const BOOL bPlaceStored = m_hWnd == NULL || CVrxPControlBar::StoreToRegistry(lpszProfile, nIndex, nID);
    return bStored && bPlaceStored;
}

// A damaged state is reported and the bar is rebuilt from its resource (or
// left empty without one) rather than half loaded. Saved buttons then follow
// the changes of the resource since they were saved.
BOOL CVrxPToolBar::RestoreFromRegistry(LPCTSTR lpszProfile, int nIndex, int nID)
{
    BOOL bButtonsRead = FALSE;
    {
        CVrxPRegistryHolder holder;
        CVrxPRegistry& registry = holder.Open(FALSE, TRUE);
        if (!registry.OpenKey(BuildToolbarKeyPath(lpszProfile, nIndex, nID)) || !registry.ValueExists("Buttons"))
            return FALSE;
        bButtonsRead = registry.ReadArchived("Buttons", *this);
        if (!bButtonsRead)
        {
            // The chevron is the bar's own and was never part of the state.
            CCustomizeButton* pChevron = DetachCustomizeButton();
            DeleteAllButtons();
            ReattachCustomizeButton(pChevron);
            // The bar's own resource, not a subclass's wider reset: a menu
            // bar rebuilds the one menu being loaded itself.
            CVrxPToolBar::RestoreOriginalState();
        }
        LoadResetItems(registry);
        if (bButtonsRead)
            LoadOriginalItems(registry);
    }
    if (m_hWnd == NULL)
        return bButtonsRead;
    // A bar whose place was never stored keeps where it is; one whose
    // buttons were damaged still goes back there, and says it failed.
    CVrxPControlBar::RestoreFromRegistry(lpszProfile, nIndex, nID);
    RecalcBarLayout();
    FitDockRowExtent(CalcBarSize(TRUE, IsAlignedHorizontally()));
    return bButtonsRead;
}

BOOL CVrxPToolBar::RemoveStateFromRegistry(LPCTSTR lpszProfile, int nIndex, int nID)
{
    CVrxPRegistryHolder holder;
    return holder.Open(FALSE, FALSE).RemoveKey(BuildToolbarKeyPath(lpszProfile, nIndex, nID), FALSE);
}

// A locked bar's images are its own; the others follow the default
// image map again.
void CVrxPToolBar::RefreshButtonImages()
{
    if (m_bLocked)
        return;
    for (int i = 0; i < ButtonCount(); i++)
        ButtonAt(i)->RestoreDefaultImage();
    if (m_hWnd != NULL && (GetStyle() & WS_VISIBLE) != 0)
        RecalcBarLayout();
}

void CVrxPToolBar::RefreshButtonFonts()
{
    for (int i = 0; i < ButtonCount(); i++)
    {
        ButtonAt(i)->ForgetTextExtent();
        ButtonAt(i)->RefreshFonts();
    }
    RecalcBarLayout();
}

// A new menu font changes every bar's button sizes, so the frame places its
// bars again.
void CVrxPToolBar::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CVrxPControlBar::OnSettingChange(uFlags, lpszSection);
    if (uFlags != SPI_SETNONCLIENTMETRICS)
        return;
    VrxPGlobals().RefreshFonts();
    RecalcBarLayout();
}

// The look's tints are mixed from the system colours; they are mixed again
// before the bar repaints.
void CVrxPToolBar::OnSysColorChange()
{
    CVrxPControlBar::OnSysColorChange();
    VrxPGlobals().RefreshSysColors();
    CVrxPVisualManager::Instance()->ReloadPalette();
    ReloadImageColours();
    CreateMarkPen();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}

// In the button-text colour; made again when the system colours change.
void CVrxPToolBar::CreateMarkPen()
{
    m_penMark.DeleteObject();
    m_penMark.CreatePen(PS_SOLID, 1, VrxPGlobals().colorBarText);
}

void CVrxPToolBar::ReplaceResetButtons(CObList& buttons)
{
    DeleteButtons(m_resetButtons);
    m_resetButtons.AddTail(&buttons);
    buttons.RemoveAll();
}

void CVrxPToolBar::ReplaceBasicCommands(const CList<UINT, UINT>& commands)
{
    CList<UINT, UINT>& basic = BasicCommandList();
    basic.RemoveAll();
    for (POSITION pos = commands.GetHeadPosition(); pos != NULL;)
        basic.AddTail(commands.GetNext(pos));
}

CList<UINT, UINT>& CVrxPToolBar::ForbiddenCommands()
{
    static CList<UINT, UINT> commands;
    return commands;
}

const CList<UINT, UINT>& CVrxPToolBar::BasicCommands()
{
    return BasicCommandList();
}

BOOL CVrxPToolBar::CommandAllowed(UINT nCommand)
{
    return ForbiddenCommands().Find(nCommand) == NULL;
}

void CVrxPToolBar::AppendBasicCommand(UINT nCommand)
{
    if (!IsBasicCommand(nCommand))
        BasicCommandList().AddTail(nCommand);
}

BOOL CVrxPToolBar::IsBasicCommand(UINT nCommand)
{
    return BasicCommandList().Find(nCommand) != NULL;
}

BOOL CVrxPToolBar::SetButtonText(int nIndex, LPCTSTR lpszText)
{
    CVrxPToolbarButton* pButton = ButtonAt(nIndex);
    if (pButton == nullptr)
        return FALSE;
    pButton->text = lpszText != nullptr ? lpszText : "";
    return TRUE;
}

CString CVrxPToolBar::ButtonTextAt(int nIndex) const
{
    const CVrxPToolbarButton* pButton = ButtonAt(nIndex);
    return pButton != nullptr ? pButton->text : CString();
}

void CVrxPToolBar::SetButtonCaption(int nIndex, LPCTSTR lpszText, BOOL bShowText, BOOL bShowImage)
{
    CVrxPToolbarButton* pButton = ButtonAt(nIndex);
    if (pButton == nullptr)
        return;
    if (bShowText)
    {
        if (lpszText != nullptr)
            pButton->text = lpszText;
        else
            LoadButtonTextFromResource(*pButton);
    }
    pButton->textShown = bShowText;
    pButton->imageShown = bShowImage;
}

BOOL CVrxPToolBar::StoreGlobalOptions(LPCTSTR lpszProfile)
{
    CString key;
    key.Format(parametersKeyFormat, (LPCTSTR)VrxPBuildRegistryPath(toolBarsSection, lpszProfile));
    CVrxPRegistryHolder holder;
    CVrxPRegistry& registry = holder.Open(FALSE, FALSE);
    if (!registry.MakeKey(key))
        return FALSE;
    return registry.WriteInt("Tooltips", showTooltips) && registry.WriteInt("ShortcutKeys", showShortcutKeys) &&
           registry.WriteInt("LargeIcons", largeIcons) && registry.WriteInt("MenuAnimation", menuAnimation) &&
           registry.WriteInt("RecentlyUsedMenus", CVrxPMenuBar::recentlyUsedMenus) &&
           registry.WriteInt("MenuShadows", menuShadows) &&
           registry.WriteInt("ShowAllMenusAfterDelay", showAllMenusAfterDelay) &&
           registry.WriteInt("Look2000", CVrxPVisualManager::Instance()->look2000) &&
           registry.WriteArchived("CommandsUsage", CVrxPCommandUsage::Global());
}

namespace
{
// The counts are taken only from a value that reads whole: a damaged one
// must not leave half of its entries behind.
BOOL ReadCommandsUsage(CVrxPRegistry& registry)
{
    CVrxPCommandUsage checked;
    return registry.ReadArchived("CommandsUsage", checked) &&
           registry.ReadArchived("CommandsUsage", CVrxPCommandUsage::Global());
}
} // namespace

BOOL CVrxPToolBar::ReadGlobalOptions(LPCTSTR lpszProfile)
{
    CString key;
    key.Format(parametersKeyFormat, (LPCTSTR)VrxPBuildRegistryPath(toolBarsSection, lpszProfile));
    CVrxPRegistryHolder holder;
    CVrxPRegistry& registry = holder.Open(FALSE, TRUE);
    if (!registry.OpenKey(key))
        return FALSE;
    int nAnimation = 0;
    int nLook2000 = 0;
    int nLargeIcons = largeIcons;
    const BOOL bAllRead =
        registry.ReadInt("Tooltips", showTooltips) && registry.ReadInt("ShortcutKeys", showShortcutKeys) &&
        registry.ReadInt("LargeIcons", nLargeIcons) && registry.ReadInt("MenuAnimation", nAnimation) &&
        registry.ReadInt("RecentlyUsedMenus", CVrxPMenuBar::recentlyUsedMenus) &&
        registry.ReadInt("MenuShadows", menuShadows) &&
        registry.ReadInt("ShowAllMenusAfterDelay", showAllMenusAfterDelay) &&
        registry.ReadInt("Look2000", nLook2000) && ReadCommandsUsage(registry);
    menuAnimation = nAnimation;
    SetLargeIcons(nLargeIcons);
    CVrxPVisualManager::Instance()->ApplyLook2000Option(nLook2000);
    return bAllRead;
}

BOOL CVrxPToolBar::ReadLargeIconsOption(LPCTSTR lpszProfile)
{
    CString key;
    key.Format(parametersKeyFormat, (LPCTSTR)VrxPBuildRegistryPath(toolBarsSection, lpszProfile));
    CVrxPRegistryHolder holder;
    CVrxPRegistry& registry = holder.Open(FALSE, TRUE);
    int nLargeIcons = 0;
    if (!registry.OpenKey(key) || !registry.ReadInt("LargeIcons", nLargeIcons))
        return FALSE;
    largeIcons = nLargeIcons != 0;
    // The frame's bars are made next, at the sizes of the option.
    MatchLargeSizesToOption();
    return TRUE;
}

CString CVrxPToolBar::ResetPromptText() const
{
    CString name;
    if (m_hWnd != NULL)
        GetWindowText(name);
    name.Trim();
    if (name.IsEmpty())
        name.LoadString(VrxPIdsUntitled);
    CString format;
    format.LoadString(VrxPIdsResetToolbarPrompt);
    CString text;
    text.Format(format, (LPCTSTR)name);
    return text;
}

LRESULT CVrxPToolBar::OnResetPrompt(WPARAM, LPARAM)
{
    if (MessageBox(ResetPromptText(), nullptr, MB_OKCANCEL | MB_ICONEXCLAMATION) == IDOK)
        RestoreOriginalState();
    return 0;
}

// A new look may pad buttons differently and colour images anew.
void CVrxPToolBar::UpdateWindowRegion()
{
    RefreshWindowRegion(FALSE);
    if (!m_bLocked && !IsInTabWindow())
        RefreshLayoutNow();
    ReloadImageColours();
}

void CVrxPToolBar::RefreshWindowRegion(BOOL bFrameCurrent)
{
    m_bWindowRegion = CVrxPVisualManager::Instance()->UsesToolbarWindowRegion(this);
    ApplyWindowRegion(bFrameCurrent);
}

// Removing a region that is not there still changes the frame: the window
// is moved once more, for nothing when its frame is current and it is not
// showing (a bar being made, or sized inside a hidden popup).
void CVrxPToolBar::ApplyWindowRegion(BOOL bFrameCurrent)
{
    if (GetSafeHwnd() == NULL)
        return;
    if (!m_bWindowRegion || GetDockSite() == nullptr)
    {
        CRect rectRegion;
        if (!bFrameCurrent || IsWindowVisible() || ::GetWindowRgnBox(m_hWnd, &rectRegion) != ERROR)
            SetWindowRgn(NULL, TRUE);
        return;
    }
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    SetWindowRgn(::CreateRoundRectRgn(0, 0, rectWindow.Width() + 1, rectWindow.Height() + 1, 4, 4), TRUE);
}

const std::map<UINT, int>& CVrxPToolBar::DefaultImageMap()
{
    return DefaultImages();
}

UINT CVrxPToolBar::ButtonStyleAt(int nIndex) const
{
    const CVrxPToolbarButton* pButton = ButtonAt(nIndex);
    return pButton != nullptr ? pButton->style : 0;
}

void CVrxPToolBar::ButtonRectAt(int nIndex, RECT* pRect) const
{
    const CVrxPToolbarButton* pButton = ButtonAt(nIndex);
    *pRect = pButton != nullptr ? pButton->rect : CRect();
}

void CVrxPToolBar::ButtonInvalidRectAt(int nIndex, RECT* pRect) const
{
    const CVrxPToolbarButton* pButton = ButtonAt(nIndex);
    *pRect = pButton != nullptr ? pButton->InvalidationRect() : CRect();
}

void CVrxPToolBar::ButtonFullRect(const CVrxPToolbarButton* pButton, RECT* pRect, BOOL bWrapGap) const
{
    *pRect = pButton->rect;
    if (!bWrapGap || !pButton->wrap || m_hWnd == NULL)
        return;
    CRect rectClient;
    GetClientRect(&rectClient);
    *pRect = CRect(rectClient.left, pButton->rect.bottom, rectClient.right,
                   pButton->rect.bottom + CVrxPToolbarLayout::rowGap);
}

void CVrxPToolBar::RefreshLayoutNow()
{
    if (m_hWnd == NULL)
        return;
    if (IsFloatingInMiniFrame())
        RecalcBarLayout();
    else
        UpdateBarSize(TRUE);
}

int CVrxPToolBar::CollectButtonsByCommand(UINT nCommand, CObList& buttons)
{
    buttons.RemoveAll();
    if (nCommand == 0)
        return 0;
    CObList& all = AllToolbars();
    for (POSITION pos = all.GetHeadPosition(); pos != NULL;)
    {
        const CVrxPToolBar* pBar = static_cast<const CVrxPToolBar*>(all.GetNext(pos));
        for (POSITION posButton = pBar->m_buttons.GetHeadPosition(); posButton != NULL;)
        {
            CVrxPToolbarButton* pButton = AsButton(pBar->m_buttons.GetNext(posButton));
            if (pButton == nullptr)
                break;
            if (pButton->commandId == nCommand)
                buttons.AddTail(pButton);
        }
    }
    return static_cast<int>(buttons.GetCount());
}

CObList& CVrxPToolBar::AllToolbars()
{
    return VrxPAllToolBars();
}
