#pragma once

#include "platform/com/guid.h"
#include "platform/com/result.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace com {

// What a library registers about itself under HKEY_CLASSES_ROOT, in the registry file:
//
//   TypeLib\{libid}\<major>.<minor>          @ = library name (what type names begin with)
//       0\linux                              @ = the library's file
//       FLAGS, HELPDIR                       @ = "2", the folder of the help file
//       Classes                              "<class name>" = "{clsid}"
//   CLSID\{clsid}                            @ = the class's type name
//       InprocServer32                       @ = the library's file, "ThreadingModel" = "Apartment"
//       ProgID, TypeLib, Version             @ = ProgID, "{libid}", "<major>.<minor>"
//       Control, ToolboxBitmap32             (present for controls)
//       MiscStatus\1                         @ = the miscellaneous status, decimal
//       Implemented Categories\{catid}
//   <ProgID>                                 @ = the type name;  <ProgID>\CLSID  @ = "{clsid}"
//   Component Categories\{catid}             "409" = description
struct CategoryInfo {
    Guid id;
    QString description;
};

struct ClassInfo {
    Guid clsid;
    QString className; // the class's name in its type library ("Vorlo")
    QString typeName;  // the class's display name
    QString progId;
    bool control = true;
    std::uint32_t miscStatus = 0;
    QString toolboxBitmap; // "<file>, <resource>"
    std::vector<Guid> categories;
};

struct TypeLibInfo {
    Guid libid;
    QString name;
    int major = 1;
    int minor = 0;
    QString helpDir;
};

struct ModuleInfo {
    QString path; // the library's own file
    TypeLibInfo typeLib;
    std::vector<ClassInfo> classes;
    std::vector<CategoryInfo> categories;
};

// Registers the type library (SELFREG_E_TYPELIB when the library's file cannot be read or the
// entries cannot be written: then no class is registered), then every class with its ProgID and
// categories (SELFREG_E_CLASS when one fails: a ProgID that is no valid key name, an unwritable
// registry). S_OK when all is written. The registry file is written once, at the end.
HRESULT registerModule(const ModuleInfo& module);
// Removes the type library's version (SELFREG_E_TYPELIB when it was not registered), then each
// class's key and its ProgID (SELFREG_E_CLASS when that fails). The categories stay: other
// libraries may use them.
HRESULT unregisterModule(const ModuleInfo& module);

// The file of the library (or program) that holds the given address of its code or data.
QString modulePathOf(const void* address);

} // namespace com
