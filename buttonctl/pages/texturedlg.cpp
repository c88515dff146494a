#include "buttonctl/pages/texturedlg.h"

void CTextureDlg::OnInitDialog() { LoadFromControl(); }

void CTextureDlg::LoadFromControl() {}
