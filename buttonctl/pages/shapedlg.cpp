#include "buttonctl/pages/shapedlg.h"

void CShapeDlg::OnInitDialog() { LoadFromControl(); }

void CShapeDlg::LoadFromControl() {}
