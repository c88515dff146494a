/*
 * Encodes the library's version block at compile time and shows the file version in a small
 * fixed-size dialog. The constructor lays out the items with a placeholder for the version, then
 * has ReadVersionStrings fill the members from the module's file and copies the result into the
 * label. GetStringFileInfoPath does the lookup underneath: it loads the block and turns its first
 * translation into the path under which the strings are found.
 */
#include "buttonctl/pages/aboutdlg.h"

#include "buttonctl/control/vorlomodule.h"
#include "buttonctl/pages/dlgitems.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace {

constexpr shell::VersionString kVersionStrings[] = {{"FileVersion", "4.0.7.12"}, {"ProductVersion", "4.0"}};
// This pair must agree with the one in kVersion, as the reader builds the string table's name from
// it.
constexpr shell::VersionTranslation kTranslations[] = {{0x0409, 0x04B0}};
constexpr shell::VersionInfoSpec kVersion{
    {4, 0, 7, 12}, {4, 0, 0, 0}, {0x0409, 0x04B0}, kVersionStrings, kTranslations};
// The null buffer makes this call a pure measurement; its result sizes the array that holds the
// encoded block.
constexpr std::size_t kVersionSize = shell::EncodeVersionInfo(kVersion, nullptr);

// The version information of the library's file: it stays in the file's data, where the about box
// reads it back from the file.
[[gnu::used]] alignas(4) constexpr std::array<unsigned char, kVersionSize> kVersionInfo =
    shell::VersionInfoBlock<kVersionSize>(kVersion);

// The library's icon: a raised, rounded button.
QPixmap LibraryIcon(int size) {
    QPixmap pm(size, size);
    // A new QPixmap has undefined content, so the corners outside the button must be cleared
    // first.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF face(1.5, size * 0.2, size - 3.0, size * 0.6);
    QLinearGradient light(face.topLeft(), face.bottomLeft());
    light.setColorAt(0, QColor(150, 190, 255));
    light.setColorAt(1, QColor(20, 60, 160));
    p.setPen(QPen(QColor(10, 30, 90), 1));
    p.setBrush(light);
    p.drawRoundedRect(face, size * 0.25, size * 0.25);
    QLinearGradient shine(face.topLeft(), face.bottomLeft());
    shine.setColorAt(0, QColor(255, 255, 255, 200));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    // The shine covers the upper half only. For size 40 the face spans 8 to 32 in height and the
    // shine 9.5 to 20, where its gradient, laid over the whole face, has faded from alpha 200 to
    // 100.
    p.drawRoundedRect(face.adjusted(3, 1.5, -3, -face.height() / 2), size * 0.15, size * 0.15);
    return pm;
}

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("About Bevelio"));
    setFont(pages::DialogFont());
    pages::DialogBuilder b(this);
    const QPixmap icon = LibraryIcon(b.Units().x(20));
    setWindowIcon(icon);
    b.Place(0, new QLabel(this), 11, 17, 20, 20)->setPixmap(icon);
    b.Label(0, QStringLiteral("Bevelio"), 40, 10, 119, 8);
    b.Label(0, QStringLiteral("Version: "), 40, 25, 32, 8);
    QLabel* version = b.Label(308, QStringLiteral("-"), 72, 25, 87, 8);
    QPushButton* ok = b.Button(1, QStringLiteral("OK"), 203, 7, 50, 14);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(b.Units().size(260, 78));

    // The result can be ignored, because a failed read leaves "?" in the version.
    ReadVersionStrings(CVorloModule::ModulePath());
    version->setText(m_fileVersion);
}

bool CAboutDlg::ReadVersionStrings(const QString& module) {
    std::optional<shell::VersionBlock> block;
    QString path;
    const bool found = GetStringFileInfoPath(module, block, path);
    m_productVersion = m_fileVersion = QStringLiteral("?");
    if (block) {
        auto text = [&](const char* name) {
            // The path ends in a backslash, so the name is simply appended, as in
            // "\StringFileInfo\040904B0\FileVersion".
            const std::optional<shell::VersionValue> value = shell::VerQueryValue(*block, path + QLatin1String(name));
            return value ? value->Text() : QStringLiteral("?");
        };
        m_productVersion = text("ProductVersion");
        m_fileVersion = text("FileVersion");
    }
    return found;
}

bool CAboutDlg::GetStringFileInfoPath(const QString& module, std::optional<shell::VersionBlock>& block, QString& path) {
    block = shell::GetFileVersionInfo(module);
    if (!block) return false;
    const std::optional<shell::VersionValue> translation =
        shell::VerQueryValue(*block, QStringLiteral("\\VarFileInfo\\Translation"));
    // One translation entry is two 16-bit words, language then code page, so fewer than 4 bytes
    // hold none.
    if (!translation || translation->data.size() < 4) {
        block.reset();
        return false;
    }
    const auto u16 = [&](int at) {
        // Little-endian read. The cast to unsigned char keeps a byte such as 0xB0 from being
        // sign-extended and spoiling the upper bits.
        return std::uint32_t{static_cast<unsigned char>(translation->data[at])} |
               (std::uint32_t{static_cast<unsigned char>(translation->data[at + 1])} << 8);
    };
    // The bytes 09 04 B0 04 give 0x0409 and 0x04B0, joined to 0x040904B0. Padding to 8 digits
    // keeps the leading zero, without which the name would be "40904B0" and miss the table.
    const QString table = QStringLiteral("%1").arg(u16(0) << 16 | u16(2), 8, 16, QLatin1Char('0')).toUpper();
    path = QStringLiteral("\\StringFileInfo\\") + table + QLatin1Char('\\');
    return true;
}
