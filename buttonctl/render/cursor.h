#pragma once

#include "buttonctl/render/mediablob.h"

#include "platform/media/cursorreader.h"

#include <QCursor>

// The mouse cursor of the button: the bytes of a cursor file and the cursor made from them.
class CCursor : public CMediaBlob {
public:
    bool LoadFromFile(const QString& path);
    bool IsLoaded() const { return m_loaded; }
    void Free() override;
    const media::CursorImage& Image() const { return m_image; }
    // The cursor for the widget (needs the application object).
    QCursor Cursor() const;
    // Why the last load from a file failed, when the file was read: empty for a file that could
    // not be read.
    const QString& Error() const { return m_error; }

protected:
    bool Adopt(const QByteArray& bytes) override;

private:
    media::CursorImage m_image;
    bool m_loaded = false;
    QString m_error;
};
