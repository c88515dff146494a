#pragma once

#include "platform/com/guid.h"
#include "platform/com/result.h"
#include "platform/com/unknown.h"

#include <QString>

namespace com {

// The class that a ProgID ("VORLO.VorloCtrl.4") names in the registry file; REGDB_E_CLASSNOTREG
// or CO_E_CLASSSTRING when it names none.
HRESULT clsidFromProgId(const QString& progId, Guid* clsid);
// The class that a type name ("VORLOLib4.Vorlo": the type library's name, a dot, the class's
// name in it) names among the registered type libraries.
HRESULT clsidFromTypeName(const QString& typeName, Guid* clsid);

// Makes an object of a registered class: loads the class's library (once per process, kept
// loaded while objects of it live), asks its class factory, and answers the object once it has
// the interface iid (E_NOINTERFACE otherwise); query<I> on it gives the interface. On failure *message, when given,
// says in German what went wrong and names the file or the name; nothing crashes on a missing or broken library.
HRESULT createInstance(const Guid& clsid, const Guid& iid, Ptr<Unknown>* object, QString* message = nullptr);
// A class that this process serves itself: createInstance finds it here before it looks in the
// registry, as a library finds its own classes without loading itself again. A null factory
// withdraws the class.
class ClassFactory;
void registerClassObject(const Guid& clsid, const Ptr<ClassFactory>& factory);
// The same by ProgID or by type name (tried in that order).
HRESULT createInstance(const QString& name, const Guid& iid, Ptr<Unknown>* object, QString* message = nullptr);

// Loads the library at path and runs its DllRegisterServer (or DllUnregisterServer); the result
// is the export's, or CO_E_DLLNOTFOUND / CO_E_ERRORINDLL with *message naming the file.
HRESULT registerServer(const QString& path, bool unregister, QString* message = nullptr);

// Unloads the libraries whose DllCanUnloadNow answers S_OK.
void freeUnusedLibraries();

// Keeps the shared object that holds the given address of its code or data in the process until
// it ends, even when the library that pulled it in is unloaded. For a library of the platform
// that leaves its own code behind in objects that outlive its user (a slot on the application
// object): unloading it with its user would leave them calling into nothing. False when the
// address lies in no shared object that could be kept.
bool keepModuleLoaded(const void* address);

} // namespace com
