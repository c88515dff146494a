#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;

// The small dialog in which the pages take an internet address: "Internet URL address", one edit
// (item 290), OK and Cancel. It checks nothing itself.
class CInternetPathDlg final : public QDialog {
public:
    CInternetPathDlg(const QString& address, QWidget* parent);
    // The address: the one given, and after OK the edited text.
    QString m_address;
    // Runs the dialog; true on OK.
    bool Run();

private:
    QLineEdit* m_edit;
};
