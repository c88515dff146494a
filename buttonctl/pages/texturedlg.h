#pragma once

#include "buttonctl/pages/propsubdlg.h"

// The Texture page of the properties dialog.
class CTextureDlg final : public CPropSubDlg {
public:
    CTextureDlg() : CPropSubDlg(243) {}
    void LoadFromControl() override;

protected:
    void OnInitDialog() override;
};
