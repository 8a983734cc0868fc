/*
 * Writes and deletes the keys under HKEY_CLASSES_ROOT that lead from the ProgID to this server's
 * class and from the class to its program and library. Both directions first look up who holds the
 * ProgID: registering then stops if it is another class, while unregistering removes the class
 * keys alone. Either one ends at the first registry error and does not undo the steps before it.
 */
#include "ServerRegistration.h"
#include <vector>

namespace {

std::wstring clsid_text()
{
  wchar_t text[64];
  StringFromGUID2(kServerClsid, text, 64);
  return text;
}

std::wstring clsid_key()
{
  return L"CLSID\\" + clsid_text();
}

std::wstring progid_clsid_key()
{
  return std::wstring(kServerProgId) + L"\\CLSID";
}

std::wstring system_reason(LONG code)
{
  wchar_t* text = nullptr;
  FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                 DWORD(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  // The text stays null when the system has no message for the code; the number then stands in,
  // and LocalFree accepts the null.
  std::wstring reason = text ? text : L"error " + std::to_wstring(code);
  LocalFree(text);
  return reason;
}

// The value called name, or the key's default value when name is null.
LONG write_value(const std::wstring& key, const wchar_t* name, const std::wstring& value)
{
  HKEY handle;
  LONG code = RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &handle, nullptr);
  if (code != ERROR_SUCCESS)
    return code;
  // The size is in bytes and includes the closing null, as REG_SZ expects.
  code = RegSetValueExW(handle, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                        DWORD((value.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(handle);
  return code;
}

// The default value of key, or an empty text when there is none.
std::wstring read_default(const std::wstring& key)
{
  wchar_t value[260] = {};
  // One character is held back from the zeroed buffer, so the text always ends in a null.
  LONG size = sizeof value - sizeof(wchar_t);
  if (RegQueryValueW(HKEY_CLASSES_ROOT, key.c_str(), value, &size) != ERROR_SUCCESS)
    return std::wstring();
  return value;
}

LONG delete_key(const std::wstring& key)
{
  LONG code = RegDeleteKeyW(HKEY_CLASSES_ROOT, key.c_str());
  // A key that is already gone counts as deleted, so removal also works after a partial
  // registration or a second time.
  return code == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : code;
}

// Whether the ProgID names a class other than ours.
bool progid_held_by_another(std::wstring& holder)
{
  holder = read_default(progid_clsid_key());
  // Class identifiers are compared without regard to case, and a ProgID without a class counts as
  // free.
  return !holder.empty() && lstrcmpiW(holder.c_str(), clsid_text().c_str()) != 0;
}

}

bool register_server(const std::wstring& exe_path, const std::wstring& library_path, std::wstring& reason)
{
  std::wstring holder;
  if (progid_held_by_another(holder)) {
    reason = std::wstring(kServerProgId) + L" already belongs to the class " + holder;
    return false;
  }
  struct Value {
    std::wstring key;
    const wchar_t* name;
    std::wstring value;
  };
  // The program's path is quoted because LocalServer32 holds a command line, where a space would
  // split it. The ProgID's link to the class comes last, so a first registration that fails
  // earlier leaves no ProgID leading to an incomplete class.
  const Value values[] = {
    {clsid_key(), nullptr, kServerDescription},
    {clsid_key() + L"\\LocalServer32", nullptr, L"\"" + exe_path + L"\""},
    {clsid_key() + L"\\InprocServer32", nullptr, library_path},
    // Called on the client's own thread, as the objects expect one apartment.
    {clsid_key() + L"\\InprocServer32", L"ThreadingModel", L"Apartment"},
    {clsid_key() + L"\\ProgID", nullptr, kServerProgId},
    {kServerProgId, nullptr, kServerDescription},
    {progid_clsid_key(), nullptr, clsid_text()},
  };
  for (const Value& value : values) {
    LONG code = write_value(value.key, value.name, value.value);
    if (code != ERROR_SUCCESS) {
      reason = L"cannot write HKEY_CLASSES_ROOT\\" + value.key + L": " + system_reason(code);
      return false;
    }
  }
  return true;
}

bool unregister_server(std::wstring& reason)
{
  // RegDeleteKeyW refuses a key that still has subkeys, so children stand before their parents.
  std::vector<std::wstring> keys = {clsid_key() + L"\\LocalServer32", clsid_key() + L"\\InprocServer32",
                                    clsid_key() + L"\\ProgID", clsid_key()};
  std::wstring holder;
  if (!progid_held_by_another(holder)) {
    keys.push_back(progid_clsid_key());
    keys.push_back(kServerProgId);
  }
  for (const std::wstring& key : keys) {
    LONG code = delete_key(key);
    if (code != ERROR_SUCCESS) {
      reason = L"cannot delete HKEY_CLASSES_ROOT\\" + key + L": " + system_reason(code);
      return false;
    }
  }
  return true;
}
