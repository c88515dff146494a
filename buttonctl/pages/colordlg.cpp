#include "buttonctl/pages/colordlg.h"

void CColorDlg::OnInitDialog() { LoadFromControl(); }

void CColorDlg::LoadFromControl() {}
