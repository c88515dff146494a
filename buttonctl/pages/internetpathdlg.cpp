/*
 * Builds a fixed-size modal dialog around one edit and hands its text back through m_address. The
 * constructor fills the edit, and Run may then be called to show it.
 */
#include "buttonctl/pages/internetpathdlg.h"

#include "buttonctl/pages/dlgitems.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CInternetPathDlg::CInternetPathDlg(const QString& address, QWidget* parent) : QDialog(parent), m_address(address) {
    setWindowTitle(QStringLiteral("Internet URL address"));
    setFont(pages::DialogFont());
    pages::DialogBuilder b(this);
    b.Label(0, QStringLiteral("Enter a valid URL address (only HTTP accepted)"), 7, 7, 260, 10);
    m_edit = b.Edit(290, 7, 20, 260, 13);
    m_edit->setText(m_address);
    QPushButton* ok = b.Button(1, QStringLiteral("OK"), 156, 40, 50, 14);
    QPushButton* cancel = b.Button(2, QStringLiteral("Cancel"), 217, 40, 50, 14);
    // Enter in the edit presses OK.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(b.Units().size(274, 61));
}

// Selects the whole text first, so typing replaces it. m_address changes only on OK; after Cancel
// it still holds the address it had before.
bool CInternetPathDlg::Run() {
    m_edit->selectAll();
    m_edit->setFocus();
    if (exec() != QDialog::Accepted) return false;
    m_address = m_edit->text();
    return true;
}
