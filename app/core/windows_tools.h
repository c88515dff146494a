#pragma once

class QWidget;

namespace Windows_Tools {

// Keeps the window above all other windows (an) or releases it; a visible window stays visible.
void immer_im_Vordergrund(QWidget* fenster, bool an);

} // namespace Windows_Tools
