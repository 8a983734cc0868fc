/*
 * Plays the spreadsheet program's automation objects for the tests. Each Invoke appends one
 * readable line to a log that all objects of a run share, and answers either with a value put
 * earlier or with a new recorded object. A chain such as Application, Workbooks, Workbook thus
 * works without any real program behind it.
 */
#include "RecordedObject.h"

#include "ExcelWorkbookExchange.h"

#include <cstdio>

namespace {

struct MemberName {
  DISPID member;
  const char* name;
};

const MemberName kMemberNames[] = {
  {kDispidWorkbooks, "Workbooks"}, {kDispidVisible, "Visible"},     {kDispidUserControl, "UserControl"},
  {kDispidQuit, "Quit"},           {kDispidAdd, "Add"},             {kDispidOpen, "Open"},
  {kDispidWorksheets, "Worksheets"}, {kDispidSaveAs, "SaveAs"},     {kDispidClose, "Close"},
  {kDispidItem, "Item"},           {kDispidName, "Name"},           {kDispidCells, "Cells"},
  {kDispidRange, "Range"},         {kDispidUsedRange, "UsedRange"}, {kDispidValue2, "Value2"},
  {kDispidRows, "Rows"},           {kDispidColumns, "Columns"},     {kDispidCount, "Count"},
  {kDispidInterior, "Interior"},   {kDispidColorIndex, "ColorIndex"},
};

std::string name_of(DISPID member)
{
  for (const MemberName& known : kMemberNames)
    if (known.member == member)
      return known.name;
  // An id missing from the table still shows up in the log, as "#" and its number.
  return "#" + std::to_string(member);
}

// The notation keeps types apart: 6 is a VT_I4, 6u a VT_UI4, 6ull a VT_UI8 and 6s a VT_I2. An
// expected line therefore checks the type along with the value.
std::string text_of(const VARIANT& value)
{
  char text[64] = "";
  switch (value.vt) {
  case VT_BSTR: {
    std::string quoted = "\"";
    for (UINT i = 0; i < SysStringLen(value.bstrVal); ++i) {
      if (value.bstrVal[i] < 0x80) {
        quoted += char(value.bstrVal[i]);
      } else {
        std::snprintf(text, sizeof text, "\\u%04X", unsigned(value.bstrVal[i]));
        quoted += text;
      }
    }
    return quoted + "\"";
  }
  case VT_UI4:
    std::snprintf(text, sizeof text, "%luu", static_cast<unsigned long>(value.ulVal));
    break;
  case VT_UI8:
    std::snprintf(text, sizeof text, "%lluull", static_cast<unsigned long long>(value.ullVal));
    break;
  case VT_I4:
    std::snprintf(text, sizeof text, "%ld", static_cast<long>(value.lVal));
    break;
  case VT_I2:
    std::snprintf(text, sizeof text, "%ds", int(value.iVal));
    break;
  case VT_BOOL:
    return value.boolVal ? "TRUE" : "FALSE";
  case VT_ERROR:
    // This error code is how automation marks an optional argument that was left out.
    if (value.scode == DISP_E_PARAMNOTFOUND)
      return "-";
    std::snprintf(text, sizeof text, "error %08lX", static_cast<unsigned long>(value.scode));
    break;
  default:
    std::snprintf(text, sizeof text, "<type %d>", int(value.vt));
    break;
  }
  return text;
}

}

RecordedObject::RecordedObject(std::string label, Calls calls) : label_(std::move(label)), calls_(std::move(calls))
{
}

RecordedObject::~RecordedObject()
{
  // Each kept value is a copy of its own and has to be freed here.
  for (Kept& kept : kept_)
    VariantClear(&kept.value);
}

STDMETHODIMP RecordedObject::QueryInterface(REFIID iid, void** object)
{
  if (iid != IID_IUnknown && iid != IID_IDispatch) {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  *object = static_cast<IDispatch*>(this);
  AddRef();
  return S_OK;
}

STDMETHODIMP_(ULONG) RecordedObject::AddRef()
{
  return ++references_;
}

STDMETHODIMP_(ULONG) RecordedObject::Release()
{
  // The count is saved because the member no longer exists after delete.
  ULONG left = --references_;
  if (left == 0)
    delete this;
  return left;
}

STDMETHODIMP RecordedObject::GetTypeInfoCount(UINT* count)
{
  *count = 0;
  return S_OK;
}

STDMETHODIMP RecordedObject::GetTypeInfo(UINT, LCID, ITypeInfo**)
{
  return E_NOTIMPL;
}

STDMETHODIMP RecordedObject::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*)
{
  // Names cannot be looked up, so callers have to invoke by DISPID.
  return E_NOTIMPL;
}

STDMETHODIMP RecordedObject::Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                                    EXCEPINFO*, UINT*)
{
  // The arguments come last first; a put's value is the named one.
  const bool put = (flags & DISPATCH_PROPERTYPUT) != 0;
  const UINT count = parameters->cArgs - parameters->cNamedArgs;
  std::string line = label_ + "." + name_of(member);
  // A method shows its brackets even without arguments, while a plain property read is logged as
  // the bare name.
  if (count > 0 || (flags & DISPATCH_METHOD)) {
    line += "(";
    for (UINT i = 0; i < count; ++i)
      line += (i ? ", " : "") + text_of(parameters->rgvarg[parameters->cArgs - 1 - i]);
    line += ")";
  }
  if (put)
    line += " = " + text_of(parameters->rgvarg[0]);
  calls_->push_back(line);

  // Puts with arguments, such as Cells.Item(1u, 1u), are logged but not remembered.
  if (put && count == 0) {
    Kept kept{member, {}};
    VariantInit(&kept.value);
    VariantCopy(&kept.value, &parameters->rgvarg[0]);
    kept_.push_back(kept);
  }
  if (!result)
    return S_OK;
  // Searched from the back so that the latest put wins. After Name was set to "Program", reading
  // it returns that text.
  for (auto kept = kept_.rbegin(); kept != kept_.rend(); ++kept)
    if (kept->member == member && count == 0)
      return VariantCopy(result, &kept->value);
  std::string label = name_of(member);
  // What Add adds is one of the collection it was called on.
  if (member == kDispidAdd && label_.size() > 1 && label_.back() == 's')
    label = label_.substr(0, label_.size() - 1);
  // An item fetched by name takes that name as its label, which is why later lines begin with
  // "sheet4" instead of "Item".
  if (member == kDispidItem && count > 0 && parameters->rgvarg[parameters->cArgs - 1].vt == VT_BSTR) {
    const VARIANT& first = parameters->rgvarg[parameters->cArgs - 1];
    label.clear();
    for (UINT i = 0; i < SysStringLen(first.bstrVal); ++i)
      label += char(first.bstrVal[i]);
  }
  result->vt = VT_DISPATCH;
  // The new object gets the same log, so calls on it join the one sequence.
  result->pdispVal = new RecordedObject(label, calls_);
  return S_OK;
}
