#pragma once

// What the library's two in-place frames add to the framework's: the frame
// helper and bar manager, and the top-level frame override, which the frame
// takes while it is active and gives back (to the frame that had it, when
// that is still a frame) when it is deactivated or destroyed.

#include "docking/CVrxPFrameBarManager.h"
#include "docking/mdi/CVrxPFrameHelper.h"

class COleIPFrameWnd;

class CVrxPOleInPlaceFrameCore
{
public:
    explicit CVrxPOleInPlaceFrameCore(COleIPFrameWnd* pFrame);
    CVrxPOleInPlaceFrameCore(const CVrxPOleInPlaceFrameCore&) = delete;
    CVrxPOleInPlaceFrameCore& operator=(const CVrxPOleInPlaceFrameCore&) = delete;

    CVrxPFrameHelper helper;
    CVrxPFrameBarManager barManager;
    BOOL contextHelp;
    // The override's window when this frame took it.
    HWND previousTopLevelFrame;

    void PrepareCreate();
    // The library's messages, and the frame's own steps before the
    // framework's for WM_CLOSE, WM_DESTROY and idle updates. TRUE, with the
    // result, when the message needs nothing more.
    BOOL HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // The frame's steps after the framework's: activation takes the
    // override, deactivation closes the open popup and gives it back.
    void AfterMessage(UINT message, WPARAM wParam);
    // Menu keys, and mouse presses while a popup may be open; TRUE when
    // taken.
    BOOL PreTranslate(const MSG* pMsg);
    // The view (the preview view while previewing) takes the bar manager's
    // outer rectangle less the border space. Only while previewing unless
    // bAlways.
    void PlaceView(BOOL bAlways);

private:
    void TakeOverride();
    // WM_CLOSE to the open popup menu, when there is one.
    static void CloseOpenPopup();
    void GiveBackOverride();

    COleIPFrameWnd* m_pFrame;
};
