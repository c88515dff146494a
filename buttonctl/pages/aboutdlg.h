#pragma once

#include "platform/shell/versioninfo.h"

#include <QDialog>
#include <QString>

#include <optional>

// The about box of the library: its name and the version of the library's file, read from the
// version information the file carries.
class CAboutDlg final : public QDialog {
public:
    explicit CAboutDlg(QWidget* parent);

    // Fills the product and file version from the version information of the file; "?" for a
    // value it does not hold, and for both when the file holds no string table. True when the
    // string table was found.
    bool ReadVersionStrings(const QString& module);
    // Loads the version information of the file and the path of its string table
    // ("\StringFileInfo\040904B0\") by its first translation; false, and no block, when the file has
    // none or its translation table holds no whole entry.
    static bool GetStringFileInfoPath(const QString& module, std::optional<shell::VersionBlock>& block, QString& path);
    const QString& ProductVersion() const { return m_productVersion; }
    const QString& FileVersion() const { return m_fileVersion; }

private:
    QString m_productVersion;
    QString m_fileVersion;
};
