#include "buttonctl/pages/propertiesdlg.h"

#include "buttonctl/pages/vorloproppage.h"

CPropertiesDlg::CPropertiesDlg(CVorloPropPage* owner, QWidget* parent) : QDialog(parent), m_owner(owner) {}
CPropertiesDlg::~CPropertiesDlg() = default;
void CPropertiesDlg::keyPressEvent(QKeyEvent* event) { QDialog::keyPressEvent(event); }
