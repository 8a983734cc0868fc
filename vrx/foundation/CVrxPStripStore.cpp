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
    return ::GetObject(hStrip, sizeof(section), &section) == sizeof(section) && section.dsBm.bmBits != nullptr &&
           section.dsBmih.biBitCount > 8 && section.dsBmih.biCompression == BI_RGB;
}

// Copied by hand: the platform's own copy of a DIB section takes longer than
// loading the strip again.
HBITMAP CopyStrip(HBITMAP hStrip)
{
    DIBSECTION section = {};
    if (!IsPlainStrip(hStrip, section))
        return NULL;
    BITMAPINFO info = {};
    info.bmiHeader = section.dsBmih;
    void* pBits = nullptr;
    HBITMAP hCopy = ::CreateDIBSection(NULL, &info, DIB_RGB_COLORS, &pBits, NULL, 0);
    if (hCopy != NULL)
        std::memcpy(pBits, section.dsBm.bmBits,
                    static_cast<size_t>(section.dsBm.bmWidthBytes) * static_cast<size_t>(section.dsBm.bmHeight));
    return hCopy;
}
} // namespace

bool CVrxPStripStore::Key::operator<(const Key& other) const
{
    return std::make_tuple(reinterpret_cast<UINT_PTR>(hModule), nResourceId, bPremultiplyOnlyWhenNeeded,
                           bMapButtonColors) < std::make_tuple(reinterpret_cast<UINT_PTR>(other.hModule),
                                                               other.nResourceId, other.bPremultiplyOnlyWhenNeeded,
                                                               other.bMapButtonColors);
}

CVrxPStripStore::~CVrxPStripStore()
{
    DropAll();
}

CVrxPStripStore& CVrxPStripStore::Global()
{
    static CVrxPStripStore store;
    return store;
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
    DropAll();
    m_colours = colours;
}

HBITMAP CVrxPStripStore::CopyOf(const Key& key)
{
    DropIfColoursChanged();
    const auto found = m_strips.find(key);
    return found != m_strips.end() ? CopyStrip(found->second) : NULL;
}

void CVrxPStripStore::Keep(const Key& key, HBITMAP hStrip)
{
    DropIfColoursChanged();
    HBITMAP hCopy = CopyStrip(hStrip);
    if (hCopy == NULL)
        return;
    HBITMAP& hKept = m_strips[key];
    if (hKept != NULL)
        ::DeleteObject(hKept);
    hKept = hCopy;
}

void CVrxPStripStore::KeepForStyle(const void* pStyleText)
{
    if (pStyleText != m_pStyleText)
        DropAll();
    m_pStyleText = pStyleText;
}

void CVrxPStripStore::DropAll()
{
    for (const auto& kept : m_strips)
        ::DeleteObject(kept.second);
    m_strips.clear();
}
