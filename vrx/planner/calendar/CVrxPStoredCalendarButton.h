#pragma once

// What a calendar menu button appends to its menu button record: four
// int32 values, kept and copied but read by nothing else. The button's date
// is not stored. No window is touched, so the record also builds natively.

class CArchive;

class CVrxPStoredCalendarButton
{
public:
    static constexpr int valueCount = 4;

    // Reading a short record throws the archive's exception and leaves the
    // values as they were.
    void Serialize(CArchive& ar);

    int values[valueCount] = {-1, -1, -1, 0};
};
