#include "buttonctl/pages/resourcedlg.h"

void CResourceDlg::OnInitDialog() { LoadFromControl(); }

void CResourceDlg::LoadFromControl() {}
