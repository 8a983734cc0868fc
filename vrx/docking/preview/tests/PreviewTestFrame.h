/*
 * Builds the window that the preview tests open, fill and inspect. Open has to come first: it
 * creates the frame, docks the toolbar and then creates the view through its runtime class.
 * AddStatusBar or AddMessageLine may follow, one or the other, since both use the id
 * AFX_IDW_STATUS_BAR. Texts sent to the frame pass through WindowProc, which records them before
 * the base class acts on them.
 */
#pragma once

// A library single-document frame for the preview tests: a toolbar docked
// at the top, and a view of three pages that prints each page's name and a
// few lines. The frame keeps the message-line texts it is given, and may
// show them on a library status bar or on a plain message line.

#include "docking/CVrxPDockBar.h"
#include "docking/CVrxPStatusBar.h"
#include "docking/frames/CVrxPFrameWnd.h"
#include "frames/CView.h"
#include "frames/FrameIds.h"
#include "gdi/CDC.h"
#include "printing/CPrintInfo.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "windows/FrameworkMessages.h"

#include <string>
#include <vector>

class PreviewPagesView : public CView
{
    DECLARE_DYNCREATE(PreviewPagesView)
public:
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        // Three pages are the least that let a two-page preview move on by one, from pages 1-2 to
        // 2-3.
        pInfo->SetMaxPage(3);
        return TRUE;
    }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override
    {
        HDC hDC = pDC->GetSafeHdc();
        // Only the width and height are used below, so the drawing assumes a rectangle that starts
        // at 0,0.
        const CRect page = pInfo->m_rectDraw;
        HFONT hFont = ::CreateFontA(page.Height() / 14, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, 0, 0, 0,
                                    0, "Arial");
        HGDIOBJ hOld = ::SelectObject(hDC, hFont);
        CString strTitle;
        strTitle.Format("Page %u", pInfo->m_nCurPage);
        ::SetBkMode(hDC, TRANSPARENT);
        ::TextOutA(hDC, page.Width() / 10, page.Height() / 12, strTitle, strTitle.GetLength());
        ::SelectObject(hDC, hOld);
        ::DeleteObject(hFont);
        // The bars run from a quarter to about four fifths of the page: at a height of 1000 the
        // first is at y 250, the last at 250 + 11 * 1000 / 20 = 800, each 12 high. Every third one
        // ends at 60% of the width instead of 90%, like the last line of a paragraph.
        for (int i = 0; i < 12; i++)
        {
            const int y = page.Height() / 4 + i * page.Height() / 20;
            const CRect line(page.Width() / 10, y, page.Width() * (i % 3 == 2 ? 6 : 9) / 10, y + page.Height() / 80);
            ::FillRect(hDC, &line, static_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH)));
        }
    }

protected:
    void OnDraw(CDC* pDC) override
    {
        CRect rect;
        GetClientRect(&rect);
        ::DrawTextA(pDC->GetSafeHdc(), "The document", -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
};

class PreviewTestFrame : public CVrxPFrameWnd
{
public:
    // In order of arrival, so back() is the latest text.
    std::vector<std::string> messages;
    CVrxPToolBar bar;
    CVrxPStatusBar statusBar;
    CWnd messageLine;
    // Null until Open has created the view.
    PreviewPagesView* view = nullptr;

    BOOL Open(LPCTSTR lpszTitle, const CRect& rect)
    {
        if (!Create(nullptr, lpszTitle, WS_OVERLAPPEDWINDOW | WS_VISIBLE, rect))
            return FALSE;
        AllowDockingSides(CBRS_ALIGN_ANY);
        if (!bar.CreateWithDefaultStyle(this, CVrxPFrameHelper::userToolbarStyle, 0xE820))
            return FALSE;
        const char* const texts[] = {"Open", "Save", "Preview"};
        for (UINT i = 0; i < 3; i++)
            bar.InsertButtonCopy(CVrxPToolbarButton(0x8100 + i, -1, texts[i]));
        bar.AllowDocking(CBRS_ALIGN_ANY);
        GetBarManager().DockControlBar(&bar, CVrxPDockBar::idTop, nullptr);
        CCreateContext context;
        // CreateView makes the object from this class alone, which is why the view is declared
        // DYNCREATE.
        context.m_pNewViewClass = RUNTIME_CLASS(PreviewPagesView);
        view = static_cast<PreviewPagesView*>(CreateView(&context));
        if (view == nullptr)
            return FALSE;
        SetActiveView(view, FALSE);
        RecalcLayout();
        return TRUE;
    }

    BOOL AddStatusBar()
    {
        if (!statusBar.CreateBar(this, AFX_IDW_STATUS_BAR))
            return FALSE;
        // The manager must know the bar before the layout runs, so that the view gives up room for
        // it.
        GetBarManager().AddBar(&statusBar);
        RecalcLayout();
        return TRUE;
    }
    // A static control as the frame's message bar, along its bottom edge.
    BOOL AddMessageLine()
    {
        // The control lies over the bottom 20 pixels, 480 to 500 in a client area 500 high. It is
        // not given to the bar manager.
        CRect client;
        GetClientRect(&client);
        return messageLine.Create("STATIC", "", WS_CHILD | WS_VISIBLE,
                                  CRect(0, client.bottom - 20, client.right, client.bottom), this,
                                  AFX_IDW_STATUS_BAR);
    }

protected:
    // The base class would delete the frame here, but the tests hold it as a local or a member.
    void PostNcDestroy() override {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // A message that carries only a string id has a null lParam and is not recorded.
        if (message == WM_SETMESSAGESTRING && lParam != 0)
            messages.push_back(reinterpret_cast<LPCTSTR>(lParam));
        return CVrxPFrameWnd::WindowProc(message, wParam, lParam);
    }
};
