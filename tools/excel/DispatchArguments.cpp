/*
 * Presents the reversed argument array of a call in written order and converts single arguments.
 * at() and put_value() follow references through read_through, expect() checks which arguments
 * were given, and the conversions share convert, so that a failure carries the argument's
 * position.
 */
#include "DispatchArguments.h"
#include "AutomationError.h"

namespace {

// value converted to type into result (cleared by the caller).
void convert(const VARIANT& value, VARTYPE type, VARIANT& result, unsigned position)
{
  VariantInit(&result);
  HRESULT code = VariantChangeType(&result, const_cast<VARIANT*>(&value), 0, type);
  if (FAILED(code))
    throw ArgumentError(code == E_OUTOFMEMORY ? code : DISP_E_TYPEMISMATCH, position);
}

}

// The put value lies in rgvarg[0] and is left out of the count: a put with cArgs 1 has count_ 0.
// params is kept by reference and must outlive this object.
DispatchArguments::DispatchArguments(const DISPPARAMS& params, bool property_put)
  : params_(params), count_(params.cArgs - (property_put && params.cArgs ? 1 : 0))
{
}

const VARIANT& DispatchArguments::read_through(const VARIANT& value, unsigned position)
{
  // Follows one level only; other by-reference types come back as they are, once checked for null.
  const VARIANT& read = value.vt == (VT_BYREF | VT_VARIANT) && value.pvarVal ? *value.pvarVal : value;
  if ((read.vt & VT_BYREF) && !read.byref)
    throw ArgumentError(DISP_E_TYPEMISMATCH, position);
  return read;
}

const VARIANT& DispatchArguments::at(unsigned position) const
{
  // With cArgs 3, position 0 reads rgvarg[2].
  return read_through(params_.rgvarg[params_.cArgs - 1 - position], position);
}

const VARIANT& DispatchArguments::put_value() const
{
  return read_through(params_.rgvarg[0], count_);
}

bool DispatchArguments::omitted(unsigned position) const
{
  if (position >= count_)
    return true;
  const VARIANT& value = at(position);
  return value.vt == VT_ERROR && value.scode == DISP_E_PARAMNOTFOUND;
}

void DispatchArguments::expect(unsigned required, unsigned supported) const
{
  if (count_ < required)
    throw ArgumentError(DISP_E_BADPARAMCOUNT, count_);
  for (unsigned position = 0; position < required; ++position)
    if (omitted(position))
      throw ArgumentError(DISP_E_PARAMNOTOPTIONAL, position);
  // With expect(1, 2) and three arguments, the third is refused unless it is the missing-parameter
  // value.
  for (unsigned position = supported; position < count_; ++position)
    if (!omitted(position))
      throw AutomationError(L"argument " + std::to_wstring(position + 1) + L" of this member is not supported");
}

long DispatchArguments::to_long(const VARIANT& value, unsigned position)
{
  VARIANT result;
  convert(value, VT_I4, result, position);
  return result.lVal;
}

bool DispatchArguments::to_bool(const VARIANT& value, unsigned position)
{
  VARIANT result;
  convert(value, VT_BOOL, result, position);
  return result.boolVal != VARIANT_FALSE;
}

std::wstring DispatchArguments::to_string(const VARIANT& value, unsigned position)
{
  VARIANT result;
  convert(value, VT_BSTR, result, position);
  // Takes the length from the BSTR, so embedded nulls survive, and copies before VariantClear
  // frees it.
  std::wstring text(result.bstrVal ? result.bstrVal : L"", SysStringLen(result.bstrVal));
  VariantClear(&result);
  return text;
}
