#pragma once

#include "platform/com/factory.h"
#include "platform/com/registration.h"

#include <QString>

class QWidget;

// The users of the drawing engine in this process: every control counts itself in while it lives.
// The first user starts the engine, the last one shuts it down; the painting here needs no start-up
// of its own, so starting is only the mark that this holder did it.
class CGdiPlusInit {
public:
    static void AddUser();
    static void RemoveUser();
    static int Users();
    static bool Started();
};

// The about box of the library, made by the layer of its dialogs, which installs it when the
// library starts.
class CAboutBoxHook {
public:
    virtual ~CAboutBoxHook() = default;
    // Shows the about box modally over parent.
    virtual void ShowAboutBox(QWidget* parent) = 0;
};

// The library as a whole: its identity in the registry, its class factory, the help file and the
// work at its start and end.
class CVorloModule {
public:
    // The library's file (this library, or the program that holds the control).
    static QString ModulePath();
    // The help file beside the library: "bevelio.chm" in the library's folder.
    static QString HelpPath();
    // What the library registers: type library VORLOLib4 7.12 with the class Vorlo, its ProgID,
    // miscellaneous status and component categories.
    static com::ModuleInfo Info();

    static com::HRESULT RegisterServer();
    static com::HRESULT UnregisterServer();
    static com::HRESULT GetClassObject(const com::Guid& clsid, const com::Guid& iid, void** object);
    // A lock keeps the library loaded (a factory's lock, a page that lives).
    static void LockServer(bool lock);
    // S_OK when no control and no lock keeps the library, else S_FALSE.
    static com::HRESULT CanUnloadNow();

    // Start and end of the library: the end deletes every snapshot of the shared render cache.
    static void InitInstance();
    static void ExitInstance();

    // The help file at the page of that context, through the desktop's help service.
    static void ShowHelp(QWidget* window, unsigned context);
    // Opens a document or an address with the desktop's program for it.
    static bool OpenDocument(QWidget* window, const QString& path);

    // The about box; none until the dialog layer installed it.
    static void SetAboutBox(CAboutBoxHook* hook);
    static CAboutBoxHook* AboutBox();
};
