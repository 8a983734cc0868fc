#include "TestEmbeddedObject.h"

TestEmbeddedObject::~TestEmbeddedObject()
{
    Deactivate();
    if (m_pClientSite != nullptr)
        m_pClientSite->Release();
}

STDMETHODIMP TestEmbeddedObject::QueryInterface(REFIID riid, void** ppv)
{
    if (ppv == nullptr)
        return E_POINTER;
    *ppv = nullptr;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IOleObject))
        *ppv = static_cast<IOleObject*>(this);
    else if (IsEqualIID(riid, IID_IOleWindow) || IsEqualIID(riid, IID_IOleInPlaceActiveObject))
        *ppv = static_cast<IOleInPlaceActiveObject*>(this);
    if (*ppv == nullptr)
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

STDMETHODIMP TestEmbeddedObject::SetClientSite(IOleClientSite* pClientSite)
{
    if (pClientSite != nullptr)
        pClientSite->AddRef();
    if (m_pClientSite != nullptr)
        m_pClientSite->Release();
    m_pClientSite = pClientSite;
    calls.push_back(pClientSite != nullptr ? "SetClientSite" : "SetClientSite(null)");
    return S_OK;
}

STDMETHODIMP TestEmbeddedObject::GetClientSite(IOleClientSite** ppClientSite)
{
    if (ppClientSite == nullptr)
        return E_POINTER;
    *ppClientSite = m_pClientSite;
    if (m_pClientSite != nullptr)
        m_pClientSite->AddRef();
    return S_OK;
}

STDMETHODIMP TestEmbeddedObject::Close(DWORD)
{
    calls.push_back("Close");
    Deactivate();
    return S_OK;
}

STDMETHODIMP TestEmbeddedObject::DoVerb(LONG iVerb, LPMSG, IOleClientSite* pActiveSite, LONG, HWND, LPCRECT)
{
    calls.push_back("DoVerb " + std::to_string(iVerb));
    if (failVerbs)
        return E_FAIL;
    if (iVerb == OLEIVERB_HIDE)
    {
        Deactivate();
        return S_OK;
    }
    return Activate(pActiveSite != nullptr ? pActiveSite : m_pClientSite);
}

STDMETHODIMP TestEmbeddedObject::GetWindow(HWND* phwnd)
{
    if (phwnd == nullptr)
        return E_POINTER;
    *phwnd = window;
    return window != NULL ? S_OK : E_FAIL;
}

// Only the frame it was given counts: a border of another window would
// not be the one it lays its bars in.
STDMETHODIMP TestEmbeddedObject::ResizeBorder(LPCRECT prcBorder, IOleInPlaceUIWindow* pUIWindow, BOOL fFrameWindow)
{
    if (prcBorder == nullptr || pUIWindow == nullptr)
        return E_POINTER;
    if (!fFrameWindow || static_cast<IOleInPlaceUIWindow*>(m_pFrame) != pUIWindow)
        return E_INVALIDARG;
    borderResized = *prcBorder;
    calls.push_back("ResizeBorder");
    return S_OK;
}

HRESULT TestEmbeddedObject::Activate(IOleClientSite* pClientSite)
{
    if (m_pSite != nullptr)
        return S_OK;
    IOleInPlaceSite* pSite = nullptr;
    if (pClientSite == nullptr ||
        FAILED(pClientSite->QueryInterface(IID_IOleInPlaceSite, reinterpret_cast<void**>(&pSite))))
        return E_NOINTERFACE;
    HWND hWndSite = NULL;
    if (pSite->CanInPlaceActivate() != S_OK || FAILED(pSite->GetWindow(&hWndSite)) ||
        FAILED(pSite->OnInPlaceActivate()))
    {
        pSite->Release();
        return OLEOBJ_S_CANNOT_DOVERB_NOW;
    }
    IOleInPlaceUIWindow* pDoc = nullptr;
    RECT rectPos = {};
    RECT rectClip = {};
    OLEINPLACEFRAMEINFO info = {};
    info.cb = sizeof info;
    if (FAILED(pSite->GetWindowContext(&m_pFrame, &pDoc, &rectPos, &rectClip, &info)) || m_pFrame == nullptr)
    {
        pSite->OnInPlaceDeactivate();
        pSite->Release();
        return E_FAIL;
    }
    if (pDoc != nullptr)
        pDoc->Release();
    m_pSite = pSite;
    calls.push_back(info.fMDIApp ? "context MDI" : "context SDI");
    window = ::CreateWindowExA(0, "STATIC", "embedded", WS_CHILD | WS_VISIBLE, rectPos.left, rectPos.top,
                               rectPos.right - rectPos.left, rectPos.bottom - rectPos.top, hWndSite, NULL,
                               ::GetModuleHandleA(NULL), NULL);
    m_pSite->OnUIActivate();
    m_pFrame->SetActiveObject(this, NULL);
    borderAnswer = m_pFrame->RequestBorderSpace(&borderWanted);
    m_pFrame->SetBorderSpace(borderAnswer == S_OK ? &borderWanted : nullptr);
    sharedMenu = ::CreateMenu();
    OLEMENUGROUPWIDTHS widths = {};
    m_pFrame->InsertMenus(sharedMenu, &widths);
    HMENU hPopup = ::CreatePopupMenu();
    ::AppendMenuA(hPopup, MF_STRING, 0x7001, "&Properties");
    ::InsertMenuA(sharedMenu, static_cast<UINT>(widths.width[0]), MF_BYPOSITION | MF_POPUP,
                  reinterpret_cast<UINT_PTR>(hPopup), "&Object");
    widths.width[1] = 1;
    m_hOleMenu = ::OleCreateMenuDescriptor(sharedMenu, &widths);
    m_pFrame->SetMenu(sharedMenu, m_hOleMenu, window);
    return S_OK;
}

void TestEmbeddedObject::Deactivate()
{
    if (m_pSite == nullptr)
        return;
    m_pFrame->SetMenu(NULL, NULL, NULL);
    m_pFrame->RemoveMenus(sharedMenu);
    ::OleDestroyMenuDescriptor(m_hOleMenu);
    ::DestroyMenu(sharedMenu);
    sharedMenu = NULL;
    m_hOleMenu = NULL;
    m_pFrame->SetActiveObject(NULL, NULL);
    m_pSite->OnUIDeactivate(FALSE);
    if (window != NULL)
        ::DestroyWindow(window);
    window = NULL;
    m_pSite->OnInPlaceDeactivate();
    m_pFrame->Release();
    m_pFrame = nullptr;
    m_pSite->Release();
    m_pSite = nullptr;
    calls.push_back("deactivated");
}
