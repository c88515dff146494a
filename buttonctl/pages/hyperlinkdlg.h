#pragma once

#include "buttonctl/pages/propsubdlg.h"

// The Others page of the properties dialog.
class CHyperlinkDlg final : public CPropSubDlg {
public:
    CHyperlinkDlg() : CPropSubDlg(241) {}
    void LoadFromControl() override;

protected:
    void OnInitDialog() override;
};
