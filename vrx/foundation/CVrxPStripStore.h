#pragma once

// Strips loaded from bitmap resources and prepared for drawing, shared by the
// image lists that load them: a look made again takes its strips from here
// instead of loading and preparing each one anew, and a look released gives
// them back instead of deleting them. A list that changes a shared strip
// changes its own copy. A strip is kept by its module and id and by what its
// preparation took; the store drops its strips when the system colours that
// preparation maps to have changed since, and when the strips' style is
// another one. A dropped strip still in use goes with its last user. One
// store per process, used on the user-interface thread.

#include "core/Platform.h"

#include <array>
#include <map>
#include <string>
#include <string_view>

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

    CVrxPStripStore(const CVrxPStripStore&) = delete;
    CVrxPStripStore& operator=(const CVrxPStripStore&) = delete;

    // Never destroyed: image lists that outlive the library give their
    // strips back to it.
    static CVrxPStripStore& Global();

    // The strip kept under the key, shared with the caller until it gives it
    // back (Release); NULL when none is kept.
    HBITMAP Share(const Key& key);
    // Takes over a strip just loaded and prepared and shares it with the
    // caller. Only a DIB section deeper than 8 bits with plain pixels is
    // kept: FALSE for any other, which stays the caller's.
    BOOL Keep(const Key& key, HBITMAP hStrip);
    void Release(HBITMAP hStrip);
    // A copy of a strip the store would keep, the caller's to delete; NULL
    // for any other strip.
    static HBITMAP CopyStrip(HBITMAP hStrip);
    // The strips to keep are those of the style whose text this is, in its
    // module: strips kept for another style go. Another text where the kept
    // one lay is another style: a style module freed and another loaded in
    // its place.
    void KeepForStyle(std::string_view styleText);
    BOOL KeepsStyle(std::string_view styleText) const;
    void DropAll();

    // While one is on, the store neither shares nor keeps a strip: the loads
    // of a style other than the kept one, which leave its strips alone.
    class Bypass
    {
    public:
        explicit Bypass(BOOL bOn) : m_bOn(bOn)
        {
            if (m_bOn)
                Global().m_nBypasses++;
        }
        ~Bypass()
        {
            if (m_bOn)
                Global().m_nBypasses--;
        }
        Bypass(const Bypass&) = delete;
        Bypass& operator=(const Bypass&) = delete;

    private:
        BOOL m_bOn;
    };

private:
    CVrxPStripStore() = default;

    // The system colours and contrast modes a strip's preparation maps to.
    typedef std::array<COLORREF, 7> Colours;
    static Colours CurrentColours();
    void DropIfColoursChanged();
    // No longer kept: deleted now if no one uses it, else by its last user.
    void Drop(HBITMAP hStrip);

    struct Use
    {
        int nUsers = 0;
        BOOL bKept = TRUE;
    };
    std::map<Key, HBITMAP> m_strips;
    // Every strip the store holds: those it keeps and those dropped but
    // still in use.
    std::map<HBITMAP, Use> m_uses;
    Colours m_colours = {};
    const char* m_pStyleText = nullptr;
    std::string m_styleText;
    int m_nBypasses = 0;
};
