// Media from the net: the downloads of pictures, animations and sounds into the slots of the
// control, what their bytes become once they are there, and how the end of a download is told.
#include "buttonctl/control/vorloctrl.h"

#include "buttonctl/control/vorlo_strings.h"
#include "buttonctl/render/mediapackheader.h"

#include "platform/forms/msgbox.h"
#include "platform/media/sound.h"

#include <utility>

namespace {

// A packed block becomes the bytes it holds, in the format its header names; false when the
// header or the stream is damaged. Other blocks stay as they are.
bool unpack(DownloadRequest& request) {
    // A block in another format passes untouched, so a second call on a request already unpacked
    // does nothing. A GIF that arrives as a picture relies on this, as it comes through here
    // twice.
    if (request.format != FORMAT_PACKED) return true;
    CMediaPackHeader header;
    if (!header.Read(request.data)) return false;
    std::optional<QByteArray> bytes = header.Inflate();
    if (!bytes) return false;
    // The request changes only after header and stream have both read well, so a damaged block
    // keeps its packed format and bytes. One layer comes off: should the header name the packed
    // format again, the format tests of the handlers turn the request down.
    request.format = header.type;
    request.data = std::move(*bytes);
    return true;
}

} // namespace

std::int32_t CVorloCtrl::SetPictureFromNet(std::int16_t index, const QString& address, const QString& user,
                                           const QString& password) {
    // A result of 1 says that the download was started, not that a picture has come; the outcome
    // follows through OnNetDownloadDone.
    return StartDownload(DownloadKind::Picture, index, address, user, password) ? 1 : 0;
}

std::int32_t CVorloCtrl::SetSoundFromNet(std::int16_t index, const QString& address, const QString& user,
                                         const QString& password) {
    return StartDownload(DownloadKind::Sound, index, address, user, password) ? 1 : 0;
}

bool CVorloCtrl::SetAnimFromNet(std::int16_t index, const QString& address, const QString& user,
                                const QString& password) {
    return StartDownload(DownloadKind::Anim, index, address, user, password);
}

// Pictures and animations share one listener, and a later registration replaces the earlier one.
void CVorloCtrl::RegisterDownloadListener(DownloadKind kind, CDownloadListener* listener) {
    (kind == DownloadKind::Sound ? m_soundListener : m_pictureListener) = listener;
}

void CVorloCtrl::UnregisterDownloadListener(CDownloadListener* listener) {
    if (m_pictureListener == listener) m_pictureListener = nullptr;
    if (m_soundListener == listener) m_soundListener = nullptr;
}

bool CVorloCtrl::StartDownload(DownloadKind kind, std::int16_t index, const QString& address, const QString& user,
                               const QString& password) {
    DownloadRequest request;
    request.kind = kind;
    request.slot = index;
    // The format is settled from kind and address before anything is fetched; FORMAT_NONE ends the
    // request below without a transfer.
    request.format = DownloadFormatOf(kind, address);
    request.address = address;
    request.user = user;
    request.password = password;
    CNetDownloadFile* file = m_downloads.File(kind, index);
    if (request.format == FORMAT_NONE || !file) {
        // Told before the caller hears of the failure.
        request.success = false;
        OnNetDownloadDone(request);
        return false;
    }
    request.success = true;
    // The callback holds the bare this pointer, so it must not run once the control is gone.
    file->Start(m_downloads.Net(), request, [this](DownloadRequest arrived) { OnNetArrival(std::move(arrived)); });
    return true;
}

// The request is a value owned by this call, so the handlers and OnNetDownloadDone can go on using
// it after the slot's file has been cancelled.
void CVorloCtrl::OnNetArrival(DownloadRequest request) {
    switch (request.kind) {
    case DownloadKind::Picture: OnNetPictureArrived(request); break;
    case DownloadKind::Anim: OnNetAnimArrived(request); break;
    case DownloadKind::Sound: OnNetSoundArrived(request); break;
    }
}

void CVorloCtrl::OnNetPictureArrived(DownloadRequest& request) {
    if (!request.success || !unpack(request)) {
        request.success = false;
        return OnNetDownloadDone(request);
    }
    // The kind stays Picture on this path: a GIF asked for as a picture is stored as an animation,
    // yet its end is told with the picture event.
    if (request.format == FORMAT_AVI || request.format == FORMAT_GIF) return OnNetAnimArrived(request);
    CDIB picture;
    bool ok = false;
    if (request.format == FORMAT_BMP)
        ok = picture.SetFromMemory(request.data, false, 0);
    else if (request.format == FORMAT_PNG || request.format == FORMAT_JPEG)
        ok = picture.LoadFromHGlobal(request.data);
    if (!ok || !picture.IsValid()) {
        request.success = false;
        return OnNetDownloadDone(request);
    }
    // The slot keeps the address its picture came from.
    PictureNameOf(request.slot) = request.address;
    StorePicture(request.slot, picture);
    // The picture is in its slot before the end is told, so whoever handles the event already
    // finds the new one.
    OnNetDownloadDone(request);
    OnAppearanceChanged();
    setModifiedFlag();
}

void CVorloCtrl::OnNetAnimArrived(DownloadRequest& request) {
    const int slot = request.slot;
    // The order of this chain counts: unpack may replace the format, so the format is tested after
    // it, and the slot is checked before it becomes an index into m_anims.
    const bool fits = request.success && unpack(request) && slot >= PICTURE_NORMAL && slot <= PICTURE_MOUSEOVER &&
                      (request.format == FORMAT_AVI || request.format == FORMAT_GIF);
    // Index 0 only gives the reference something to bind to; when fits is false, the test below
    // stops before anim is touched.
    CAnim& anim = m_anims[static_cast<size_t>(fits ? slot : 0)];
    // Bytes that make no animation leave the slot's one as it was.
    if (!fits || !anim.SetFromMemory(request.data, false, 0) || !anim.GetFrameDib(0)) {
        request.success = false;
        return OnNetDownloadDone(request);
    }
    switch (slot) {
    case SLOT_NORMAL:
        m_pictures[SLOT_NORMAL].Free();
        m_pictureName = request.address;
        m_animState = 0;
        StartNormalAnimation();
        break;
    case SLOT_PRESSED:
        // The pressed face shows the first frame still.
        m_pictures[SLOT_PRESSED] = *anim.GetFrameDib(0);
        // Freed only after the first frame has been assigned to the still, because GetFrameDib
        // hands out a pointer and not a picture of its own.
        anim.Free();
        m_picturePressedName = request.address;
        break;
    default:
        m_pictures[SLOT_MOUSEOVER].Free();
        m_pictureMouseOverName = request.address;
        if (m_hover) StartMouseOverAnimation();
        break;
    }
    OnNetDownloadDone(request);
    OnAppearanceChanged();
    setModifiedFlag();
}

void CVorloCtrl::OnNetSoundArrived(DownloadRequest& request) {
    // A packed WAV passes because unpack has already put the inner format in place. The range test
    // on the slot guards both m_sounds and SoundNameAt further down.
    if (!request.success || !unpack(request) || request.format != FORMAT_WAV || request.slot < 0 || request.slot > 3 ||
        !media::isWave(request.data)) {
        request.success = false;
        return OnNetDownloadDone(request);
    }
    m_sounds[static_cast<size_t>(request.slot)].SetData(request.data);
    SoundNameAt(request.slot) = request.address;
    OnNetDownloadDone(request);
    OnAppearanceChanged();
    setModifiedFlag();
}

void CVorloCtrl::OnNetDownloadDone(DownloadRequest& request) {
    if (CNetDownloadFile* file = m_downloads.File(request.kind, request.slot)) file->Cancel();
    // The handlers have used the bytes by now; dropping them keeps the listener's copy small.
    request.data.clear();
    const std::int32_t event = request.kind == DownloadKind::Sound  ? vorlo::EVENT_SOUNDDLLDONE
                               : request.kind == DownloadKind::Anim ? vorlo::EVENT_ANIMDLLDONE
                                                                    : vorlo::EVENT_PICTUREDLLDONE;
    fireEvent(event, {static_cast<std::int16_t>(request.slot), request.success});
    // In user mode the event is the whole report. The message box and the listener belong to the
    // other mode, and a registration stays in place here.
    if (userMode()) return;
    if (!request.success) forms::MsgBox(VorloString(vorlo::IDS_ERROR_OPENING).arg(request.address), forms::vbOKOnly);
    // The registration is cleared before the call, so a listener is told once and may register
    // again from inside OnDownloadDone without losing the new entry.
    CDownloadListener*& registered = request.kind == DownloadKind::Sound ? m_soundListener : m_pictureListener;
    // The page gets a request of its own: the slot's may be in use again by the time it looks.
    if (CDownloadListener* listener = std::exchange(registered, nullptr)) {
        const DownloadRequest copy = request;
        listener->OnDownloadDone(copy);
    }
}

// Makes no call to OnNetDownloadDone itself, and a slot without a file is passed over.
void CVorloCtrl::CancelDownload(DownloadKind kind, int slot) {
    if (CNetDownloadFile* file = m_downloads.File(kind, slot)) file->Cancel();
}
