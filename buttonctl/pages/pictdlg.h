#pragma once

#include "buttonctl/pages/propsubdlg.h"

// The Picture page of the properties dialog.
class CPictDlg final : public CPropSubDlg {
public:
    CPictDlg() : CPropSubDlg(12259) {}
    void LoadFromControl() override;

protected:
    void OnInitDialog() override;
};
