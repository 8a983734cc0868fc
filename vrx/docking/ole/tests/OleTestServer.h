#pragma once

// A small in-process server for the library's in-place frames: a view that
// names itself, and frames that dock one toolbar at the top of the
// container's frame window, one of whose commands is never available. The
// frames note the command they ran and the popups that closed, and refuse
// popups when told to.

#include "app/CCmdUI.h"
#include "docking/CVrxPDockBar.h"
#include "docking/ole/CVrxPOleDocIPFrameWnd.h"
#include "docking/ole/CVrxPOleIPFrameWnd.h"
#include "frames/CView.h"
#include "gdi/CDC.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"

inline constexpr UINT kToolbarId = 0xE820;
inline constexpr UINT kEnabledCommand = 0x8200;
inline constexpr UINT kDisabledCommand = 0x8201;

class InPlaceView : public CView
{
    DECLARE_DYNCREATE(InPlaceView)
protected:
    void OnDraw(CDC* pDC) override
    {
        CRect rect;
        GetClientRect(&rect);
        ::DrawTextA(pDC->GetSafeHdc(), "Server document", -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
};

// The server's frame: one toolbar docked at the top of the container's
// frame window; one of its commands is never available.
template <class Base>
class ServerFrame : public Base
{
public:
    CVrxPToolBar toolbar;
    UINT lastCommand = 0;
    BOOL refusePopups = FALSE;
    int popupsClosed = 0;

    BOOL OnPopupMenuShown(CVrxPPopupMenu*) override { return !refusePopups; }
    void OnPopupMenuClosed(CVrxPPopupMenu* pPopup) override
    {
        popupsClosed++;
        Base::OnPopupMenuClosed(pPopup);
    }

    BOOL OnCreateControlBars(CFrameWnd* pWndFrame, CFrameWnd* pWndDoc) override
    {
        if (!Base::OnCreateControlBars(pWndFrame, pWndDoc))
            return FALSE;
        CVrxPOleCntrFrameWnd* pContainer = dynamic_cast<CVrxPOleCntrFrameWnd*>(this->GetContainerFrame());
        if (pContainer == nullptr)
            return FALSE;
        pContainer->GetBarManager().EnableDocking(CBRS_ALIGN_ANY);
        if (!toolbar.CreateWithDefaultStyle(pContainer, CVrxPFrameHelper::userToolbarStyle, kToolbarId))
            return FALSE;
        const char* const texts[] = {"Bold", "Italic", "Insert Table"};
        for (UINT i = 0; i < 3; i++)
        {
            CVrxPToolbarButton button(kEnabledCommand + i, -1, texts[i]);
            button.textShown = TRUE;
            toolbar.InsertButtonCopy(button);
        }
        toolbar.SetOwner(this);
        toolbar.AllowDocking(CBRS_ALIGN_ANY);
        pContainer->GetBarManager().DockControlBar(&toolbar, CVrxPDockBar::idTop, nullptr);
        return TRUE;
    }
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        if (nCode == CN_UPDATE_COMMAND_UI && pExtra != nullptr && (nID == kEnabledCommand || nID == kDisabledCommand))
        {
            static_cast<CCmdUI*>(pExtra)->Enable(nID == kEnabledCommand);
            return TRUE;
        }
        if (nCode == CN_COMMAND && pExtra == nullptr && pHandlerInfo == nullptr && nID == kEnabledCommand)
        {
            lastCommand = nID;
            return TRUE;
        }
        return Base::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }
};

class IPServerFrame : public ServerFrame<CVrxPOleIPFrameWnd>
{
    DECLARE_DYNCREATE(IPServerFrame)
};

class DocIPServerFrame : public ServerFrame<CVrxPOleDocIPFrameWnd>
{
    DECLARE_DYNCREATE(DocIPServerFrame)
};

