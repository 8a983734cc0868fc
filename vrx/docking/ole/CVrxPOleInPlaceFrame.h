#pragma once

// The library's in-place frames over the framework's (Base): the frame
// helper and bar manager, the top-level frame override while active, the
// bars' print preview, and a library container frame in place of the
// framework's on the first control-bar creation. A server's own
// OnCreateControlBars calls this one first and then makes its bars on
// GetContainerFrame().

#include "docking/ole/CVrxPOleCntrFrameWnd.h"
#include "docking/ole/CVrxPOleInPlaceFrameCore.h"

template <class Base>
class CVrxPOleInPlaceFrame : public Base
{
public:
    CVrxPOleInPlaceFrame() : m_core(this) {}

    CVrxPFrameHelper& GetFrameHelper() { return m_core.helper; }
    CVrxPFrameBarManager& GetBarManager() { return m_core.barManager; }
    // The window of the top-level frame override this frame took over.
    HWND GetPreviousTopLevelFrame() const { return m_core.previousTopLevelFrame; }

    BOOL PreCreateWindow(CREATESTRUCT& cs) override
    {
        m_core.PrepareCreate();
        return Base::PreCreateWindow(cs);
    }
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        return m_core.PreTranslate(pMsg) || Base::PreTranslateMessage(pMsg);
    }
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        return Base::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo) ||
               m_core.barManager.OnBarMenuCommand(nID, nCode, pExtra, pHandlerInfo);
    }
    void OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState) override
    {
        m_core.barManager.SetPrintPreviewMode(bPreview);
        Base::OnSetPreviewMode(bPreview, pState);
        this->RecalcLayout(TRUE);
    }
    BOOL OnCreateControlBars(CFrameWnd* pWndFrame, CFrameWnd*) override
    {
        if (dynamic_cast<CVrxPOleCntrFrameWnd*>(pWndFrame) != nullptr)
            return TRUE;
        CVrxPOleCntrFrameWnd* pLibraryFrame = new CVrxPOleCntrFrameWnd(this);
        this->SetContainerFrame(pLibraryFrame);
        pLibraryFrame->OnContainerWindowAttached();
        return TRUE;
    }
    // The bar manager lays out its docked bars.
    virtual void ArrangeDockedBars(HDWP hdwp) { m_core.barManager.AdjustDockingLayout(hdwp); }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        LRESULT result = 0;
        if (m_core.HandleMessage(message, wParam, lParam, result))
            return result;
        return Base::WindowProc(message, wParam, lParam);
    }
    // The framework's layout, then (unless nested) the docked bars' when
    // bDockedBars, and the view's place.
    void LayoutFrame(BOOL bNotify, BOOL bDockedBars)
    {
        if (this->m_bInRecalcLayout)
            return;
        Base::RecalcLayout(bNotify);
        this->m_bInRecalcLayout = TRUE;
        if (bDockedBars)
            ArrangeDockedBars(NULL);
        m_core.PlaceView(bDockedBars);
        this->m_bInRecalcLayout = FALSE;
    }

    CVrxPOleInPlaceFrameCore m_core;
};
