#pragma once

#include <QString>

// Gives a window, control or timer its documented name (and a control its tooltip, when one is given), so that
// settings, tests and the popup menus find it by that name; answers it for use in place.
template <class T> T* benannt(T* objekt, const QString& name, const QString& tipp = {}) {
    objekt->setObjectName(name);
    if constexpr (requires { objekt->setToolTip(tipp); })
        if (!tipp.isEmpty()) objekt->setToolTip(tipp);
    return objekt;
}
template <class T> T* benannt(T* objekt, const char* name, const QString& tipp = {}) {
    return benannt(objekt, QString::fromUtf8(name), tipp);
}
