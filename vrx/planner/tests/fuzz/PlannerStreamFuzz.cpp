// Feeds bytes to the reader of the planner's clipboard and drag stream as
// a paste or a drop would. The first byte picks the view type (low two
// bits) and whether the set is placed at a target date (bit 2).
#include "CVrxPAppointment.h"
#include "VrxPPlannerStream.h"

#include "files/CArchive.h"
#include "files/CMemFile.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int nViewType = data[0] & 3;
    const COleDateTime target = (data[0] & 4) != 0 ? COleDateTime(2026, 5, 12, 14, 0, 0) : COleDateTime(0.0);
    std::vector<BYTE> bytes(data + 1, data + size);
    bytes.push_back(0);
    CMemFile file(bytes.data(), static_cast<UINT>(size - 1));
    CArchive ar(&file, CArchive::load);
    std::vector<CVrxPAppointment*> appointments;
    if (VrxPReadAppointmentStream(ar, appointments, nViewType, target))
    {
        for (CVrxPAppointment* pAppointment : appointments)
            (void)pAppointment->GetDisplayText();
    }
    for (CVrxPAppointment* pAppointment : appointments)
        delete pAppointment;
    return 0;
}
