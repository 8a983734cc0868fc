#pragma once

// A tab window's parent drawing nothing while the tab window switches the
// windows it shows. Redraw off hides the parent from the mouse as well: a
// button released meanwhile would go to the window behind it, and the press
// that began the switch would never end. So the tab window holds the mouse
// meanwhile, unless a window already does. A hidden parent is left alone:
// redraw switched on again would make it visible.

class CWnd;

class VrxPParentRedrawOff
{
public:
    // Null: nothing is switched off.
    explicit VrxPParentRedrawOff(CWnd* pTabWnd);
    ~VrxPParentRedrawOff() { End(nullptr); }
    VrxPParentRedrawOff(const VrxPParentRedrawOff&) = delete;
    VrxPParentRedrawOff& operator=(const VrxPParentRedrawOff&) = delete;

    // Redraw on again; pShown, the window now shown, paints whole (without
    // one, the parent does).
    void End(CWnd* pShown);

private:
    CWnd* m_pParent = nullptr;
    CWnd* m_pHolder = nullptr;
};
