#pragma once

// A document that a container shows in place: the in-place activation
// through the container's site (an in-place frame of the document's class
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

    // FALSE, the site told nothing more, when the site refuses or the frame
    // cannot be made; TRUE while already active.
    BOOL ActivateInPlace(IOleInPlaceSite* pSite);
    // The server's frame and bars go; the site hears of it.
    void DeactivateInPlace();
    BOOL IsInPlaceActive() const { return m_pInPlaceFrame != nullptr; }
    COleIPFrameWnd* GetInPlaceFrame() const { return m_pInPlaceFrame; }
    IOleInPlaceActiveObject* GetActiveObject() { return &m_activeObject; }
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

    // The protocol's end, the frame's window left as it is.
    void EndInPlace();

    ActiveObject m_activeObject;
    IOleInPlaceSite* m_pSite;
    IOleInPlaceUIWindow* m_pDocWindow;
    COleIPFrameWnd* m_pInPlaceFrame;
};
