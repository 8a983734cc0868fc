#pragma once

// A document that a container shows in place: the in-place activation
// through the container's site (directly, or through the document's
// IOleObject when the container runs a verb) (an in-place frame of the document's class
// inside the site window, with the document's view; a container-frame
// object over the container's frame window for the server's bars, the
// border space those bars take negotiated with the container), and its end.
// The container reaches the active document through its
// IOleInPlaceActiveObject. The document's life is the caller's: its views
// coming and going while it is shown in place never close it.

#include "frames/CDocument.h"

#include <ole2.h>

class COleIPFrameWnd;

class FRAMEWORK_API COleServerDoc : public CDocument
{
    DECLARE_DYNAMIC(COleServerDoc)
public:
    COleServerDoc();
    ~COleServerDoc() override;

    // The frame and view classes the in-place activation makes.
    CRuntimeClass* m_pInPlaceFrameClass;
    CRuntimeClass* m_pInPlaceViewClass;
    // The server's menus while it is active in place (not owned; null: the
    // container keeps its own menu). Its popups join the container's in
    // the edit group of a shared menu.
    HMENU m_hMenuInPlace;

    // FALSE, the site told nothing more, when the site refuses or the frame
    // cannot be made; TRUE while already active.
    BOOL ActivateInPlace(IOleInPlaceSite* pSite);
    // The server's frame and bars go; the site hears of it.
    void DeactivateInPlace();
    BOOL IsInPlaceActive() const { return m_pInPlaceFrame != nullptr; }
    COleIPFrameWnd* GetInPlaceFrame() const { return m_pInPlaceFrame; }
    IOleInPlaceActiveObject* GetActiveObject() { return &m_activeObject; }
    // What a container embeds: the verbs show, open, in-place activate and
    // UI-activate activate in place through the given site (else the
    // client site), hide deactivates; Close deactivates.
    IOleObject* GetOleObject();
    // The menu the container shows while the server is active: its own
    // groups with the server's popups; null without merging.
    HMENU GetSharedMenu() const { return m_hSharedMenu; }
    // References the container holds on the active object now.
    LONG ActiveObjectReferences() const { return m_activeObject.References(); }

    // The bars on the container's frame (bFrame) take their border space
    // from lpUIWindow and are laid out in it; the border space the window
    // gives is then taken. lpRectBorder (the window's new border) is not
    // needed: the bars are measured again. Without bars on the window, the
    // server asks for no border.
    virtual void OnResizeBorder(LPCRECT lpRectBorder, LPOLEINPLACEUIWINDOW lpUIWindow, BOOL bFrame);

protected:
    void OnChangedViewList() override;

private:
    friend class COleIPFrameWnd;

    class ActiveObject : public IOleInPlaceActiveObject
    {
    public:
        explicit ActiveObject(COleServerDoc* pDoc) : m_pDoc(pDoc), m_nRefs(0) {}
        // References the container holds now.
        LONG References() const { return m_nRefs; }
        STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
        STDMETHODIMP_(ULONG) AddRef() override;
        STDMETHODIMP_(ULONG) Release() override;
        STDMETHODIMP GetWindow(HWND* phwnd) override;
        STDMETHODIMP ContextSensitiveHelp(BOOL fEnterMode) override;
        STDMETHODIMP TranslateAccelerator(LPMSG lpmsg) override;
        STDMETHODIMP OnFrameWindowActivate(BOOL fActivate) override;
        STDMETHODIMP OnDocWindowActivate(BOOL fActivate) override;
        STDMETHODIMP ResizeBorder(LPCRECT prcBorder, IOleInPlaceUIWindow* pUIWindow, BOOL fFrameWindow) override;
        STDMETHODIMP EnableModeless(BOOL fEnable) override;

    private:
        COleServerDoc* m_pDoc;
        LONG m_nRefs;
    };

    class OleObject : public IOleObject
    {
    public:
        explicit OleObject(COleServerDoc* pDoc) : m_pDoc(pDoc), m_nRefs(0) {}
        STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
        STDMETHODIMP_(ULONG) AddRef() override;
        STDMETHODIMP_(ULONG) Release() override;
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

    private:
        COleServerDoc* m_pDoc;
        LONG m_nRefs;
    };

    // The protocol's end, the frame's window left as it is.
    void EndInPlace();
    // The shared menu: the container's groups, the server's popups in the
    // edit group; the container shows it with the active frame as the
    // window its commands go to.
    void MergeMenus(IOleInPlaceFrame* lpFrame, HWND hWndActive);
    // The container takes its menu back; the server's popups leave the
    // shared menu before it goes, since they are the server's.
    void UnmergeMenus(IOleInPlaceFrame* lpFrame);

    ActiveObject m_activeObject;
    OleObject m_oleObject;
    IOleClientSite* m_pClientSite;
    HMENU m_hSharedMenu;
    HOLEMENU m_hOleMenu;
    // Where the server's popups start in the shared menu, and how many.
    int m_nServerMenuFirst;
    int m_nServerMenuCount;
    IOleInPlaceSite* m_pSite;
    IOleInPlaceUIWindow* m_pDocWindow;
    COleIPFrameWnd* m_pInPlaceFrame;
};
