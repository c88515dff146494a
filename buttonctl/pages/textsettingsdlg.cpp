#include "buttonctl/pages/textsettingsdlg.h"

void CTextSettingsDlg::OnInitDialog() { LoadFromControl(); }

void CTextSettingsDlg::LoadFromControl() {}
