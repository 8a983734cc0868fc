/*
 * Tallies drawing and object-making calls by redirecting import slots for as long as one object
 * exists. Its constructor clears the shared tally, then walks a fixed table of imports for each
 * module, storing the real entry point before it writes the counting function into the slot. From
 * then on a call through a slot runs a note function, which sorts it by the kind of DC or window
 * it targets and adds to the tally, and then goes on to the real entry. The destructor writes the
 * real entries back, and the tally stays readable until the next counter is constructed.
 */
#pragma once

// What a step asks of GDI, counted at the program's own calls: while a
// counter lives, the import slots of the program and of the framework DLL
// lead through counting stand-ins. Objects made per step, and fills told
// apart by where they land (a memory DC stays in the process; a window's DC
// is the display's work), say which paint code is wasteful under any load.

#include "ImportSlot.h"

#include <windows.h>

#include <map>
#include <utility>
#include <vector>

// What was drawn on one kind of DC: solid fills (FillRect, PatBlt, an
// opaque ExtTextOut, FillRgn's box, Rectangle, and the system's erase of a
// window with a class brush) and blits with the pixels they cover as asked,
// lines, single pixels read or set, and texts.
struct VrxPGdiDrawing
{
    // Erases done by the system, each of which is booked as a fill too, so this is a share of
    // fills and not an addition to it.
    long erases = 0;
    long fills = 0;
    // A double because a 32-bit long would soon overflow: at 1920 x 1080, or 2,073,600 pixels a
    // fill, the 1036th full-screen fill would pass 2,147,483,647.
    double fillPixels = 0;
    long blits = 0;
    double blitPixels = 0;
    // One for each LineTo, Polyline or Polygon call, however many points the call passes.
    long lines = 0;
    long pixels = 0;
    long texts = 0;

    // Sums field by field, so a new field has to be added here as well, or OnAllWindows will
    // report it as zero.
    void Add(const VrxPGdiDrawing& other)
    {
        erases += other.erases;
        fills += other.fills;
        fillPixels += other.fillPixels;
        blits += other.blits;
        blitPixels += other.blitPixels;
        lines += other.lines;
        pixels += other.pixels;
        texts += other.texts;
    }
};

// Objects made, and drawing on memory DCs, on windows' DCs (by window) and
// on DCs that are neither (the screen's, a printer's).
struct VrxPGdiCallCounts
{
    // Counted as the create call is made, before its result is known, so a creation that fails
    // counts too. The same holds for the other object counts below.
    long dcs = 0;
    long bitmaps = 0;
    long brushes = 0;
    long pens = 0;
    long fonts = 0;
    long regions = 0;
    VrxPGdiDrawing inMemory;
    // An entry appears with the first drawing noted for a window and outlives the window itself,
    // so if the system reuses a handle, both windows' drawing lands in one entry.
    std::map<HWND, VrxPGdiDrawing> onWindows;
    VrxPGdiDrawing elsewhere;

    // Builds a fresh sum at each call, leaving out inMemory and elsewhere. With no window drawn
    // on, every figure is zero.
    VrxPGdiDrawing OnAllWindows() const
    {
        VrxPGdiDrawing all;
        for (const auto& window : onWindows)
            all.Add(window.second);
        return all;
    }
};

inline VrxPGdiCallCounts& VrxPCountedGdiCalls()
{
    static VrxPGdiCallCounts counts;
    return counts;
}

// Picks the tally a DC's drawing belongs to. The memory test comes first, then a DC with a window
// goes to that window's entry, which is made with zeros if absent, and the rest go to elsewhere.
// The reference stays good while other windows are added, since a std::map doesn't move its
// entries, but not once the counts are reset.
inline VrxPGdiDrawing& VrxPDrawingOn(HDC hDC)
{
    VrxPGdiCallCounts& counts = VrxPCountedGdiCalls();
    if (::GetObjectType(hDC) == OBJ_MEMDC)
        return counts.inMemory;
    const HWND hWnd = ::WindowFromDC(hDC);
    return hWnd != NULL ? counts.onWindows[hWnd] : counts.elsewhere;
}

// Takes each extent without its sign, since GDI accepts negative ones for mirrored drawing: -10 by
// 20 gives 200. Both are turned into doubles before the product, so 100,000 by 50,000 gives
// 5,000,000,000 and doesn't overflow an int.
inline double VrxPArea(int cx, int cy)
{
    return double(cx < 0 ? -cx : cx) * double(cy < 0 ? -cy : cy);
}

inline void VrxPNoteFill(HDC hDC, int cx, int cy)
{
    VrxPGdiDrawing& drawing = VrxPDrawingOn(hDC);
    drawing.fills++;
    drawing.fillPixels += VrxPArea(cx, cy);
}

// Callers pass the destination DC, so a copy from a memory DC to a window counts as drawing on the
// window.
inline void VrxPNoteBlit(HDC hDC, int cx, int cy)
{
    VrxPGdiDrawing& drawing = VrxPDrawingOn(hDC);
    drawing.blits++;
    drawing.blitPixels += VrxPArea(cx, cy);
}

// Member picks the count to raise, and A repeats the parameter types of the noted call, so that
// one template fits every create function. The arguments themselves are ignored.
template <long VrxPGdiCallCounts::*Member, typename... A> void VrxPNoteMade(A...)
{
    VrxPCountedGdiCalls().*Member += 1;
}

// Like VrxPNoteMade, but for calls whose first parameter is the DC, which decides where the count
// goes.
template <long VrxPGdiDrawing::*Member, typename... A> void VrxPNoteDrawn(HDC hDC, A...)
{
    VrxPDrawingOn(hDC).*Member += 1;
}

// An erase left to the system fills the client area with the class brush.
inline void VrxPNoteSystemErase(HWND hWnd, UINT message)
{
    // Without a class brush the default handling fills nothing, so there is nothing to count.
    if (message != WM_ERASEBKGND || ::GetClassLongPtr(hWnd, GCLP_HBRBACKGROUND) == 0)
        return;
    // A client rectangle starts at 0,0, so right and bottom are its width and height. A 200 by 100
    // client area adds one erase, one fill and 20,000 pixels.
    RECT rect = {};
    ::GetClientRect(hWnd, &rect);
    // Booked straight to the window; the DC that the message carries in wParam isn't looked at.
    VrxPGdiDrawing& drawing = VrxPCountedGdiCalls().onWindows[hWnd];
    drawing.erases++;
    drawing.fills++;
    drawing.fillPixels += VrxPArea(rect.right, rect.bottom);
}

inline void VrxPNoteDefWindowProc(HWND hWnd, UINT message, WPARAM, LPARAM)
{
    VrxPNoteSystemErase(hWnd, message);
}

// DefFrameProc takes the MDI client's handle as a second window. The erase belongs to the frame,
// which is the first.
inline void VrxPNoteDefFrameProc(HWND hWnd, HWND, UINT message, WPARAM, LPARAM)
{
    VrxPNoteSystemErase(hWnd, message);
}

// Covers messages that a subclassed window hands on to its former procedure. Which procedure that
// is plays no part in the count.
inline void VrxPNoteCallWindowProc(WNDPROC, HWND hWnd, UINT message, WPARAM, LPARAM)
{
    VrxPNoteSystemErase(hWnd, message);
}

inline void VrxPNotePatBlt(HDC hDC, int, int, int cx, int cy, DWORD)
{
    VrxPNoteFill(hDC, cx, cy);
}

// The rectangle is read before the real call sees it, so it must not be null.
inline void VrxPNoteFillRect(HDC hDC, const RECT* pRect, HBRUSH)
{
    VrxPNoteFill(hDC, pRect->right - pRect->left, pRect->bottom - pRect->top);
}

// One call can count as a fill, a text, both or neither. An opaque rectangle with no characters, a
// common way to fill a solid area, is a fill alone; the same call with five characters is one fill
// and one text.
inline void VrxPNoteExtTextOut(HDC hDC, int, int, UINT options, const RECT* pRect, LPCSTR, UINT nChars, const INT*)
{
    if ((options & ETO_OPAQUE) != 0 && pRect != nullptr)
        VrxPNoteFill(hDC, pRect->right - pRect->left, pRect->bottom - pRect->top);
    if (nChars != 0)
        VrxPDrawingOn(hDC).texts++;
}

// The region's bounding box stands for its area, so an L-shaped region counts as the whole
// rectangle around it.
inline void VrxPNoteFillRgn(HDC hDC, HRGN hRgn, HBRUSH)
{
    // Zeroed at the start, so a region that yields no box adds a fill of no pixels.
    RECT box = {};
    ::GetRgnBox(hRgn, &box);
    VrxPNoteFill(hDC, box.right - box.left, box.bottom - box.top);
}

// Counts the whole box as one fill, whichever pen and brush are selected: 10,10 to 60,30 adds 50 x
// 20 = 1000 pixels.
inline void VrxPNoteRectangle(HDC hDC, int left, int top, int right, int bottom)
{
    VrxPNoteFill(hDC, right - left, bottom - top);
}

inline void VrxPNoteBitBlt(HDC hDC, int, int, int cx, int cy, HDC, int, int, DWORD)
{
    VrxPNoteBlit(hDC, cx, cy);
}

// The destination's size is what counts; the source's size is ignored, so a stretched blit weighs
// as much as it covers.
inline void VrxPNoteStretchBlt(HDC hDC, int, int, int cx, int cy, HDC, int, int, int, int, DWORD)
{
    VrxPNoteBlit(hDC, cx, cy);
}

inline void VrxPNoteMaskBlt(HDC hDC, int, int, int cx, int cy, HDC, int, int, HBITMAP, int, int, DWORD)
{
    VrxPNoteBlit(hDC, cx, cy);
}

// The stand-in of one import: it notes the call, then calls GDI's own
// entry (found by name, so it never leads back through a slot). Index keeps
// two imports of the same signature and note apart.
template <int Index, auto Note, typename R, typename... A> struct VrxPCountingImport
{
    // Each instantiation has its own copy, which must be set before a slot leads to Call. Polyline
    // and Polygon show why Index matters: their note and signature are the same, so without it
    // they would share this pointer and both would end up in whichever entry was stored last.
    static inline FARPROC original = nullptr;
    static R WINAPI Call(A... args)
    {
        // Noted before the real call, so the result and the last error that the caller sees are
        // those of the real call.
        Note(args...);
        // Through a plain function pointer: the cast between two function types.
        return reinterpret_cast<R(WINAPI*)(A...)>(reinterpret_cast<void (*)()>(original))(args...);
    }
};

// Ties the dll and name that locate a slot to the two addresses involved: where the real entry is
// kept and what goes into the slot.
struct VrxPGdiImport
{
    const char* dll;
    const char* name;
    // Points at the instantiation's static pointer, since the address itself is looked up when a
    // counter is constructed, after this table may have been built.
    FARPROC* original;
    FARPROC counting;
};

template <typename Import> VrxPGdiImport VrxPMakeGdiImport(const char* dll, const char* name)
{
    return {dll, name, &Import::original, reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(&Import::Call))};
}

// To add an import, give it an unused index and its exact return and parameter types. The casts to
// FARPROC hide a mismatch from the compiler, and a wrong signature would corrupt the call at run
// time.
inline const std::vector<VrxPGdiImport>& VrxPGdiImports()
{
    using C = VrxPGdiCallCounts;
    using D = VrxPGdiDrawing;
    const char* const gdi = "gdi32.dll";
    const char* const user = "user32.dll";
    // Built at the first call and then reused. Template arguments run index, note, return type,
    // then parameter types; the names are those the modules import, hence the A suffix on
    // functions that take text.
    static const std::vector<VrxPGdiImport> imports = {
        VrxPMakeGdiImport<VrxPCountingImport<0, &VrxPNoteMade<&C::dcs, HDC>, HDC, HDC>>(gdi, "CreateCompatibleDC"),
        VrxPMakeGdiImport<VrxPCountingImport<1, &VrxPNoteMade<&C::bitmaps, HDC, int, int>, HBITMAP, HDC, int, int>>(
            gdi, "CreateCompatibleBitmap"),
        VrxPMakeGdiImport<VrxPCountingImport<2, &VrxPNoteMade<&C::bitmaps, int, int, UINT, UINT, const void*>,
                                             HBITMAP, int, int, UINT, UINT, const void*>>(gdi, "CreateBitmap"),
        VrxPMakeGdiImport<
            VrxPCountingImport<3, &VrxPNoteMade<&C::bitmaps, const BITMAP*>, HBITMAP, const BITMAP*>>(
            gdi, "CreateBitmapIndirect"),
        VrxPMakeGdiImport<VrxPCountingImport<
            4, &VrxPNoteMade<&C::bitmaps, HDC, const BITMAPINFO*, UINT, void**, HANDLE, DWORD>, HBITMAP, HDC,
            const BITMAPINFO*, UINT, void**, HANDLE, DWORD>>(gdi, "CreateDIBSection"),
        VrxPMakeGdiImport<VrxPCountingImport<5, &VrxPNoteMade<&C::brushes, COLORREF>, HBRUSH, COLORREF>>(
            gdi, "CreateSolidBrush"),
        VrxPMakeGdiImport<
            VrxPCountingImport<6, &VrxPNoteMade<&C::brushes, const LOGBRUSH*>, HBRUSH, const LOGBRUSH*>>(
            gdi, "CreateBrushIndirect"),
        VrxPMakeGdiImport<VrxPCountingImport<7, &VrxPNoteMade<&C::brushes, HBITMAP>, HBRUSH, HBITMAP>>(
            gdi, "CreatePatternBrush"),
        VrxPMakeGdiImport<VrxPCountingImport<8, &VrxPNoteMade<&C::brushes, int, COLORREF>, HBRUSH, int, COLORREF>>(
            gdi, "CreateHatchBrush"),
        VrxPMakeGdiImport<
            VrxPCountingImport<9, &VrxPNoteMade<&C::pens, int, int, COLORREF>, HPEN, int, int, COLORREF>>(
            gdi, "CreatePen"),
        VrxPMakeGdiImport<VrxPCountingImport<10, &VrxPNoteMade<&C::pens, const LOGPEN*>, HPEN, const LOGPEN*>>(
            gdi, "CreatePenIndirect"),
        VrxPMakeGdiImport<
            VrxPCountingImport<11, &VrxPNoteMade<&C::fonts, const LOGFONTA*>, HFONT, const LOGFONTA*>>(
            gdi, "CreateFontIndirectA"),
        VrxPMakeGdiImport<
            VrxPCountingImport<12, &VrxPNoteMade<&C::regions, int, int, int, int>, HRGN, int, int, int, int>>(
            gdi, "CreateRectRgn"),
        VrxPMakeGdiImport<VrxPCountingImport<13, &VrxPNoteMade<&C::regions, const RECT*>, HRGN, const RECT*>>(
            gdi, "CreateRectRgnIndirect"),
        VrxPMakeGdiImport<VrxPCountingImport<14, &VrxPNoteMade<&C::regions, int, int, int, int, int, int>, HRGN, int,
                                             int, int, int, int, int>>(gdi, "CreateRoundRectRgn"),
        VrxPMakeGdiImport<VrxPCountingImport<15, &VrxPNoteMade<&C::regions, const POINT*, int, int>, HRGN,
                                             const POINT*, int, int>>(gdi, "CreatePolygonRgn"),
        VrxPMakeGdiImport<VrxPCountingImport<16, &VrxPNoteDrawn<&D::lines, int, int>, BOOL, HDC, int, int>>(
            gdi, "LineTo"),
        VrxPMakeGdiImport<
            VrxPCountingImport<17, &VrxPNoteDrawn<&D::lines, const POINT*, int>, BOOL, HDC, const POINT*, int>>(
            gdi, "Polyline"),
        VrxPMakeGdiImport<
            VrxPCountingImport<18, &VrxPNoteDrawn<&D::lines, const POINT*, int>, BOOL, HDC, const POINT*, int>>(
            gdi, "Polygon"),
        VrxPMakeGdiImport<VrxPCountingImport<19, &VrxPNoteDrawn<&D::pixels, int, int, COLORREF>, COLORREF, HDC, int,
                                             int, COLORREF>>(gdi, "SetPixel"),
        VrxPMakeGdiImport<
            VrxPCountingImport<20, &VrxPNoteDrawn<&D::pixels, int, int, COLORREF>, BOOL, HDC, int, int, COLORREF>>(
            gdi, "SetPixelV"),
        VrxPMakeGdiImport<VrxPCountingImport<21, &VrxPNoteDrawn<&D::pixels, int, int>, COLORREF, HDC, int, int>>(
            gdi, "GetPixel"),
        VrxPMakeGdiImport<VrxPCountingImport<22, &VrxPNoteDrawn<&D::texts, LPCSTR, int, RECT*, UINT>, int, HDC,
                                             LPCSTR, int, RECT*, UINT>>(user, "DrawTextA"),
        VrxPMakeGdiImport<
            VrxPCountingImport<23, &VrxPNoteDrawn<&D::texts, int, int, LPCSTR, int>, BOOL, HDC, int, int, LPCSTR, int>>(
            gdi, "TextOutA"),
        VrxPMakeGdiImport<VrxPCountingImport<24, &VrxPNotePatBlt, BOOL, HDC, int, int, int, int, DWORD>>(gdi,
                                                                                                         "PatBlt"),
        VrxPMakeGdiImport<VrxPCountingImport<25, &VrxPNoteFillRect, int, HDC, const RECT*, HBRUSH>>(user,
                                                                                                   "FillRect"),
        VrxPMakeGdiImport<VrxPCountingImport<26, &VrxPNoteExtTextOut, BOOL, HDC, int, int, UINT, const RECT*, LPCSTR,
                                             UINT, const INT*>>(gdi, "ExtTextOutA"),
        VrxPMakeGdiImport<VrxPCountingImport<27, &VrxPNoteFillRgn, BOOL, HDC, HRGN, HBRUSH>>(gdi, "FillRgn"),
        VrxPMakeGdiImport<VrxPCountingImport<28, &VrxPNoteRectangle, BOOL, HDC, int, int, int, int>>(gdi,
                                                                                                    "Rectangle"),
        VrxPMakeGdiImport<
            VrxPCountingImport<29, &VrxPNoteBitBlt, BOOL, HDC, int, int, int, int, HDC, int, int, DWORD>>(gdi,
                                                                                                         "BitBlt"),
        VrxPMakeGdiImport<VrxPCountingImport<30, &VrxPNoteStretchBlt, BOOL, HDC, int, int, int, int, HDC, int, int,
                                             int, int, DWORD>>(gdi, "StretchBlt"),
        VrxPMakeGdiImport<VrxPCountingImport<31, &VrxPNoteMaskBlt, BOOL, HDC, int, int, int, int, HDC, int, int,
                                             HBITMAP, int, int, DWORD>>(gdi, "MaskBlt"),
        VrxPMakeGdiImport<VrxPCountingImport<32, &VrxPNoteDefWindowProc, LRESULT, HWND, UINT, WPARAM, LPARAM>>(
            user, "DefWindowProcA"),
        VrxPMakeGdiImport<VrxPCountingImport<33, &VrxPNoteDefWindowProc, LRESULT, HWND, UINT, WPARAM, LPARAM>>(
            user, "DefMDIChildProcA"),
        VrxPMakeGdiImport<VrxPCountingImport<34, &VrxPNoteDefFrameProc, LRESULT, HWND, HWND, UINT, WPARAM, LPARAM>>(
            user, "DefFrameProcA"),
        VrxPMakeGdiImport<
            VrxPCountingImport<35, &VrxPNoteCallWindowProc, LRESULT, WNDPROC, HWND, UINT, WPARAM, LPARAM>>(
            user, "CallWindowProcA"),
    };
    return imports;
}

// Counts the GDI calls of the program and of the framework DLL while it
// lives; one at a time.
class VrxPGdiCallCounter
{
public:
    VrxPGdiCallCounter()
    {
        // Cleared before any slot is patched, so the counts begin with this counter's own calls.
        VrxPCountedGdiCalls() = VrxPGdiCallCounts();
        for (const HMODULE hModule : {::GetModuleHandleA(nullptr), ::GetModuleHandleA("framework.dll")})
        {
            // The framework DLL may not be loaded in the process; the program is then counted
            // alone.
            if (hModule == NULL)
                continue;
            for (const VrxPGdiImport& import : VrxPGdiImports())
            {
                // Null when this module has no slot for the import, which is then left out for
                // this module only.
                FARPROC* pSlot = windriver::import_slot(hModule, import.dll, import.name);
                if (pSlot == nullptr)
                    continue;
                *import.original = ::GetProcAddress(::GetModuleHandleA(import.dll), import.name);
                // The real entry is stored first because a call may come through the slot as soon
                // as it is patched. When both modules import a function, the second pass stores
                // the same address again.
                windriver::patch_import_slot(pSlot, import.counting);
                m_patched.push_back({pSlot, *import.original});
            }
        }
    }
    ~VrxPGdiCallCounter()
    {
        for (const auto& patched : m_patched)
            windriver::patch_import_slot(patched.first, patched.second);
    }
    // A copy would hold the same slots and restore them when it was destroyed, ending the count
    // while the other still lived.
    VrxPGdiCallCounter(const VrxPGdiCallCounter&) = delete;
    VrxPGdiCallCounter& operator=(const VrxPGdiCallCounter&) = delete;

    // Refers to the live shared tally, which goes on growing and is cleared by the next counter;
    // copy it to keep or compare figures.
    const VrxPGdiCallCounts& Counts() const { return VrxPCountedGdiCalls(); }

private:
    // Each patched slot with the address to put back. Slots that weren't found have no entry, so
    // the destructor needs no null check.
    std::vector<std::pair<FARPROC*, FARPROC>> m_patched;
};
