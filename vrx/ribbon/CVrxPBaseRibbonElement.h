#pragma once

// The root of everything a ribbon shows: a windowless item with a command
// id, texts, a rectangle in its host window's client coordinates, six state
// flags and the links to what contains it. The window that shows an element
// paints it, hit-tests it and hands it the mouse; panels, categories and the
// looks drive it through the virtual operations below, whose order is the
// order every kind overrides them in. Copies (quick access toolbar, panel
// menus) act for their source: a command goes out with the source's id to
// the parent of the source's window.

#include "collections/CArray.h"
#include "collections/CList.h"
#include "core/CObject.h"
#include "strings/CRect.h"
#include "strings/CString.h"

class CCmdTarget;
class CDC;
class CListBox;
class CVrxPPopupMenu;
class CVrxPRibbonButtonsGroup;
class CVrxPRibbonCategory;
class CVrxPRibbonCommandState;
class CVrxPRibbonPanel;
class CVrxPRibbonPanelMenuBar;
class CVrxPRibbonQuickAccessToolbar;
class CWnd;

class CVrxPBaseRibbonElement;
typedef CArray<CVrxPBaseRibbonElement*, CVrxPBaseRibbonElement*> CVrxPRibbonElementArray;

class CVrxPBaseRibbonElement : public CObject
{
    DECLARE_DYNAMIC(CVrxPBaseRibbonElement)
public:
    // Where a buttons group placed the element.
    enum GroupLocation
    {
        groupNone = 0,
        groupSingle = 1,
        groupFirst = 2,
        groupLast = 3,
        groupMiddle = 4
    };
    // The layout's scratch row: not yet placed, or placed as a large element.
    static constexpr int rowUnplaced = -1;
    static constexpr int rowLarge = 999;
    // The recent-file commands, never listed for customisation.
    static constexpr UINT firstRecentFileId = 0xE110;
    static constexpr UINT lastRecentFileId = 0xE11F;
    // Commands the update pass never asks about.
    static constexpr UINT firstSystemCommandId = 0xF000;
    static constexpr UINT lastSystemCommandId = 0xF1EF;
    static constexpr UINT lastUpdatedCommandId = 0xFEFF;

    CVrxPBaseRibbonElement();
    ~CVrxPBaseRibbonElement() override;

    // 1 to 7: identity and texts.
    virtual void AssignCommandId(UINT nID);
    virtual void AssignLabel(LPCTSTR lpszText);
    virtual void SetMenuItemMode(BOOL bMenuItem);
    virtual CString ComposeTooltip() const;
    virtual CString Description() const;
    virtual void AssignTooltip(LPCTSTR lpszText);
    virtual void AssignDescription(LPCTSTR lpszText);
    // 8 to 13: the state flags.
    virtual BOOL HighlightedFlag() const;
    virtual BOOL FocusedFlag() const;
    virtual BOOL PressedFlag() const;
    virtual BOOL DisabledFlag() const;
    virtual BOOL CheckedFlag() const;
    virtual BOOL PopupOpenFlag() const;
    // 14 to 18: sizes and layout hints.
    virtual CSize CurrentSize(CDC* pDC);
    virtual CSize RegularSize(CDC* pDC) = 0;
    virtual CSize CompactSize(CDC* pDC);
    // nKind: 0 large, 1 small.
    virtual CSize QueryImageSize(int nKind) const;
    virtual BOOL BreaksColumn() const;
    // 19 to 33: focus, images, layout notices, hit tests, popups.
    virtual BOOL CanFocus() const;
    virtual void PaintImage(CDC* pDC, BOOL bSmall, CRect rect);
    virtual void EnsureTexts(CDC* pDC);
    virtual void OnShownChanged(BOOL bShown);
    virtual CVrxPBaseRibbonElement* ElementAtPoint(CPoint point);
    virtual void SetHostWindow(CWnd* pWnd);
    virtual BOOL OpensPopup() const;
    virtual void OpenPopup();
    virtual BOOL HasValidId() const;
    virtual BOOL WantsFullHeight() const;
    virtual UINT CommandId() const;
    virtual BOOL ExtraQueryA() const;
    virtual BOOL ExtraQueryB() const;
    virtual BOOL StretchToHeight(CDC* pDC, int nHeight);
    virtual BOOL PaintSmallImage(CDC* pDC, CRect rect);
    // 34 to 38: links and copies.
    virtual void AttachToCategory(CVrxPRibbonCategory* pCategory);
    virtual void CloneStateFrom(const CVrxPBaseRibbonElement& other);
    virtual void SetPanelMenuBar(CVrxPRibbonPanelMenuBar* pMenuBar);
    virtual void LinkToOriginal(CVrxPBaseRibbonElement* pElement);
    // The index of the new item, or -1 when the element is not listed.
    virtual int AddToCommandList(CListBox* pList, BOOL bRecursive);
    // 39 to 45: drawing and measuring.
    virtual void DrawInList(CDC* pDC, const CString& strText, int nImageWidth, CRect rect, BOOL bSelected);
    virtual void Paint(CDC* pDC) = 0;
    virtual void MeasureLabel(CDC* pDC);
    virtual void ResetTextSizes();
    virtual BOOL CanStretch() const;
    virtual BOOL FitsColumnLayout() const;
    virtual void ClosePopup();
    // 46 to 54: searches.
    virtual CVrxPBaseRibbonElement* ElementWithId(UINT nID);
    virtual CVrxPBaseRibbonElement* ElementWithData(DWORD_PTR dwData);
    virtual void LoadTextsFromResource();
    // The answer says whether the toolbar changed.
    virtual BOOL AddToQuickAccessToolbar(CVrxPRibbonQuickAccessToolbar* pToolbar);
    virtual void Redraw();
    virtual CVrxPBaseRibbonElement* FindPressed();
    virtual CVrxPBaseRibbonElement* FindDroppedDown();
    virtual CVrxPBaseRibbonElement* FindHighlighted();
    // 55 to 59: the mouse.
    virtual void OnPress(CPoint point);
    virtual void OnRelease(CPoint point);
    virtual void OnPointerMove(CPoint point);
    virtual void OnDoubleClick(CPoint point);
    virtual void ExtraNotify();
    // 60 to 66: command state, searches by id, notices.
    virtual BOOL UpdateCommandState(CVrxPRibbonCommandState* pState, CCmdTarget* pTarget, BOOL bDisableIfNoHandler);
    virtual BOOL ForwardedQuery(DWORD dw1, DWORD dw2, DWORD dw3, DWORD dw4);
    virtual BOOL SubstituteById(UINT nID, CVrxPBaseRibbonElement* pNew);
    virtual void CollectById(UINT nID, CVrxPRibbonElementArray& elements);
    virtual void CollectCommandIds(CList<UINT, UINT>& ids);
    virtual void OnEnableChanged(BOOL bEnabled);
    virtual void OnCheckChanged(BOOL bChecked);

    CRect GetElementRect() const { return m_rect; }
    void SetElementRect(const CRect& rect) { m_rect = rect; }
    CWnd* FindHostWindow() const;
    CWnd* FindOwnerWindow() const;
    CVrxPRibbonPanel* FindContainingPanel() const;
    BOOL IsShownInPanelMenu() const;
    void AttachPopupMenu(CVrxPPopupMenu* pPopup);
    BOOL FireCommand(BOOL bPost);
    void CloseOwningMenu();

    // The fields that containers, the command state and the looks set.
    const CString& GetLabel() const { return m_strLabel; }
    const CString& GetTooltip() const { return m_strTooltip; }
    DWORD_PTR GetData() const { return m_dwData; }
    void SetData(DWORD_PTR dwData) { m_dwData = dwData; }
    BOOL IsMenuItemMode() const { return m_bMenuItemMode; }
    BOOL IsCompact() const { return m_bCompact; }
    void SetCompact(BOOL bCompact) { m_bCompact = bCompact; }
    BOOL IsQuickAccess() const { return m_bQuickAccess; }
    void SetQuickAccess(BOOL bQuickAccess) { m_bQuickAccess = bQuickAccess; }
    void SetHighlighted(BOOL bOn) { m_bHighlighted = bOn; }
    void SetFocused(BOOL bOn) { m_bFocused = bOn; }
    void SetPressed(BOOL bOn) { m_bPressed = bOn; }
    void SetDisabled(BOOL bOn) { m_bDisabled = bOn; }
    void SetChecked(BOOL bOn) { m_bChecked = bOn; }
    void SetDroppedDown(BOOL bOn) { m_bDroppedDown = bOn; }
    CVrxPRibbonCategory* GetCategory() const { return m_pCategory; }
    CVrxPRibbonButtonsGroup* GetParentElement() const { return m_pParentElement; }
    void SetParentElement(CVrxPRibbonButtonsGroup* pGroup) { m_pParentElement = pGroup; }
    CVrxPRibbonPanelMenuBar* GetPanelMenuBar() const { return m_pPanelMenuBar; }
    CWnd* GetHostWindow() const { return m_pHostWnd; }
    CVrxPBaseRibbonElement* GetSourceElement() const { return m_pSource; }
    CVrxPPopupMenu* GetPopupMenu() const { return m_pPopupMenu; }
    int GetLayoutRow() const { return m_nLayoutRow; }
    void SetLayoutRow(int nRow) { m_nLayoutRow = nRow; }
    int GetTextIndent() const { return m_nTextIndent; }
    void SetTextIndent(int nIndent) { m_nTextIndent = nIndent; }
    int GetGroupLocation() const { return m_nGroupLocation; }
    void SetGroupLocation(int nLocation) { m_nGroupLocation = nLocation; }
    BOOL IsShownInGroup() const { return m_bShownInGroup; }
    void SetShownInGroup(BOOL bShown) { m_bShownInGroup = bShown; }
    BOOL IsUpdating() const { return m_bUpdateGuard; }
    // 1 to 7 tints the element in that context colour; 0 none.
    int GetContextColor() const { return m_nContextColor; }
    void SetContextColor(int nContext) { m_nContextColor = nContext; }

    // Ids that name no command.
    static BOOL IsNoCommand(UINT nID) { return nID == 0 || nID == static_cast<UINT>(-1); }
    // The update pass skips these.
    static BOOL IsSkippedByUpdate(UINT nID);

protected:
    int m_nGroupLocation;
    UINT m_nID;
    DWORD_PTR m_dwData;
    CString m_strLabel;
    BOOL m_bMenuItemMode;
    CRect m_rect;
    CVrxPRibbonCategory* m_pCategory;
    CVrxPRibbonButtonsGroup* m_pParentElement;
    CVrxPRibbonPanelMenuBar* m_pPanelMenuBar;
    CWnd* m_pHostWnd;
    BOOL m_bCompact;
    BOOL m_bQuickAccess;
    int m_nContextColor = 0;
    BOOL m_bHighlighted;
    BOOL m_bFocused;
    BOOL m_bPressed;
    BOOL m_bDisabled;
    BOOL m_bChecked;
    BOOL m_bDroppedDown;
    CVrxPBaseRibbonElement* m_pSource;
    CString m_strTooltip;
    CString m_strDescription;
    int m_nLayoutRow;
    BOOL m_bUpdateGuard;
    CVrxPPopupMenu* m_pPopupMenu;
    int m_nTextIndent;
    BOOL m_bShownInGroup;
};
