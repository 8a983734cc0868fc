#pragma once

// The small topmost popup that shows a side marker's image over the frame;
// with the library's own images it frames the image in one colour (the
// highlight colour while the marker is lit) with two shade lines inside.

#include "windows/CWnd.h"

class CVrxPSmartDockingMarker;

class CVrxPMarkerWnd : public CWnd
{
public:
    CVrxPMarkerWnd() = default;
    // Sized to the marker's image; a layered window takes the colour key
    // from its marker.
    BOOL Create(CVrxPSmartDockingMarker* pMarker, CWnd* pFrame, BOOL bLayered);

    // The two shade lines inside a marker's box: across the top for a
    // marker pointing left or right, down the left side otherwise.
    static void DrawShadeLines(HDC hDC, const RECT& box, int nCode);
    // The frame colour of an unlit marker: the look's.
    static COLORREF NormalFrameColor();

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()

private:
    CVrxPSmartDockingMarker* m_pMarker = nullptr;
};
