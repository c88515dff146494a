#pragma once

#include "buttonctl/pages/propsubdlg.h"

// The Shape page of the properties dialog.
class CShapeDlg final : public CPropSubDlg {
public:
    CShapeDlg() : CPropSubDlg(12261) {}
    void LoadFromControl() override;

protected:
    void OnInitDialog() override;
};
