/*
 * Gives tests file helpers and guards that make writes fail or redirect the registry. Each guard
 * changes state outside itself in its constructor and puts it back in its destructor, so nested
 * guards must end in reverse order.
 */
#include "tests/support/testhilfen.h"

#include "platform/registry/registry.h"

#include "platform/runtime/cp1252.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testhilfen {

Temp_Ordner::Temp_Ordner() { EXPECT_TRUE(dir_.isValid()); }
QString Temp_Ordner::pfad() const { return dir_.path() + QLatin1Char('/'); }

QByteArray lies_Bytes(const QString& pfad) {
    QFile f(pfad);
    // An unreadable file and an empty one both give an empty result.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void schreibe_Bytes(const QString& pfad, const QByteArray& bytes) {
    QFile f(pfad);
    // A failed ASSERT leaves only this function; the caller runs on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << pfad.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray als_Datei(const QStringList& zeilen) {
    QByteArray bytes;
    for (const QString& zeile : zeilen) {
        bytes += cp1252::encode(zeile);
        bytes += "\r\n";
    }
    return bytes;
}

QString Fixture(const QString& name) { return QStringLiteral(SORAVEL_FIXTURES "/") + name; }

namespace {

bool setze_Faehigkeiten(bool mit_Ueberschreibung) {
    __user_cap_header_struct kopf{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 splits each set into two 32-bit halves; both capabilities used here lie in the
    // first.
    __user_cap_data_struct daten[2]{};
    if (syscall(SYS_capget, &kopf, daten) != 0) return false;
    // Only the effective set changes. The permitted set keeps both bits, which is what allows
    // raising them again later.
    const unsigned maske = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
    if (mit_Ueberschreibung)
        daten[0].effective |= maske & daten[0].permitted;
    else
        daten[0].effective &= ~maske;
    return syscall(SYS_capset, &kopf, daten) == 0;
}

} // namespace

Ohne_Rechte_Ueberschreibung::Ohne_Rechte_Ueberschreibung() {
    if (geteuid() == 0) gesenkt_ = setze_Faehigkeiten(false);
}

Ohne_Rechte_Ueberschreibung::~Ohne_Rechte_Ueberschreibung() {
    if (gesenkt_) setze_Faehigkeiten(true);
}

Dateigroessen_Grenze::Dateigroessen_Grenze(rlim_t bytes) {
    // By default this signal ends the process; ignored, a write beyond the limit fails with an
    // error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &alt_);
    rlimit neu = alt_;
    // The hard limit stays, so the destructor may raise the soft one again without privileges.
    neu.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &neu);
}

Dateigroessen_Grenze::~Dateigroessen_Grenze() { setrlimit(RLIMIT_FSIZE, &alt_); }

Eigene_Registry::Eigene_Registry() : alt_(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("XDG_CONFIG_HOME", QDir::cleanPath(ordner_.pfad()).toUtf8());
    QDir().mkpath(ordner_.pfad() + QStringLiteral("Soravel"));
    registry::useFile();
}

Eigene_Registry::~Eigene_Registry() {
    // Null means the variable was not set before, so it is removed rather than left empty.
    if (alt_.isNull()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", alt_);
    }
    registry::useFile();
}

QString Eigene_Registry::datei() const { return ordner_.pfad() + QStringLiteral("Soravel/registry.reg"); }

} // namespace testhilfen
