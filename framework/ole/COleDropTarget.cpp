/*
 * Registers a window for drag and drop and turns the system's calls into the virtual handlers.
 * Entering wraps the source's data in m_data, which serves the moves that follow; a drop works
 * from a wrapper of its own. The answers while dragging are masked with the effects the source
 * allows, while the result of a drop is passed back as the handler gave it.
 */
#include "ole/COleDropTarget.h"

#include "windows/CWnd.h"

COleDropTarget::COleDropTarget() : m_target(this), m_hWnd(NULL)
{
}

COleDropTarget::~COleDropTarget()
{
    Revoke();
}

BOOL COleDropTarget::Register(CWnd* pWnd)
{
    HWND hWnd = pWnd != nullptr ? pWnd->GetSafeHwnd() : NULL;
    // The handle is kept only after success, so Revoke has nothing to undo for a registration that
    // failed.
    if (hWnd == NULL || FAILED(::RegisterDragDrop(hWnd, &m_target)))
        return FALSE;
    m_hWnd = hWnd;
    return TRUE;
}

void COleDropTarget::Revoke()
{
    if (m_hWnd != NULL)
        ::RevokeDragDrop(m_hWnd);
    m_hWnd = NULL;
    m_data.Release();
}

DROPEFFECT COleDropTarget::OnDragEnter(CWnd*, COleDataObject*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

DROPEFFECT COleDropTarget::OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

void COleDropTarget::OnDragLeave(CWnd*)
{
}

DROPEFFECT COleDropTarget::OnDrop(CWnd*, COleDataObject*, DROPEFFECT, CPoint)
{
    return DROPEFFECT_NONE;
}

DROPEFFECT COleDropTarget::OnDropEx(CWnd*, COleDataObject*, DROPEFFECT, DROPEFFECT, CPoint)
{
    // Stands for "not handled": Drop sees it and calls OnDrop. It differs from DROPEFFECT_NONE,
    // which would be taken as the final result.
    return static_cast<DROPEFFECT>(-1);
}

DROPEFFECT COleDropTarget::OnDragScroll(CWnd*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

int COleDropTarget::nScrollInset = DD_DEFSCROLLINSET;
UINT COleDropTarget::nScrollDelay = DD_DEFSCROLLDELAY;
UINT COleDropTarget::nScrollInterval = DD_DEFSCROLLINTERVAL;

DROPEFFECT COleDropTarget::EffectAt(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point, bool bEnter)
{
    CWnd* pWnd = CWnd::FromHandle(m_hWnd);
    const DROPEFFECT scroll = OnDragScroll(pWnd, dwKeyState, point);
    if ((scroll & DROPEFFECT_SCROLL) != 0)
        return scroll;
    return bEnter ? OnDragEnter(pWnd, pDataObject, dwKeyState, point) : OnDragOver(pWnd, pDataObject, dwKeyState, point);
}

CPoint COleDropTarget::ClientPoint(POINTL pt) const
{
    CPoint point(pt.x, pt.y);
    ::ScreenToClient(m_hWnd, &point);
    return point;
}

STDMETHODIMP COleDropTarget::Target::QueryInterface(REFIID riid, void** ppv)
{
    if (riid == IID_IUnknown || riid == IID_IDropTarget)
    {
        *ppv = static_cast<IDropTarget*>(this);
        return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}

// The handlers' effect is limited to what the source allows.
STDMETHODIMP COleDropTarget::Target::DragEnter(IDataObject* pDataObject, DWORD dwKeyState, POINTL pt, DWORD* pdwEffect)
{
    // The caller's pointer is only lent for the call, so the wrapper, which stays until leave or
    // drop, gets a reference of its own.
    pDataObject->AddRef();
    owner->m_data.Attach(pDataObject);
    *pdwEffect &= owner->EffectAt(&owner->m_data, dwKeyState, owner->ClientPoint(pt), true);
    return S_OK;
}

STDMETHODIMP COleDropTarget::Target::DragOver(DWORD dwKeyState, POINTL pt, DWORD* pdwEffect)
{
    // No data is held before an enter or after Revoke, so the handlers are not asked.
    if (owner->m_data.GetIDataObject() == nullptr)
    {
        *pdwEffect = DROPEFFECT_NONE;
        return S_OK;
    }
    *pdwEffect &= owner->EffectAt(&owner->m_data, dwKeyState, owner->ClientPoint(pt), false);
    return S_OK;
}

STDMETHODIMP COleDropTarget::Target::DragLeave()
{
    owner->OnDragLeave(CWnd::FromHandle(owner->m_hWnd));
    owner->m_data.Release();
    return S_OK;
}

// The effect is asked once more at the drop point; none leaves the window.
STDMETHODIMP COleDropTarget::Target::Drop(IDataObject* pDataObject, DWORD dwKeyState, POINTL pt, DWORD* pdwEffect)
{
    COleDataObject data;
    // This separate reference keeps the data usable after m_data is released below, before the
    // drop handlers run.
    pDataObject->AddRef();
    data.Attach(pDataObject);
    CWnd* pWnd = CWnd::FromHandle(owner->m_hWnd);
    const CPoint point = owner->ClientPoint(pt);
    // With copy and move allowed (1 | 2 = 3), an answer of move (2) gives 2, while link (4) gives
    // 0 and the drop ends as a leave. OnDragScroll is not asked here.
    const DROPEFFECT effect = *pdwEffect & owner->OnDragOver(pWnd, &data, dwKeyState, point);
    owner->m_data.Release();
    if (effect == DROPEFFECT_NONE)
    {
        owner->OnDragLeave(pWnd);
        *pdwEffect = DROPEFFECT_NONE;
        return S_OK;
    }
    DROPEFFECT dropped = owner->OnDropEx(pWnd, &data, effect, *pdwEffect, point);
    if (dropped == static_cast<DROPEFFECT>(-1))
        dropped = owner->OnDrop(pWnd, &data, effect, point);
    *pdwEffect = dropped;
    return S_OK;
}
