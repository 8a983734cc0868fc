/*
 * Saves and restores the band layout of the rebars below a frame window through the registry. Both
 * public methods pack their arguments into an Enumeration and let EnumChildWindows call
 * VisitChild, which picks out the CVrxPReBar windows and hands each to StoreRebar or RestoreRebar.
 * A layout is two parallel binary values, band records and child control ids, where entry i of
 * both describes band i. On restoring, CVrxPStoredRebarLayout checks the two values and turns them
 * into moves that are then sent to the rebar.
 */
#include "foundation/CVrxPRebarStateStore.h"

#include "docking/CVrxPReBar.h"
#include "foundation/CVrxPRegistryHolder.h"
#include "foundation/CVrxPStoredRebarLayout.h"
#include "foundation/VrxPSectionNames.h"

#include <commctrl.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace
{
// What the rebar is asked for when storing; the records themselves carry storedMask instead.
const UINT queriedMask = 0xB71;
// The layout class keeps its own copy of this style bit; the build stops if the two ever differ.
static_assert(CVrxPStoredRebarLayout::fixedSizeStyle == RBBS_FIXEDSIZE, "the layout knows fixed-size bands");

// Copies plain values only. The child window handle and the text pointer are left out, since they
// mean nothing to a later run.
VrxPStoredBand ToStored(const REBARBANDINFOA& band)
{
    VrxPStoredBand stored = {};
    stored.cbSize = sizeof(VrxPStoredBand);
    stored.fMask = band.fMask;
    stored.fStyle = band.fStyle;
    stored.clrFore = band.clrFore;
    stored.clrBack = band.clrBack;
    stored.cch = band.cch;
    stored.iImage = band.iImage;
    stored.cxMinChild = band.cxMinChild;
    stored.cyMinChild = band.cyMinChild;
    stored.cx = band.cx;
    stored.wID = band.wID;
    stored.cyChild = band.cyChild;
    stored.cyMaxChild = band.cyMaxChild;
    stored.cyIntegral = band.cyIntegral;
    stored.cxIdeal = band.cxIdeal;
    stored.cxHeader = band.cxHeader;
    return stored;
}

REBARBANDINFOA FromStored(const VrxPStoredBand& stored)
{
    REBARBANDINFOA band = {};
    // The size is that of the live structure, not the stored cbSize, because the control uses it
    // to recognise the structure version. The stored mask decides which fields RB_SETBANDINFOA
    // applies.
    band.cbSize = sizeof(band);
    band.fMask = stored.fMask;
    band.fStyle = stored.fStyle;
    band.clrFore = stored.clrFore;
    band.clrBack = stored.clrBack;
    band.cch = stored.cch;
    band.iImage = stored.iImage;
    band.cxMinChild = stored.cxMinChild;
    band.cyMinChild = stored.cyMinChild;
    band.cx = stored.cx;
    band.wID = stored.wID;
    band.cyChild = stored.cyChild;
    band.cyMaxChild = stored.cyMaxChild;
    band.cyIntegral = stored.cyIntegral;
    band.cxIdeal = stored.cxIdeal;
    band.cxHeader = stored.cxHeader;
    return band;
}

struct Enumeration
{
    CString profile;
    BOOL bStoring;
    BOOL bResult;
};

// Profile and key name are joined with no separator, so the profile must bring its own. Rebars
// with the same control id under one profile share a key.
CString RebarKey(const CString& profile, HWND hRebar)
{
    CString key;
    key.Format(VrxPSectionRebarFormat, static_cast<long>(GetWindowLongPtr(hRebar, GWL_ID)));
    return profile + key;
}

// Gives 0 for a band without a child or one that cannot be queried, the same value StoreRebar
// writes for a band without a child.
int ChildId(HWND hRebar, UINT nBand)
{
    REBARBANDINFOA band = {};
    band.cbSize = sizeof(band);
    band.fMask = RBBIM_CHILD;
    if (!SendMessage(hRebar, RB_GETBANDINFOA, nBand, reinterpret_cast<LPARAM>(&band)) || band.hwndChild == NULL)
        return 0;
    return static_cast<int>(GetWindowLongPtr(band.hwndChild, GWL_ID));
}

BOOL StoreRebar(const CString& profile, HWND hRebar)
{
    CVrxPRegistryHolder holder;
    CVrxPRegistry& registry = holder.Open(FALSE, FALSE);
    if (!registry.MakeKey(RebarKey(profile, hRebar)))
        return FALSE;
    const UINT nBands = static_cast<UINT>(SendMessage(hRebar, RB_GETBANDCOUNT, 0, 0));
    // Values stored earlier under this key stay as they are when the rebar has no bands.
    if (nBands == 0)
        return TRUE;
    std::vector<VrxPStoredBand> bands(nBands);
    std::vector<DWORD> ids(nBands);
    for (UINT i = 0; i < nBands; i++)
    {
        REBARBANDINFOA band = {};
        band.cbSize = sizeof(band);
        band.fMask = queriedMask;
        SendMessage(hRebar, RB_GETBANDINFOA, i, reinterpret_cast<LPARAM>(&band));
        // The allowance goes into the stored width only; the band on screen is not changed.
        if (band.fStyle & RBBS_FIXEDSIZE)
            band.cxMinChild += CVrxPStoredRebarLayout::fixedSizeAllowance;
        ids[i] = band.hwndChild != NULL ? static_cast<DWORD>(GetWindowLongPtr(band.hwndChild, GWL_ID)) : 0;
        // The record must name the fields to be set on restoring, not those that were queried
        // here.
        band.fMask = CVrxPStoredRebarLayout::storedMask;
        bands[i] = ToStored(band);
    }
    registry.WriteBinary(VrxPValueRebarBands, reinterpret_cast<const BYTE*>(bands.data()),
                         nBands * sizeof(VrxPStoredBand));
    registry.WriteBinary(VrxPValueRebarIds, reinterpret_cast<const BYTE*>(ids.data()), nBands * sizeof(DWORD));
    return TRUE;
}

// A stored layout whose records do not match its ids, or whose band count is
// not the rebar's, leaves the rebar as it is.
BOOL RestoreRebar(const CString& profile, HWND hRebar)
{
    CVrxPRegistryHolder holder;
    CVrxPRegistry& registry = holder.Open(FALSE, TRUE);
    if (!registry.OpenKey(RebarKey(profile, hRebar)))
        return FALSE;
    BYTE* pBands = nullptr;
    BYTE* pIds = nullptr;
    UINT nBandBytes = 0;
    UINT nIdBytes = 0;
    // A missing value still answers TRUE, so that VisitChild goes on to the next rebar.
    if (!registry.ReadBinary(VrxPValueRebarBands, pBands, nBandBytes))
        return TRUE;
    // ReadBinary hands over a new array, so it gets an owner before the next early return. An
    // empty value gives a null pointer, which the owner accepts.
    std::unique_ptr<BYTE[]> bandData(pBands);
    if (!registry.ReadBinary(VrxPValueRebarIds, pIds, nIdBytes))
        return TRUE;
    std::unique_ptr<BYTE[]> idData(pIds);
    CVrxPStoredRebarLayout layout;
    if (!layout.Read(pBands, nBandBytes, pIds, nIdBytes))
        return TRUE;
    const UINT nBands = static_cast<UINT>(SendMessage(hRebar, RB_GETBANDCOUNT, 0, 0));
    // The ids are gathered by position before any band moves, because the plan is worked out from
    // this order.
    std::vector<uint32_t> currentIds(nBands);
    for (UINT i = 0; i < nBands; i++)
        currentIds[i] = static_cast<uint32_t>(ChildId(hRebar, i));
    // Moving a band shifts the indexes of those between its old and new place. The steps therefore
    // run in the order given, and the settings go to nTo, where the band sits after its move.
    for (const CVrxPStoredRebarLayout::Step& step : layout.PlanRestore(currentIds))
    {
        if (step.nFrom != step.nTo)
            SendMessage(hRebar, RB_MOVEBAND, step.nFrom, step.nTo);
        REBARBANDINFOA band = FromStored(layout.RestoredBand(step.nTo));
        SendMessage(hRebar, RB_SETBANDINFOA, step.nTo, reinterpret_cast<LPARAM>(&band));
    }
    return TRUE;
}

BOOL CALLBACK VisitChild(HWND hWnd, LPARAM lParam)
{
    Enumeration& enumeration = *reinterpret_cast<Enumeration*>(lParam);
    // Only windows that already have a permanent CWnd are considered, so no temporary objects are
    // made for foreign controls.
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd == nullptr || !pWnd->IsKindOf(RUNTIME_CLASS(CVrxPReBar)))
        return TRUE;
    enumeration.bResult = enumeration.bStoring ? StoreRebar(enumeration.profile, hWnd)
                                               : RestoreRebar(enumeration.profile, hWnd);
    // FALSE ends the enumeration, and bResult carries the reason back to the caller.
    return enumeration.bResult;
}
} // namespace

// Listing a frame's windows asks the window system about each of them.
BOOL CVrxPRebarStateStore::StoreRebars(LPCTSTR lpszProfile, CWnd* pFrame)
{
    if (!CVrxPReBar::AnyExists())
        return TRUE;
    // The result starts as TRUE, so a frame in which no rebar is found counts as stored.
    Enumeration enumeration{lpszProfile, TRUE, TRUE};
    EnumChildWindows(pFrame->GetSafeHwnd(), &VisitChild, reinterpret_cast<LPARAM>(&enumeration));
    return enumeration.bResult;
}

void CVrxPRebarStateStore::RestoreRebars(LPCTSTR lpszProfile, CWnd* pFrame)
{
    if (!CVrxPReBar::AnyExists())
        return;
    Enumeration enumeration{lpszProfile, FALSE, TRUE};
    // The outcome is not reported: a rebar with no stored key ends the walk, and those after it
    // keep their present layout.
    EnumChildWindows(pFrame->GetSafeHwnd(), &VisitChild, reinterpret_cast<LPARAM>(&enumeration));
}
