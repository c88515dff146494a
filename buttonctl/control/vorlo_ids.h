#pragma once

#include "platform/com/guid.h"

// The identifiers of the button control library: its type library, the control class, its
// dispatch and event interfaces, its property page, the interfaces of its sub-objects and the
// component categories it implements.
extern const com::Guid LIBID_VORLOLib4;
extern const com::Guid CLSID_Vorlo;
extern const com::Guid DIID__DVorlo;
extern const com::Guid DIID__DVorloEvents;
extern const com::Guid CLSID_VorloPropPage;
// The base class of the library's pages: registered, but it makes no objects.
extern const com::Guid CLSID_COlePropertyPageEnh;
extern const com::Guid IID_ISurfaceColor;
extern const com::Guid IID_ITextDescriptor;
extern const com::Guid IID_ITexture;
// "Controls that are safely scriptable", "Controls safely initializable from persistent data".
extern const com::Guid CATID_SafeForScripting;
extern const com::Guid CATID_SafeForInitializing;
