#pragma once

// A small container in the test's own process for in-place servers: a
// plain top-level window (no framework object) standing for the
// container's frame, with one child window of its own (a status strip) and
// the site window the server sits in. The site and frame interfaces log the
// calls they get; the frame grants or refuses border space and gives the
// site window what the granted border leaves. Its client site leads to the
// in-place site; its frame adds "&File" and "&Window" to a shared menu
// and notes the menu it is asked to show.

#include <ole2.h>

#include <string>
#include <vector>

class TestInPlaceContainer
{
public:
    TestInPlaceContainer();
    ~TestInPlaceContainer();
    TestInPlaceContainer(const TestInPlaceContainer&) = delete;
    TestInPlaceContainer& operator=(const TestInPlaceContainer&) = delete;

    // The windows at that place on the screen, shown; FALSE when they
    // cannot be made.
    BOOL Open(const RECT& rect, const char* pszTitle);
    void Close();

    HWND frameWindow = NULL;
    HWND siteWindow = NULL;
    HWND statusWindow = NULL;

    // The site refuses in-place activation when FALSE.
    BOOL canActivate = TRUE;
    // The frame refuses every border request when FALSE.
    BOOL grantBorder = TRUE;
    // The server's place in the site window (site client coordinates).
    RECT positionRect = {10, 10, 310, 210};

    std::vector<std::string> calls;
    // The last border set (all -1 while none, all 0 for SetBorderSpace(NULL)).
    BORDERWIDTHS borderSet = {-1, -1, -1, -1};
    BOOL borderSetNull = FALSE;
    IOleInPlaceActiveObject* activeObject = nullptr;

    // The shared menu's item texts when it was last shown (empty: the
    // container's own), the window its commands go to, and whether the
    // menu descriptor came with it.
    std::vector<std::string> shownMenu;
    HWND menuCommandWindow = NULL;
    BOOL menuDescriptorGiven = FALSE;

    IOleInPlaceSite* Site() { return &m_site; }
    IOleClientSite* ClientSite() { return &m_clientSite; }
    IOleInPlaceFrame* Frame() { return &m_frame; }
    // References held on the site and frame beyond the container's own.
    LONG SiteReferences() const { return m_site.refs; }
    LONG FrameReferences() const { return m_frame.refs; }
    // Has the active object size the bars again, as a container does when
    // its frame window changed size.
    void ResizeFrame(int cx, int cy);

private:
    class SiteObject : public IOleInPlaceSite
    {
    public:
        explicit SiteObject(TestInPlaceContainer* pOwner) : owner(pOwner) {}
        STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
        STDMETHODIMP_(ULONG) AddRef() override { return static_cast<ULONG>(++refs); }
        STDMETHODIMP_(ULONG) Release() override { return static_cast<ULONG>(--refs); }
        STDMETHODIMP GetWindow(HWND* phwnd) override;
        STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
        STDMETHODIMP CanInPlaceActivate() override;
        STDMETHODIMP OnInPlaceActivate() override;
        STDMETHODIMP OnUIActivate() override;
        STDMETHODIMP GetWindowContext(IOleInPlaceFrame** ppFrame, IOleInPlaceUIWindow** ppDoc, LPRECT lprcPosRect,
                                      LPRECT lprcClipRect, LPOLEINPLACEFRAMEINFO lpFrameInfo) override;
        STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
        STDMETHODIMP OnUIDeactivate(BOOL fUndoable) override;
        STDMETHODIMP OnInPlaceDeactivate() override;
        STDMETHODIMP DiscardUndoState() override { return E_NOTIMPL; }
        STDMETHODIMP DeactivateAndUndo() override { return E_NOTIMPL; }
        STDMETHODIMP OnPosRectChange(LPCRECT) override { return E_NOTIMPL; }

        TestInPlaceContainer* owner;
        LONG refs = 0;
    };
    class FrameObject : public IOleInPlaceFrame
    {
    public:
        explicit FrameObject(TestInPlaceContainer* pOwner) : owner(pOwner) {}
        STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
        STDMETHODIMP_(ULONG) AddRef() override { return static_cast<ULONG>(++refs); }
        STDMETHODIMP_(ULONG) Release() override { return static_cast<ULONG>(--refs); }
        STDMETHODIMP GetWindow(HWND* phwnd) override;
        STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
        STDMETHODIMP GetBorder(LPRECT lprectBorder) override;
        STDMETHODIMP RequestBorderSpace(LPCBORDERWIDTHS pborderwidths) override;
        STDMETHODIMP SetBorderSpace(LPCBORDERWIDTHS pborderwidths) override;
        STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject* pActiveObject, LPCOLESTR pszObjName) override;
        STDMETHODIMP InsertMenus(HMENU hmenuShared, LPOLEMENUGROUPWIDTHS lpMenuWidths) override;
        STDMETHODIMP SetMenu(HMENU hmenuShared, HOLEMENU holemenu, HWND hwndActiveObject) override;
        STDMETHODIMP RemoveMenus(HMENU hmenuShared) override;
        STDMETHODIMP SetStatusText(LPCOLESTR) override { return S_OK; }
        STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }
        STDMETHODIMP TranslateAccelerator(LPMSG, WORD) override { return S_FALSE; }

        TestInPlaceContainer* owner;
        LONG refs = 0;
    };

    class ClientSiteObject : public IOleClientSite
    {
    public:
        explicit ClientSiteObject(TestInPlaceContainer* pOwner) : owner(pOwner) {}
        STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
        STDMETHODIMP_(ULONG) AddRef() override { return static_cast<ULONG>(++refs); }
        STDMETHODIMP_(ULONG) Release() override { return static_cast<ULONG>(--refs); }
        STDMETHODIMP SaveObject() override { return E_NOTIMPL; }
        STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
        STDMETHODIMP GetContainer(IOleContainer**) override { return E_NOINTERFACE; }
        STDMETHODIMP ShowObject() override { return S_OK; }
        STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
        STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

        TestInPlaceContainer* owner;
        LONG refs = 0;
    };

    // The site window takes the frame's client area less the border set.
    void PlaceSite();

    SiteObject m_site;
    ClientSiteObject m_clientSite;
    FrameObject m_frame;
};
