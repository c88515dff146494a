#include "buttonctl/pages/hyperlinkdlg.h"

void CHyperlinkDlg::OnInitDialog() { LoadFromControl(); }

void CHyperlinkDlg::LoadFromControl() {}
