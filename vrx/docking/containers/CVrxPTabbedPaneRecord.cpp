/*
 * Builds and takes apart the byte form of a tab group's object, low byte first whatever the
 * machine's own order. MakeObject writes the class record and then the group's fields; SplitObject
 * reads back only the class record and says where the fields begin, leaving them to its caller.
 */
#include "docking/containers/CVrxPTabbedPaneRecord.h"

namespace
{
void AppendObjectWord(std::vector<BYTE>& bytes, int nValue)
{
    bytes.insert(bytes.end(), {static_cast<BYTE>(nValue), static_cast<BYTE>(nValue >> 8)});
}

void AppendObjectNumber(std::vector<BYTE>& bytes, int nValue)
{
    // Unsigned, so that the shifts of a negative edge or id are well defined: -2 gives FE FF FF
    // FF.
    const DWORD dw = static_cast<DWORD>(nValue);
    bytes.insert(bytes.end(), {static_cast<BYTE>(dw), static_cast<BYTE>(dw >> 8), static_cast<BYTE>(dw >> 16),
                               static_cast<BYTE>(dw >> 24)});
}

// The caller checks that nAt + 1 is inside the bytes. The result is 0 to 65535, so a schema of
// 0xFFFF comes back as 65535, not -1.
int ObjectWordAt(const std::vector<BYTE>& bytes, size_t nAt)
{
    return bytes[nAt] | bytes[nAt + 1] << 8;
}
} // namespace

std::vector<BYTE> CVrxPTabbedPaneRecord::MakeObject(const Fields& fields, const std::string& className, int nSchema)
{
    std::vector<BYTE> object;
    AppendObjectWord(object, newClassTag);
    AppendObjectWord(object, nSchema);
    AppendObjectWord(object, static_cast<int>(className.size()));
    object.insert(object.end(), className.begin(), className.end());
    AppendObjectNumber(object, static_cast<int>(fields.barAlignment));
    AppendObjectNumber(object, fields.barVisible ? 1 : 0);
    // The order left, top, right, bottom is part of the format. With the four single numbers the
    // data takes 12 * 4 = 48 bytes.
    for (const RECT& rect : {fields.floatRect, fields.dockedRect})
        for (LONG nEdge : {rect.left, rect.top, rect.right, rect.bottom})
            AppendObjectNumber(object, static_cast<int>(nEdge));
    AppendObjectNumber(object, fields.floating);
    AppendObjectNumber(object, fields.autoDestroy ? 1 : 0);
    return object;
}

// On false the three outputs are left as they were.
bool CVrxPTabbedPaneRecord::SplitObject(std::string& className, int& nSchema, size_t& nDataAt) const
{
    const size_t nHead = 6;
    if (object.size() < nHead || ObjectWordAt(object, 0) != newClassTag)
        return false;
    const size_t nLength = static_cast<size_t>(ObjectWordAt(object, 4));
    // The size check above keeps this subtraction from wrapping below zero.
    if (object.size() - nHead < nLength)
        return false;
    nSchema = ObjectWordAt(object, 2);
    className.assign(reinterpret_cast<const char*>(object.data() + nHead), nLength);
    // For a 21-letter class name this is 27; it equals the object's size when no data follows.
    nDataAt = nHead + nLength;
    return true;
}
