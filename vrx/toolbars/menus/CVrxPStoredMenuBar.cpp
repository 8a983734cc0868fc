/*
 * Writes and reads back one menu bar's record. Store and Load must keep the same field order, as
 * the archive holds no field names. Load starts from a cleared record and ends with either a
 * complete one or a cleared one.
 */
#include "toolbars/menus/CVrxPStoredMenuBar.h"

#include "docking/VrxPBarStyles.h"
#include "files/CArchive.h"
#include "files/CMemFile.h"
#include "toolbars/CVrxPStoredButton.h"

#include <vector>

CVrxPStoredMenuBar::~CVrxPStoredMenuBar()
{
    DeleteButtons();
}

void CVrxPStoredMenuBar::DeleteButtons()
{
    // The list owns its buttons.
    while (!buttons.IsEmpty())
        delete buttons.RemoveHead();
}

void CVrxPStoredMenuBar::Store(CArchive& ar)
{
    ar << alignment << visible;
    buttons.Serialize(ar);
    ar << textLabels << title << mruLength;
}

bool CVrxPStoredMenuBar::FieldsInRange() const
{
    const auto isFlag = [](int nValue) { return nValue == 0 || nValue == 1; };
    return (alignment & ~static_cast<int>(CBRS_ALIGN_ANY)) == 0 && isFlag(visible) && isFlag(textLabels) &&
           mruLength >= 0;
}

void CVrxPStoredMenuBar::Clear()
{
    alignment = 0;
    visible = 0;
    DeleteButtons();
    textLabels = 0;
    title.Empty();
    mruLength = 0;
}

bool CVrxPStoredMenuBar::Load(const BYTE* pData, size_t nBytes, const CRuntimeClass* pBase)
{
    Clear();
    if (pData == nullptr || nBytes == 0 || nBytes > maxBytes)
        return false;
    // CMemFile takes a writable buffer, so it gets a copy of the caller's const bytes.
    std::vector<BYTE> copy(pData, pData + nBytes);
    CMemFile file(copy.data(), static_cast<UINT>(copy.size()));
    bool bLoaded = false;
    try
    {
        CArchive ar(&file, CArchive::load);
        ar >> alignment >> visible;
        VrxPReadButtonList(ar, pBase, buttons);
        ar >> textLabels >> title >> mruLength;
        ar.Close();
        // Bytes left over after the last field refuse the record.
        bLoaded = file.GetPosition() == copy.size() && FieldsInRange();
    }
    catch (CException* pError)
    {
        pError->Delete();
    }
    // Also deletes buttons read before a failure.
    if (!bLoaded)
        Clear();
    return bLoaded;
}
