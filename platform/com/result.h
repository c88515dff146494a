#pragma once

#include <QString>

#include <cstdint>

namespace com {

// Results of the object layer: 0 and positive values succeed, negative ones (the high bit) fail.
// The codes are those that containers and scripts compare against.
using HRESULT = std::int32_t;

constexpr HRESULT hr(std::uint32_t code) { return static_cast<HRESULT>(code); }

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = hr(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = hr(0x80004002);
inline constexpr HRESULT E_POINTER = hr(0x80004003);
inline constexpr HRESULT E_FAIL = hr(0x80004005);
inline constexpr HRESULT E_UNEXPECTED = hr(0x8000FFFF);
inline constexpr HRESULT E_OUTOFMEMORY = hr(0x8007000E);
inline constexpr HRESULT E_INVALIDARG = hr(0x80070057);
inline constexpr HRESULT E_HANDLE = hr(0x80070006);

// A stream that ends before what it promises, or holds damaged data.
inline constexpr HRESULT STG_E_READFAULT = hr(0x8003001E);

inline constexpr HRESULT DISP_E_MEMBERNOTFOUND = hr(0x80020003);
inline constexpr HRESULT DISP_E_PARAMNOTFOUND = hr(0x80020004);
inline constexpr HRESULT DISP_E_TYPEMISMATCH = hr(0x80020005);
inline constexpr HRESULT DISP_E_UNKNOWNNAME = hr(0x80020006);
inline constexpr HRESULT DISP_E_OVERFLOW = hr(0x8002000A);
inline constexpr HRESULT DISP_E_BADPARAMCOUNT = hr(0x8002000E);

// The stock errors of a control's properties.
inline constexpr HRESULT CTL_E_SETNOTSUPPORTED = hr(0x800A017F);
inline constexpr HRESULT CTL_E_GETNOTSUPPORTED = hr(0x800A018A);

inline constexpr HRESULT CLASS_E_NOAGGREGATION = hr(0x80040110);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = hr(0x80040111);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = hr(0x80040154);
inline constexpr HRESULT CO_E_CLASSSTRING = hr(0x800401F3);
inline constexpr HRESULT CO_E_DLLNOTFOUND = hr(0x800401F8);
inline constexpr HRESULT CO_E_ERRORINDLL = hr(0x800401F9);

// Self-registration of a library; the connection errors share their numbers.
inline constexpr HRESULT SELFREG_E_TYPELIB = hr(0x80040200);
inline constexpr HRESULT SELFREG_E_CLASS = hr(0x80040201);
inline constexpr HRESULT CONNECT_E_NOCONNECTION = hr(0x80040200);
inline constexpr HRESULT CONNECT_E_CANNOTCONNECT = hr(0x80040202);
// Verbs: a number the object does not know, and a verb it refuses in its present state.
inline constexpr HRESULT OLEOBJ_S_INVALIDVERB = hr(0x00040180);
inline constexpr HRESULT OLEOBJ_S_CANNOT_DOVERB_NOW = hr(0x00040181);

constexpr bool SUCCEEDED(HRESULT r) { return r >= 0; }
constexpr bool FAILED(HRESULT r) { return r < 0; }

// A result as messages and logs show it: "0x80040200".
inline QString resultText(HRESULT r) {
    return QStringLiteral("0x") +
           QString::number(static_cast<std::uint32_t>(r), 16).toUpper().rightJustified(8, QLatin1Char('0'));
}

} // namespace com
