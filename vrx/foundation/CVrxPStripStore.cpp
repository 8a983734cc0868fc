/*
 * Caches prepared bitmaps and counts the users of each. One map finds a strip by its key, the
 * other holds the user count and kept flag by handle, so a strip dropped from the first lives on
 * in the second until its users are gone. A successful Share or Keep counts one user, which one
 * Release takes off. Both compare the system colours first, so a strip prepared for old colours is
 * not handed out.
 */
#include "foundation/CVrxPStripStore.h"

#include "foundation/CVrxPGlobals.h"

#include <cstring>
#include <tuple>

namespace
{
// A DIB section deeper than 8 bits, its pixels plain: a copy is its header
// and its bits, with no colour table or masks to carry over.
BOOL IsPlainStrip(HBITMAP hStrip, DIBSECTION& section)
{
    // GetObject fills the whole DIBSECTION only for a DIB section; for an ordinary bitmap it
    // returns a smaller size, which fails here.
    return ::GetObject(hStrip, sizeof(section), &section) == sizeof(section) && section.dsBm.bmBits != nullptr &&
           section.dsBmih.biBitCount > 8 && section.dsBmih.biCompression == BI_RGB;
}
} // namespace

// Copied by hand: the platform's own copy of a DIB section takes longer than
// loading the strip again.
HBITMAP CVrxPStripStore::CopyStrip(HBITMAP hStrip)
{
    DIBSECTION section = {};
    if (!IsPlainStrip(hStrip, section))
        return NULL;
    BITMAPINFO info = {};
    info.bmiHeader = section.dsBmih;
    // A table the header may declare is not carried, and is not needed at
    // this depth: declared, it would be read past the one entry there is.
    info.bmiHeader.biClrUsed = 0;
    info.bmiHeader.biClrImportant = 0;
    void* pBits = nullptr;
    HBITMAP hCopy = ::CreateDIBSection(NULL, &info, DIB_RGB_COLORS, &pBits, NULL, 0);
    // The copy has the same width, height and depth, hence the same row length, so all rows go
    // over in one block.
    if (hCopy != NULL)
        std::memcpy(pBits, section.dsBm.bmBits,
                    static_cast<size_t>(section.dsBm.bmWidthBytes) * static_cast<size_t>(section.dsBm.bmHeight));
    return hCopy;
}

bool CVrxPStripStore::Key::operator<(const Key& other) const
{
    return std::make_tuple(reinterpret_cast<UINT_PTR>(hModule), nResourceId, bPremultiplyOnlyWhenNeeded,
                           bMapButtonColors) < std::make_tuple(reinterpret_cast<UINT_PTR>(other.hModule),
                                                               other.nResourceId, other.bPremultiplyOnlyWhenNeeded,
                                                               other.bMapButtonColors);
}

CVrxPStripStore& CVrxPStripStore::Global()
{
    static CVrxPStripStore* const pStore = new CVrxPStripStore;
    return *pStore;
}

CVrxPStripStore::Colours CVrxPStripStore::CurrentColours()
{
    const CVrxPGlobals& globals = VrxPGlobals();
    return {globals.colorButtonText, globals.colorShade,        globals.colorFace,
            globals.colorLightEdge,  globals.colorLight,        static_cast<COLORREF>(globals.highContrastBlack),
            static_cast<COLORREF>(globals.highContrastWhite)};
}

void CVrxPStripStore::DropIfColoursChanged()
{
    const Colours colours = CurrentColours();
    if (colours == m_colours)
        return;
    // Strips in use survive this with their users; only their keys are forgotten, so the next
    // Share under them finds nothing.
    DropAll();
    m_colours = colours;
}

HBITMAP CVrxPStripStore::Share(const Key& key)
{
    // Tested before the colours, so a bypassed call leaves the kept strips entirely alone.
    if (m_nBypasses > 0)
        return NULL;
    DropIfColoursChanged();
    const auto found = m_strips.find(key);
    if (found == m_strips.end())
        return NULL;
    m_uses[found->second].nUsers++;
    return found->second;
}

BOOL CVrxPStripStore::Keep(const Key& key, HBITMAP hStrip)
{
    if (m_nBypasses > 0)
        return FALSE;
    DropIfColoursChanged();
    DIBSECTION section = {};
    if (!IsPlainStrip(hStrip, section))
        return FALSE;
    HBITMAP& hKept = m_strips[key];
    // An older strip under this key loses its place but not its users. Drop touches only m_uses,
    // so the reference into m_strips stays valid.
    if (hKept != NULL)
        Drop(hKept);
    hKept = hStrip;
    // The caller is the first user and owes a Release like any caller of Share.
    m_uses[hStrip].nUsers = 1;
    return TRUE;
}

void CVrxPStripStore::Release(HBITMAP hStrip)
{
    const auto found = m_uses.find(hStrip);
    // The order matters: an unknown handle is ignored, then the count goes down, and a strip with
    // no users left is deleted only if it is no longer kept. A kept one waits at zero for the next
    // Share.
    if (found == m_uses.end() || --found->second.nUsers > 0 || found->second.bKept)
        return;
    ::DeleteObject(hStrip);
    m_uses.erase(found);
}

void CVrxPStripStore::Drop(HBITMAP hStrip)
{
    const auto found = m_uses.find(hStrip);
    if (found == m_uses.end())
        return;
    // With the flag off, the Release that brings the count to zero deletes the strip.
    found->second.bKept = FALSE;
    if (found->second.nUsers > 0)
        return;
    ::DeleteObject(hStrip);
    m_uses.erase(found);
}

void CVrxPStripStore::KeepForStyle(std::string_view styleText)
{
    if (KeepsStyle(styleText))
        return;
    DropAll();
    // Held only to compare addresses and never read through, since the module it points into may
    // be unloaded; the text itself is compared with the copy below.
    m_pStyleText = styleText.data();
    m_styleText = styleText;
}

BOOL CVrxPStripStore::KeepsStyle(std::string_view styleText) const
{
    return styleText.data() == m_pStyleText && styleText == m_styleText;
}

void CVrxPStripStore::DropAll()
{
    // Drop does not alter m_strips, so the walk holds; clearing it afterwards removes handles that
    // may by now be deleted.
    for (const auto& kept : m_strips)
        Drop(kept.second);
    m_strips.clear();
}
