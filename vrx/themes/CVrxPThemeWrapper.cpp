/*
 * Binds the visual-styles library at run time, keeps one theme handle per window class and paints
 * controls through those handles. The constructor collects the entry points and hands them to
 * BindEntryPoints, which closes what is open and opens the classes anew. The paint methods turn a
 * control's flags into a theme part and state, then go through PaintPart or DrawThemePart, which
 * tries the bitmap cache before drawing straight on the DC. The cached bitmaps and the opacity
 * answers hold only for the open handles, so CloseThemes drops them; HandOverDrawnParts and
 * TakeOverDrawnParts move them to another object with the same theme open.
 */
#include "themes/CVrxPThemeWrapper.h"

#include "app/CWinThread.h"
#include "foundation/CVrxPGlobals.h"
#include "gdi/CDC.h"
#include "gdi/CWindowDC.h"
#include "docking/CVrxPBaseControlBar.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "frames/CFrameWnd.h"
#include "foundation/VrxPFindOwnerFrame.h"
#include "panes/CVrxPButton.h"
#include "windows/CWnd.h"

#include <tuple>
#include <utility>

namespace
{
// Indexed by ThemeClass, so the names must stay in the order of that enum. A name left out at the
// end would still compile and leave a null pointer for OpenThemes to pass on.
const wchar_t* const kClassNames[CVrxPThemeWrapper::themeClassCount] = {
    L"WINDOW",  L"TOOLBAR",   L"BUTTON",      L"STATUS",     L"REBAR",    L"COMBOBOX",
    L"PROGRESS", L"HEADER",   L"SCROLLBAR",   L"EXPLORERBAR", L"TREEVIEW", L"STARTPANEL",
    L"TASKBAND", L"TASKBAR",  L"SPIN",        L"TAB",        L"TRACKBAR"};

const int kButtonPushPart = 1;
const int kButtonRadioPart = 2;
const int kButtonCheckPart = 3;
const int kComboDropPart = 1;
const int kProgressBarPart = 1;
const int kProgressChunkPart = 3;
const int kProgressInset = 3;
const int kScrollSizeBoxPart = 10;
const int kSizeBoxRightAlign = 1;
const int kHeaderItemPart = 1;
const int kTreeGlyphPart = 2;
const int kGlyphClosed = 1;
const int kGlyphOpened = 2;
const int kComboBorderPart = 5;
const int kBorderColorProperty = 3801;
const int kStateNormal = 1;
const int kStateHot = 2;
const int kStatePressed = 3;

// Bitmaps drawn through one set of functions must not be used with another, so every pointer
// counts. A field added to EntryPoints has to be added to both ties by hand, or a difference in it
// goes unseen.
bool SameEntryPoints(const CVrxPThemeWrapper::EntryPoints& a, const CVrxPThemeWrapper::EntryPoints& b)
{
    return std::tie(a.openThemeData, a.closeThemeData, a.drawThemeBackground, a.getThemeColor, a.getThemeSysColor,
                    a.getCurrentThemeName, a.getWindowTheme, a.isThemeBackgroundPartiallyTransparent) ==
           std::tie(b.openThemeData, b.closeThemeData, b.drawThemeBackground, b.getThemeColor, b.getThemeSysColor,
                    b.getCurrentThemeName, b.getWindowTheme, b.isThemeBackgroundPartiallyTransparent);
}

template <class Fn>
Fn Entry(HMODULE hModule, const char* lpszName)
{
    // GetProcAddress gives null for an export the library lacks, and null survives both casts; the
    // checks against nullptr before the calls rest on this.
    return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(::GetProcAddress(hModule, lpszName)));
}
} // namespace

// The handles start as NULL, so the first CloseThemes has nothing to close. If the library does
// not load, the entry points stay null, no class is ever open and PaintPart answers FALSE, unless
// a caller binds entry points of its own.
CVrxPThemeWrapper::CVrxPThemeWrapper() : m_themes(), themeModule(::LoadLibrary("UxTheme.dll"))
{
    if (themeModule == NULL)
        return;
    EntryPoints entries;
    entries.openThemeData = Entry<OpenThemeDataFn>(themeModule, "OpenThemeData");
    entries.closeThemeData = Entry<CloseThemeDataFn>(themeModule, "CloseThemeData");
    entries.drawThemeBackground = Entry<DrawThemeBackgroundFn>(themeModule, "DrawThemeBackground");
    entries.getThemeColor = Entry<GetThemeColorFn>(themeModule, "GetThemeColor");
    entries.getThemeSysColor = Entry<GetThemeSysColorFn>(themeModule, "GetThemeSysColor");
    entries.getCurrentThemeName = Entry<GetCurrentThemeNameFn>(themeModule, "GetCurrentThemeName");
    entries.getWindowTheme = Entry<GetWindowThemeFn>(themeModule, "GetWindowTheme");
    entries.isThemeBackgroundPartiallyTransparent =
        Entry<IsThemeBackgroundPartiallyTransparentFn>(themeModule, "IsThemeBackgroundPartiallyTransparent");
    BindEntryPoints(entries);
}

CVrxPThemeWrapper::~CVrxPThemeWrapper()
{
    // closeThemeData may point into the library, so the handles have to be closed before the
    // module is freed.
    CloseThemes();
    if (themeModule != NULL)
        ::FreeLibrary(themeModule);
}

void CVrxPThemeWrapper::BindEntryPoints(const EntryPoints& entries)
{
    // Closed while m_entries still holds the functions the handles were opened with. After the
    // assignment the old handles would go to the new closeThemeData. The CloseThemes inside
    // OpenThemes then finds only NULL handles.
    CloseThemes();
    m_entries = entries;
    OpenThemes();
}

void CVrxPThemeWrapper::OpenThemes()
{
    CloseThemes();
    // Opening, closing and drawing are needed together; the other entry points are optional and
    // checked where they are used. On this return m_themesOpened stays false, so each
    // RefreshThemes tries again.
    if (m_entries.openThemeData == nullptr || m_entries.closeThemeData == nullptr ||
        m_entries.drawThemeBackground == nullptr)
        return;
    CWinThread* pThread = AfxGetThread();
    CWnd* pMainWnd = pThread != nullptr ? pThread->GetMainWnd() : nullptr;
    HWND hWnd = pMainWnd != nullptr ? pMainWnd->GetSafeHwnd() : NULL;
    // A class the theme does not know gets NULL, which turns off the painting of that class alone.
    for (int i = 0; i < themeClassCount; i++)
        m_themes[i] = m_entries.openThemeData(hWnd, kClassNames[i]);
    // Kept to be compared later by RefreshThemes and TakeOverDrawnParts. With visual styles off
    // the key is empty, yet the themes count as opened.
    m_openedThemeKey = CurrentThemeKey();
    m_themesOpened = true;
}

void CVrxPThemeWrapper::RefreshThemes()
{
    // With visual styles off both keys are empty and equal, so nothing is reopened. Once they are
    // turned on the key becomes the three names, differs from the empty one, and the handles are
    // opened.
    if (!m_themesOpened || CurrentThemeKey() != m_openedThemeKey)
        OpenThemes();
}

BOOL CVrxPThemeWrapper::ReadCurrentThemeName(ThemeName& name) const
{
    // The buffers hold one character more than the length passed and start zeroed, so the names
    // stay terminated.
    return m_entries.getCurrentThemeName != nullptr &&
           SUCCEEDED(m_entries.getCurrentThemeName(name.file, themeNameLength, name.color, themeNameLength,
                                                   name.size, themeNameLength));
}

std::wstring CVrxPThemeWrapper::CurrentThemeKey() const
{
    ThemeName name;
    if (!ReadCurrentThemeName(name))
        return std::wstring();
    // The bar keeps the names apart: without it "ab" with "c" and "a" with "bc" would give the
    // same key. It cannot occur in a Windows file name.
    return std::wstring(name.file) + L'|' + name.color + L'|' + name.size;
}

// Closed handles are not used again before OpenThemes overwrites them.
// The parts drawn with them go too: a new theme draws them differently.
void CVrxPThemeWrapper::CloseThemes()
{
    // The flag and both caches are cleared before the check below, so they go even when there is
    // no function to close handles with.
    m_themesOpened = false;
    m_partCache.Clear();
    m_opaqueParts.clear();
    if (m_entries.closeThemeData == nullptr)
        return;
    // Taken by reference so that the NULL lands in the array; a second CloseThemes then closes
    // nothing twice.
    for (HTHEME& hTheme : m_themes)
    {
        if (hTheme != NULL)
            m_entries.closeThemeData(hTheme);
        hTheme = NULL;
    }
}

// Leaves the handles open, so this object can still paint and simply fills its emptied cache
// again. With no themes open the result has an empty key, which TakeOverDrawnParts refuses.
CVrxPThemeWrapper::DrawnParts CVrxPThemeWrapper::HandOverDrawnParts()
{
    DrawnParts parts;
    if (!m_themesOpened)
        return parts;
    parts.themeKey = m_openedThemeKey;
    parts.entries = m_entries;
    parts.cache = std::move(m_partCache);
    parts.opaqueParts.swap(m_opaqueParts);
    return parts;
}

// Without a theme name a change of theme could not be told from the same
// theme opened again.
void CVrxPThemeWrapper::TakeOverDrawnParts(DrawnParts parts)
{
    // Parts that are refused stay in the by-value parameter and are released with it when the call
    // ends; this object's own cache is then left as it was.
    if (!m_themesOpened || m_openedThemeKey.empty() || parts.themeKey != m_openedThemeKey ||
        !SameEntryPoints(parts.entries, m_entries))
        return;
    m_partCache = std::move(parts.cache);
    m_opaqueParts.swap(parts.opaqueParts);
}

// TRUE means the class is open and the draw was attempted; the theme's own result is not passed
// on. FALSE comes before any drawing, so the caller can paint the control itself.
BOOL CVrxPThemeWrapper::PaintPart(ThemeClass nClass, CDC* pDC, int nPart, int nState, const RECT& rect)
{
    if (m_themes[nClass] == NULL || m_entries.drawThemeBackground == nullptr)
        return FALSE;
    DrawThemePart(nClass, pDC != nullptr ? pDC->GetSafeHdc() : NULL, nPart, nState, rect);
    return TRUE;
}

HRESULT CVrxPThemeWrapper::DrawThemePart(ThemeClass nClass, HDC hDC, int nPart, int nState, const RECT& rect)
{
    const HTHEME hTheme = m_themes[nClass];
    // Takes the DC and the rectangle as arguments so that the cache can draw the same part into a
    // bitmap of its own. It captures locals by reference and must not be kept beyond this call.
    const CVrxPThemePartCache::DrawPart draw = [&](HDC hTarget, const RECT& rectPart) {
        return m_entries.drawThemeBackground(hTheme, hTarget, nPart, nState, &rectPart, nullptr);
    };
    HRESULT hResult = S_OK;
    // Without the theme's word on which parts are opaque every part is drawn straight.
    if (m_entries.isThemeBackgroundPartiallyTransparent != nullptr && CVrxPThemePartCache::CanCopyTo(hDC) &&
        m_partCache.Draw(CVrxPThemePartCache::KeyOf(nClass, nPart, nState, hDC, rect), hDC, rect, draw,
                         IsOpaquePart(nClass, nPart, nState), hResult))
        return hResult;
    return draw(hDC, rect);
}

// Calls the entry point without a null check, so DrawThemePart tests it first. The key holds no
// theme handle, which is why CloseThemes has to empty the map.
bool CVrxPThemeWrapper::IsOpaquePart(ThemeClass nClass, int nPart, int nState)
{
    const auto key = std::make_tuple(static_cast<int>(nClass), nPart, nState);
    const auto found = m_opaqueParts.find(key);
    if (found != m_opaqueParts.end())
        return found->second;
    // The theme is asked the opposite question, whether the part is partially transparent, so its
    // answer is negated before it is stored.
    const bool bOpaque = !m_entries.isThemeBackgroundPartiallyTransparent(m_themes[nClass], nPart, nState);
    m_opaqueParts[key] = bOpaque;
    return bOpaque;
}

BOOL CVrxPThemeWrapper::ReadThemeColor(ThemeClass nClass, int nPart, int nState, int nProperty, COLORREF& color) const
{
    if (m_themes[nClass] == NULL || m_entries.getThemeColor == nullptr)
        return FALSE;
    // Read into a local so that the caller's colour keeps its value when the read fails.
    COLORREF read = 0;
    if (FAILED(m_entries.getThemeColor(m_themes[nClass], nPart, nState, nProperty, &read)))
        return FALSE;
    color = read;
    return TRUE;
}

// Each check value has four states in a row: normal, hot, pressed, disabled. The base picks the
// row and the offset the place in it, disabled winning over pressed and pressed over hot. A
// checked box being pressed gives 5 + 2 = 7. An nState outside 0 to 2 is clamped, so 7 is treated
// as 2 and starts from 9.
int CVrxPThemeWrapper::CheckBoxState(int nState, BOOL bEnabled, BOOL bPressed, BOOL bHighlighted)
{
    static const int kBase[] = {1, 5, 9};
    const int nClamped = nState < 0 ? 0 : (nState > 2 ? 2 : nState);
    const int nOffset = !bEnabled ? 3 : (bPressed ? 2 : (bHighlighted ? 1 : 0));
    return kBase[nClamped] + nOffset;
}

// Unchecked states are 1 to 4 and checked ones 5 to 8, each checked state four above its unchecked
// twin: hot is 2 or 6, disabled 4 or 8.
int CVrxPThemeWrapper::RadioButtonState(BOOL bChecked, BOOL bEnabled, BOOL bPressed, BOOL bHighlighted)
{
    if (!bEnabled)
        return bChecked ? 8 : 4;
    if (bPressed)
        return bChecked ? 7 : 3;
    if (bChecked)
        return bHighlighted ? 6 : 5;
    return bHighlighted ? 2 : 1;
}

// The order of the tests is the priority: focus shows only on an enabled button that is neither
// pressed, checked nor hot.
int CVrxPThemeWrapper::PushButtonState(BOOL bEnabled, BOOL bPressedOrChecked, BOOL bHighlighted, BOOL bFocused)
{
    if (!bEnabled)
        return 4;
    if (bPressedOrChecked)
        return 3;
    if (bHighlighted)
        return 2;
    return bFocused ? 5 : 1;
}

BOOL CVrxPThemeWrapper::PaintThemePushButton(CDC* pDC, CRect rect, CVrxPButton* pButton, int)
{
    if (m_themes[themeButton] == NULL || pButton == nullptr || pButton->GetSafeHwnd() == NULL)
        return FALSE;
    // An owner-drawn button's window keeps no hot state: the button tracks
    // the mouse itself.
    const BOOL bHighlighted = pButton->highlighted;
    // A button held down looks pressed only while the mouse is over it; dragging off shows it
    // released. A checked button stays pressed either way.
    const BOOL bPressed = pButton->pushed && bHighlighted;
    const BOOL bChecked = pButton->SendMessage(BM_GETCHECK, 0, 0) != 0;
    const BOOL bFocused = ::GetFocus() == pButton->GetSafeHwnd();
    // Painted before the part, so that the parent shows wherever the theme leaves the button's
    // rectangle uncovered.
    VrxPGlobals().PaintParentBackground(pButton, pDC, &rect);
    return PaintPart(themeButton, pDC, kButtonPushPart,
                     PushButtonState(pButton->IsWindowEnabled(), bPressed || bChecked, bHighlighted, bFocused), rect);
}

BOOL CVrxPThemeWrapper::PaintThemeRebarBackground(CDC* pDC, CWnd* pWnd, CRect rect)
{
    if (m_entries.drawThemeBackground == nullptr || m_themes[themeRebar] == NULL)
    {
        pDC->FillRect(&rect, &VrxPGlobals().brushBarFace);
        return TRUE;
    }
    // A bar in a floating frame spans that frame, not the frame owning it.
    const CVrxPBaseControlBar* pBar = dynamic_cast<CVrxPBaseControlBar*>(pWnd);
    // The frame is looked for in order: the floating frame around a bar, the owner frame, then the
    // plain parent. A frame can be found only when pWnd is not null, which the code below relies
    // on.
    CWnd* pFrame = pBar != nullptr ? pBar->FindMiniFrameParent() : nullptr;
    if (pFrame == nullptr && pWnd != nullptr && pWnd->GetSafeHwnd() != NULL)
        pFrame = VrxPFindOwnerFrame(pWnd);
    if ((pFrame == nullptr || pFrame->GetSafeHwnd() == NULL) && pWnd != nullptr && pWnd->GetSafeHwnd() != NULL)
        pFrame = pWnd->GetParent();
    if (pFrame != nullptr && pFrame->GetSafeHwnd() != NULL)
    {
        CRect rectFrame;
        pFrame->GetWindowRect(&rectFrame);
        // The frame's rectangle is brought into the window's client coordinates. A frame at
        // (100,100)-(900,700) around a client area starting at (104,150) becomes
        // (-4,-50)-(796,550). A bar rectangle of (0,0)-(200,30) then grows to right 796 and bottom
        // 550.
        pWnd->ScreenToClient(&rectFrame);
        if (rectFrame.right > rect.right)
            rect.right = rectFrame.right;
        if (rectFrame.bottom > rect.bottom)
            rect.bottom = rectFrame.bottom;
        // Only a docked bar also takes the frame's left and top, (-4,-50) in the example above.
        // Each docked bar so draws its own window onto one picture laid over the frame.
        if (pBar != nullptr && !pBar->IsFloatingInMiniFrame() && pBar->FindMiniFrameParent() == nullptr)
        {
            rect.left = rectFrame.left;
            rect.top = rectFrame.top;
        }
    }
    return DrawThemePart(themeRebar, pDC->GetSafeHdc(), 0, 0, rect) == S_OK;
}

int CVrxPThemeWrapper::ComboButtonState(BOOL bDisabled, BOOL bDropped, BOOL bHot)
{
    // Disabled wins over dropped, and dropped over hot.
    return bDisabled ? 4 : (bDropped ? 3 : (bHot ? 2 : 1));
}

BOOL CVrxPThemeWrapper::PaintThemeProgress(CDC* pDC, CWnd*, CRect rect, int nRange, int nPos, COLORREF, COLORREF,
                                           COLORREF, BOOL bShowPercent)
{
    if (!PaintPart(themeProgress, pDC, kProgressBarPart, 0, rect))
        return FALSE;
    // An empty range leaves the bar without chunk or text, and keeps the divisions below from
    // dividing by zero.
    if (nRange == 0)
        return TRUE;
    CRect rectChunk = rect;
    rectChunk.DeflateRect(kProgressInset, kProgressInset);
    // The product is taken in 64 bits, since a large position times the width can overflow an int.
    // A bar 206 wide leaves 200 after the insets, so position 30 of 120 fills 50 pixels.
    rectChunk.right = rectChunk.left + static_cast<int>(static_cast<long long>(nPos) * rectChunk.Width() / nRange);
    PaintPart(themeProgress, pDC, kProgressChunkPart, 0, rectChunk);
    if (bShowPercent)
    {
        CString text;
        // The division drops the fraction: 2 of 3 shows as 66%.
        text.Format("%d%%", static_cast<int>(static_cast<long long>(nPos) * 100 / nRange));
        pDC->SetTextColor(VrxPGlobals().colorButtonText);
        pDC->SetBkMode(TRANSPARENT);
        pDC->DrawText(text, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    return TRUE;
}

BOOL CVrxPThemeWrapper::PaintThemeComboButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHot)
{
    return PaintPart(themeComboBox, pDC, kComboDropPart, ComboButtonState(bDisabled, bDropped, bHot), rect);
}

BOOL CVrxPThemeWrapper::PaintThemeComboFrame(CDC* pDC, CRect rect, BOOL, BOOL bDropped, BOOL bHot)
{
    // The window theme is not drawn with here; its handle only tells whether themes are in use. In
    // the normal state the answer is TRUE with nothing drawn.
    if (m_themes[themeWindow] == NULL)
        return FALSE;
    if (bDropped || bHot)
    {
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(&rect, VrxPGlobals().colorSelection, VrxPGlobals().colorSelection);
    }
    return TRUE;
}

BOOL CVrxPThemeWrapper::PaintThemeCheckBox(CDC* pDC, CRect rect, BOOL bHighlighted, int nState, BOOL bEnabled,
                                           BOOL bPressed)
{
    return PaintPart(themeButton, pDC, kButtonCheckPart, CheckBoxState(nState, bEnabled, bPressed, bHighlighted),
                     rect);
}

BOOL CVrxPThemeWrapper::PaintThemeRadioButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bChecked,
                                              BOOL bEnabled, BOOL bPressed)
{
    return PaintPart(themeButton, pDC, kButtonRadioPart, RadioButtonState(bChecked, bEnabled, bPressed, bHighlighted),
                     rect);
}

BOOL CVrxPThemeWrapper::PaintThemeSizeGrip(CDC* pDC, CRect rect)
{
    return PaintPart(themeScrollBar, pDC, kScrollSizeBoxPart, kSizeBoxRightAlign, rect);
}

BOOL CVrxPThemeWrapper::PaintThemeHeaderItem(CDC* pDC, CRect rect, BOOL bPressed, BOOL bHot)
{
    int nState = kStateNormal;
    // Pressed is tested first, so an item both pressed and hot shows as pressed.
    if (bPressed)
        nState = kStatePressed;
    else if (bHot)
        nState = kStateHot;
    return PaintPart(themeHeader, pDC, kHeaderItemPart, nState, rect);
}

BOOL CVrxPThemeWrapper::PaintThemePlusMinusBox(CDC* pDC, CRect rect, BOOL bExpanded)
{
    return PaintPart(themeTreeView, pDC, kTreeGlyphPart, bExpanded ? kGlyphOpened : kGlyphClosed, rect);
}

BOOL CVrxPThemeWrapper::PaintThemeCalendarBorder(CWnd* pWnd)
{
    COLORREF colorBorder = 0;
    if (pWnd == nullptr || pWnd->GetSafeHwnd() == NULL ||
        !ReadThemeColor(themeComboBox, kComboBorderPart, 0, kBorderColorProperty, colorBorder))
        return FALSE;
    // A window DC has its origin at the window's top left corner, borders included, so the screen
    // rectangle is shifted to start at (0,0).
    CWindowDC dc(pWnd);
    CRect rect;
    pWnd->GetWindowRect(&rect);
    rect.OffsetRect(-rect.left, -rect.top);
    dc.Draw3dRect(&rect, colorBorder, colorBorder);
    rect.DeflateRect(1, 1);
    const COLORREF colorWindow = VrxPGlobals().colorWindow;
    dc.Draw3dRect(&rect, colorWindow, colorWindow);
    return TRUE;
}

int CVrxPThemeWrapper::SchemeOf(LPCWSTR lpszThemeFile, LPCWSTR lpszColorName, BOOL bAccentRead, COLORREF accent)
{
    LPCWSTR lpszBase = lpszThemeFile;
    for (LPCWSTR p = lpszThemeFile; *p != L'\0'; p++)
        if (*p == L'\\' || *p == L'/')
            lpszBase = p + 1;
    // Searched from the base name on, so a dot in a folder name does not count. For
    // "Themes\Luna\Luna.msstyles" the base is "Luna.msstyles" and its length up to the dot is 4;
    // "Luna2.msstyles" gives 5 and is turned away.
    LPCWSTR lpszDot = wcsrchr(lpszBase, L'.');
    const size_t nBaseLength = lpszDot != nullptr ? static_cast<size_t>(lpszDot - lpszBase) : wcslen(lpszBase);
    if (nBaseLength != 4 || _wcsnicmp(lpszBase, L"Luna", 4) != 0)
        return 0;
    if (!bAccentRead || accent == 1)
        return 0;
    if (_wcsicmp(lpszColorName, L"normalcolor") == 0)
        return 1;
    if (_wcsicmp(lpszColorName, L"homestead") == 0)
        return 2;
    if (_wcsicmp(lpszColorName, L"metallic") == 0)
        return 3;
    return 0;
}

int CVrxPThemeWrapper::DetectThemeScheme()
{
    ThemeName name;
    if (!ReadCurrentThemeName(name))
        return -1;
    COLORREF accent = 0;
    // Starts as TRUE so that, when the colour cannot be asked for at all, the file and colour
    // names alone decide the scheme. Only a read that was tried and failed makes SchemeOf answer
    // 0.
    BOOL bAccentRead = TRUE;
    if (m_entries.getThemeColor != nullptr && m_themes[themeButton] != NULL)
        bAccentRead = SUCCEEDED(m_entries.getThemeColor(m_themes[themeButton], kButtonPushPart, 0, accentColorProperty,
                                                   &accent));
    return SchemeOf(name.file, name.color, bAccentRead, accent);
}
