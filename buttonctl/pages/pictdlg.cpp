#include "buttonctl/pages/pictdlg.h"

void CPictDlg::OnInitDialog() { LoadFromControl(); }

void CPictDlg::LoadFromControl() {}
