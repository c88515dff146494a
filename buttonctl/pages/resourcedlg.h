#pragma once

#include "buttonctl/pages/propsubdlg.h"

// The Resources page of the properties dialog.
class CResourceDlg final : public CPropSubDlg {
public:
    CResourceDlg() : CPropSubDlg(12262) {}
    void LoadFromControl() override;

protected:
    void OnInitDialog() override;
};
