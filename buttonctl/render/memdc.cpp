#include "buttonctl/render/memdc.h"

CMemDC::CMemDC(QPainter& target, const QRect& rect) : m_target(target), m_rect(rect.normalized()) {
    if (m_rect.isEmpty()) return;
    // A new surface is black, as a fresh bitmap of the screen is: what the drawing leaves out
    // shows as black in the target rather than as what stood there before.
    m_image = QImage(m_rect.size(), QImage::Format_RGB32);
    m_image.fill(Qt::black);
    m_painter.begin(&m_image);
    m_painter.translate(-m_rect.topLeft());
}

CMemDC::~CMemDC() {
    if (m_painter.isActive()) m_painter.end();
    if (m_image.isNull() || !m_target.isActive()) return;
    m_target.save();
    m_target.setCompositionMode(QPainter::CompositionMode_Source);
    m_target.drawImage(m_rect.topLeft(), m_image);
    m_target.restore();
}
