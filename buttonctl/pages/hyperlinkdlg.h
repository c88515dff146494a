#pragma once

#include "buttonctl/pages/propsubdlg.h"

#include <span>

class QButtonGroup;
class QCheckBox;
class QLineEdit;

// The Others page of the properties dialog: hyperlink, focus mode, clickability, option group
// delimiter and antialiasing, each written to every control at once.
class CHyperlinkDlg final : public CPropSubDlg {
public:
    CHyperlinkDlg() = default;
    // Fills the page from the first control and hides what its style does not use.
    void LoadFromControl() override;
    void OnHelp() override;

    // The items a button of that style does not use.
    static std::span<const int> HiddenItems(int style);

protected:
    void OnInitDialog() override;

private:
    void OnHyperlinkChanged(const QString& text);
    void OnFocusModeClicked(int mode);
    void OnCheckClicked(int id, bool checked);

    QLineEdit* m_hyperlink = nullptr;
    QButtonGroup* m_focusModes = nullptr;
    // Set while the page fills its items, whose changes are no user's then.
    bool m_loading = false;
};
