#pragma once

#include "buttonctl/pages/propsubdlg.h"

// The Text page of the properties dialog.
class CTextSettingsDlg final : public CPropSubDlg {
public:
    CTextSettingsDlg() = default;
    void LoadFromControl() override;

protected:
    void OnInitDialog() override;
};
