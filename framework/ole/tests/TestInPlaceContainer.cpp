/*
 * Plays the container's side of OLE in-place activation on plain windows and logs what it is
 * asked. A server can start from the client site, which passes a request for the in-place site on
 * to m_site; that site's GetWindowContext then hands out the frame. The three interface objects
 * are members that point back to the container as owner and share its log, border and active
 * object. SetBorderSpace and OnUIDeactivate both end in PlaceSite, which lays out the child
 * windows. Open comes first, since it makes the windows the others work on.
 */
#include "TestInPlaceContainer.h"

namespace
{
const char kClassName[] = "TestInPlaceContainer";
const int kStatusHeight = 18;

void RegisterContainerClass()
{
    WNDCLASSA wc = {};
    // A class name can be registered once per module, so a second container in the same process
    // finds it here and leaves it as it is.
    if (::GetClassInfoA(::GetModuleHandleA(NULL), kClassName, &wc))
        return;
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.hInstance = ::GetModuleHandleA(NULL);
    wc.hCursor = ::LoadCursor(NULL, IDC_ARROW);
    // Windows takes a system colour as a class brush when it is given as the colour's index plus
    // one.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    wc.lpszClassName = kClassName;
    ::RegisterClassA(&wc);
}
} // namespace

// The interface objects just store the pointer here, so it does not matter that the container is
// still being built.
TestInPlaceContainer::TestInPlaceContainer() : m_site(this), m_clientSite(this), m_frame(this) {}

TestInPlaceContainer::~TestInPlaceContainer()
{
    Close();
}

BOOL TestInPlaceContainer::Open(const RECT& rect, const char* pszTitle)
{
    RegisterContainerClass();
    frameWindow = ::CreateWindowExA(0, kClassName, pszTitle, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE,
                                    rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, NULL, NULL,
                                    ::GetModuleHandleA(NULL), NULL);
    if (frameWindow == NULL)
        return FALSE;
    // Both children start with no size; PlaceSite below gives them their places once they exist.
    statusWindow = ::CreateWindowExA(0, "STATIC", "Container ready", WS_CHILD | WS_VISIBLE | SS_SUNKEN, 0, 0, 0, 0,
                                     frameWindow, NULL, ::GetModuleHandleA(NULL), NULL);
    siteWindow = ::CreateWindowExA(WS_EX_CLIENTEDGE, "STATIC", "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 0, 0,
                                   frameWindow, NULL, ::GetModuleHandleA(NULL), NULL);
    PlaceSite();
    return statusWindow != NULL && siteWindow != NULL;
}

void TestInPlaceContainer::Close()
{
    // The frame may already be gone, as DefWindowProc destroys a window on WM_CLOSE. Destroying
    // the frame takes its child windows along, and clearing the handles makes a second Close, such
    // as the destructor's, do nothing.
    if (frameWindow != NULL && ::IsWindow(frameWindow))
        ::DestroyWindow(frameWindow);
    frameWindow = siteWindow = statusWindow = NULL;
}

void TestInPlaceContainer::PlaceSite()
{
    RECT client;
    ::GetClientRect(frameWindow, &client);
    // A left width of -1 marks that no border is set, and the other widths are then ignored.
    const BOOL bBorder = borderSet.left >= 0;
    client.left += bBorder ? borderSet.left : 0;
    client.top += bBorder ? borderSet.top : 0;
    client.right -= bBorder ? borderSet.right : 0;
    // The status strip sits above any bottom border. With a 400 by 300 client area and a top
    // border of 20, the bottom becomes 282: the strip takes 282 to 300 and the site window 20 to
    // 282, so it is 262 high.
    client.bottom -= (bBorder ? borderSet.bottom : 0) + kStatusHeight;
    ::MoveWindow(statusWindow, client.left, client.bottom, client.right - client.left, kStatusHeight, TRUE);
    ::MoveWindow(siteWindow, client.left, client.top, client.right - client.left, client.bottom - client.top, TRUE);
}

void TestInPlaceContainer::ResizeFrame(int cx, int cy)
{
    ::SetWindowPos(frameWindow, NULL, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    PlaceSite();
    // The windows are placed with the old border first; the object may then answer with a new one
    // through SetBorderSpace, which places them again. It gets no rectangle, but can read the new
    // client area from the frame's GetBorder.
    if (activeObject != nullptr)
        activeObject->ResizeBorder(nullptr, &m_frame, TRUE);
}

STDMETHODIMP TestInPlaceContainer::SiteObject::QueryInterface(REFIID riid, void** ppv)
{
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IOleWindow) || IsEqualIID(riid, IID_IOleInPlaceSite))
    {
        *ppv = static_cast<IOleInPlaceSite*>(this);
        // The count goes up for the pointer handed out, and the caller owes a Release. Release
        // deletes nothing, because the object is a member of the container; the count is there to
        // be read.
        AddRef();
        return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP TestInPlaceContainer::SiteObject::GetWindow(HWND* phwnd)
{
    *phwnd = owner->siteWindow;
    return S_OK;
}

STDMETHODIMP TestInPlaceContainer::SiteObject::CanInPlaceActivate()
{
    owner->calls.push_back("CanInPlaceActivate");
    // S_FALSE is a success code, so a server has to compare with S_OK to notice the refusal.
    return owner->canActivate ? S_OK : S_FALSE;
}

STDMETHODIMP TestInPlaceContainer::SiteObject::OnInPlaceActivate()
{
    owner->calls.push_back("OnInPlaceActivate");
    return S_OK;
}

STDMETHODIMP TestInPlaceContainer::SiteObject::OnUIActivate()
{
    owner->calls.push_back("OnUIActivate");
    return S_OK;
}

STDMETHODIMP TestInPlaceContainer::SiteObject::GetWindowContext(IOleInPlaceFrame** ppFrame, IOleInPlaceUIWindow** ppDoc,
                                                          LPRECT lprcPosRect, LPRECT lprcClipRect,
                                                          LPOLEINPLACEFRAMEINFO lpFrameInfo)
{
    owner->calls.push_back("GetWindowContext");
    *ppFrame = &owner->m_frame;
    // The server receives this reference and must release it, or FrameReferences stays above zero.
    owner->m_frame.AddRef();
    *ppDoc = nullptr;
    *lprcPosRect = owner->positionRect;
    ::GetClientRect(owner->siteWindow, lprcClipRect);
    lpFrameInfo->fMDIApp = FALSE;
    lpFrameInfo->hwndFrame = owner->frameWindow;
    lpFrameInfo->haccel = NULL;
    lpFrameInfo->cAccelEntries = 0;
    return S_OK;
}

STDMETHODIMP TestInPlaceContainer::SiteObject::OnUIDeactivate(BOOL)
{
    owner->calls.push_back("OnUIDeactivate");
    // The container takes its whole client area back.
    owner->borderSet = {-1, -1, -1, -1};
    // The -1 widths just stored make this give the site window everything but the status strip.
    owner->PlaceSite();
    return S_OK;
}

STDMETHODIMP TestInPlaceContainer::SiteObject::OnInPlaceDeactivate()
{
    owner->calls.push_back("OnInPlaceDeactivate");
    return S_OK;
}

STDMETHODIMP TestInPlaceContainer::FrameObject::QueryInterface(REFIID riid, void** ppv)
{
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IOleWindow) ||
        IsEqualIID(riid, IID_IOleInPlaceUIWindow) || IsEqualIID(riid, IID_IOleInPlaceFrame))
    {
        *ppv = static_cast<IOleInPlaceFrame*>(this);
        AddRef();
        return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP TestInPlaceContainer::FrameObject::GetWindow(HWND* phwnd)
{
    *phwnd = owner->frameWindow;
    return S_OK;
}

STDMETHODIMP TestInPlaceContainer::FrameObject::GetBorder(LPRECT lprectBorder)
{
    ::GetClientRect(owner->frameWindow, lprectBorder);
    return S_OK;
}

STDMETHODIMP TestInPlaceContainer::FrameObject::RequestBorderSpace(LPCBORDERWIDTHS)
{
    owner->calls.push_back("RequestBorderSpace");
    return owner->grantBorder ? S_OK : INPLACE_E_NOTOOLSPACE;
}

STDMETHODIMP TestInPlaceContainer::FrameObject::SetBorderSpace(LPCBORDERWIDTHS pborderwidths)
{
    owner->calls.push_back("SetBorderSpace");
    // Null and four zeros both store zero widths and give the same layout, so this flag is what
    // tells them apart.
    owner->borderSetNull = pborderwidths == nullptr;
    owner->borderSet = pborderwidths != nullptr ? *pborderwidths : RECT{0, 0, 0, 0};
    owner->PlaceSite();
    return S_OK;
}

STDMETHODIMP TestInPlaceContainer::FrameObject::SetActiveObject(IOleInPlaceActiveObject* pActiveObject, LPCOLESTR)
{
    owner->calls.push_back(pActiveObject != nullptr ? "SetActiveObject" : "SetActiveObject(null)");
    // The new object is referenced before the old one is released, so setting the same object
    // again does not let its count fall to zero in between. Null just drops the old one.
    if (pActiveObject != nullptr)
        pActiveObject->AddRef();
    if (owner->activeObject != nullptr)
        owner->activeObject->Release();
    owner->activeObject = pActiveObject;
    return S_OK;
}

STDMETHODIMP TestInPlaceContainer::ClientSiteObject::QueryInterface(REFIID riid, void** ppv)
{
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IOleClientSite))
    {
        *ppv = static_cast<IOleClientSite*>(this);
        AddRef();
        return S_OK;
    }
    // The reference is counted on m_site, not here, so SiteReferences shows it.
    if (IsEqualIID(riid, IID_IOleInPlaceSite))
        return owner->m_site.QueryInterface(riid, ppv);
    *ppv = nullptr;
    return E_NOINTERFACE;
}

// Group 0 (file) and group 4 (window) are the container's.
STDMETHODIMP TestInPlaceContainer::FrameObject::InsertMenus(HMENU hmenuShared, LPOLEMENUGROUPWIDTHS lpMenuWidths)
{
    owner->calls.push_back("InsertMenus");
    ::AppendMenuA(hmenuShared, MF_POPUP, reinterpret_cast<UINT_PTR>(::CreatePopupMenu()), "&File");
    ::AppendMenuA(hmenuShared, MF_POPUP, reinterpret_cast<UINT_PTR>(::CreatePopupMenu()), "&Window");
    // Each width counts the popups in a group; the even groups are the container's and the odd
    // ones the object's. With one popup in group 0, an object's popup belongs at position 1,
    // giving File, Object, Window.
    lpMenuWidths->width[0] = 1;
    lpMenuWidths->width[2] = 0;
    lpMenuWidths->width[4] = 1;
    return S_OK;
}

STDMETHODIMP TestInPlaceContainer::FrameObject::SetMenu(HMENU hmenuShared, HOLEMENU holemenu, HWND hwndActiveObject)
{
    owner->calls.push_back(hmenuShared != NULL ? "SetMenu" : "SetMenu(null)");
    // A null menu skips the loop and leaves the list empty. The menu is noted, not put on the
    // frame window, and item texts are cut at 63 characters.
    owner->shownMenu.clear();
    for (int i = 0; hmenuShared != NULL && i < ::GetMenuItemCount(hmenuShared); i++)
    {
        char text[64] = {};
        ::GetMenuStringA(hmenuShared, i, text, sizeof(text), MF_BYPOSITION);
        owner->shownMenu.push_back(text);
    }
    owner->menuCommandWindow = hwndActiveObject;
    owner->menuDescriptorGiven = holemenu != NULL;
    return S_OK;
}

STDMETHODIMP TestInPlaceContainer::FrameObject::RemoveMenus(HMENU hmenuShared)
{
    owner->calls.push_back("RemoveMenus");
    // Items move down as the first is deleted, so position 0 is used until none is left.
    // DeleteMenu also destroys the popups, including an object's own if it has not taken them out
    // before.
    while (::GetMenuItemCount(hmenuShared) > 0)
        ::DeleteMenu(hmenuShared, 0, MF_BYPOSITION);
    return S_OK;
}
