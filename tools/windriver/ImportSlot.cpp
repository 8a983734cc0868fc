/*
 * Finds the slot through which a loaded module calls a function imported by name, and exchanges
 * the address in it. import_slot walks the module's import table in memory; patch_import_slot
 * returns the old address, which a second call can write back to undo the change.
 */
#include "ImportSlot.h"

#include <cstring>

namespace windriver
{
FARPROC* import_slot(HMODULE module, const char* dll, const char* name)
{
    // A module handle is its load address, to which the table's relative addresses are added.
    BYTE* base = reinterpret_cast<BYTE*>(module);
    const IMAGE_NT_HEADERS* headers =
        reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& directory = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (directory.VirtualAddress == 0)
        return nullptr;
    for (const IMAGE_IMPORT_DESCRIPTOR* import =
             reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress);
         import->Name != 0; import++)
    {
        // DLL names match in any case. Without OriginalFirstThunk there is no separate name list,
        // as the loader fills the other one with addresses.
        if (::lstrcmpiA(reinterpret_cast<const char*>(base + import->Name), dll) != 0 ||
            import->OriginalFirstThunk == 0)
            continue;
        const IMAGE_THUNK_DATA* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + import->OriginalFirstThunk);
        IMAGE_THUNK_DATA* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + import->FirstThunk);
        // The arrays run in parallel: the slot of a function has the same index as its name.
        for (; names->u1.AddressOfData != 0; names++, slots++)
        {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal))
                continue;
            const IMAGE_IMPORT_BY_NAME* by_name =
                reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char*>(by_name->Name), name) == 0)
                return reinterpret_cast<FARPROC*>(&slots->u1.Function);
        }
    }
    return nullptr;
}

FARPROC patch_import_slot(FARPROC* slot, FARPROC target)
{
    // The slot may lie in a read-only page, so that page is made writable just for the exchange.
    DWORD old_protection = 0;
    ::VirtualProtect(slot, sizeof(*slot), PAGE_READWRITE, &old_protection);
    const FARPROC held = *slot;
    *slot = target;
    ::VirtualProtect(slot, sizeof(*slot), old_protection, &old_protection);
    return held;
}
} // namespace windriver
