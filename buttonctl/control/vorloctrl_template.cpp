// Template files: the look of a button written to a file of its own and applied to another button.
// Both kinds share one layout, stored by the control's archive (little-endian, strings in the
// archive's string form):
//   plain      uint16 7, uint16 12, uint16 format (5 when written; 0..5 read), body
//   extended   "VRLT", then as plain, then the ten media names and the window's left, top,
//              width and height (int32, in the parent's coordinates)
// The body: nine fonts (caption, LT..RB: int16 points, name, int16 weight, int32 italic,
// strikethrough, underline), the settings (see Settings below), nine text records and six surface
// colour records of the format, then from format 1 on `Style`, from 2 on `Orientation`, from 3 on
// `FrameEffect`.
#include "buttonctl/control/vorloctrl.h"

#include "buttonctl/control/vorlofenster.h"
#include "buttonctl/control/vorlofont.h"
#include "buttonctl/render/archive.h"

#include "platform/runtime/files.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <iterator>
#include <tuple>
#include <type_traits>

namespace {

constexpr char kMagic[] = {'V', 'R', 'L', 'T'};
constexpr std::int16_t kFormat = 5;
// Templates are a few kilobytes; anything much larger is no template.
constexpr qint64 kMaxTemplate = 16 * 1024 * 1024;

// One value in its stored width: int16 as it is, 32-bit numbers, colours and BOOL as int32.
void io(CArchive& ar, std::int16_t& v) { ar.IsStoring() ? ar.WriteInt16(v) : void(v = ar.ReadInt16()); }
void io(CArchive& ar, std::int32_t& v) { ar.IsStoring() ? ar.WriteInt32(v) : void(v = ar.ReadInt32()); }
void io(CArchive& ar, COLORREF& v) {
    ar.IsStoring() ? ar.WriteInt32(static_cast<std::int32_t>(v)) : void(v = static_cast<COLORREF>(ar.ReadInt32()));
}
void io(CArchive& ar, bool& v) { ar.IsStoring() ? ar.WriteInt32(v ? 1 : 0) : void(v = ar.ReadInt32() != 0); }
void io(CArchive& ar, QString& s) { ar.IsStoring() ? WriteArchiveString(ar, s) : void(s = ReadArchiveString(ar)); }

// Names that stand for media handed over in memory or built in: they name no file.
bool isPlaceholder(const QString& name) {
    return name == QLatin1String("Bmp") || name == QLatin1String("Avi") || name == QLatin1String("Wav") ||
           IsBuiltInMediaName(name);
}

template <class... T> std::tuple<std::decay_t<T>...> valuesOf(const std::tuple<T&...>&);

} // namespace

struct CVorloCtrl::TemplateData {
    struct Font {
        std::int16_t size = 0;
        QString name;
        std::int16_t weight = 0;
        std::int32_t italic = 0, strikeOut = 0, underline = 0;
    };

    // The settings in their stored order, as the fields that keep them.
    static constexpr auto Settings = [](CVorloCtrl& c) {
        BtnParams& p = c.m_renderer.Params();
        return std::tie(p.Shape, c.m_cornerFactor, p.Slant, p.Surface, c.m_pictureTranspColor, c.m_pictureXOffset,
                        c.m_pictureYOffset, c.m_picturePosition, c.m_pictureTranspMode, p.ButtonCustomRaised,
                        p.BackColorContainer, c.m_movePictureOnPress, p.ButtonRaiseFactor, p.HighlightColor,
                        p.ShadowColor, c.m_buttonCustomFitPicture, p.SmoothEdges, c.m_pictureKeepRatio, p.FocusMode,
                        p.SpecialEffect, p.SpecialEffectFactor, c.m_captionWordWrapPerc, c.m_clickable, p.TextureMode,
                        p.TextureLightIntensity, p.TextureColorMix, p.TextureColorMixPerc, p.TextureBevelFactor,
                        c.m_foreColorDisabled, p.FlatPillowFactor, p.ShadowMode);
    };
    using SettingValues = decltype(valuesOf(Settings(std::declval<CVorloCtrl&>())));

    // The media of the extended part in their stored order: the field of the name, the member
    // number its loading follows, the kind of directory it is taken from and the operation that
    // loads it.
    struct Medium {
        QString CVorloCtrl::*name;
        com::DispId dispid;
        int kind;
        void (CVorloCtrl::*load)(com::DispId);
    };
    static constexpr Medium kMedia[] = {
        {&CVorloCtrl::m_soundDownName, vorlo::DISPID_SOUNDDOWN, 2, &CVorloCtrl::OnSoundChanged},
        {&CVorloCtrl::m_soundUpName, vorlo::DISPID_SOUNDUP, 2, &CVorloCtrl::OnSoundChanged},
        {&CVorloCtrl::m_soundMouseOverName, vorlo::DISPID_SOUNDMOUSEOVER, 2, &CVorloCtrl::OnSoundChanged},
        {&CVorloCtrl::m_soundMouseOutName, vorlo::DISPID_SOUNDMOUSEOUT, 2, &CVorloCtrl::OnSoundChanged},
        {&CVorloCtrl::m_cursorName, vorlo::DISPID_CURSOR, 3, &CVorloCtrl::OnCursorChanged},
        {&CVorloCtrl::m_pictureName, vorlo::DISPID_PICTURE, 0, &CVorloCtrl::OnPictureChanged},
        {&CVorloCtrl::m_picturePressedName, vorlo::DISPID_PICTUREPRESSED, 0, &CVorloCtrl::OnPictureChanged},
        {&CVorloCtrl::m_pictureMouseOverName, vorlo::DISPID_PICTUREMOUSEOVER, 0, &CVorloCtrl::OnPictureChanged},
        {&CVorloCtrl::m_pictureCustomName, vorlo::DISPID_PICTURECUSTOM, 0, &CVorloCtrl::OnPictureCustomChanged},
        {&CVorloCtrl::m_textureName, vorlo::DISPID_TEXTURE, 1, &CVorloCtrl::OnPictureChanged},
    };

    bool extended = false;
    int format = kFormat;
    std::array<Font, 9> fonts;
    SettingValues settings;
    std::array<CText, 9> texts;
    std::array<CColor, 6> surfaces;
    std::int16_t style = 0, orientation = 0, frameEffect = 0;
    std::array<QString, std::size(kMedia)> media;
    std::int32_t left = 0, top = 0, width = 0, height = 0;

    // What the control holds now; a load reads over it, so what a format does not hold stays.
    explicit TemplateData(CVorloCtrl& c) {
        for (size_t i = 0; i < fonts.size(); ++i) {
            const QFont& f = c.m_fonts[i];
            fonts[i] = {static_cast<std::int16_t>(qRound(f.pointSizeF())),
                        f.family(),
                        static_cast<std::int16_t>(f.weight()),
                        f.italic() ? 1 : 0,
                        f.strikeOut() ? 1 : 0,
                        f.underline() ? 1 : 0};
        }
        settings = Settings(c);
        texts = c.m_texts;
        for (size_t i = 0; i < surfaces.size(); ++i) surfaces[i] = *c.StoredSurfaces()[i];
        const BtnParams& p = c.m_renderer.Params();
        style = c.m_style;
        orientation = p.Orientation;
        frameEffect = p.FrameEffect;
        for (size_t i = 0; i < media.size(); ++i) media[i] = c.*kMedia[i].name;
        const QRect r = c.m_window ? c.m_window->geometry() : c.m_clientRect;
        left = r.left(), top = r.top(), width = r.width(), height = r.height();
    }

    // Writes all of it, or reads it from behind the magic of an extended template: false when it
    // did not read whole.
    bool Exchange(CArchive& ar) {
        if (ar.IsStoring() && extended) ar.WriteBytes(QByteArrayView(kMagic, sizeof kMagic));
        std::int16_t seven = 7, twelve = 12, stored = static_cast<std::int16_t>(format);
        io(ar, seven);
        io(ar, twelve);
        io(ar, stored);
        format = static_cast<std::uint16_t>(stored);
        for (Font& f : fonts) {
            io(ar, f.size);
            io(ar, f.name);
            io(ar, f.weight);
            io(ar, f.italic);
            io(ar, f.strikeOut);
            io(ar, f.underline);
        }
        std::apply([&ar](auto&... v) { (io(ar, v), ...); }, settings);
        for (CText& t : texts) t.SerializeFields(ar, format);
        for (CColor& s : surfaces) s.SerializeFields(ar, format);
        if (format != 0) io(ar, style);
        if (format > 1) io(ar, orientation);
        if (format > 2) io(ar, frameEffect);
        if (extended) {
            for (QString& name : media) io(ar, name);
            for (std::int32_t* v : {&left, &top, &width, &height}) io(ar, *v);
        }
        return ar.ok();
    }

    void ApplyTo(CVorloCtrl& c) const {
        for (size_t i = 0; i < fonts.size(); ++i) {
            // A value the font's own properties refuse leaves that part of the font as it was.
            const Font& from = fonts[i];
            CFontObject::TakeStored(c.m_fonts[i], from.name, from.size, from.weight, from.italic != 0,
                                    from.underline != 0, from.strikeOut != 0);
        }
        Settings(c) = settings;
        c.m_texts = texts;
        // The caption's accelerator follows the caption text.
        c.OnCaptionChanged();
        for (size_t i = 0; i < surfaces.size(); ++i) *c.StoredSurfaces()[i] = surfaces[i];
        // The style without what a set of `Style` does beside storing it.
        c.m_style = style;
        c.m_renderer.Params().Orientation = orientation;
        c.m_renderer.Params().FrameEffect = frameEffect;
        c.SettleStoredValues();
        if (format >= 1 && format <= 4) c.MigrateOldColors();
        if (!extended) return;
        for (size_t i = 0; i < media.size(); ++i) {
            const Medium& m = kMedia[i];
            // A medium handed over in memory or built in stays as the control has it.
            if (isPlaceholder(media[i])) continue;
            c.*m.name = media[i].isEmpty() ? QString() : c.ResolveTemplateMediaPath(media[i], m.kind);
            // Loads the named file, or frees the medium of an empty name (the cursor also one set
            // from a handle).
            (c.*m.load)(m.dispid);
        }
        if (c.m_window && c.clientSite()) {
            c.clientSite()->onPosRectChange(QRect(left, top, width, height));
            c.fireEvent(vorlo::EVENT_CHANGEDSIZE, {width, height});
        }
    }
};

QByteArray CVorloCtrl::TemplateBytes(bool extended) {
    TemplateData data(*this);
    data.extended = extended;
    data.format = kFormat;
    QByteArray bytes;
    CArchive ar(&bytes);
    data.Exchange(ar);
    return bytes;
}

std::int16_t CVorloCtrl::SaveTemplate(const QString& file) {
    return rt::writeFileSafely(file, TemplateBytes(false)) ? 1 : 0;
}

std::int16_t CVorloCtrl::SaveTemplateEx(const QString& file) {
    return rt::writeFileSafely(file, TemplateBytes(true)) ? 1 : 0;
}

com::HRESULT CVorloCtrl::LoadTemplateBytes(QByteArrayView bytes) {
    TemplateData data(*this);
    const QByteArrayView magic(kMagic, sizeof kMagic);
    data.extended = bytes.startsWith(magic);
    CArchive ar(data.extended ? bytes.sliced(magic.size()) : bytes);
    if (!data.Exchange(ar)) return TEMPLATE_E_UNREADABLE;
    data.ApplyTo(*this);
    UpdateLayout(true);
    setModifiedFlag();
    return com::S_OK;
}

com::HRESULT CVorloCtrl::LoadTemplate(const QString& file, std::int16_t& loaded) {
    loaded = 0;
    // A folder or a device is no file that could be opened as a template.
    QFile f(file);
    if (!QFileInfo(file).isFile() || !f.open(QIODevice::ReadOnly)) return com::S_OK;
    if (f.size() > kMaxTemplate) return TEMPLATE_E_UNREADABLE;
    const QByteArray bytes = f.readAll();
    if (bytes.size() != f.size()) return TEMPLATE_E_UNREADABLE;
    const com::HRESULT result = LoadTemplateBytes(bytes);
    if (com::SUCCEEDED(result)) loaded = 1;
    return result;
}

com::HRESULT CVorloCtrl::InvokeLoadTemplate(CVorloCtrl& c, com::Args& args, com::Variant& out) {
    QString file;
    com::HRESULT error = com::S_OK;
    if (!com::argument(args, 0, file, error)) return error;
    std::int16_t loaded = 0;
    const com::HRESULT result = c.LoadTemplate(file, loaded);
    if (com::SUCCEEDED(result)) out = com::Variant(loaded);
    return result;
}

QString CVorloCtrl::ResolveTemplateMediaPath(const QString& name, int kind) const {
    QString dir = TemplateBinDir(kind);
    if (dir.isEmpty()) return name;
    if (!dir.endsWith(QLatin1Char('/')) && !dir.endsWith(QLatin1Char('\\'))) dir += QLatin1Char('/');
    const qsizetype cut = std::max(name.lastIndexOf(QLatin1Char('\\')), name.lastIndexOf(QLatin1Char('/')));
    return dir + name.mid(cut + 1);
}
