#pragma once
#include "strings/CString.h"
#include <string>

// A dialog's text as the cores take it.
inline std::string text_of(const CString& text)
{
  return std::string(static_cast<LPCTSTR>(text));
}
