#pragma once

// An object to embed, in the test's own process: it runs the in-place
// protocol from the object's side through the site its container gives.
// Active, it is a child window over the site window's given place; it asks
// its frame for border space, shares a menu holding its own "&Object"
// popup, and logs what the container answers and tells it. Hide, and
// Close while active, take it out of place again.

#include <ole2.h>

#include <string>
#include <vector>

class TestEmbeddedObject : public IOleObject, public IOleInPlaceActiveObject
{
public:
    TestEmbeddedObject() = default;
    ~TestEmbeddedObject();
    TestEmbeddedObject(const TestEmbeddedObject&) = delete;
    TestEmbeddedObject& operator=(const TestEmbeddedObject&) = delete;

    // Border it asks of the frame when it activates.
    BORDERWIDTHS borderWanted = {0, 20, 0, 0};
    // Fails every verb when set.
    BOOL failVerbs = FALSE;

    std::vector<std::string> calls;
    // The border of the last ResizeBorder from the frame.
    RECT borderResized = {};
    HWND window = NULL;
    HMENU sharedMenu = NULL;
    HRESULT borderAnswer = S_OK;
    LONG References() const { return m_refs; }
    BOOL HasClientSite() const { return m_pClientSite != nullptr; }

    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
    STDMETHODIMP_(ULONG) AddRef() override { return static_cast<ULONG>(++m_refs); }
    STDMETHODIMP_(ULONG) Release() override { return static_cast<ULONG>(--m_refs); }

    STDMETHODIMP SetClientSite(IOleClientSite* pClientSite) override;
    STDMETHODIMP GetClientSite(IOleClientSite** ppClientSite) override;
    STDMETHODIMP SetHostNames(LPCOLESTR, LPCOLESTR) override { return S_OK; }
    STDMETHODIMP Close(DWORD dwSaveOption) override;
    STDMETHODIMP SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP GetClipboardData(DWORD, IDataObject**) override { return E_NOTIMPL; }
    STDMETHODIMP DoVerb(LONG iVerb, LPMSG lpmsg, IOleClientSite* pActiveSite, LONG lindex, HWND hwndParent,
                        LPCRECT lprcPosRect) override;
    STDMETHODIMP EnumVerbs(IEnumOLEVERB**) override { return E_NOTIMPL; }
    STDMETHODIMP Update() override { return S_OK; }
    STDMETHODIMP IsUpToDate() override { return S_OK; }
    STDMETHODIMP GetUserClassID(CLSID*) override { return E_NOTIMPL; }
    STDMETHODIMP GetUserType(DWORD, LPOLESTR*) override { return E_NOTIMPL; }
    STDMETHODIMP SetExtent(DWORD, SIZEL*) override { return E_NOTIMPL; }
    STDMETHODIMP GetExtent(DWORD, SIZEL*) override { return E_NOTIMPL; }
    STDMETHODIMP Advise(IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP Unadvise(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP EnumAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }
    STDMETHODIMP GetMiscStatus(DWORD, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }

    STDMETHODIMP GetWindow(HWND* phwnd) override;
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP TranslateAccelerator(LPMSG) override { return S_FALSE; }
    STDMETHODIMP OnFrameWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnDocWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP ResizeBorder(LPCRECT prcBorder, IOleInPlaceUIWindow* pUIWindow, BOOL fFrameWindow) override;
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }

private:
    HRESULT Activate(IOleClientSite* pSite);
    void Deactivate();

    LONG m_refs = 0;
    IOleClientSite* m_pClientSite = nullptr;
    IOleInPlaceSite* m_pSite = nullptr;
    IOleInPlaceFrame* m_pFrame = nullptr;
    HOLEMENU m_hOleMenu = NULL;
};
