#pragma once

// An object embedded in a container document, and the container's side of
// showing it in place in one of the document's views: the item is the
// object's client site and in-place site, and stands for the view's
// top-level frame. That frame lays out bars of its own, so the object gets
// no border space for its bars; the menu the object shares is kept for the
// frame to show (a frame asks for it when its menu is updated). While the
// object is active, the container frame and the view's own frame hold the
// item's frame hook.

#include "core/CObject.h"
#include "ole/COleFrameHook.h"

#include <ole2.h>

class CFrameWnd;
class CView;
class CWnd;
class COleDocument;

class FRAMEWORK_API COleClientItem : public CObject
{
    DECLARE_DYNAMIC(COleClientItem)
public:
    explicit COleClientItem(COleDocument* pContainerDoc);
    ~COleClientItem() override;
    COleClientItem(const COleClientItem&) = delete;
    COleClientItem& operator=(const COleClientItem&) = delete;

    COleDocument* GetDocument() const { return m_pDocument; }

    // The object the item shows; the item becomes its client site. An
    // object shown before is closed first. FALSE for none.
    BOOL SetObject(IOleObject* pObject);
    IOleObject* GetOleObject() const { return m_pObject; }

    // The object runs the verb in the view's window, placed over its
    // client area. FALSE without an object or a view window, or when the
    // object did not carry the verb out.
    BOOL DoVerb(LONG nVerb, CView* pView);
    // The object leaves the view (it is asked to hide, and one that does
    // not answer is let go of all the same); also when the view goes while
    // the object is active in it.
    void Deactivate();
    // Deactivated, closed without saving, and let go.
    void Close();

    BOOL IsInPlaceActive() const { return m_bInPlaceActive; }
    // The view the object is active in; null while it is not.
    CView* GetActiveView() const { return m_bInPlaceActive ? m_pView : nullptr; }
    // The object's own window while it is active in place and has told
    // the frame of itself; else null.
    CWnd* GetInPlaceWindow() const;
    // The menu the object asked the frame to show; null: the frame's own.
    HMENU GetSharedMenu() const { return m_hSharedMenu; }
    // The frame standing for the container: the view's top-level frame,
    // kept while the object is active (the view may go first).
    CFrameWnd* GetContainerFrame() const;
    // The hook the frames hold while the object is active in place; null
    // while it is not.
    COleFrameHook* GetInPlaceFrame() { return m_bInPlaceActive ? &m_frameHook : nullptr; }

private:
    friend class COleFrameHook;

    class ClientSite : public IOleClientSite
    {
    public:
        explicit ClientSite(COleClientItem* pItem) : item(pItem) {}
        STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
        STDMETHODIMP_(ULONG) AddRef() override { return static_cast<ULONG>(++refs); }
        STDMETHODIMP_(ULONG) Release() override { return static_cast<ULONG>(--refs); }
        STDMETHODIMP SaveObject() override { return E_NOTIMPL; }
        STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
        STDMETHODIMP GetContainer(IOleContainer**) override { return E_NOINTERFACE; }
        STDMETHODIMP ShowObject() override { return S_OK; }
        STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
        STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

        COleClientItem* item;
        LONG refs = 0;
    };
    class InPlaceSite : public IOleInPlaceSite
    {
    public:
        explicit InPlaceSite(COleClientItem* pItem) : item(pItem) {}
        STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
        STDMETHODIMP_(ULONG) AddRef() override { return static_cast<ULONG>(++refs); }
        STDMETHODIMP_(ULONG) Release() override { return static_cast<ULONG>(--refs); }
        STDMETHODIMP GetWindow(HWND* phwnd) override;
        STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
        STDMETHODIMP CanInPlaceActivate() override;
        STDMETHODIMP OnInPlaceActivate() override;
        STDMETHODIMP OnUIActivate() override { return S_OK; }
        STDMETHODIMP GetWindowContext(IOleInPlaceFrame** ppFrame, IOleInPlaceUIWindow** ppDoc, LPRECT lprcPosRect,
                                      LPRECT lprcClipRect, LPOLEINPLACEFRAMEINFO lpFrameInfo) override;
        STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
        STDMETHODIMP OnUIDeactivate(BOOL) override { return S_OK; }
        STDMETHODIMP OnInPlaceDeactivate() override;
        STDMETHODIMP DiscardUndoState() override { return E_NOTIMPL; }
        STDMETHODIMP DeactivateAndUndo() override { return E_NOTIMPL; }
        STDMETHODIMP OnPosRectChange(LPCRECT) override { return E_NOTIMPL; }

        COleClientItem* item;
        LONG refs = 0;
    };
    class InPlaceFrame : public IOleInPlaceFrame
    {
    public:
        explicit InPlaceFrame(COleClientItem* pItem) : item(pItem) {}
        STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
        STDMETHODIMP_(ULONG) AddRef() override { return static_cast<ULONG>(++refs); }
        STDMETHODIMP_(ULONG) Release() override { return static_cast<ULONG>(--refs); }
        STDMETHODIMP GetWindow(HWND* phwnd) override;
        STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
        STDMETHODIMP GetBorder(LPRECT lprectBorder) override;
        STDMETHODIMP RequestBorderSpace(LPCBORDERWIDTHS pborderwidths) override;
        STDMETHODIMP SetBorderSpace(LPCBORDERWIDTHS pborderwidths) override;
        STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject* pActiveObject, LPCOLESTR) override;
        STDMETHODIMP InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS lpMenuWidths) override;
        STDMETHODIMP SetMenu(HMENU hmenuShared, HOLEMENU holemenu, HWND hwndActiveObject) override;
        STDMETHODIMP RemoveMenus(HMENU) override { return S_OK; }
        STDMETHODIMP SetStatusText(LPCOLESTR) override { return S_OK; }
        STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }
        STDMETHODIMP TranslateAccelerator(LPMSG, WORD) override { return S_FALSE; }

        COleClientItem* item;
        LONG refs = 0;
    };

    // The interfaces of this item that the object may ask any of them for.
    HRESULT QueryItemInterface(REFIID riid, void** ppv);
    void ReleaseActiveObject();
    // The container frame and, when it is another, the view's own frame
    // hold the hook from the activation to its end.
    void HookFrames();
    void UnhookFrames();
    // The active object sizes its bars over the container frame's client
    // area again.
    void ResizeActiveObjectBorder();

    COleDocument* m_pDocument;
    IOleObject* m_pObject = nullptr;
    CView* m_pView = nullptr;
    BOOL m_bInPlaceActive = FALSE;
    IOleInPlaceActiveObject* m_pActiveObject = nullptr;
    HMENU m_hSharedMenu = NULL;
    HWND m_hContainerFrame = NULL;
    HWND m_hViewFrame = NULL;
    COleFrameHook m_frameHook;
    ClientSite m_clientSite;
    InPlaceSite m_inPlaceSite;
    InPlaceFrame m_inPlaceFrame;
};
