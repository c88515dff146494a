#pragma once

#include "buttonctl/pages/propsubdlg.h"

// The Texture page of the properties dialog.
class CTextureDlg final : public CPropSubDlg {
public:
    CTextureDlg() = default;
    void LoadFromControl() override;

protected:
    void OnInitDialog() override;
};
