#include "buttonctl/pages/aboutdlg.h"

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) { setWindowTitle(QStringLiteral("About Bevelio")); }
