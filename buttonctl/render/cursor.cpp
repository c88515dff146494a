/*
 * Keeps a cursor file's bytes together with the image decoded from them; Adopt decodes first and
 * stores bytes, image and flag together, so Cursor never pairs them wrongly.
 */
#include "buttonctl/render/cursor.h"

#include <QPixmap>

bool CCursor::LoadFromFile(const QString& path) {
    m_error.clear();
    return LoadFileBytes(path);
}

void CCursor::Free() {
    CMediaBlob::Free();
    m_image = {};
    m_loaded = false;
}

QCursor CCursor::Cursor() const {
    if (!m_loaded) return QCursor();
    return QCursor(QPixmap::fromImage(m_image.image), m_image.hotspot.x(), m_image.hotspot.y());
}

bool CCursor::Adopt(const QByteArray& bytes) {
    media::CursorImage image;
    if (!media::readCursor(bytes, image, &m_error)) return false;
    m_data = bytes;
    m_image = image;
    m_loaded = true;
    return true;
}
