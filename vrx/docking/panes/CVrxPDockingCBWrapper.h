#pragma once

// A docking pane whose client area is one other window, adopted as its
// child and kept at the client area's size: any window docks, floats and
// joins tab groups through it. A tab window wraps a tab's window in one
// when the tab is torn off. The wrapped window is not owned.
//
// Registry: VrxPBuildRegistryPath("VrxControlBars", profile) +
// "VrxPDockingCBWrapper-<id>" (or "-<id><sub-index in hex>"), value
// "BarName", the wrapper's window text; the pane's own values follow under
// its own key.

#include "docking/CVrxPDockingControlBar.h"

class CVrxPDockingCBWrapper : public CVrxPDockingControlBar
{
    DECLARE_DYNCREATE(CVrxPDockingCBWrapper)
public:
    static constexpr const char wrapperKeyFormat[] = "%sVrxPDockingCBWrapper-%d";
    static constexpr const char wrapperSubKeyFormat[] = "%sVrxPDockingCBWrapper-%d%x";
    static constexpr const char barNameValue[] = "BarName";

    CVrxPDockingCBWrapper();

    // pWnd becomes the wrapper's child; a bar passes its allowed sides,
    // saved visibility and restored docked place on to the wrapper, any
    // other window lets it dock at every side. Always TRUE.
    virtual BOOL SetWrappedWindow(CWnd* pWnd);
    virtual CWnd* GetWrappedWindow() const { return m_pWrappedWnd; }

    // The caption is written whatever the pane's own store gives.
    BOOL StoreToRegistry(LPCTSTR lpszProfileName, int nIndex, int nSubIndex) override;
    // FALSE, and nothing read, without the wrapper's key; an empty stored
    // caption keeps the current one.
    BOOL RestoreFromRegistry(LPCTSTR lpszProfileName, int nIndex, int nSubIndex) override;

    // The rectangle a tab window makes the wrapper with and gives it as its
    // recent floating place.
    const CRect& GetDefaultRect() const { return m_rectDefault; }
    void SetDefaultRect(const CRect& rect) { m_rectDefault = rect; }
    // The sides a wrapper of a window that is no bar may dock at.
    DWORD GetDefaultDocking() const { return m_dwDefaultDocking; }
    void SetDefaultDocking(DWORD dwAlignment) { m_dwDefaultDocking = dwAlignment; }
    // A wrapper a tab window made has no other owner: it goes with its
    // window, wherever the pane has been docked or floated since.
    void SetDeleteWithWindow(BOOL bDelete) { m_bDeleteWithWindow = bDelete; }

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    void PostNcDestroy() override;

    DECLARE_MESSAGE_MAP()

private:
    CString WrapperKeyPath(LPCTSTR lpszProfileName, int nIndex, int nSubIndex) const;

    CRect m_rectDefault{30, 30, 180, 180};
    DWORD m_dwDefaultDocking = CBRS_ALIGN_ANY;
    CWnd* m_pWrappedWnd = nullptr;
    BOOL m_bDeleteWithWindow = FALSE;
};
