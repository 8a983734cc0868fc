#pragma once

// What the torn-off-menu tests share: a tear-off id pool, a menu whose
// Tools submenu (a separator and a submenu among its items) can be torn
// off, and library MDI frames the test owns, destroyed with the bars their
// frame helper made.

#include "app/CCmdUI.h"
#include "docking/mdi/CVrxPFrameHelper.h"
#include "docking/tests/RealInput.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPTearOffIdPool.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/tests/TestMdiFrame.h"
#include "MenuTestFrame.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

// A frame that may refuse a torn-off bar, and that checks one command
// when asked for its state.
class TearOffFrame : public TestMdiFrame
{
public:
    BOOL refuseTearOff = FALSE;
    int tearOffsAsked = 0;
    UINT checkedCommand = 0;

    BOOL ConfirmMenuTearOff(CVrxPPopupMenu*, CVrxPControlBar*) override
    {
        tearOffsAsked++;
        return !refuseTearOff;
    }
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        if (nID == checkedCommand && nCode == CN_UPDATE_COMMAND_UI && pExtra != nullptr)
        {
            static_cast<CCmdUI*>(pExtra)->SetCheck(1);
            return TRUE;
        }
        return TestMdiFrame::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }
};

class TornOffMenuFixture : public ::testing::Test
{
public:
    // Clear of the frame's own windows' ids (0xE900 is the MDI client's).
    static constexpr UINT firstTearOffId = 0xE840;

protected:
    void SetUp() override
    {
        // The library owns its pool and deletes it when switched off.
        pool = new CVrxPTearOffIdPool(firstTearOffId, firstTearOffId + 9);
        CVrxPTearOffIdPool::SetInstance(pool);
        HMENU hColours = ::CreatePopupMenu();
        ::AppendMenu(hColours, MF_STRING, 310, "&Red");
        ::AppendMenu(hColours, MF_STRING, 311, "&Blue");
        HMENU hTools = ::CreatePopupMenu();
        ::AppendMenu(hTools, MF_STRING, 300, "&Hammer");
        ::AppendMenu(hTools, MF_SEPARATOR, 0, nullptr);
        ::AppendMenu(hTools, MF_STRING, 301, "&Saw\tCtrl+S");
        ::AppendMenu(hTools, MF_POPUP, reinterpret_cast<UINT_PTR>(hColours), "&Colours");
        hMenu = ::CreatePopupMenu();
        ::AppendMenu(hMenu, MF_STRING, 100, "&Copy");
        ::AppendMenu(hMenu, MF_POPUP | MF_MENUBARBREAK, reinterpret_cast<UINT_PTR>(hTools), "&Tools");
        pool->TagTearOffPopups(hMenu);
    }
    void TearDown() override
    {
        if (CVrxPPopupMenu* pOpen = CVrxPPopupMenu::ActivePopup())
            pOpen->CloseChain();
        windriver::pump();
        for (auto& pFrame : frames)
            DestroyFrame(*pFrame);
        frames.clear();
        ::DestroyMenu(hMenu);
        CVrxPTearOffIdPool::SetInstance(nullptr);
    }

    // A frame at the front; null when it could not be made. What a program
    // declares before its stored state comes back goes in prepare.
    TearOffFrame* MakeFrame(const std::function<void(TearOffFrame&)>& prepare = nullptr)
    {
        frames.push_back(std::make_unique<TearOffFrame>());
        TearOffFrame& frame = *frames.back();
        if (!frame.Create(nullptr, "torn off", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 480)))
            return nullptr;
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        if (prepare)
            prepare(frame);
        frame.SetForegroundWindow();
        windriver::pump_until_in_front(frame.GetSafeHwnd());
        return &frame;
    }

    // The frame's window goes first, while the bars' own destruction
    // handlers still run; then the bars the helper made.
    static void DestroyFrame(TearOffFrame& frame)
    {
        std::vector<CVrxPToolBar*> bars;
        CVrxPFrameHelper& helper = frame.GetFrameHelper();
        for (CObList* pList : {&helper.userToolbars, &helper.tearOffBars})
            while (!pList->IsEmpty())
                bars.push_back(static_cast<CVrxPToolBar*>(pList->RemoveHead()));
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
        for (CVrxPToolBar* pBar : bars)
            delete pBar;
    }

    // Opens the menu and its Tools submenu in the frame; the submenu.
    CVrxPPopupMenu* OpenTools(TearOffFrame& frame)
    {
        CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
        pPopup->destroyMenuHandle = FALSE;
        if (!pPopup->CreatePopup(&frame, 100, 100, hMenu, FALSE, TRUE))
            return nullptr;
        pPopup->OpenSubmenu(1, FALSE);
        // Unfolded and still: a press on an unfolding menu's caption may
        // miss it.
        windriver::pump_until([pPopup] {
            const CVrxPPopupMenu* pSubmenu = pPopup->Submenu();
            return pPopup->IsAnimationDone() && pSubmenu != nullptr && pSubmenu->IsAnimationDone() &&
                   windriver::painted(pSubmenu->GetSafeHwnd());
        });
        return pPopup->Submenu();
    }

    // Presses on the caption, moves off it to the point and lets go, paced
    // as a user moves: the new bar follows the mouse until the release.
    static void DragCaptionTo(CVrxPPopupMenu* pSubmenu, CPoint pointTo)
    {
        CPoint point = pSubmenu->TearOffCaption().CenterPoint();
        pSubmenu->ClientToScreen(&point);
        using realinput::InputStep;
        realinput::Play({InputStep(InputStep::move, point), InputStep(InputStep::press, point),
                         InputStep(InputStep::move, CPoint(point.x + 3, point.y + 1)),
                         InputStep(InputStep::move, pointTo), InputStep(InputStep::release, pointTo)});
    }

    CVrxPTearOffIdPool* pool = nullptr;
    HMENU hMenu = NULL;
    std::vector<std::unique_ptr<TearOffFrame>> frames;
};
