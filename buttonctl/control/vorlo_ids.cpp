/*
 * Defines each identifier once, made from its text. The include is needed although only constants
 * follow: a const at namespace scope is private to its source unless an earlier declaration says
 * extern. Clients find the library by these values, so a changed digit makes a different
 * identifier.
 */
#include "buttonctl/control/vorlo_ids.h"

const com::Guid LIBID_VORLOLib4 = com::Guid::of("{40B5CE80-C5A8-11D2-8183-00002440DFD8}");
const com::Guid CLSID_Vorlo = com::Guid::of("{40B5CE81-C5A8-11D2-8183-00002440DFD8}");
const com::Guid DIID__DVorlo = com::Guid::of("{40B5CE82-C5A8-11D2-8183-00002440DFD8}");
const com::Guid DIID__DVorloEvents = com::Guid::of("{40B5CE83-C5A8-11D2-8183-00002440DFD8}");
const com::Guid CLSID_VorloPropPage = com::Guid::of("{40B5CE84-C5A8-11D2-8183-00002440DFD8}");
const com::Guid CLSID_COlePropertyPageEnh = com::Guid::of("{37A4E062-2E2B-11D3-8868-00105A6EB3F2}");
const com::Guid IID_ISurfaceColor = com::Guid::of("{3EA475B1-7100-450E-8E9C-28C02D0F1199}");
const com::Guid IID_ITextDescriptor = com::Guid::of("{BF18921A-C379-441B-A7BB-018D17BED568}");
const com::Guid IID_ITexture = com::Guid::of("{EA29F8F7-3431-411F-B98C-AD456CEBEE20}");
const com::Guid CATID_SafeForScripting = com::Guid::of("{7DD95801-9882-11CF-9FA9-00AA006C42C4}");
const com::Guid CATID_SafeForInitializing = com::Guid::of("{7DD95802-9882-11CF-9FA9-00AA006C42C4}");
