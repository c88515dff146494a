#pragma once

#include "buttonctl/pages/propsubdlg.h"

// The Picture page of the properties dialog.
class CPictDlg final : public CPropSubDlg {
public:
    CPictDlg() = default;
    void LoadFromControl() override;

protected:
    void OnInitDialog() override;
};
