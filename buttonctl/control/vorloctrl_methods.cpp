// The methods of the dispatch interface: the texts by position, the surface colours, media from
// handles and memory, the animation controls, the back picture, the value texts and the settings
// the property pages share.
#include "buttonctl/control/vorloctrl.h"

#include "buttonctl/control/vorlo_ids.h"
#include "buttonctl/control/vorlo_strings.h"
#include "buttonctl/control/vorlofenster.h"
#include "buttonctl/control/vorlofont.h"

#include "buttonctl/control/vorlomodule.h"
#include "platform/com/qt/gdiobjects.h"
#include "platform/com/qt/propertyframe.h"
#include "platform/media/sound.h"

#include <QPainter>

#include <algorithm>

namespace {

// Brings the settings of a text into range as the text methods take them.
std::int16_t offsetIn(std::int16_t v) { return v < -99 || v > 99 ? 0 : v; }
// Values out of range fall back to a default instead of the nearest bound: an offset of 120
// becomes 0, not 99, and an effect of 8 becomes 0, not 7.
std::int16_t effectIn(std::int16_t v) { return v < 0 || v > 7 ? 0 : v; }
// The fallback is 1 although 0 is a valid factor, so a bad value does not turn into "Very High",
// the text of 0.
std::int16_t factorIn(std::int16_t v) { return v < 0 || v > 5 ? 1 : v; }
std::int16_t angleIn(std::int16_t v) { return v < 0 || v > 4 ? 0 : v; }

// Three 4-byte colours at 0, 4 and 8, then five 2-byte numbers at 12 to 20: offsets x and y,
// effect, factor, angle. Bytes 22 and 23 are padding.
constexpr int kTextRecord = 24;
// A 4-byte colour at 0, the gradient factor at 4 and the render type at 6.
constexpr int kSurfaceRecord = 8;

// Little-endian numbers of a record, byte by byte; the callers checked the record's size. (Reads
// through a pointer into the bytes make the sanitizer build's bounds check warn.)
std::uint32_t bytesAt(const QByteArray& b, int at, int count) {
    // Starts at the highest byte and shifts it up: the bytes 34 12 give 0x12 first and then
    // 0x1234. The cast to unsigned keeps a byte above 0x7F from spreading its sign over the higher
    // bits.
    std::uint32_t v = 0;
    for (int i = count - 1; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(b.at(at + i));
    return v;
}
// Assembled unsigned and converted last, so FF FF FF FF comes out as -1.
std::int32_t i4(const QByteArray& b, int at) { return static_cast<std::int32_t>(bytesAt(b, at, 4)); }
std::int16_t i2(const QByteArray& b, int at) { return static_cast<std::int16_t>(bytesAt(b, at, 2)); }
// Writes the lowest byte first, the mirror of bytesAt: 0x1234 is stored as 34 12. The array must
// already reach to at + count.
void putBytes(QByteArray& b, int at, std::uint32_t v, int count) {
    for (int i = 0; i < count; ++i, v >>= 8) b[at + i] = static_cast<char>(v & 0xFF);
}
void putI4(QByteArray& b, int at, std::int32_t v) { putBytes(b, at, static_cast<std::uint32_t>(v), 4); }
void putI2(QByteArray& b, int at, std::int16_t v) { putBytes(b, at, static_cast<std::uint16_t>(v), 2); }

// Process-wide settings of the property pages.
struct SharedSettings {
    std::array<QString, 10> helpLinks;
    bool editingButtons = true;
};
// Made at the first call and then one instance for every control in the process, so a help link
// set through one control is seen by the others.
SharedSettings& shared() {
    static SharedSettings s;
    return s;
}

// The bytes a caller passed as a memory block, cut to the size it named; nothing when it named
// more than it passed.
std::optional<QByteArray> block(const QByteArray& data, std::int32_t size) {
    // With 4 bytes passed, a size of 10 gives nothing and a size of 3 gives the first three. A
    // size of 0 is accepted and gives an empty block, which is left to the decoders to judge.
    if (size < 0 || size > data.size()) return std::nullopt;
    return data.left(size);
}

} // namespace

// --- texts ---

CText* CVorloCtrl::TextAt(int position) {
    // Position 0 is the caption and 1 to 8 are the texts around it; any other position gives null,
    // which callers take as a request to do nothing.
    return position >= 0 && position <= 8 ? &m_texts[static_cast<size_t>(position)] : nullptr;
}

// The caption goes through SetProperty so that it changes as the property does, while the other
// texts are written directly. The caller announces the change of appearance, once its other
// settings are in.
CText* CVorloCtrl::PutText(int position, const QString& text) {
    CText* t = TextAt(position);
    if (position == 0)
        SetProperty(vorlo::DISPID_CAPTION, text);
    else if (t)
        t->SetText(text);
    return t;
}

void CVorloCtrl::SetAuxText(std::int16_t position, const QString& text, std::uint32_t colour,
                            std::uint32_t colourMouseOver, std::int16_t xOffset, std::int16_t yOffset,
                            std::int16_t effect, std::int16_t factor) {
    CText* t = PutText(position, text);
    if (!t) return;
    Translate(colour, t->ColorNormal);
    Translate(colourMouseOver, t->ColorMouseOver);
    t->OffsetX = offsetIn(xOffset);
    t->OffsetY = offsetIn(yOffset);
    t->SpecialEffect = effectIn(effect);
    t->SpecialEffectFactor = factorIn(factor);
    // Called once, after the text and its settings are complete. With a bad position the method
    // has returned before this, with nothing changed.
    OnAppearanceChanged();
}

// For a position outside 0 to 8 the text is empty and the optionals stay as the caller passed
// them.
QString CVorloCtrl::GetAuxText(std::int16_t position, std::optional<std::int32_t>& colour,
                               std::optional<std::int32_t>& colourMouseOver, std::optional<std::int16_t>& xOffset,
                               std::optional<std::int16_t>& yOffset, std::optional<std::int16_t>& effect,
                               std::optional<std::int16_t>& factor) {
    const CText* t = TextAt(position);
    if (!t) return {};
    colour = static_cast<std::int32_t>(t->ColorNormal);
    colourMouseOver = static_cast<std::int32_t>(t->ColorMouseOver);
    xOffset = t->OffsetX, yOffset = t->OffsetY;
    effect = t->SpecialEffect, factor = t->SpecialEffectFactor;
    return t->GetText();
}

void CVorloCtrl::SetCaptionText(const QString& text, std::uint32_t colour, std::uint32_t colourMouseOver,
                                std::int16_t xOffset, std::int16_t yOffset, std::int16_t effect, std::int16_t factor,
                                std::int16_t angle) {
    // Set before the call below, whose OnAppearanceChanged then covers the angle too.
    m_texts[0].Angle = angleIn(angle);
    SetAuxText(0, text, colour, colourMouseOver, xOffset, yOffset, effect, factor);
}

QString CVorloCtrl::GetCaptionText(std::optional<std::int32_t>& colour, std::optional<std::int32_t>& colourMouseOver,
                                   std::optional<std::int16_t>& xOffset, std::optional<std::int16_t>& yOffset,
                                   std::optional<std::int16_t>& effect, std::optional<std::int16_t>& factor,
                                   std::optional<std::int16_t>& angle) {
    angle = m_texts[0].Angle;
    return GetAuxText(0, colour, colourMouseOver, xOffset, yOffset, effect, factor);
}

void CVorloCtrl::SetTextVisible(std::int16_t text, bool visible) {
    CText* t = TextAt(text);
    if (!t) return;
    t->Visible = visible ? 1 : 0;
    OnAppearanceChanged();
}

// Changes the text alone; colours, offsets and effect keep their values, unlike in SetAuxText.
void CVorloCtrl::SetAuxTextString(std::int16_t position, const QString& text) {
    if (PutText(position, text)) OnAppearanceChanged();
}

QString CVorloCtrl::GetTextOnPos(std::int16_t position) {
    const CText* t = TextAt(position);
    return t ? t->GetText() : QString();
}

// A set bit in keep leaves that setting as it is: 0x03 keeps the normal and mouse-over colours and
// takes the rest from the record. A record shorter than 24 bytes is ignored whole, a longer one is
// read as far as its known fields.
void CVorloCtrl::SetTextSettingOnPos(std::int16_t position, const QByteArray& record, std::int16_t keep) {
    CText* t = TextAt(position);
    if (!t || record.size() < kTextRecord) return;
    if (!(keep & 0x01)) Translate(static_cast<std::uint32_t>(i4(record, 0)), t->ColorNormal);
    if (!(keep & 0x02)) Translate(static_cast<std::uint32_t>(i4(record, 4)), t->ColorMouseOver);
    if (!(keep & 0x04)) Translate(static_cast<std::uint32_t>(i4(record, 8)), t->ColorPressed);
    if (!(keep & 0x08)) t->OffsetX = offsetIn(i2(record, 12));
    if (!(keep & 0x10)) t->OffsetY = offsetIn(i2(record, 14));
    if (!(keep & 0x20)) t->SpecialEffect = effectIn(i2(record, 16));
    if (!(keep & 0x40)) t->SpecialEffectFactor = factorIn(i2(record, 18));
    // The angle is part of the record but not of what this method sets.
    OnAppearanceChanged();
}

// Writes the layout SetTextSettingOnPos reads, plus the angle at byte 20, which that method skips.
// For a bad position the record stays unset.
void CVorloCtrl::GetTextSettingOnPos(std::int16_t position, std::optional<QByteArray>& record) {
    const CText* t = TextAt(position);
    if (!t) return;
    // Filled with zeros so that the two padding bytes at the end have a defined value.
    QByteArray r(kTextRecord, '\0');
    putI4(r, 0, static_cast<std::int32_t>(t->ColorNormal));
    putI4(r, 4, static_cast<std::int32_t>(t->ColorMouseOver));
    putI4(r, 8, static_cast<std::int32_t>(t->ColorPressed));
    putI2(r, 12, t->OffsetX);
    putI2(r, 14, t->OffsetY);
    putI2(r, 16, t->SpecialEffect);
    putI2(r, 18, t->SpecialEffectFactor);
    putI2(r, 20, t->Angle);
    record = r;
}

// --- surface colours ---

CColor* CVorloCtrl::SurfaceOf(BtnParams& p, int element) {
    // These element numbers are the ones callers of the interface pass. StoredSurfaces lists the
    // same six colours in another order, so an index of one must not be used with the other: 1 is
    // the mouse-over colour here and the inner colour there.
    switch (element) {
    case 0: return &p.colorBack;
    case 1: return &p.colorMO;
    case 2: return &p.colorFocus;
    case 3: return &p.colorIntern;
    case 4: return &p.colorDisabled;
    case 5: return &p.colorPressed;
    default: return nullptr;
    }
}

// The position in this array carries meaning of its own; see SurfaceOf for the differing element
// numbers.
std::array<CColor*, 6> CVorloCtrl::StoredSurfaces() {
    BtnParams& p = m_renderer.Params();
    return {&p.colorBack, &p.colorIntern, &p.colorMO, &p.colorFocus, &p.colorDisabled, &p.colorPressed};
}

void CVorloCtrl::SetSurfaceColor(std::int16_t element, std::uint32_t colour, std::int16_t gradientFactor,
                                 std::int16_t render3D) {
    CColor* c = SurfaceOf(m_renderer.Params(), element);
    if (!c) return;
    // The colour comes as RGB (or -1); the gradient type stays. The render type is clamped as the
    // surface's own property clamps it: a type the face has no shades for would leave the face
    // in the old colour, and grey after a save and load.
    ColorDesc desc;
    // The cast turns 0xFFFFFFFF into the -1 that the comment above allows.
    desc.color = static_cast<std::int32_t>(colour);
    desc.gradientFactor = gradientFactor;
    desc.render3DType = CColor::ClampRender3DType(render3D);
    // SetDesc takes a whole description, so the current type has to be copied in or it would be
    // replaced by the default of ColorDesc.
    desc.gradientType = c->GetGradientType();
    c->SetDesc(desc);
    UpdateLayout(false);
}

// The three results are set together or, for an unknown element, not at all; GetSurfaceColorDesc
// relies on this.
void CVorloCtrl::GetSurfaceColor(std::int16_t element, std::optional<std::int32_t>& colour,
                                 std::optional<std::int16_t>& gradientFactor, std::optional<std::int16_t>& render3D) {
    const CColor* c = SurfaceOf(m_renderer.Params(), element);
    if (!c) return;
    colour = static_cast<std::int32_t>(c->GetColor());
    gradientFactor = c->GetGradientFactor();
    render3D = c->GetRender3DType();
}

// Passes through SetSurfaceColor, so a record gets the same clamping of the render type and the
// same layout update as single values.
void CVorloCtrl::SetSurfaceColorDesc(std::int16_t element, const QByteArray& record) {
    if (record.size() < kSurfaceRecord) return;
    SetSurfaceColor(element, static_cast<std::uint32_t>(i4(record, 0)), i2(record, 4), i2(record, 6));
}

void CVorloCtrl::GetSurfaceColorDesc(std::int16_t element, std::optional<QByteArray>& record) {
    std::optional<std::int32_t> colour;
    std::optional<std::int16_t> factor, render;
    GetSurfaceColor(element, colour, factor, render);
    // An empty colour means the element is unknown. If it is set, the factor and render type are
    // too, so they can be dereferenced below.
    if (!colour) return;
    QByteArray r(kSurfaceRecord, '\0');
    putI4(r, 0, *colour);
    putI2(r, 4, *factor);
    putI2(r, 6, *render);
    record = r;
}

void CVorloCtrl::SetNSContainerColor(std::uint32_t colour) {
    // The colour is kept for the containers that set it, but nothing here paints with it: it was
    // painted around a control whose window frame sits in a window other than its container's.
    // On this desktop a control's window has no frame of its own, it is always the child of the
    // window its container gives it, and it cannot paint into another window: where its shape
    // leaves the rectangle, the parent window shows with its own painting.
    Translate(colour, m_nsContainerColor);
    m_renderer.UpdateWindowRegion();
}

// --- media from handles and memory ---

int CVorloCtrl::StillSlotOf(int index) { return index == PICTURE_DISABLED ? int(SLOT_DISABLED) : index; }

// Takes the PICTURE_ index of the interface, which also counts the custom shape and the texture;
// the others are turned into a picture slot first.
QString& CVorloCtrl::PictureNameOf(int index) {
    switch (index) {
    case PICTURE_CUSTOM: return m_pictureCustomName;
    case PICTURE_TEXTURE: return m_textureName;
    default: return PictureName(StillSlotOf(index));
    }
}

// Puts the picture where its index says and leaves the names to the caller. False means an unknown
// index, with nothing stored.
bool CVorloCtrl::StorePicture(int index, const CDIB& picture) {
    switch (index) {
    case PICTURE_CUSTOM:
        SetCustomShape(picture);
        // The window region depends on the mask just while the custom shape is in use, so it is
        // rebuilt in that case alone.
        UpdateLayout(m_renderer.Params().Shape == SHAPE_CUSTOM);
        return true;
    case PICTURE_TEXTURE:
        m_textureImage = picture;
        UpdateLayout(false);
        return true;
    case PICTURE_NORMAL:
    case PICTURE_PRESSED:
    case PICTURE_MOUSEOVER:
    case PICTURE_DISABLED: {
        const int slot = StillSlotOf(index);
        m_pictures[static_cast<size_t>(slot)] = picture;
        if (slot != SLOT_DISABLED) {
            // The new still replaces the animation of its slot. If the normal one was playing,
            // playback is stopped as well, as there are no frames left to step through.
            m_anims[static_cast<size_t>(slot)].Free();
            if (slot == SLOT_NORMAL && m_animState == 1) StopAnimations();
        }
        return true;
    }
    default: return false;
    }
}

bool CVorloCtrl::PlacePicture(std::int16_t index, const CDIB& picture) {
    // A download still under way would later replace the picture given here. The index matches the
    // download numbering, so no conversion is needed.
    CancelDownload(DownloadKind::Picture, index);
    if (!StorePicture(index, picture)) return false;
    // StorePicture has already updated the layout for these two, so they need just their name. The
    // button pictures need the change of appearance announced; their name is left to the caller,
    // as in SetPictureFromMemory.
    if (index == PICTURE_CUSTOM || index == PICTURE_TEXTURE)
        PictureNameOf(index) = QStringLiteral("Bmp");
    else
        OnAppearanceChanged();
    return true;
}

std::int32_t CVorloCtrl::SetPictureFromHandle(std::int16_t index, com::Handle bitmap) {
    const QImage* image = com::gdi::Bitmap(bitmap);
    CDIB picture;
    // The picture is built from the image behind the handle. The handle is not deleted here, in
    // contrast to SetBackPicture, so it stays with the caller.
    if (!image || image->isNull() || !picture.CreateFromBitmap(*image)) return 0;
    return PlacePicture(index, picture) ? 1 : 0;
}

std::int32_t CVorloCtrl::SetPictureFromMemory(std::int16_t index, const QByteArray& data, std::int32_t size) {
    const std::optional<QByteArray> bytes = block(data, size);
    CDIB picture;
    // Expects a packed DIB, that is the bitmap header directly followed by colours and pixels,
    // without the file header of a .bmp. Any failure returns 0 before a name is changed.
    if (!bytes || !picture.CreateFromPackedDib(*bytes) || !PlacePicture(index, picture)) return 0;
    // Every slot names where its picture came from.
    PictureNameOf(index) = QStringLiteral("Bmp");
    return 1;
}

std::int32_t CVorloCtrl::SetAnimFromMemory(std::int16_t index, const QByteArray& data, std::int32_t size) {
    const std::optional<QByteArray> bytes = block(data, size);
    // Stops at the mouse-over index because the disabled picture has no animation. For these three
    // the index is also the slot number, so it is used for the arrays unconverted.
    if (!bytes || index < PICTURE_NORMAL || index > PICTURE_MOUSEOVER) return 0;
    // Bytes that make no animation leave the slot as it was, its medium and its name.
    if (!m_anims[static_cast<size_t>(index)].LoadFromBuffer(*bytes)) return 0;
    // Cancelled once the bytes have proved usable, so a rejected block does not cost the slot its
    // running download. The still is freed next, since it would hide the animation in the image
    // getters.
    CancelDownload(DownloadKind::Picture, index);
    m_pictures[static_cast<size_t>(index)].Free();
    PictureName(index) = QStringLiteral("Avi");
    if (index == SLOT_NORMAL) {
        m_animState = 0;
        StartNormalAnimation();
    }
    OnAppearanceChanged();
    return 1;
}

std::int32_t CVorloCtrl::SetCursorFromHandle(com::Handle cursor) {
    const QCursor* c = com::gdi::Cursor(cursor);
    if (!c) return 0;
    // A copy is kept, which CurrentCursor prefers over a cursor from a file. The cursor's name
    // stays as it is; the next change of that property drops this copy.
    m_cursorFromHandle = *c;
    ApplyCursor();
    return 1;
}

std::int32_t CVorloCtrl::SetSoundFromMemory(std::int16_t index, const QByteArray& data, std::int32_t size) {
    const std::optional<QByteArray> bytes = block(data, size);
    // The indexes follow SoundNameAt: 0 down, 1 up, 2 mouse over, 3 mouse out. The data is checked
    // before anything changes, so bad bytes leave the old sound and its download alone.
    if (!bytes || index < 0 || index > 3 || !media::isWave(*bytes)) return 0;
    CancelDownload(DownloadKind::Sound, index);
    m_sounds[static_cast<size_t>(index)].SetData(*bytes);
    SoundNameAt(index) = QStringLiteral("Wav");
    return 1;
}

// --- the back picture ---

com::Handle CVorloCtrl::GetBackPicture(com::Handle window) {
    VorloFenster* target = VorloFenster::FromHandle(window);
    // Style 4 is the graphical picture. An empty handle comes back for other styles, without a
    // window, or for a handle that is no window of this kind.
    if (m_style != 4 || !m_window || !target) return {};
    // What the picture button shows, under the other window: the part outside stays transparent.
    const QImage face = m_window->grab().toImage();
    QImage part(target->size(), QImage::Format_ARGB32);
    part.fill(Qt::transparent);
    // Both positions are taken in their top-level window, so the difference holds when the two
    // share one. With the picture at (10, 10) and the target at (30, 25) the offset is (20, 15),
    // and the target's corner shows that pixel of the face.
    const QPoint offset = target->mapTo(target->window(), QPoint()) - m_window->mapTo(m_window->window(), QPoint());
    QPainter painter(&part);
    painter.drawImage(QPoint(), face, QRect(offset, target->size()));
    // Painting has to be finished before the image is handed on.
    painter.end();
    // A new handle that passes to the caller; SetBackPicture, when given it, deletes it.
    return com::gdi::CreateBitmap(part);
}

void CVorloCtrl::SetBackPicture(com::Handle bitmap) {
    // The handle is ours from here on, whatever the style: it is deleted once it was read.
    const QImage* image = com::gdi::Bitmap(bitmap);
    if (m_style == 5 || m_style == 6) {
        CDIB& back = m_renderer.BackPicture();
        // Freed first, so that an empty or unreadable handle removes the back picture instead of
        // keeping the old one.
        back.Free();
        if (image && !image->isNull()) back.CreateFromBitmap(*image);
        UpdateLayout(true);
    }
    // Last, because image points at the object behind the handle and must not be used after this.
    com::gdi::DeleteObject(bitmap);
}

void CVorloCtrl::SetBackPictureVisible(bool visible) {
    if (m_style != 5 && m_style != 6) return;
    m_renderer.SetBackPictureVisible(visible);
    UpdateLayout(true);
}

// --- the normal animation ---

std::int16_t CVorloCtrl::AnimGetFramesRate() {
    const CAnim& a = m_anims[SLOT_NORMAL];
    // -1 stands for no answer: the method serves the picture style (4) with a loaded animation.
    if (m_style != 4 || !a.IsLoaded()) return -1;
    // The number is a delay per frame in milliseconds, not frames per second. An override of -1
    // means none was set, and the animation's own delay counts.
    return static_cast<std::int16_t>(m_frameRateOverride != -1 ? m_frameRateOverride : a.FrameDelay());
}

std::int32_t CVorloCtrl::AnimSetFramesRate(std::int16_t ms) {
    if (m_style != 4 || !m_anims[SLOT_NORMAL].IsLoaded()) return 0;
    m_frameRateOverride = ms;
    // A running animation has its timer started again with the new delay; otherwise just the
    // stored override changes.
    if (m_animState == 1) StartAnimationTimer(SLOT_NORMAL, ms);
    return 1;
}

// Unlike the frame rate, the count is given in every style.
std::int16_t CVorloCtrl::AnimGetFramesCount() {
    const CAnim& a = m_anims[SLOT_NORMAL];
    return a.IsLoaded() ? static_cast<std::int16_t>(a.FrameCount()) : std::int16_t(-1);
}

std::int32_t CVorloCtrl::AnimShowFrame(std::int16_t n) {
    const CAnim& a = m_anims[SLOT_NORMAL];
    // Frames count from 0: with 12 frames, 0 to 11 are valid, and anything else changes neither
    // the frame nor the pause.
    if (!a.IsLoaded() || n < 0 || n >= a.FrameCount()) return 0;
    // Shows the chosen frame in the paused state; AnimResume clears the flag again.
    m_animPaused = true;
    m_frameCounters[SLOT_NORMAL] = n;
    RedrawButton(false);
    return 1;
}

// Pausing, resuming and inverting just change a flag and report 1 even when no animation is
// loaded. The timer is not touched here.
std::int32_t CVorloCtrl::AnimPause() {
    m_animPaused = true;
    return 1;
}

std::int32_t CVorloCtrl::AnimResume() {
    m_animPaused = false;
    return 1;
}

std::int32_t CVorloCtrl::AnimInvertPlay() {
    m_animReverse = !m_animReverse;
    return 1;
}

// --- the rest ---

void CVorloCtrl::EditProperties(std::uint32_t colourText, std::uint32_t colourBack, std::int32_t, std::int32_t) {
    // The two colours are stored for editing and repaint nothing here; the last two arguments are
    // ignored.
    Translate(colourText, m_editingText);
    Translate(colourBack, m_editingBack);
}

com::HRESULT CVorloCtrl::AboutBox() {
    // The box is supplied by the module; without one the caller gets E_NOTIMPL and nothing is
    // shown.
    CAboutBoxHook* box = CVorloModule::AboutBox();
    if (!box) return com::E_NOTIMPL;
    box->ShowAboutBox(m_window);
    return com::S_OK;
}

void CVorloCtrl::SetTemplateBinDir(std::int16_t type, const QString& dir) {
    // Types 0 to 3 have a directory. Others are ignored here and read as empty in TemplateBinDir.
    if (type >= 0 && type < 4) m_templateBinDirs[static_cast<size_t>(type)] = dir;
}

QString CVorloCtrl::TemplateBinDir(int type) const {
    return type >= 0 && type < 4 ? m_templateBinDirs[static_cast<size_t>(type)] : QString();
}

void CVorloCtrl::SetHelpLink(std::int16_t page, const QString& link) {
    // Pages 0 to 9; the link goes into the settings shared by the process, not into this control.
    if (page >= 0 && page < 10) shared().helpLinks[static_cast<size_t>(page)] = link;
}

QString CVorloCtrl::HelpLink(int page) {
    return page >= 0 && page < 10 ? shared().helpLinks[static_cast<size_t>(page)] : QString();
}

void CVorloCtrl::ShowEditingButtons(std::int16_t flags, std::int16_t show) {
    // Bit 1 of flags says whether show applies at all: with flags 2 the setting stays as it was.
    if (flags & 1) shared().editingButtons = show != 0;
}

bool CVorloCtrl::EditingButtonsShown() { return shared().editingButtons; }

// Puts back a fresh set: no help links, editing buttons shown. This affects every control in the
// process.
void CVorloCtrl::ResetSharedSettings() { shared() = SharedSettings(); }

void CVorloCtrl::ResetProperties() {
    // Antialiasing and style are remembered here because they outlive the reset:
    // SetPropertyDefaults runs over the properties, and both are put back afterwards.
    const std::int32_t antialias = m_renderer.Params().UseAntialias;
    const int oldStyle = m_style;
    SetPropertyDefaults();
    m_renderer.Params().UseAntialias = antialias;
    // The names are empty now: their media go with them.
    for (CDIB& d : m_pictures) d.Free();
    for (CAnim& a : m_anims) a.Free();
    for (CSound& s : m_sounds) s.Free();
    m_cursor.Free();
    m_textureImage.Free();
    StopAnimations();
    // The renderer needs a mask again, as the name of any custom shape has been reset.
    LoadDefaultCustomShape();
    m_fonts.fill(DefaultFont());
    for (CText& t : m_texts) t.Reset();
    // The numbers 0 to 5 are exactly those SurfaceOf knows, so the pointer is not null.
    for (int element = 0; element < 6; ++element) SurfaceOf(m_renderer.Params(), element)->Reset();
    // Must follow the loop, whose Reset would undo the grey.
    m_renderer.Params().colorBack.SetColor(0xC0C0C0);
    // Comes after names, media and colours are cleared, so that what the style brings along is not
    // wiped by the steps above.
    if (oldStyle != 0) ApplyStyle(oldStyle);
    UpdateLayout(true);
}

void CVorloCtrl::ClearButtonCache() {
    m_renderer.ClearButtonCache();
    // The face has to be drawn anew, since its cached images are gone.
    Repaint();
}

void CVorloCtrl::Refresh() {
    // In Qt, repaint draws at once, while update would wait for the event loop.
    if (m_window) m_window->repaint();
}

// --- fonts and sub-objects ---

com::Ptr<com::Unknown> CVorloCtrl::FontObject(int position) {
    if (position < 0 || position > 8) return {};
    com::Ptr<CFontObject>& object = m_fontObjects[static_cast<size_t>(position)];
    // Created at the first request with the control and its position, and kept, so later requests
    // get the same object.
    if (!object) object = com::make<CFontObject>(this, position);
    return object;
}

void CVorloCtrl::SetFontObject(int position, const com::Ptr<com::Unknown>& font) {
    if (position < 0 || position > 8) return;
    // Stays empty when the object has no dispatch interface or FontOf finds no font in it; the
    // text then takes the default font. Unlike SetFont, this method does not call Finish.
    std::optional<QFont> f;
    if (const com::Ptr<com::Dispatch> d = com::query<com::Dispatch>(font.get())) f = CFontObject::FontOf(*d);
    m_fonts[static_cast<size_t>(position)] = f.value_or(DefaultFont());
}

void CVorloCtrl::SetFont(int position, const QFont& font) {
    if (position < 0 || position > 8) return;
    m_fonts[static_cast<size_t>(position)] = font;
    // The ids of the eight outer texts must be consecutive: position 1 gives DISPID_FONTTEXTLT
    // itself and position 8 gives that id plus 7.
    Finish(position == 0 ? vorlo::DISPID_FONTTEXTCAPTION : vorlo::DISPID_FONTTEXTLT + position - 1);
}

com::Ptr<com::Unknown> CVorloCtrl::SubObject(int index) {
    // Made when a container first asks for one; from then on it is the same object.
    auto made = [this](auto& object) {
        if (!object) {
            // The class to create is read from the type of the smart pointer passed in, so one
            // lambda serves surfaces, texts and texture.
            object = com::make<typename std::decay_t<decltype(object)>::element_type>();
            // Runs after the new object is in its member, so that the linking finds it there.
            LinkSubObjects();
        }
        return com::Ptr<com::Unknown>(object);
    };
    // The index runs over three groups: 0 to 5 are surfaces, 6 to 14 the nine texts (6 is the
    // caption, position 0) and 15 the texture. Anything else gives an empty pointer.
    if (index >= 0 && index < 6) return made(m_surfaceObjects[static_cast<size_t>(index)]);
    if (index >= 6 && index < 15) return made(m_textObjects[static_cast<size_t>(index - 6)]);
    if (index == 15) return made(m_textureObject);
    return {};
}

// --- value texts ---

namespace {

struct ValueList {
    // The place of a text in its list is the value it names, so texts may be added at the end but
    // not reordered.
    com::DispId id;
    std::initializer_list<const char*> texts;
};

// Runs from high to low: 0 is "Very High". The lists for the texture bevel and the flat pillow run
// the other way and therefore spell out their own texts.
const char* const kFactors[] = {"Very High", "High", "Medium", "Low", "Very Low"};

// Searched by id. The entries 10000 and 10001 have no DISPID constant; GetHelperString lets
// callers reach them by number.
const ValueList kValueLists[] = {
    {vorlo::DISPID_SHAPE, {"Rectangle", "Rounded rectangle", "Parallelogram", "Ellipse", "Gem", "Custom"}},
    {vorlo::DISPID_SLANT, {kFactors[0], kFactors[1], kFactors[2], kFactors[3], kFactors[4]}},
    {vorlo::DISPID_ROUNDNESS, {kFactors[0], kFactors[1], kFactors[2], kFactors[3], kFactors[4]}},
    {vorlo::DISPID_CORNERFACTOR, {kFactors[0], kFactors[1], kFactors[2], kFactors[3], kFactors[4]}},
    {vorlo::DISPID_SURFACE,
     {"Hard pillow", "Soft pillow", "Flat", "Flat pillow", "Sunken pillow", "Plastic look", "Lucid look", "Neon look",
      "Aqua look", "Gel look", "Shaped plastic look", "Shaped neon look", "Shaped aqua look"}},
    {vorlo::DISPID_SMOOTHEDGES, {"None", "Low", "High"}},
    {vorlo::DISPID_PICTUREPOSITION,
     {"Center (Horizontal) Middle (Vertical)", "Left (Horizontal) Top (Vertical)", "Center (Horizontal) Top (Vertical)",
      "Right (Horizontal) Top (Vertical)", "Left (Horizontal) Middle (Vertical)",
      "Right (Horizontal) Middle (Vertical)", "Left (Horizontal) Bottom (Vertical)",
      "Center (Horizontal) Bottom (Vertical)", "Right (Horizontal) Bottom (Vertical)", "Tiled", "Stretched"}},
    {vorlo::DISPID_PICTURETRANSPMODE, {"Use PictureTranspColor property", "Use picture Left Top pixel color"}},
    {10000, {"None", "Raised", "Sunken", "Floating", "Halo", "Raised Halo", "Sunken Halo", "Floating Halo"}},
    {vorlo::DISPID_FOCUSMODE, {"None", "Black border", "Predefined color"}},
    {vorlo::DISPID_SPECIALEFFECT, {"None", "Raised", "Sunken", "Simple sunken"}},
    {vorlo::DISPID_FRAMEEFFECT, {"Raised", "Sunken", "Simple sunken"}},
    {vorlo::DISPID_SPECIALEFFECTFACTOR,
     {"Very High (Big buttons)", "High", "Medium (Medium buttons)", "Low", "Very Low (Small buttons)"}},
    {vorlo::DISPID_OPTIMIZATION, {"Optimize button load speed", "Optimize final EXE size"}},
    {vorlo::DISPID_TEXTUREMODE, {"No texture", "Whole button", "Outside button", "Inside button"}},
    {vorlo::DISPID_TEXTUREBEVELFACTOR, {"Very Low", "Low", "Medium", "High", "Very High"}},
    {vorlo::DISPID_FLATPILLOWFACTOR, {"Very Low", "Low", "Medium", "High", "Very High"}},
    {vorlo::DISPID_SHADOWMODE, {"None", "Solid", "Half blurred", "Blurred"}},
    {vorlo::DISPID_STYLE,
     {"Graphical Push Button", "Graphical Check Box", "Graphical Radio Button", "Graphical Frame", "Graphical Picture",
      "Enhanced Standard Checkbox", "Enhanced Standard Radio Button", "Graphical Label"}},
    {10001, {"Radiant classic", "Linear horizontal", "Linear diagonal", "Linear vertical"}},
    {vorlo::DISPID_ORIENTATION,
     {"All", "West", "North", "East", "South", "North-West", "North-East", "South-East", "South-West"}},
    {vorlo::DISPID_TEXTCAPTIONALIGNMENT, {"Left", "Center", "Right"}},
};

// The properties whose value text the helper-string method gives.
constexpr com::DispId kHelperLists[] = {11, 13, 14, 37, 41, 48, 74, 87, 88, 108, 127, 140, 10000, 10001};

} // namespace

QString CVorloCtrl::ValueText(com::DispId dispid, int value) {
    // The first list with the id decides. For DISPID_SHAPE, 2 gives "Parallelogram", while 6 and
    // -1 give an empty text, the sign predefinedStrings uses to find the end.
    for (const ValueList& list : kValueLists)
        if (list.id == dispid)
            return value >= 0 && value < static_cast<int>(list.texts.size())
                       ? QString::fromUtf8(list.texts.begin()[value])
                       : QString();
    return {};
}

QString CVorloCtrl::GetHelperString(std::int16_t dispid, std::int16_t value) {
    // With -1 as the id, value is the number of a string in the string table and not a property
    // value.
    if (dispid == -1) return VorloString(value);
    // Some properties have a value list but are not offered through this method; they give an
    // empty text here although ValueText knows them.
    if (std::find(std::begin(kHelperLists), std::end(kHelperLists), dispid) == std::end(kHelperLists)) return {};
    return ValueText(dispid, value);
}

// --- browsing ---

namespace {

bool among(com::DispId id, std::initializer_list<com::DispId> ids) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The stock fore and back colour numbers of a design environment.
constexpr com::DispId kStockForeColor = -513;
constexpr com::DispId kStockBackColor = -501;

// The properties whose values a browser offers by their texts.
const std::initializer_list<com::DispId> kPredefined = {11, 12, 13, 145, 14, 24, 27, 37,  40,  41,
                                                        43, 48, 74, 78,  87, 88, 95, 108, 127, 140};

} // namespace

std::optional<com::Guid> CVorloCtrl::propertyPage(com::DispId id) const {
    // Colour properties open the stock colour page and fonts the stock font page. Any other id
    // gets the control's own page, so the result is never empty.
    if (among(id, {15, 29, 32, 33, 76, 79, 80, 81, 82, 83, 84, kStockForeColor, kStockBackColor}))
        return com::CLSID_StockColorPage;
    if (among(id, {16, 17, 18, 19, 20, 21, 22, 23, 35})) return com::CLSID_StockFontPage;
    return CLSID_VorloPropPage;
}

std::vector<com::Guid> CVorloCtrl::propertyPages() const { return {CLSID_VorloPropPage}; }

com::HRESULT CVorloCtrl::doVerb(int verb, QWidget* parent) {
    // Verbs other than the properties one keep the behaviour of the base class.
    if (verb != OLEIVERB_PROPERTIES) return com::Control::doVerb(verb, parent);
    // Properties are edited at design time; a running control answers that the verb cannot be done
    // now.
    if (userMode()) return com::OLEOBJ_S_CANNOT_DOVERB_NOW;
    return com::showPropertyFrame(parent, QStringLiteral("Vorlo"), {com::Ptr<com::Dispatch>(this)}, propertyPages());
}

std::vector<com::Control::Predefined> CVorloCtrl::predefinedStrings(com::DispId id) const {
    std::vector<Predefined> list;
    if (!among(id, kPredefined)) return list;
    // Counts up until ValueText has no text left, so a list must not contain an empty one. The
    // shape gives "0 - Rectangle" up to "5 - Custom". An id without a value list gives no entries.
    for (int value = 0;; ++value) {
        const QString text = ValueText(id, value);
        if (text.isEmpty()) break;
        // The value itself serves as the cookie, which predefinedValue converts straight back.
        list.push_back({QStringLiteral("%1 - %2").arg(value).arg(text), value});
    }
    return list;
}

std::optional<com::Variant> CVorloCtrl::predefinedValue(com::DispId id, std::int32_t cookie) const {
    // The two properties named here are accepted along with the predefined ones. The cookie is not
    // checked against the value list.
    if (!among(id, kPredefined) && id != vorlo::DISPID_BUTTONRAISEFACTOR && id != vorlo::DISPID_CAPTIONWORDWRAPPERC)
        return std::nullopt;
    return std::optional<com::Variant>(std::in_place, static_cast<std::int16_t>(cookie));
}

std::optional<QString> CVorloCtrl::displayString(com::DispId id) {
    // The browser shows the text of every value it offers, but for the corner factor's two names.
    if (!among(id, kPredefined) || id == vorlo::DISPID_ROUNDNESS || id == vorlo::DISPID_CORNERFACTOR)
        return std::nullopt;
    // A value that does not convert to a 16-bit number, or has no text, ends as nullopt instead of
    // an empty display string.
    const std::optional<std::int16_t> value = GetProperty(id).toI2();
    const QString text = value ? ValueText(id, *value) : QString();
    if (text.isEmpty()) return std::nullopt;
    return text;
}
