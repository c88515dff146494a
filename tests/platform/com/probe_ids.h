#pragma once

#include "platform/com/guid.h"

// What the probe library (probe.ocx) registers, for the tests that create its class.
namespace probe {

inline const char* const kLibId = "{6F1D2A40-3B7C-4E21-9A55-0C8E7D11B200}";
inline const char* const kClsid = "{6F1D2A41-3B7C-4E21-9A55-0C8E7D11B200}";
inline const char* const kCategory = "{6F1D2A42-3B7C-4E21-9A55-0C8E7D11B200}";
inline const char* const kLibName = "ProbeLib1";
inline const char* const kClassName = "Probe";
inline const char* const kProgId = "Probe.Probe.1";
inline const char* const kTypeName = "ProbeLib1.Probe";

// The members of its class: a number and a method that adds to it.
inline constexpr int kValue = 1;
inline constexpr int kAdd = 2;

} // namespace probe
