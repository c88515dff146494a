#pragma once

#include "buttonctl/pages/propsubdlg.h"

// The Colour page of the properties dialog.
class CColorDlg final : public CPropSubDlg {
public:
    CColorDlg() : CPropSubDlg(12260) {}
    void LoadFromControl() override;

protected:
    void OnInitDialog() override;
};
