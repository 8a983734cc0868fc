/*
 * Shows a document in place inside a container's window and takes it out again. The container
 * comes in through the embedded IOleObject, whose DoVerb finds an in-place site and calls
 * ActivateInPlace; that creates the frame, makes the active object known, merges the menus and
 * asks for room for the bars. A set m_pInPlaceFrame means active, and the site and window
 * interfaces are held for that time. EndInPlace undoes all this whichever side begins it, and
 * DeactivateInPlace destroys the frame window as well.
 */
#include "ole/COleServerDoc.h"

#include "frames/CCreateContext.h"
#include "ole/COleCntrFrameWnd.h"
#include "ole/COleIPFrameWnd.h"

IMPLEMENT_DYNAMIC(COleServerDoc, CDocument)

COleServerDoc::COleServerDoc()
    : m_pInPlaceFrameClass(RUNTIME_CLASS(COleIPFrameWnd)), m_pInPlaceViewClass(nullptr), m_hMenuInPlace(NULL),
      m_activeObject(this), m_oleObject(this), m_pClientSite(nullptr), m_hSharedMenu(NULL), m_hOleMenu(NULL),
      m_nServerMenuFirst(0), m_nServerMenuCount(0), m_pSite(nullptr), m_pDocWindow(nullptr), m_pInPlaceFrame(nullptr)
{
    m_bAutoDelete = FALSE;
}

COleServerDoc::~COleServerDoc()
{
    // Must run while the members still exist, as the container may hold m_activeObject until it is
    // told to let go.
    DeactivateInPlace();
    if (m_pClientSite != nullptr)
        m_pClientSite->Release();
}

// Views come and go with each activation, so the base class's handling is left out.
void COleServerDoc::OnChangedViewList() {}

// Out of line: callers reach the object only through its interface.
IOleObject* COleServerDoc::GetOleObject()
{
    return &m_oleObject;
}

BOOL COleServerDoc::ActivateInPlace(IOleInPlaceSite* pSite)
{
    // Already active counts as success, and the site passed in is then ignored.
    if (m_pInPlaceFrame != nullptr)
        return TRUE;
    // Compared with S_OK because a site refuses with S_FALSE, which SUCCEEDED would let through.
    if (pSite == nullptr || m_pInPlaceFrameClass == nullptr ||
        !m_pInPlaceFrameClass->IsDerivedFrom(RUNTIME_CLASS(COleIPFrameWnd)) || pSite->CanInPlaceActivate() != S_OK)
        return FALSE;
    HWND hWndSite = NULL;
    // OnInPlaceActivate comes last, so the earlier failures owe the site nothing. Once it
    // succeeds, every way out has to be matched by OnInPlaceDeactivate.
    if (FAILED(pSite->GetWindow(&hWndSite)) || !::IsWindow(hWndSite) || FAILED(pSite->OnInPlaceActivate()))
        return FALSE;

    IOleInPlaceFrame* lpFrame = nullptr;
    IOleInPlaceUIWindow* lpDoc = nullptr;
    RECT rectPos = {};
    RECT rectClip = {};
    OLEINPLACEFRAMEINFO info = {};
    info.cb = sizeof info;
    HWND hWndFrame = NULL;
    // The last test rejects a frame window that already has a permanent CWnd, since a
    // COleCntrFrameWnd is to be attached to that handle.
    const BOOL bContext = SUCCEEDED(pSite->GetWindowContext(&lpFrame, &lpDoc, &rectPos, &rectClip, &info)) &&
                          lpFrame != nullptr && SUCCEEDED(lpFrame->GetWindow(&hWndFrame)) && ::IsWindow(hWndFrame) &&
                          CWnd::FromHandlePermanent(hWndFrame) == nullptr;
    COleIPFrameWnd* pFrame = bContext ? static_cast<COleIPFrameWnd*>(m_pInPlaceFrameClass->CreateObject()) : nullptr;
    CCreateContext context;
    context.m_pNewViewClass = m_pInPlaceViewClass;
    context.m_pCurrentDoc = this;
    // A failed creation deletes the frame.
    if (pFrame == nullptr || !pFrame->Create(NULL, NULL, WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rectPos,
                                             CWnd::FromHandle(hWndSite), NULL, 0, &context))
    {
        // GetWindowContext hands over references even when a later test fails, so both are dropped
        // here before the site is told.
        if (lpFrame != nullptr)
            lpFrame->Release();
        if (lpDoc != nullptr)
            lpDoc->Release();
        pSite->OnInPlaceDeactivate();
        return FALSE;
    }
    // The site needs a reference of its own because the caller keeps and releases its one. lpFrame
    // and lpDoc came with theirs, which simply move into the members.
    pSite->AddRef();
    m_pSite = pSite;
    m_pDocWindow = lpDoc;
    m_pInPlaceFrame = pFrame;
    pFrame->m_pServerDoc = this;
    pFrame->m_lpFrame = lpFrame;
    pFrame->m_pMainFrame = new COleCntrFrameWnd(pFrame);
    pFrame->m_pMainFrame->AttachContainerWindow(hWndFrame);
    pSite->OnUIActivate();
    // All state is in place by now, so the hook can use the container frame and a refusal can go
    // through the normal teardown. No menu is merged yet, which UnmergeMenus allows for.
    if (!pFrame->OnCreateControlBars(pFrame->m_pMainFrame, nullptr))
    {
        DeactivateInPlace();
        return FALSE;
    }
    lpFrame->SetActiveObject(&m_activeObject, NULL);
    if (lpDoc != nullptr)
    {
        lpDoc->SetActiveObject(&m_activeObject, NULL);
        lpDoc->SetBorderSpace(NULL);
    }
    if (m_hMenuInPlace != NULL)
        MergeMenus(lpFrame, pFrame->GetSafeHwnd());
    // Comes after OnCreateControlBars, since the room to ask for depends on the bars made there.
    OnResizeBorder(NULL, lpFrame, TRUE);
    pFrame->RepositionFrame(&rectPos, &rectClip);
    pFrame->InitialUpdateFrame(this, FALSE);
    pFrame->ShowWindow(SW_SHOWNOACTIVATE);
    pFrame->SendMessage(WM_ACTIVATE, WA_ACTIVE);
    return TRUE;
}

void COleServerDoc::DeactivateInPlace()
{
    COleIPFrameWnd* pFrame = m_pInPlaceFrame;
    if (pFrame == nullptr)
        return;
    // EndInPlace clears m_pInPlaceFrame, hence the local copy. It also unlinks the frame from the
    // document, so the frame's OnDestroy does not end the activation a second time.
    EndInPlace();
    if (pFrame->GetSafeHwnd() != NULL)
        pFrame->DestroyWindow();
}

void COleServerDoc::EndInPlace()
{
    // Reached from DeactivateInPlace or from the frame's OnDestroy; the null test makes a repeated
    // call harmless.
    COleIPFrameWnd* pFrame = m_pInPlaceFrame;
    if (pFrame == nullptr)
        return;
    // Sent first, while the frame still has its container frame and document to work with.
    if (pFrame->GetSafeHwnd() != NULL)
        pFrame->SendMessage(WM_ACTIVATE, WA_INACTIVE);
    IOleInPlaceFrame* lpFrame = pFrame->m_lpFrame;
    // lpFrame was copied because the frame's member is cleared below; the menus need it before its
    // reference is released.
    UnmergeMenus(lpFrame);
    lpFrame->SetActiveObject(NULL, NULL);
    if (m_pDocWindow != nullptr)
        m_pDocWindow->SetActiveObject(NULL, NULL);
    m_pSite->OnUIDeactivate(FALSE);
    pFrame->SetContainerFrame(nullptr);
    pFrame->m_pServerDoc = nullptr;
    pFrame->m_lpFrame = nullptr;
    // Cleared before the site is told, so a container that answers with Close finds nothing active
    // and does not enter the teardown again.
    m_pInPlaceFrame = nullptr;
    m_pSite->OnInPlaceDeactivate();
    lpFrame->Release();
    if (m_pDocWindow != nullptr)
        m_pDocWindow->Release();
    m_pDocWindow = nullptr;
    m_pSite->Release();
    m_pSite = nullptr;
}

void COleServerDoc::MergeMenus(IOleInPlaceFrame* lpFrame, HWND hWndActive)
{
    HMENU hShared = ::CreateMenu();
    if (hShared == NULL)
        return;
    OLEMENUGROUPWIDTHS widths = {};
    // A container that adds nothing leaves the server's popups alone.
    if (FAILED(lpFrame->InsertMenus(hShared, &widths)))
        widths = OLEMENUGROUPWIDTHS{};
    // The six widths alternate between container (0, 2, 4) and server (1, 3, 5) groups. The
    // server's menus go in after the container's first group: with container widths 1, 2 and 1,
    // three server menus land at positions 1 to 3 and the final widths are 1, 3, 2, 0, 1, 0.
    m_nServerMenuFirst = static_cast<int>(widths.width[0]);
    m_nServerMenuCount = 0;
    const int nServer = ::GetMenuItemCount(m_hMenuInPlace);
    for (int i = 0; i < nServer; i++)
    {
        char text[256] = {};
        ::GetMenuStringA(m_hMenuInPlace, i, text, sizeof(text), MF_BYPOSITION);
        HMENU hPopup = ::GetSubMenu(m_hMenuInPlace, i);
        // InsertMenu takes a popup's handle or a plain item's command ID in the same argument, so
        // the flags passed below must agree with this choice.
        const UINT_PTR item = hPopup != NULL ? reinterpret_cast<UINT_PTR>(hPopup) : ::GetMenuItemID(m_hMenuInPlace, i);
        // Counts only items that went in, so the next one leaves no gap and UnmergeMenus removes
        // exactly as many.
        if (::InsertMenuA(hShared, static_cast<UINT>(m_nServerMenuFirst + m_nServerMenuCount),
                          MF_BYPOSITION | (hPopup != NULL ? MF_POPUP : MF_STRING), item, text))
            m_nServerMenuCount++;
    }
    widths.width[1] = m_nServerMenuCount;
    widths.width[3] = 0;
    widths.width[5] = 0;
    m_hSharedMenu = hShared;
    // The descriptor records which groups are whose, letting OLE send the commands of the server's
    // menus to hWndActive.
    m_hOleMenu = ::OleCreateMenuDescriptor(hShared, &widths);
    lpFrame->SetMenu(hShared, m_hOleMenu, hWndActive);
}

void COleServerDoc::UnmergeMenus(IOleInPlaceFrame* lpFrame)
{
    if (m_hSharedMenu == NULL)
        return;
    // The container's frame must stop using the shared menu before it is taken apart and
    // destroyed.
    lpFrame->SetMenu(NULL, NULL, NULL);
    // Items to the right shift left after each removal, so the same position serves throughout:
    // with first 1 and count 3, removing position 1 three times takes the old 1, 2 and 3.
    // RemoveMenu leaves the popups alive for m_hMenuInPlace; DestroyMenu would destroy any still
    // attached.
    for (int i = 0; i < m_nServerMenuCount; i++)
        ::RemoveMenu(m_hSharedMenu, static_cast<UINT>(m_nServerMenuFirst), MF_BYPOSITION);
    // With the server's items gone, the container finds only its own to remove.
    lpFrame->RemoveMenus(m_hSharedMenu);
    if (m_hOleMenu != NULL)
        ::OleDestroyMenuDescriptor(m_hOleMenu);
    ::DestroyMenu(m_hSharedMenu);
    // The null handle marks the menus as unmerged, so a further call returns at once.
    m_hSharedMenu = NULL;
    m_hOleMenu = NULL;
    m_nServerMenuCount = 0;
}

void COleServerDoc::OnResizeBorder(LPCRECT, LPOLEINPLACEUIWINDOW lpUIWindow, BOOL bFrame)
{
    if (lpUIWindow == nullptr)
        return;
    // Bars exist only on the container's frame window; for a document window, or when inactive,
    // pFrame is null and NULL is passed as border space to say that the object needs none.
    COleCntrFrameWnd* pFrame = bFrame && m_pInPlaceFrame != nullptr ? m_pInPlaceFrame->GetContainerFrame() : nullptr;
    if (pFrame == nullptr || pFrame->GetSafeHwnd() == NULL)
    {
        lpUIWindow->SetBorderSpace(NULL);
        return;
    }
    const CRect border = pFrame->LayoutServerBars();
    // These are thicknesses per side, not a rectangle: a single bar 28 pixels high at the top is
    // left 0, top 28, right 0, bottom 0.
    BORDERWIDTHS widths = border;
    // Refused: the bars stay over the container's own windows.
    if (lpUIWindow->RequestBorderSpace(&widths) != S_OK)
        widths = CRect(0, 0, 0, 0);
    lpUIWindow->SetBorderSpace(&widths);
}

STDMETHODIMP COleServerDoc::ActiveObject::QueryInterface(REFIID riid, void** ppv)
{
    if (ppv == nullptr)
        return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IOleWindow) ||
        IsEqualIID(riid, IID_IOleInPlaceActiveObject))
    {
        *ppv = static_cast<IOleInPlaceActiveObject*>(this);
        AddRef();
        return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}

// The object lives as long as its document: the count never deletes it.
STDMETHODIMP_(ULONG) COleServerDoc::ActiveObject::AddRef()
{
    return static_cast<ULONG>(::InterlockedIncrement(&m_nRefs));
}

STDMETHODIMP_(ULONG) COleServerDoc::ActiveObject::Release()
{
    return static_cast<ULONG>(::InterlockedDecrement(&m_nRefs));
}

STDMETHODIMP COleServerDoc::ActiveObject::GetWindow(HWND* phwnd)
{
    if (phwnd == nullptr)
        return E_POINTER;
    *phwnd = m_pDoc->m_pInPlaceFrame != nullptr ? m_pDoc->m_pInPlaceFrame->GetSafeHwnd() : NULL;
    // While inactive the caller gets a null handle along with the failure.
    return *phwnd != NULL ? S_OK : E_FAIL;
}

STDMETHODIMP COleServerDoc::ActiveObject::ContextSensitiveHelp(BOOL)
{
    return E_NOTIMPL;
}

STDMETHODIMP COleServerDoc::ActiveObject::TranslateAccelerator(LPMSG)
{
    // Tells the container that the key was not used, so it can try its own accelerators.
    return S_FALSE;
}

STDMETHODIMP COleServerDoc::ActiveObject::OnFrameWindowActivate(BOOL fActivate)
{
    // The container may keep the interface beyond the activation, so a missing frame is accepted
    // quietly.
    COleIPFrameWnd* pFrame = m_pDoc->m_pInPlaceFrame;
    if (pFrame != nullptr && pFrame->GetSafeHwnd() != NULL)
        pFrame->SendMessage(WM_ACTIVATE, fActivate ? WA_ACTIVE : WA_INACTIVE);
    return S_OK;
}

STDMETHODIMP COleServerDoc::ActiveObject::OnDocWindowActivate(BOOL)
{
    return S_OK;
}

STDMETHODIMP COleServerDoc::ActiveObject::ResizeBorder(LPCRECT prcBorder, IOleInPlaceUIWindow* pUIWindow,
                                                       BOOL fFrameWindow)
{
    m_pDoc->OnResizeBorder(prcBorder, pUIWindow, fFrameWindow);
    return S_OK;
}

STDMETHODIMP COleServerDoc::ActiveObject::EnableModeless(BOOL)
{
    return S_OK;
}

STDMETHODIMP COleServerDoc::OleObject::QueryInterface(REFIID riid, void** ppv)
{
    if (ppv == nullptr)
        return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IOleObject))
    {
        *ppv = static_cast<IOleObject*>(this);
        AddRef();
        return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}

// As the active object, it lives as long as its document.
STDMETHODIMP_(ULONG) COleServerDoc::OleObject::AddRef()
{
    return static_cast<ULONG>(::InterlockedIncrement(&m_nRefs));
}

STDMETHODIMP_(ULONG) COleServerDoc::OleObject::Release()
{
    return static_cast<ULONG>(::InterlockedDecrement(&m_nRefs));
}

STDMETHODIMP COleServerDoc::OleObject::SetClientSite(IOleClientSite* pClientSite)
{
    // The new site is added to before the old one is released; setting the same site again could
    // otherwise drop its last reference.
    if (pClientSite != nullptr)
        pClientSite->AddRef();
    if (m_pDoc->m_pClientSite != nullptr)
        m_pDoc->m_pClientSite->Release();
    m_pDoc->m_pClientSite = pClientSite;
    return S_OK;
}

STDMETHODIMP COleServerDoc::OleObject::GetClientSite(IOleClientSite** ppClientSite)
{
    if (ppClientSite == nullptr)
        return E_POINTER;
    *ppClientSite = m_pDoc->m_pClientSite;
    // The caller receives a reference of its own to release; without a site the result is null and
    // still S_OK.
    if (*ppClientSite != nullptr)
        (*ppClientSite)->AddRef();
    return S_OK;
}

STDMETHODIMP COleServerDoc::OleObject::Close(DWORD)
{
    // The save option is ignored; closing only ends the activation.
    m_pDoc->DeactivateInPlace();
    return S_OK;
}

STDMETHODIMP COleServerDoc::OleObject::DoVerb(LONG iVerb, LPMSG, IOleClientSite* pActiveSite, LONG, HWND, LPCRECT)
{
    switch (iVerb)
    {
    case OLEIVERB_HIDE:
        m_pDoc->DeactivateInPlace();
        return S_OK;
    // These four verbs all lead to the same full activation, menus and bars included.
    case OLEIVERB_PRIMARY:
    case OLEIVERB_SHOW:
    case OLEIVERB_INPLACEACTIVATE:
    case OLEIVERB_UIACTIVATE:
        break;
    // Verb 1 gives OLEOBJ_S_INVALIDVERB, which is a success code, while an unhandled negative verb
    // such as OLEIVERB_OPEN gives E_NOTIMPL.
    default:
        // The server has no window of its own to open in, and no verbs
        // of its own.
        return iVerb > 0 ? OLEOBJ_S_INVALIDVERB : E_NOTIMPL;
    }
    // The site given with the verb takes precedence over the one from SetClientSite; neither gains
    // a reference here.
    IOleClientSite* pSite = pActiveSite != nullptr ? pActiveSite : m_pDoc->m_pClientSite;
    if (pSite == nullptr)
        return E_UNEXPECTED;
    IOleInPlaceSite* pInPlaceSite = nullptr;
    if (FAILED(pSite->QueryInterface(IID_IOleInPlaceSite, reinterpret_cast<void**>(&pInPlaceSite))) ||
        pInPlaceSite == nullptr)
        return E_NOINTERFACE;
    const BOOL bActive = m_pDoc->ActivateInPlace(pInPlaceSite);
    // Released on success and failure alike, as ActivateInPlace adds its own reference when it
    // keeps the site.
    pInPlaceSite->Release();
    return bActive ? S_OK : E_FAIL;
}
