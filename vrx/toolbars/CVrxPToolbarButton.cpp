#include "toolbars/CVrxPToolbarButton.h"

#include "app/ResourceChain.h"
#include "files/CArchive.h"
#include "docking/mdi/CVrxPFrameHelper.h"
#include "files/CSharedFile.h"
#include "foundation/CVrxPCommandManager.h"
#include "foundation/CVrxPUserToolsManager.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "foundation/CVrxPWorkspace.h"
#include "gdi/CDC.h"
#include "ole/COleDataObject.h"
#include "ole/COleDataSource.h"
#include "toolbars/CVrxPCommandUsage.h"
#include "toolbars/CVrxPMenuStore.h"
#include "toolbars/CVrxPStoredButton.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/chevron/CCustomizeButton.h"

IMPLEMENT_SERIAL(CVrxPToolbarButton, CObject, 1)

CVrxPToolbarButton::CVrxPToolbarButton() : CVrxPToolbarButton(0, -1)
{
}

CVrxPToolbarButton::CVrxPToolbarButton(UINT nID, int nImage, LPCTSTR lpszText, BOOL bUserImage, BOOL bLocked)
    : userImage(bUserImage), commandId(nID), style(0), text(lpszText != nullptr ? lpszText : ""), textShown(FALSE),
      imageShown(TRUE), wrap(FALSE), textBelow(FALSE), reserved(0), imageIndex(-1), userImageIndex(-1), locked(bLocked), visible(TRUE),
      parent(nullptr)
{
    AssignImage(nImage);
    if (commandId == 0 || locked)
        return;
    CVrxPCommandManager& manager = CVrxPCommandManager::Get();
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
        imageIndex = nImage;
        return;
    }
    if (userImage)
        userImageIndex = nImage;
    else
        imageIndex = nImage;
    if (!locked && commandId != 0)
        ShareImageWithCommandManager(nImage);
    if (GetEffectiveImage() < 0)
    {
        imageShown = FALSE;
        textShown = TRUE;
    }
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
    const bool bVisibleFlag =
        CVrxPMenuStore::IsStoring() ||
        CVrxPStoredButton::CarriesVisibleFlag(pWorkspace != nullptr ? pWorkspace->PackedStateVersion() : -1);
    CVrxPStoredButton stored;
    if (ar.IsStoring())
    {
        stored.commandId = static_cast<int>(commandId);
        stored.style = static_cast<int>(style);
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
    AssignImage(stored.image);
}

CString CVrxPToolbarButton::clipboardFormatName;

UINT CVrxPToolbarButton::ClipboardFormat()
{
    static UINT nFormat = 0;
    if (nFormat == 0)
    {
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
            CArchive ar(&file, CArchive::store);
            ar.WriteClass(GetRuntimeClass());
            const_cast<CVrxPToolbarButton*>(this)->Serialize(ar);
        }
        return file.Detach();
    }
    catch (CException* pError)
    {
        pError->Delete();
        return NULL;
    }
}

CVrxPToolbarButton* CVrxPToolbarButton::CreateFromDragData(HGLOBAL hData)
{
    if (hData == NULL)
        return nullptr;
    const BYTE* pData = static_cast<const BYTE*>(::GlobalLock(hData));
    if (pData == nullptr)
        return nullptr;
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
    source.CacheGlobalData(static_cast<CLIPFORMAT>(ClipboardFormat()), hData);
    return TRUE;
}

CVrxPToolbarButton* CVrxPToolbarButton::CreateFromDataObject(COleDataObject* pDataObject)
{
    HGLOBAL hData = pDataObject->GetGlobalData(static_cast<CLIPFORMAT>(ClipboardFormat()));
    CVrxPToolbarButton* pButton = CreateFromDragData(hData);
    if (hData != NULL)
        ::GlobalFree(hData);
    return pButton;
}

CList<UINT, UINT>& CVrxPToolbarButton::NonEditableCommands()
{
    static CList<UINT, UINT> commands;
    return commands;
}

BOOL CVrxPToolbarButton::AllowsEditing() const
{
    return !CVrxPCommandUsage::IsReservedCommandId(commandId) && NonEditableCommands().Find(commandId) == NULL;
}

void CVrxPToolbarButton::AssignFrom(const CVrxPToolbarButton& other)
{
    commandId = other.commandId;
    locked = other.locked;
    userImage = other.userImage;
    style = other.style;
    imageIndex = other.imageIndex;
    userImageIndex = other.userImageIndex;
    AssignImage(other.GetEffectiveImage());
    text = other.text;
    textShown = other.textShown;
    imageShown = other.imageShown;
    wrap = other.wrap;
    customizeName = other.customizeName;
    visible = other.visible;
    reserved = 0;
}

void CVrxPToolbarButton::Draw(CDC* pDC, const CRect& rectButton, CVrxPToolbarImageList* pImages)
{
    CRect rectText = rectButton;
    const int nImage = GetEffectiveImage();
    const BOOL bDisabled = (style & styleDisabled) != 0;
    const BOOL bHasImage = imageShown && pImages != nullptr && nImage >= 0 && nImage < pImages->GetCount();
    if (bHasImage)
    {
        const CVrxPToolBar* pBar = dynamic_cast<const CVrxPToolBar*>(parent);
        const CSize sizeImage = pBar != nullptr ? pBar->EffectiveImageSize(*pImages) : pImages->GetImageSize();
        CPoint pointImage(rectButton.left, rectButton.top + (rectButton.Height() - sizeImage.cy) / 2);
        if (textBelow)
            pointImage = CPoint(rectButton.left + (rectButton.Width() - sizeImage.cx) / 2,
                                rectButton.top + CVrxPToolBar::buttonPaddingY);
        CVrxPImageDrawState state;
        if (pImages->BeginDraw(state, sizeImage.cx, sizeImage.cy))
        {
            pImages->DrawImage(pDC, pointImage.x, pointImage.y, nImage, FALSE, bDisabled);
            pImages->EndDraw(state);
        }
        if (textBelow)
            rectText.top = pointImage.y + sizeImage.cy + CVrxPToolbarLayout::labelGap;
        else
            rectText.left += sizeImage.cx + imageTextGap;
    }
    if (!textShown && !textBelow && bHasImage)
        return;
    pDC->SetBkMode(TRANSPARENT);
    UINT nFormat = DT_SINGLELINE | DT_VCENTER | (rectText.left == rectButton.left ? DT_CENTER : DT_LEFT);
    if (textBelow && bHasImage)
        nFormat = DT_SINGLELINE | DT_TOP | DT_CENTER;
    ::DrawText(pDC->GetSafeHdc(), text, -1, &rectText, nFormat);
}

namespace
{
// The part of a command's string after its first newline (the prompt comes
// before it); empty without one.
CString CommandLabelText(UINT nCommand)
{
    CString resource;
    if (!resource.LoadString(nCommand))
        return CString();
    const int nNewline = resource.Find('\n');
    return nNewline < 0 ? CString() : resource.Mid(nNewline + 1);
}
} // namespace

BOOL CVrxPToolbarButton::FillFromDropData(CVrxPToolbarButton* pTarget)
{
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
    return hWnd != NULL && (::GetWindowLong(hWnd, GWL_STYLE) & WS_VISIBLE) != 0;
}

BOOL CVrxPToolbarButton::OwnsWindow(HWND hWnd) const
{
    const HWND hHosted = HostedWindowHandle();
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
        const CVrxPToolbarButton* pBefore = pBar->GetButton(i);
        if (!pBefore->visible)
            continue;
        return pBefore->IsSeparator() || pBefore->wrap || pBefore->HostedWindowHandle() != NULL;
    }
    return TRUE;
}

BOOL CVrxPToolbarButton::ClosesGroup() const
{
    const CVrxPToolBar* pBar = dynamic_cast<const CVrxPToolBar*>(parent);
    if (pBar == nullptr || this == pBar->GetCustomizeButton())
        return FALSE;
    if (wrap)
        return TRUE;
    const int nEnd = pBar->GetCount() - (pBar->GetCustomizeButton() != nullptr ? 1 : 0);
    for (int i = pBar->IndexOfButton(this) + 1; i < nEnd; i++)
    {
        const CVrxPToolbarButton* pAfter = pBar->GetButton(i);
        if (!pAfter->visible)
            continue;
        return pAfter->IsSeparator() || pAfter->HostedWindowHandle() != NULL;
    }
    return TRUE;
}

void CVrxPToolbarButton::RestoreDefaultImage()
{
    if (userImage || static_cast<int>(commandId) <= 0)
        return;
    const CVrxPUserToolsManager* pTools = CVrxPUserToolsManager::Instance();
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
    if (text.IsEmpty())
        text = CommandLabelText(commandId);
}

void CVrxPToolbarButton::MoveTo(const CRect& rectNew)
{
    if (rect == rectNew)
        return;
    rect = rectNew;
    OnPositionChanged();
}
