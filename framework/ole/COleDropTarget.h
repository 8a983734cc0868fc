#pragma once

// A window's side of drag and drop: registered for the window, it turns the
// system's calls into virtual handlers with client coordinates and the data
// wrapped as a COleDataObject. The defaults accept nothing.

#include "core/Platform.h"
#include "ole/DropEffect.h"
#include "ole/COleDataObject.h"
#include "strings/CPoint.h"

#include <ole2.h>

class CWnd;

class FRAMEWORK_API COleDropTarget
{
public:
    COleDropTarget();
    virtual ~COleDropTarget();
    COleDropTarget(const COleDropTarget&) = delete;
    COleDropTarget& operator=(const COleDropTarget&) = delete;

    // FALSE when the window has no handle or the platform's drag and drop
    // is not started on this thread (OleInitialize).
    BOOL Register(CWnd* pWnd);
    void Revoke();
    HWND GetRegisteredWindow() const { return m_hWnd; }

    virtual DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual void OnDragLeave(CWnd* pWnd);
    // The effect performed, DROPEFFECT_NONE when nothing was dropped.
    virtual DROPEFFECT OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
    // Asked first at a drop with the effect settled on and the effects the
    // source allows; (DROPEFFECT)-1, the default, leaves the drop to OnDrop.
    virtual DROPEFFECT OnDropEx(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropDefault,
                                DROPEFFECT dropList, CPoint point);
    // Asked before OnDragEnter and OnDragOver: an answer holding
    // DROPEFFECT_SCROLL is the drag's effect and the other is not asked.
    virtual DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point);
    // The band inside a window's edges that scrolls it during a drag, the
    // wait before its first step and between steps (milliseconds).
    static int nScrollInset;
    static UINT nScrollDelay;
    static UINT nScrollInterval;

private:
    struct Target : IDropTarget
    {
        explicit Target(COleDropTarget* pOwner) : owner(pOwner) {}
        STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
        STDMETHODIMP_(ULONG) AddRef() override { return 1; }
        STDMETHODIMP_(ULONG) Release() override { return 1; }
        STDMETHODIMP DragEnter(IDataObject* pDataObject, DWORD dwKeyState, POINTL pt, DWORD* pdwEffect) override;
        STDMETHODIMP DragOver(DWORD dwKeyState, POINTL pt, DWORD* pdwEffect) override;
        STDMETHODIMP DragLeave() override;
        STDMETHODIMP Drop(IDataObject* pDataObject, DWORD dwKeyState, POINTL pt, DWORD* pdwEffect) override;
        COleDropTarget* owner;
    };
    CPoint ClientPoint(POINTL pt) const;
    DROPEFFECT EffectAt(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point, bool bEnter);

    Target m_target;
    HWND m_hWnd;
    // The data of the drag over the window, held from enter to leave or drop.
    COleDataObject m_data;
};
