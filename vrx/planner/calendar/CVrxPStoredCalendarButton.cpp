/*
 * Writes the button's four ints in array order, or reads them back in that order.
 */
#include "calendar/CVrxPStoredCalendarButton.h"

#include "files/CArchive.h"

void CVrxPStoredCalendarButton::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        for (int nValue : values)
            ar << nValue;
        return;
    }
    // A scratch array takes the reads, so a throw at the third cannot leave two new values beside
    // two old.
    int read[valueCount] = {};
    for (int& nValue : read)
        ar >> nValue;
    for (int i = 0; i < valueCount; ++i)
        values[i] = read[i];
}
