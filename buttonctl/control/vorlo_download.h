#pragma once

// Media fetched from the net: the request of one download, the address a download opens, the
// download slots of a control and the notice a property page takes when a download has ended.

#include "buttonctl/render/mediablob.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

// What a download fetches; the numbers are the ones of the done events' owners.
enum class DownloadKind : std::uint8_t { Picture = 0, Anim = 1, Sound = 2 };

// The formats of downloaded media. A packed block names the format it holds in its header.
enum DownloadFormat : int {
    FORMAT_NONE = -1,
    FORMAT_BMP = 0,
    FORMAT_PNG = 1,
    FORMAT_AVI = 2,
    FORMAT_WAV = 3,
    FORMAT_PACKED = 4,
    FORMAT_GIF = 5,
    FORMAT_JPEG = 6,
};

namespace vorlo {
// The done events of the downloads: (slot, result).
inline constexpr std::int32_t EVENT_PICTUREDLLDONE = 4;
inline constexpr std::int32_t EVENT_SOUNDDLLDONE = 5;
inline constexpr std::int32_t EVENT_ANIMDLLDONE = 6;
} // namespace vorlo

// One started download: what it fetches into which slot, from where, and what came of it.
struct DownloadRequest {
    DownloadKind kind = DownloadKind::Picture;
    // Picture slots 0..5 (normal, pressed, mouse over, custom shape, texture, disabled; animations
    // 0..2), sound slots 0..3 (down, up, mouse over, mouse out).
    int slot = 0;
    int format = FORMAT_NONE;
    QString address, user, password;
    // True while the download goes well; false after any failure.
    bool success = false;
    // The bytes that arrived.
    QByteArray data;
};

// How a media name is an internet address: plain http, the secure variant (an address, but none
// that is fetched), ftp, or none at all (a file, a built-in name, the marker of a medium from memory).
enum class MediaAddress : std::uint8_t { None, Http, Https, Ftp };
MediaAddress MediaAddressOf(const QString& name);
// The built-in pictures of the standard check box and radio button ("INT_CB_...", "INT_RB_...").
bool IsBuiltInMediaName(const QString& name);

// The format a kind takes from an address, by its last three characters in any case: pictures
// "bmp", "png", "gif", "jpg", "amz"; animations "avi", "gif", "amz"; sounds "wav", "amz".
// FORMAT_NONE for any other.
int DownloadFormatOf(DownloadKind kind, const QString& address);

// The address a download opens: an http address as it is (user and password are not used); an
// ftp address with the user and password, percent-escaped, in front of its host, its port and
// path kept (with neither given, its own ones stay); an empty one for every other kind, the
// secure http included.
QString DownloadAddress(const QString& address, const QString& user, const QString& password);

// A property page that started a download hears once of its end, with a copy of the request
// (without the bytes).
class CDownloadListener {
public:
    virtual ~CDownloadListener() = default;
    virtual void OnDownloadDone(const DownloadRequest& request) = 0;
};

// One download slot: fetches the bytes of an address and hands the request back on the thread
// that started it, once all bytes are there or the download failed. Nothing arrives after Cancel
// or once the slot is gone.
class CNetDownloadFile {
public:
    using Arrival = std::function<void(DownloadRequest)>;

    CNetDownloadFile() = default;
    CNetDownloadFile(const CNetDownloadFile&) = delete;
    CNetDownloadFile& operator=(const CNetDownloadFile&) = delete;
    ~CNetDownloadFile() { Cancel(); }

    // A download running in the slot is cancelled first. An address that cannot be fetched
    // (ftp, secure http, anything else) fails on a later turn of the event loop, as a failed
    // connection would.
    void Start(QNetworkAccessManager& net, const DownloadRequest& request, Arrival arrival);
    // Drops the bytes and the connection.
    void Cancel();

private:
    void Fail();
    // Hands the request over.
    void Deliver();
    void DropReply();

    DownloadRequest m_request;
    Arrival m_arrival;
    QPointer<QNetworkReply> m_reply;
    // Receives the signals of the reply and the deferred failure; a call of an earlier start
    // finds another generation and does nothing.
    QObject m_receiver;
    std::uint64_t m_generation = 0;
};

// The download slots of a control: six for pictures (animations use the first three) and four
// for sounds, and the connection they share, made with the first download.
class CNetDownloads {
public:
    CNetDownloads();
    CNetDownloads(const CNetDownloads&) = delete;
    CNetDownloads& operator=(const CNetDownloads&) = delete;
    ~CNetDownloads();

    // The slot of a kind, null outside its range.
    CNetDownloadFile* File(DownloadKind kind, int slot);
    QNetworkAccessManager& Net();
    void CancelAll();

private:
    std::unique_ptr<QNetworkAccessManager> m_net;
    std::array<CNetDownloadFile, 6> m_pictures;
    std::array<CNetDownloadFile, 4> m_sounds;
};
