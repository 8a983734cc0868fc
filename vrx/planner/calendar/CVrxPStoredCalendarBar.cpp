/*
 * Moves the calendar bar's two fields through an archive as two consecutive ints, in whichever
 * direction the archive runs.
 */
#include "calendar/CVrxPStoredCalendarBar.h"

#include "files/CArchive.h"

void CVrxPStoredCalendarBar::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << static_cast<int>(notify) << static_cast<int>(commandId);
        return;
    }
    // Both reads finish before either field is assigned; a throw at the second leaves notify
    // unchanged.
    int nNotify = 0;
    int nCommandId = 0;
    ar >> nNotify >> nCommandId;
    notify = nNotify;
    commandId = static_cast<UINT>(nCommandId);
}
