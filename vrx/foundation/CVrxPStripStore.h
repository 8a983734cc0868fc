#pragma once

// Strips loaded from bitmap resources and prepared for drawing, kept between
// the image lists that load them: a look made again copies its strips from
// here instead of loading and preparing each one anew. A strip is kept by its
// module and id and by what its preparation took; the store empties itself
// when the system colours that preparation maps to have changed since, and
// when the strips' style is another one. One store per process, used on the
// user-interface thread.

#include "core/Platform.h"

#include <array>
#include <map>

class CVrxPStripStore
{
public:
    struct Key
    {
        HINSTANCE hModule = NULL;
        UINT nResourceId = 0;
        BOOL bPremultiplyOnlyWhenNeeded = FALSE;
        BOOL bMapButtonColors = FALSE;

        bool operator<(const Key& other) const;
    };

    CVrxPStripStore() = default;
    ~CVrxPStripStore();
    CVrxPStripStore(const CVrxPStripStore&) = delete;
    CVrxPStripStore& operator=(const CVrxPStripStore&) = delete;

    static CVrxPStripStore& Global();

    // A copy of the strip kept under the key, the caller's to delete; NULL
    // when none is kept.
    HBITMAP CopyOf(const Key& key);
    // Keeps a copy of a strip just loaded and prepared; only a DIB section
    // deeper than 8 bits is kept, any other strip loads every time.
    void Keep(const Key& key, HBITMAP hStrip);
    // The strips to keep are those of the style whose text this is, in its
    // module: strips kept for another style go.
    void KeepForStyle(const void* pStyleText);
    void DropAll();

private:
    // The system colours and contrast modes a strip's preparation maps to.
    typedef std::array<COLORREF, 7> Colours;
    static Colours CurrentColours();
    void DropIfColoursChanged();

    std::map<Key, HBITMAP> m_strips;
    Colours m_colours = {};
    const void* m_pStyleText = nullptr;
};
