#pragma once

#include "core/Platform.h"
#include "ole/COleDateTime.h"

#include <vector>

class CArchive;
class CVrxPAppointment;

// The stream of the planner's clipboard format and of its drag data: an
// int32 count, then each appointment as a persistent object.

// Writes the appointments that allow copying; the count is the number
// written. FALSE when none was written, the archive is not storing, or
// writing failed.
BOOL VrxPWriteAppointmentStream(CArchive& ar, const std::vector<CVrxPAppointment*>& appointments);

// Empties the array and reads a stream into it (the appointments are the
// caller's from then on). With a
// target that is not the null date, the set moves so that its earliest
// start, cut to the hour in the day views and to the day in the week and
// month views, lands on the target. Anything malformed, a class that is not
// an appointment, or one object given twice yields nothing: the partial
// appointments are deleted and the result is FALSE.
BOOL VrxPReadAppointmentStream(CArchive& ar, std::vector<CVrxPAppointment*>& appointments, int nViewType,
                               const COleDateTime& target);

// Moves the set so that its earliest start, cut to the hour in the day
// views and to the day in the week and month views, lands on the target.
void VrxPPlaceAppointments(const std::vector<CVrxPAppointment*>& appointments, int nViewType,
                           const COleDateTime& target);

// Moves every appointment by the span, forward or back. An invalid span
// moves nothing.
void VrxPShiftAppointments(const std::vector<CVrxPAppointment*>& appointments, const COleDateTimeSpan& span,
                           bool bForward);
