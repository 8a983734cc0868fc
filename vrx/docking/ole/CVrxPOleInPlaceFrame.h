#pragma once

// The library's in-place frames over the framework's (Base): the frame
// helper and bar manager, the library frames' slots, the top-level frame
// override while active, the bars' print preview, and a library container
// frame in place of the framework's on the first control-bar creation. A
// server's own OnCreateControlBars calls this one first and then makes its
// bars on GetContainerFrame().

#include "docking/frames/VrxPContextHelp.h"
#include "docking/mdi/CVrxPFrameSlots.h"
#include "docking/ole/CVrxPOleCntrFrameWnd.h"
#include "docking/ole/CVrxPOleInPlaceFrameCore.h"
#include "docking/preview/VrxPPreviewBars.h"
#include "printing/CPrintPreviewState.h"

template <class Base>
class CVrxPOleInPlaceFrame : public Base, public CVrxPFrameSlots
{
public:
    CVrxPOleInPlaceFrame() : CVrxPFrameSlots(m_core.helper, m_core.barManager), m_core(this) {}

    CVrxPFrameHelper& GetFrameHelper() { return m_core.helper; }
    CVrxPFrameBarManager& GetBarManager() { return m_core.barManager; }
    // The window of the top-level frame override this frame took over.
    HWND GetPreviousTopLevelFrame() const { return m_core.previousTopLevelFrame; }

    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = NULL, CCreateContext* pContext = NULL) override
    {
        m_core.helper.resourceId = nIDResource;
        CVrxPFrameHelper::ReadLargeIconsOption();
        return Base::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext);
    }
    BOOL PreCreateWindow(CREATESTRUCT& cs) override
    {
        m_core.PrepareCreate();
        return Base::PreCreateWindow(cs);
    }
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        return m_core.PreTranslate(pMsg) || Base::PreTranslateMessage(pMsg);
    }
    // An accelerator's command counts as used; none runs while the bars
    // are customised.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        return m_core.helper.DropsCommand(wParam) || Base::OnCommand(wParam, lParam);
    }
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        return Base::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo) ||
               RouteViewBarCommand(nID, nCode, pExtra, pHandlerInfo) ||
               m_core.barManager.OnBarMenuCommand(nID, nCode, pExtra, pHandlerInfo);
    }
    // The bar manager hides its bars for a preview and shows them after;
    // the framework leaves the library's bars alone.
    void OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState) override
    {
        m_core.barManager.SetPrintPreviewMode(bPreview, pState);
        const DWORD dwStates = pState->dwStates;
        Base::OnSetPreviewMode(bPreview, pState);
        pState->dwStates = VrxPPreviewStatesAfter(this, bPreview, dwStates, pState->dwStates);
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
    // With no context while the frame's context help runs, it starts
    // again; else the framework's help. The frame maps no command to it.
    void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT) override
    {
        if (!VrxPContextHelpInstead(this, m_core.contextHelp, dwData))
            Base::WinHelp(dwData, nCmd);
    }
    void HtmlHelp(DWORD_PTR dwData, UINT nCmd = 0x000F) override
    {
        if (!VrxPContextHelpInstead(this, m_core.contextHelp, dwData))
            Base::HtmlHelp(dwData, nCmd);
    }
    // The library's context help (the toolbars hot-track while it runs).
    void RunContextHelp() { VrxPRunContextHelp(this, m_core.contextHelp); }
    BOOL IsContextHelpRunning() const { return m_core.contextHelp; }
    // The bar manager lays out its docked bars.
    void ArrangeDockedBars(HDWP hdwp) override { m_core.barManager.AdjustDockingLayout(hdwp); }

    // The frame's own bars.
    BOOL RegisterBar(CWnd* pBar, BOOL bTail = TRUE) { return m_core.barManager.AddBar(pBar, bTail); }
    BOOL RegisterBarNextTo(CWnd* pBar, CWnd* pExisting, BOOL bAfter)
    {
        return m_core.barManager.InsertBar(pBar, pExisting, bAfter);
    }
    // The bar leaves the frame's bars (the auto-hide sliders' list with
    // bFromAutoHideList), pReplacement taking its place; bDestroy destroys
    // its window, bRelayout lays the bars out again.
    BOOL UnregisterBar(CWnd* pBar, BOOL bDestroy = FALSE, BOOL bRelayout = FALSE, BOOL bFromAutoHideList = FALSE,
                       CWnd* pReplacement = nullptr)
    {
        return m_core.barManager.RemoveBarFromList(pBar, bDestroy, bRelayout, bFromAutoHideList, pReplacement);
    }
    void PlaceBarDocked(CVrxPBaseControlBar* pBar, UINT nDockBarId = 0, const CRect* pRect = nullptr)
    {
        m_core.barManager.DockControlBar(pBar, nDockBarId, pRect);
    }
    CWnd* LookupBarById(UINT nID) const { return m_core.barManager.FindBarByID(nID); }
    CVrxPBaseControlBar* FindBarAtPoint(CPoint point, int nSensitivity, BOOL bExact, CRuntimeClass* pClass) const
    {
        return m_core.barManager.BarFromPoint(point, nSensitivity, bExact, pClass, FALSE, nullptr);
    }
    BOOL TestDockingEdge(CPoint point, DWORD& dwAlignment, BOOL& bInner) const
    {
        return m_core.barManager.IsPointNearDockSite(point, dwAlignment, bInner);
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        LRESULT result = 0;
        if (m_core.HandleMessage(message, wParam, lParam, result))
            return result;
        result = Base::WindowProc(message, wParam, lParam);
        m_core.AfterMessage(message, wParam);
        return result;
    }
    // The framework's layout, then (unless nested) the docked bars' when
    // bDockedBars, the bar manager's whole layout and the view's place.
    void LayoutFrame(BOOL bNotify, BOOL bDockedBars)
    {
        if (this->m_bInRecalcLayout)
            return;
        Base::RecalcLayout(bNotify);
        this->m_bInRecalcLayout = TRUE;
        if (bDockedBars)
            ArrangeDockedBars(NULL);
        m_core.barManager.RecalcLayout();
        m_core.PlaceView(bDockedBars);
        this->m_bInRecalcLayout = FALSE;
    }

    CVrxPOleInPlaceFrameCore m_core;
};
