/*
 * Hands out a workbook's sheets to automation clients. Add and Item both end in a sheet, from
 * add_sheet or from item, which is wrapped in a new WorksheetObject that shares the workbook. A
 * sheet that cannot be found is reported as a bad index.
 */
#include "WorksheetsObject.h"
#include "DispatchIds.h"
#include "WorksheetObject.h"

namespace {

const DispatchMember kWorksheetsMembers[] = {
  {L"Add", kDispidAdd},
  {L"Item", kDispidItem},
};

}

WorksheetsObject::WorksheetsObject(std::shared_ptr<OpenWorkbook> workbook)
  : DispatchObject(kWorksheetsMembers), workbook_(std::move(workbook))
{
}

void WorksheetsObject::invoke_member(DISPID id, bool put, const DispatchArguments& arguments, VARIANT& result)
{
  require_open(*workbook_);
  if (put)
    refuse_call();
  std::shared_ptr<SheetModel> sheet;
  if (id == kDispidAdd) {
    // A new sheet always goes before the active one, alone and blank.
    arguments.expect(0, 0);
    sheet = workbook_->model.add_sheet();
  } else {
    arguments.expect(1, 1);
    sheet = item(arguments.at(0));
  }
  set_object(result, new WorksheetObject(workbook_, sheet));
}

std::shared_ptr<SheetModel> WorksheetsObject::item(const VARIANT& which) const
{
  const WorkbookModel& model = workbook_->model;
  if ((which.vt & ~VT_BYREF) == VT_BSTR) {
    // A string passed by reference is one pointer further away. A null BSTR is an empty string,
    // and SysStringLen gives 0 for it.
    BSTR name = which.vt & VT_BYREF ? *which.pbstrVal : which.bstrVal;
    std::u16string wanted(reinterpret_cast<const char16_t*>(name ? name : L""), SysStringLen(name));
    if (std::shared_ptr<SheetModel> sheet = model.find_sheet(wanted))
      return sheet;
    throw ArgumentError(DISP_E_BADINDEX, 0);
  }
  // Other types are read as a place: with three sheets, 1 to 3 are valid and 3 gives index 2.
  long place = DispatchArguments::to_long(which, 0);
  if (place < 1 || place > model.sheet_count())
    throw ArgumentError(DISP_E_BADINDEX, 0);
  return model.sheet(int(place - 1));
}
