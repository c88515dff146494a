#pragma once

#include "buttonctl/pages/colordlg.h"
#include "buttonctl/pages/hyperlinkdlg.h"
#include "buttonctl/pages/pagetabctrl.h"
#include "buttonctl/pages/pictdlg.h"
#include "buttonctl/pages/resourcedlg.h"
#include "buttonctl/pages/shapedlg.h"
#include "buttonctl/pages/textsettingsdlg.h"
#include "buttonctl/pages/texturedlg.h"

#include <QDialog>

#include <array>

class CVorloPropPage;

// The tabbed properties dialog of the general page: its pages by the style of the buttons, the
// template buttons, a refresh and the help. Every page writes its changes at once to every
// control being edited; there is nothing to apply on closing.
class CPropertiesDlg final : public QDialog {
public:
    explicit CPropertiesDlg(CVorloPropPage* owner, QWidget* parent);
    ~CPropertiesDlg() override;

    CPageTabCtrl& Tabs() { return *m_tabs; }
    CShapeDlg& ShapePage() { return *m_shape; }
    CTextSettingsDlg& TextPage() { return *m_text; }
    CColorDlg& ColorPage() { return *m_color; }
    CPictDlg& PicturePage() { return *m_pict; }
    CTextureDlg& TexturePage() { return *m_texture; }
    CHyperlinkDlg& HyperlinkPage() { return *m_hyperlink; }
    CResourceDlg& ResourcePage() { return *m_resource; }

    // The last selected tab of the process (0 at start); "Close" writes it.
    static int LastTab();
    static void SetLastTab(int tab);

    // The handlers of the buttons.
    void OnClose();
    void OnRefresh();
    void OnLoadTemplate();
    void OnSaveTemplate();
    void OnHelp();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Adds a page when the style allows it.
    void AddPage(CPropSubDlg* page, const QString& caption);
    // Every page, shown or not.
    std::array<CPropSubDlg*, 7> Pages() const {
        return {m_shape, m_text, m_color, m_pict, m_texture, m_hyperlink, m_resource};
    }

    CVorloPropPage* m_owner;
    CPageTabCtrl* m_tabs;
    // The pages live as long as the dialog; their windows are children of the tab control.
    CShapeDlg* m_shape;
    CTextSettingsDlg* m_text;
    CColorDlg* m_color;
    CPictDlg* m_pict;
    CTextureDlg* m_texture;
    CHyperlinkDlg* m_hyperlink;
    CResourceDlg* m_resource;
};
