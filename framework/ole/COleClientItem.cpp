/*
 * Hosts one embedded OLE object and answers its callbacks through three COM parts, a client site,
 * an in-place site and a frame, which lead back to the item's own fields. DoVerb lends the object
 * a view, and while that call runs the object may activate itself through the in-place site, which
 * records and hooks the container frame. SetActiveObject and SetMenu take what the object shares
 * with that frame. Deactivate and Close undo this, even for an object that does not call back. The
 * parts' reference counts do not control their lifetime, so the object must be closed before the
 * item goes.
 */
#include "ole/COleClientItem.h"

#include "frames/CFrameWnd.h"
#include "frames/CMDIFrameWnd.h"
#include "frames/CView.h"
#include "ole/COleDocument.h"
#include "strings/CRect.h"

IMPLEMENT_DYNAMIC(COleClientItem, CObject)

COleClientItem::COleClientItem(COleDocument* pContainerDoc)
    : m_pDocument(pContainerDoc), m_frameHook(this), m_clientSite(this), m_inPlaceSite(this), m_inPlaceFrame(this)
{
    if (m_pDocument != nullptr)
        m_pDocument->AddItem(this);
}

COleClientItem::~COleClientItem()
{
    // The object holds pointers to the site members, so it is let go of while they still exist,
    // and before the document forgets the item.
    Close();
    if (m_pDocument != nullptr)
        m_pDocument->RemoveItem(this);
}

BOOL COleClientItem::SetObject(IOleObject* pObject)
{
    // A null pointer changes nothing: the object shown so far stays.
    if (pObject == nullptr)
        return FALSE;
    Close();
    // This is the item's own reference, given back in Close; the caller keeps its own.
    pObject->AddRef();
    m_pObject = pObject;
    m_pObject->SetClientSite(&m_clientSite);
    return TRUE;
}

BOOL COleClientItem::DoVerb(LONG nVerb, CView* pView)
{
    if (m_pObject == nullptr || pView == nullptr || pView->GetSafeHwnd() == NULL)
        return FALSE;
    // The site answers for this view while the object acts on the verb;
    // a view the object did not become active in is forgotten again.
    if (!m_bInPlaceActive)
        m_pView = pView;
    CRect rect;
    pView->GetClientRect(&rect);
    const HRESULT hr = m_pObject->DoVerb(nVerb, nullptr, &m_clientSite, 0, pView->GetSafeHwnd(), &rect);
    // The flag is read again because OnInPlaceActivate or OnInPlaceDeactivate may have run inside
    // the call.
    if (!m_bInPlaceActive)
        m_pView = nullptr;
    // OLE also reports an unknown verb with a success code, OLEOBJ_S_INVALIDVERB, so SUCCEEDED
    // would be too generous here.
    return hr == S_OK;
}

void COleClientItem::Deactivate()
{
    if (!m_bInPlaceActive || m_pObject == nullptr)
        return;
    CRect rect;
    // While the item is active m_pView is set, but its window may already be gone; the object is
    // then asked to hide with a NULL parent.
    const HWND hView = m_pView->GetSafeHwnd();
    if (hView != NULL)
        m_pView->GetClientRect(&rect);
    m_pObject->DoVerb(OLEIVERB_HIDE, nullptr, &m_clientSite, 0, hView, &rect);
    // An object that does not end its activation is taken out of the view
    // here all the same: the view may be on its way out.
    if (m_bInPlaceActive)
    {
        // The menu goes first: SetMenu finds the frame through GetContainerFrame, which has
        // neither a handle nor a view left after OnInPlaceDeactivate, and would fail with the
        // shared menu still recorded.
        m_inPlaceFrame.SetMenu(NULL, NULL, NULL);
        m_inPlaceSite.OnInPlaceDeactivate();
    }
}

void COleClientItem::Close()
{
    if (m_pObject == nullptr)
        return;
    Deactivate();
    IOleObject* pObject = m_pObject;
    // Cleared before the object is called, so a Close, Deactivate or DoVerb that comes back in
    // during its shutdown finds no object and returns at once.
    m_pObject = nullptr;
    pObject->Close(OLECLOSE_NOSAVE);
    pObject->SetClientSite(nullptr);
    pObject->Release();
    // An object that never ended its activation leaves nothing behind.
    ReleaseActiveObject();
    // Must precede the clearing of m_hContainerFrame below, since the hooked frames are found by
    // their handles.
    UnhookFrames();
    m_hSharedMenu = NULL;
    m_bInPlaceActive = FALSE;
    m_pView = nullptr;
    m_hContainerFrame = NULL;
}

CWnd* COleClientItem::GetInPlaceWindow() const
{
    HWND hWnd = NULL;
    if (!m_bInPlaceActive || m_pActiveObject == nullptr || FAILED(m_pActiveObject->GetWindow(&hWnd)) ||
        !::IsWindow(hWnd))
        return nullptr;
    return CWnd::FromHandle(hWnd);
}

CFrameWnd* COleClientItem::GetContainerFrame() const
{
    // While active, the frame is looked up from its handle each time, so a frame that has since
    // been destroyed gives null instead of a dangling pointer. Before activation the view is
    // asked.
    if (m_bInPlaceActive)
        return dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(m_hContainerFrame));
    return m_pView != nullptr && m_pView->GetSafeHwnd() != NULL ? m_pView->GetTopLevelFrame() : nullptr;
}

HRESULT COleClientItem::QueryItemInterface(REFIID riid, void** ppv)
{
    if (ppv == nullptr)
        return E_POINTER;
    *ppv = nullptr;
    // Both sites answer IUnknown with the client site's pointer, so the object sees them as one
    // COM object, as COM's identity rule demands.
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IOleClientSite))
        *ppv = static_cast<IOleClientSite*>(&m_clientSite);
    else if (IsEqualIID(riid, IID_IOleWindow) || IsEqualIID(riid, IID_IOleInPlaceSite))
        *ppv = static_cast<IOleInPlaceSite*>(&m_inPlaceSite);
    if (*ppv == nullptr)
        return E_NOINTERFACE;
    // The reference is counted on the part handed out, which need not be the part that was asked.
    static_cast<IUnknown*>(*ppv)->AddRef();
    return S_OK;
}

void COleClientItem::HookFrames()
{
    CFrameWnd* pViewFrame = m_pView->GetParentFrame();
    m_hViewFrame = pViewFrame != nullptr ? pViewFrame->GetSafeHwnd() : NULL;
    // When the view sits directly in the top-level frame both handles are equal, and the same hook
    // is simply set twice.
    for (const HWND hFrame : {m_hContainerFrame, m_hViewFrame})
    {
        if (CFrameWnd* pFrame = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(hFrame)))
            pFrame->m_pNotifyHook = &m_frameHook;
    }
}

// Frames already gone, or hooked since by another item, are left alone.
void COleClientItem::UnhookFrames()
{
    for (const HWND hFrame : {m_hContainerFrame, m_hViewFrame})
    {
        CFrameWnd* pFrame = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(hFrame));
        if (pFrame != nullptr && pFrame->m_pNotifyHook == &m_frameHook)
            pFrame->m_pNotifyHook = nullptr;
    }
    // Only the view frame's handle is cleared here; the callers clear m_hContainerFrame
    // themselves.
    m_hViewFrame = NULL;
}

void COleClientItem::ResizeActiveObjectBorder()
{
    CFrameWnd* pFrame = GetContainerFrame();
    if (m_pActiveObject == nullptr || pFrame == nullptr)
        return;
    CRect rectBorder;
    pFrame->GetClientRect(&rectBorder);
    // TRUE says that the frame window, not a document window, is asking. The object may answer by
    // calling GetBorder and RequestBorderSpace on m_inPlaceFrame.
    m_pActiveObject->ResizeBorder(&rectBorder, &m_inPlaceFrame, TRUE);
}

void COleClientItem::ReleaseActiveObject()
{
    if (m_pActiveObject != nullptr)
        m_pActiveObject->Release();
    m_pActiveObject = nullptr;
}

STDMETHODIMP COleClientItem::ClientSite::QueryInterface(REFIID riid, void** ppv)
{
    return item->QueryItemInterface(riid, ppv);
}

STDMETHODIMP COleClientItem::InPlaceSite::QueryInterface(REFIID riid, void** ppv)
{
    return item->QueryItemInterface(riid, ppv);
}

STDMETHODIMP COleClientItem::InPlaceSite::GetWindow(HWND* phwnd)
{
    if (phwnd == nullptr)
        return E_POINTER;
    *phwnd = item->m_pView != nullptr ? item->m_pView->GetSafeHwnd() : NULL;
    return *phwnd != NULL ? S_OK : E_FAIL;
}

STDMETHODIMP COleClientItem::InPlaceSite::CanInPlaceActivate()
{
    // S_FALSE is the refusal: without a view window inside a frame there is nowhere to activate.
    return item->m_pView != nullptr && item->m_pView->GetSafeHwnd() != NULL && item->GetContainerFrame() != nullptr
               ? S_OK
               : S_FALSE;
}

STDMETHODIMP COleClientItem::InPlaceSite::OnInPlaceActivate()
{
    CFrameWnd* pFrame = item->GetContainerFrame();
    if (pFrame == nullptr)
        return E_UNEXPECTED;
    // The handle is stored before the flag is set, because GetContainerFrame relies on it as soon
    // as m_bInPlaceActive is TRUE. HookFrames needs it as well.
    item->m_hContainerFrame = pFrame->GetSafeHwnd();
    item->m_bInPlaceActive = TRUE;
    item->HookFrames();
    return S_OK;
}

// The object covers the view's client area; the frame is the view's
// top-level frame, and the view itself is no document window of its own.
STDMETHODIMP COleClientItem::InPlaceSite::GetWindowContext(IOleInPlaceFrame** ppFrame, IOleInPlaceUIWindow** ppDoc,
                                                           LPRECT lprcPosRect, LPRECT lprcClipRect,
                                                           LPOLEINPLACEFRAMEINFO lpFrameInfo)
{
    if (ppFrame == nullptr || ppDoc == nullptr || lprcPosRect == nullptr || lprcClipRect == nullptr ||
        lpFrameInfo == nullptr)
        return E_POINTER;
    *ppFrame = nullptr;
    *ppDoc = nullptr;
    CFrameWnd* pFrame = item->GetContainerFrame();
    if (pFrame == nullptr)
        return E_FAIL;
    if (item->m_pView->GetSafeHwnd() == NULL)
        return E_FAIL;
    // Position and clip rectangle are the same, in the view's client coordinates, so the object
    // starts at 0,0 and fills the view.
    item->m_pView->GetClientRect(lprcPosRect);
    *lprcClipRect = *lprcPosRect;
    lpFrameInfo->fMDIApp = dynamic_cast<CMDIFrameWnd*>(pFrame) != nullptr;
    lpFrameInfo->hwndFrame = pFrame->GetSafeHwnd();
    lpFrameInfo->haccel = NULL;
    lpFrameInfo->cAccelEntries = 0;
    // The caller receives a counted reference and releases it; ppDoc stays null, which tells the
    // object that the frame is also the document window.
    item->m_inPlaceFrame.AddRef();
    *ppFrame = &item->m_inPlaceFrame;
    return S_OK;
}

STDMETHODIMP COleClientItem::InPlaceSite::OnInPlaceDeactivate()
{
    // Unhooking comes first because it still needs the container frame's handle, cleared below.
    item->UnhookFrames();
    item->m_bInPlaceActive = FALSE;
    item->m_pView = nullptr;
    item->m_hContainerFrame = NULL;
    return S_OK;
}

STDMETHODIMP COleClientItem::InPlaceFrame::QueryInterface(REFIID riid, void** ppv)
{
    if (ppv == nullptr)
        return E_POINTER;
    *ppv = nullptr;
    // The frame has an identity of its own and does not answer for the site interfaces.
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IOleWindow) ||
        IsEqualIID(riid, IID_IOleInPlaceUIWindow) || IsEqualIID(riid, IID_IOleInPlaceFrame))
    {
        AddRef();
        *ppv = static_cast<IOleInPlaceFrame*>(this);
        return S_OK;
    }
    return E_NOINTERFACE;
}

STDMETHODIMP COleClientItem::InPlaceFrame::GetWindow(HWND* phwnd)
{
    if (phwnd == nullptr)
        return E_POINTER;
    CFrameWnd* pFrame = item->GetContainerFrame();
    *phwnd = pFrame != nullptr ? pFrame->GetSafeHwnd() : NULL;
    return *phwnd != NULL ? S_OK : E_FAIL;
}

STDMETHODIMP COleClientItem::InPlaceFrame::GetBorder(LPRECT lprectBorder)
{
    CFrameWnd* pFrame = item->GetContainerFrame();
    if (lprectBorder == nullptr)
        return E_POINTER;
    if (pFrame == nullptr)
        return E_FAIL;
    pFrame->GetClientRect(lprectBorder);
    return S_OK;
}

// The frame's own bars keep their places: only "no border" is granted.
STDMETHODIMP COleClientItem::InPlaceFrame::RequestBorderSpace(LPCBORDERWIDTHS pborderwidths)
{
    // Widths of 0,0,0,0 or a null pointer are accepted; a toolbar asking for 0,28,0,0 gets
    // INPLACE_E_NOTOOLSPACE.
    if (pborderwidths == nullptr || (pborderwidths->left == 0 && pborderwidths->top == 0 && pborderwidths->right == 0 &&
         pborderwidths->bottom == 0))
        return S_OK;
    return INPLACE_E_NOTOOLSPACE;
}

STDMETHODIMP COleClientItem::InPlaceFrame::SetBorderSpace(LPCBORDERWIDTHS pborderwidths)
{
    // Applies the same test as the request, so a width that was refused cannot be set afterwards.
    return RequestBorderSpace(pborderwidths) == S_OK ? S_OK : OLE_E_INVALIDRECT;
}

STDMETHODIMP COleClientItem::InPlaceFrame::SetActiveObject(IOleInPlaceActiveObject* pActiveObject, LPCOLESTR)
{
    // The new reference is taken before the old one is dropped, so passing the same object twice
    // cannot destroy it in between. Null just clears the active object.
    if (pActiveObject != nullptr)
        pActiveObject->AddRef();
    item->ReleaseActiveObject();
    item->m_pActiveObject = pActiveObject;
    return S_OK;
}

// The frame's menus are its menu bar's, not popups to lend: the shared
// menu holds the object's alone.
STDMETHODIMP COleClientItem::InPlaceFrame::InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS lpMenuWidths)
{
    if (lpMenuWidths == nullptr)
        return E_POINTER;
    // Entries 0, 2 and 4 are the container's menu groups; 1, 3 and 5 belong to the object and are
    // left as they are.
    lpMenuWidths->width[0] = lpMenuWidths->width[2] = lpMenuWidths->width[4] = 0;
    return S_OK;
}

STDMETHODIMP COleClientItem::InPlaceFrame::SetMenu(HMENU hmenuShared, HOLEMENU holemenu, HWND hwndActiveObject)
{
    CFrameWnd* pFrame = item->GetContainerFrame();
    if (pFrame == nullptr)
        return E_FAIL;
    // Recorded before OnUpdateFrameMenu, since the frame may ask for the shared menu during that
    // update. A NULL menu also passes a NULL descriptor, which ends OLE's dispatching of menu
    // messages.
    item->m_hSharedMenu = hmenuShared;
    // The object's commands go to its own window.
    ::OleSetMenuDescriptor(hmenuShared != NULL ? holemenu : NULL, pFrame->GetSafeHwnd(), hwndActiveObject, nullptr,
                           nullptr);
    pFrame->OnUpdateFrameMenu(hmenuShared);
    return S_OK;
}
