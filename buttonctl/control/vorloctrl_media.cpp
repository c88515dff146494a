// The media slots of the control: pictures, animations, the custom shape, the texture, sounds and
// the cursor, loaded by name, and the built-in pictures of the standard check box and radio button.
#include "buttonctl/control/vorloctrl.h"

#include "buttonctl/control/vorlo_strings.h"
#include "buttonctl/control/vorlofenster.h"

#include "platform/forms/msgbox.h"

#include <QImage>

namespace {

// An address of the web, the secure ones included: fetched, or shown by a placeholder.
bool isWebAddress(const QString& name) {
    // Any other kind of address counts as local here. The custom shape is the exception: its
    // loader tests for anything but MediaAddress::None.
    const MediaAddress a = MediaAddressOf(name);
    return a == MediaAddress::Http || a == MediaAddress::Https;
}

// The leading colon makes it a Qt resource path: 239 gives ":/vorlo/239.bmp".
QString bitmap(int id) { return QStringLiteral(":/vorlo/%1.bmp").arg(id); }

void message(const QString& text) { forms::MsgBox(text, forms::vbOKOnly); }
void errorOpening(const QString& name) { message(VorloString(vorlo::IDS_ERROR_OPENING).arg(name)); }
void invalidExtension(const QString& ext) { message(VorloString(vorlo::IDS_INVALID_EXTENSION).arg(ext)); }
void invalidPicture() { message(VorloString(vorlo::IDS_INVALID_PICTURE)); }
void invalidTexture() { message(VorloString(vorlo::IDS_INVALID_TEXTURE)); }

} // namespace

// The texture, the custom shape and any other id give -1, so a caller must check the result before
// it indexes m_pictures or m_anims with it.
int CVorloCtrl::PictureSlotOf(com::DispId dispid) {
    switch (dispid) {
    case vorlo::DISPID_PICTURE: return SLOT_NORMAL;
    case vorlo::DISPID_PICTUREPRESSED: return SLOT_PRESSED;
    case vorlo::DISPID_PICTUREMOUSEOVER: return SLOT_MOUSEOVER;
    case vorlo::DISPID_PICTUREDISABLED: return SLOT_DISABLED;
    default: return -1;
    }
}

// Returns a reference so that callers can clear or replace the name in place. A slot it does not
// know, -1 included, lands on the normal picture's name.
QString& CVorloCtrl::PictureName(int slot) {
    switch (slot) {
    case SLOT_PRESSED: return m_picturePressedName;
    case SLOT_MOUSEOVER: return m_pictureMouseOverName;
    case SLOT_DISABLED: return m_pictureDisabledName;
    default: return m_pictureName;
    }
}

QString& CVorloCtrl::SoundNameAt(int slot) {
    switch (slot) {
    case 1: return m_soundUpName;
    case 2: return m_soundMouseOverName;
    case 3: return m_soundMouseOutName;
    default: return m_soundDownName;
    }
}

// On an id that is no sound property it returns null and leaves *slot untouched, which is why
// callers start their slot at 0.
QString* CVorloCtrl::SoundName(com::DispId dispid, int* slot) {
    switch (dispid) {
    case vorlo::DISPID_SOUNDDOWN: *slot = 0; break;
    case vorlo::DISPID_SOUNDUP: *slot = 1; break;
    case vorlo::DISPID_SOUNDMOUSEOVER: *slot = 2; break;
    case vorlo::DISPID_SOUNDMOUSEOUT: *slot = 3; break;
    default: return nullptr;
    }
    return &SoundNameAt(*slot);
}

// --- pictures ---

bool CVorloCtrl::LoadPictureFile(const QString& name, com::DispId dispid) {
    const bool texture = dispid == vorlo::DISPID_TEXTURE;
    const int slot = PictureSlotOf(dispid);
    // Must come before the next line, where a slot of -1 would be cast to a huge index.
    if (!texture && slot < 0) return false;
    CDIB& still = texture ? m_textureImage : m_pictures[static_cast<size_t>(slot)];
    const QString ext = MediaExtension(name);
    if (isWebAddress(name)) {
        if (userMode() || m_enableInternetLoadAtDT) {
            // The slot keeps the address; its picture comes with the download.
            return SetPictureFromNet(static_cast<std::int16_t>(NetSlotOf(dispid)), name, QString(), QString()) != 0;
        }
        // At design time a placeholder stands in for the address. Its success counts as the load's
        // success, so OnPictureChanged keeps the name and ReloadPicture can fetch it later.
        return still.LoadFromResource(bitmap(239));
    }
    if (ext == QLatin1String("bmp") || ext == QLatin1String("png") || ext == QLatin1String("tif") ||
        ext == QLatin1String("jpg")) {
        const bool ok = still.LoadWithGdiplus(name);
        if (!ok) invalidPicture();
        return ok;
    }
    if (ext == QLatin1String("ico")) {
        // A texture has to be a still picture from one of the formats above; icons and animations
        // are refused with a message of their own, and the false makes OnPictureChanged clear the
        // name.
        if (texture) {
            invalidTexture();
            return false;
        }
        const bool ok = still.LoadIcon(name);
        if (!ok) invalidPicture();
        return ok;
    }
    if (ext == QLatin1String("avi") || ext == QLatin1String("gif")) {
        if (texture) {
            invalidTexture();
            return false;
        }
        // The disabled picture has no animation.
        if (slot == SLOT_DISABLED) {
            invalidExtension(ext);
            return false;
        }
        // The animation goes into m_anims and leaves the still of the slot alone. OnPictureChanged
        // has freed that still before, so the image getters fall through to the animation's frame.
        const bool ok = m_anims[static_cast<size_t>(slot)].LoadFromFile(name);
        if (!ok) {
            errorOpening(name);
            return false;
        }
        // Loading starts playback for the normal slot alone; the pressed and mouse-over animations
        // are just stored here.
        if (slot == SLOT_NORMAL) {
            m_animState = 0;
            StartNormalAnimation();
        }
        return true;
    }
    invalidExtension(ext);
    return false;
}

// Download slots and picture slots are two numberings: the disabled picture is download slot 5 but
// SLOT_DISABLED in m_pictures. CancelDownload and SetPictureFromNet take the download number.
int CVorloCtrl::NetSlotOf(com::DispId dispid) {
    // The download slots count normal, pressed, mouse over, custom shape, texture, disabled.
    switch (dispid) {
    case vorlo::DISPID_PICTURECUSTOM: return 3;
    case vorlo::DISPID_TEXTURE: return 4;
    case vorlo::DISPID_PICTUREDISABLED: return 5;
    default: return PictureSlotOf(dispid);
    }
}

// Runs when the name has already been stored, and brings the medium into line with it: whatever
// cannot be loaded ends with an empty name. Expects the id of the texture or of one of the four
// pictures, since the slot is used as an index unchecked.
void CVorloCtrl::OnPictureChanged(com::DispId dispid) {
    // A download still running for the slot would overwrite what the slot takes now.
    CancelDownload(DownloadKind::Picture, NetSlotOf(dispid));
    if (dispid == vorlo::DISPID_TEXTURE) {
        m_textureImage.Free();
        if (!m_textureName.isEmpty() && !LoadPictureFile(m_textureName, dispid)) m_textureName.clear();
        return;
    }
    const int slot = PictureSlotOf(dispid);
    QString& name = PictureName(slot);
    // Still and animation are both freed before the load, so a slot does not hold the old still
    // beside a new animation, and a failed load leaves it empty.
    m_pictures[static_cast<size_t>(slot)].Free();
    if (slot != SLOT_DISABLED) {
        m_anims[static_cast<size_t>(slot)].Free();
        if (slot == SLOT_NORMAL && m_animState == 1) StopAnimations();
    }
    // The mouse-over slot has no built-in picture, so a built-in name there gets no special
    // treatment and goes to the file loader like any other.
    const bool internalSlot = slot != SLOT_MOUSEOVER;
    if (name.isEmpty() || (internalSlot && IsBuiltInMediaName(name))) {
        // For the standard check box (5) and radio button (6) an empty name means the built-in
        // picture. With style 5, clearing the pressed picture ends with the name INT_CB_CHECKED
        // and bitmap 252. In other styles the slot stays empty.
        if (internalSlot && (m_style == 5 || m_style == 6)) {
            name.clear();
            LoadInternalPicture();
        } else {
            name.clear();
        }
    } else if (!LoadPictureFile(name, dispid)) {
        name.clear();
    }
}

// Takes the same path as the property, so after a failed load m_textureName is empty again; the
// layout is refreshed in either case.
void CVorloCtrl::LoadTextureFile(const QString& name) {
    m_textureName = name;
    OnPictureChanged(vorlo::DISPID_TEXTURE);
    RefreshLayout(false);
}

// A valid still wins over the animation of the same state. The three getters ask AnimationFrame
// for 0 (normal), 1 (mouse over) and 2 (pressed).
const CDIB* CVorloCtrl::GetPictureImage() const {
    if (m_pictures[SLOT_NORMAL].IsValid()) return &m_pictures[SLOT_NORMAL];
    return AnimationFrame(0);
}

const CDIB* CVorloCtrl::GetPicturePressedImage() const {
    if (m_pictures[SLOT_PRESSED].IsValid()) return &m_pictures[SLOT_PRESSED];
    return AnimationFrame(2);
}

const CDIB* CVorloCtrl::GetPictureMouseOverImage() const {
    if (m_pictures[SLOT_MOUSEOVER].IsValid()) return &m_pictures[SLOT_MOUSEOVER];
    return AnimationFrame(1);
}

// Null when there is no still: this slot has no animation to fall back on.
const CDIB* CVorloCtrl::GetPictureDisabledImage() const {
    return m_pictures[SLOT_DISABLED].IsValid() ? &m_pictures[SLOT_DISABLED] : nullptr;
}

void CVorloCtrl::LoadInternalPicture() {
    if (m_style != 5 && m_style != 6) return;
    const bool checkBox = m_style == 5;
    struct Builtin {
        int slot;
        const char* checkBoxName;
        int checkBoxBitmap;
        const char* radioName;
        int radioBitmap;
    };
    static constexpr Builtin builtins[] = {
        {SLOT_NORMAL, "INT_CB_UNCHECKED", 254, "INT_RB_UNCHECKED", 257},
        {SLOT_PRESSED, "INT_CB_CHECKED", 252, "INT_RB_CHECKED", 255},
        {SLOT_DISABLED, "INT_CB_DISABLED", 253, "INT_RB_DISABLED", 256},
    };
    for (const Builtin& b : builtins) {
        QString& name = PictureName(b.slot);
        // A picture the user chose stays. Empty and built-in names are written anew, so a change
        // from style 5 to 6 replaces the check box pictures with those of the radio button, for
        // example bitmap 254 with 257 in the normal slot.
        if (!name.isEmpty() && !IsBuiltInMediaName(name)) continue;
        name = QLatin1String(checkBox ? b.checkBoxName : b.radioName);
        m_pictures[static_cast<size_t>(b.slot)].LoadFromResource(bitmap(checkBox ? b.checkBoxBitmap : b.radioBitmap));
    }
}

// Undoes LoadInternalPicture for the same three slots and leaves pictures with names of the user's
// own in place.
void CVorloCtrl::ClearInternalPictures() {
    for (int slot : {SLOT_NORMAL, SLOT_PRESSED, SLOT_DISABLED}) {
        QString& name = PictureName(slot);
        if (!IsBuiltInMediaName(name)) continue;
        name.clear();
        m_pictures[static_cast<size_t>(slot)].Free();
    }
}

void CVorloCtrl::ReloadPicture(com::DispId dispid) {
    if (dispid == vorlo::DISPID_PICTURECUSTOM) {
        if (MediaAddressOf(m_pictureCustomName) == MediaAddress::None) return;
        // The default shape goes in first, so the control has a mask while the download is still
        // running.
        LoadDefaultCustomShape();
        LoadCustomShapePicture(m_pictureCustomName);
        return;
    }
    // The result of the load below is ignored: unlike in OnPictureChanged, a failure here does not
    // clear the name.
    const QString name = dispid == vorlo::DISPID_TEXTURE ? m_textureName : PictureName(PictureSlotOf(dispid));
    // Local media came with the property set; an address keeps its name until it can be fetched.
    if (isWebAddress(name)) LoadPictureFile(name, dispid);
}

// --- the custom shape ---

bool CVorloCtrl::LoadDefaultCustomShape() { return m_renderer.CustomPicture().LoadFromResource(bitmap(226)); }

// False tells OnPictureCustomChanged to clear the name and return to the default shape. On success
// the mask is in the renderer, or a download for slot 3 has been started.
bool CVorloCtrl::LoadCustomShapePicture(const QString& name) {
    if (MediaAddressOf(name) != MediaAddress::None) {
        if (userMode() || m_enableInternetLoadAtDT) {
            // As for the pictures: the shape comes with the download.
            return SetPictureFromNet(3, name, QString(), QString()) != 0;
        }
        // The placeholder is bitmap 240, a shape of its own and not the default 226. The window
        // takes its size at once if the custom shape is in use.
        if (!m_renderer.CustomPicture().LoadFromResource(bitmap(240))) return false;
        if (m_renderer.Params().Shape == SHAPE_CUSTOM) SizeToCustomShape();
        return true;
    }
    const QString ext = MediaExtension(name);
    CDIB image;
    bool ok = false;
    if (ext == QLatin1String("bmp"))
        ok = image.LoadFromFile(name);
    else if (ext == QLatin1String("png") || ext == QLatin1String("gif"))
        ok = image.LoadWithGdiplus(name);
    // An extension other than bmp, png or gif also ends here, since ok was never set; the shape
    // has no separate message for it.
    if (!ok) {
        errorOpening(name);
        return false;
    }
    SetCustomShape(image);
    return true;
}

void CVorloCtrl::SetCustomShape(const CDIB& image) {
    // A 1-bit picture is the mask itself; a deeper one is masked by its transparent colour.
    if (image.BitCount() == 1)
        m_renderer.CustomPicture() = image;
    else
        SetPictureFromData(image);
    if (m_renderer.Params().Shape == SHAPE_CUSTOM) SizeToCustomShape();
}

// Builds a black 1-bit mask of the picture's size and turns white each pixel that differs from the
// key colour, so white marks the inside of the shape. An invalid picture returns before the old
// mask is touched.
void CVorloCtrl::SetPictureFromData(const CDIB& image) {
    const int w = image.Width(), h = image.Height();
    CDIB& mask = m_renderer.CustomPicture();
    if (!image.IsValid() || !mask.CreateEmpty(w, h, 1, RGB(0, 0, 0))) return;
    // RGB32 gives every pixel the same layout whatever the source depth. The alpha byte is masked
    // off on both sides of the comparison, as it would otherwise make equal colours differ.
    const QImage source = image.CreateBitmap().convertToFormat(QImage::Format_RGB32);
    // y counts from the bottom row, as the picture stores it: the top row is (0, h - 1).
    auto at = [&](int x, int y) { return source.pixel(x, h - 1 - y) & 0xFFFFFFu; };
    // Mode 1 takes the top left pixel as the key: with h = 10, at(0, 9) reads image row 10 - 1 - 9
    // = 0. Other modes use the colour of the property.
    const QRgb key = m_pictureTranspMode == 1 ? at(0, h - 1)
                                              : qRgb(GetRValue(m_pictureTranspColor), GetGValue(m_pictureTranspColor),
                                                     GetBValue(m_pictureTranspColor)) &
                                                    0xFFFFFFu;
    // The last column and the last stored row stay outside, as stored shapes were made with.
    for (int y = 0; y < h - 1; ++y)
        for (int x = 0; x < w - 1; ++x)
            if (at(x, y) != key) mask.SetPixel(x, y, 0xFFFFFF);
}

void CVorloCtrl::SizeToCustomShape() {
    const CDIB& shape = m_renderer.CustomPicture();
    if (!shape.IsValid()) return;
    ResizeWindow(shape.Width(), shape.Height());
    fireEvent(vorlo::EVENT_CHANGEDSIZE, {std::int32_t(shape.Width()), std::int32_t(shape.Height())});
}

void CVorloCtrl::ResizeWindow(int width, int height) {
    // Without a window nothing is resized, yet SizeToCustomShape still fires its event with the
    // size of the shape.
    if (!m_window) return;
    m_window->resize(width, height);
    // A hidden window hears of its new size only when shown; the face follows now.
    OnSize(width, height);
    // The container keeps the extent of its controls: it hears of the new one.
    if (com::ContainerSite* site = clientSite()) site->onPosRectChange(m_window->geometry());
}

void CVorloCtrl::OnPictureCustomChanged(com::DispId) {
    CancelDownload(DownloadKind::Picture, 3);
    // The old mask is gone from here on, so the failure branch has to load the default shape to
    // give the renderer one again.
    m_renderer.CustomPicture().Free();
    if (m_pictureCustomName.isEmpty() || !LoadCustomShapePicture(m_pictureCustomName)) {
        m_pictureCustomName.clear();
        LoadDefaultCustomShape();
        if (m_renderer.Params().Shape == SHAPE_CUSTOM) SizeToCustomShape();
    }
    // A new outline of the custom shape needs its region even when the size stayed.
    if (m_renderer.Params().Shape == SHAPE_CUSTOM) UpdateLayout(true);
}

// --- sounds and the cursor ---

bool CVorloCtrl::LoadSoundFile(const QString& name, com::DispId dispid) {
    int slot = 0;
    if (!SoundName(dispid, &slot)) return false;
    if (isWebAddress(name)) {
        // At design time the slot stays silent, but true is returned so that the name survives for
        // ReloadSound.
        if (!(userMode() || m_enableInternetLoadAtDT)) return true;
        // The sound comes with the download.
        return SetSoundFromNet(static_cast<std::int16_t>(slot), name, QString(), QString()) != 0;
    }
    const QString ext = MediaExtension(name);
    if (ext != QLatin1String("wav")) {
        invalidExtension(ext);
        return false;
    }
    const bool ok = m_sounds[static_cast<size_t>(slot)].LoadFromFile(name);
    if (!ok) errorOpening(name);
    return ok;
}

// Expects the id of one of the four sound properties, because the name is dereferenced unchecked.
// The sound is freed before the load, so an address leaves the slot silent until its download
// arrives.
void CVorloCtrl::OnSoundChanged(com::DispId dispid) {
    int slot = 0;
    QString* name = SoundName(dispid, &slot);
    CancelDownload(DownloadKind::Sound, slot);
    CSound& sound = m_sounds[static_cast<size_t>(slot)];
    sound.Free();
    if (!name->isEmpty() && !LoadSoundFile(*name, dispid)) {
        sound.Free();
        name->clear();
    }
}

// Local sounds are skipped and a failed load does not clear the name.
void CVorloCtrl::ReloadSound(com::DispId dispid) {
    int slot = 0;
    const QString* name = SoundName(dispid, &slot);
    if (name && isWebAddress(*name)) LoadSoundFile(*name, dispid);
}

void CVorloCtrl::OnCursorChanged(com::DispId) {
    m_cursor.Free();
    // CurrentCursor prefers a cursor set by handle, so it has to go here or the newly named one
    // would not show.
    m_cursorFromHandle.reset();
    if (!m_cursorName.isEmpty() && !(m_cursor.LoadFromFile(m_cursorName) && m_cursor.IsLoaded())) {
        // An animated cursor is named as what it is: a kind of file the button does not play.
        if (m_cursor.Error() == media::animatedCursorMessage())
            message(m_cursor.Error());
        else
            errorOpening(m_cursorName);
        m_cursor.Free();
        m_cursorName.clear();
    }
    // Reached with and without a loaded cursor, so clearing the name also takes the old cursor off
    // the window.
    ApplyCursor();
}

// The cursor from a handle comes before the one from a file; nullopt means the control has none of
// its own.
std::optional<QCursor> CVorloCtrl::CurrentCursor() const {
    if (m_cursorFromHandle) return m_cursorFromHandle;
    if (m_cursor.IsLoaded()) return m_cursor.Cursor();
    return std::nullopt;
}
