#pragma once

// Held on the stack around each load of the library's own resources
// (strings, menus, dialog templates, bitmaps, cursors). The library's
// resources are linked into the program's own module, so there is no
// resource module to switch to and back: the scope marks where a build that
// put the library in a module of its own would switch.

class CVrxPResourceScope
{
public:
    CVrxPResourceScope() = default;
    virtual ~CVrxPResourceScope() = default;
    CVrxPResourceScope(const CVrxPResourceScope&) = delete;
    CVrxPResourceScope& operator=(const CVrxPResourceScope&) = delete;
};
