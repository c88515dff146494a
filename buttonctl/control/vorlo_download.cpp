#include "buttonctl/control/vorlo_download.h"

#include "buttonctl/render/blob.h"
#include "platform/com/creation.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace {

bool isHttp(const QString& address) { return MediaAddressOf(address) == MediaAddress::Http; }
bool isFtp(const QString& address) { return MediaAddressOf(address) == MediaAddress::Ftp; }

// More bytes than any medium of the control may hold come from a damaged or hostile server.
constexpr qint64 kMaxBytes = CBlob::kMaxPayload;

} // namespace

MediaAddress MediaAddressOf(const QString& name) {
    if (name.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)) return MediaAddress::Http;
    if (name.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) return MediaAddress::Https;
    if (name.startsWith(QLatin1String("ftp://"), Qt::CaseInsensitive)) return MediaAddress::Ftp;
    return MediaAddress::None;
}

bool IsBuiltInMediaName(const QString& name) {
    return name.startsWith(QLatin1String("INT_CB_")) || name.startsWith(QLatin1String("INT_RB_"));
}

int DownloadFormatOf(DownloadKind kind, const QString& address) {
    const QString ext = MediaExtension(address);
    struct Entry {
        const char* ext;
        int format;
    };
    static constexpr Entry pictures[] = {
        {"bmp", FORMAT_BMP}, {"png", FORMAT_PNG}, {"gif", FORMAT_GIF}, {"jpg", FORMAT_JPEG}, {"amz", FORMAT_PACKED}};
    static constexpr Entry anims[] = {{"avi", FORMAT_AVI}, {"gif", FORMAT_GIF}, {"amz", FORMAT_PACKED}};
    static constexpr Entry sounds[] = {{"wav", FORMAT_WAV}, {"amz", FORMAT_PACKED}};
    auto find = [&](const auto& table) {
        for (const Entry& e : table)
            if (ext == QLatin1String(e.ext)) return e.format;
        return int(FORMAT_NONE);
    };
    switch (kind) {
    case DownloadKind::Picture: return find(pictures);
    case DownloadKind::Anim: return find(anims);
    case DownloadKind::Sound: return find(sounds);
    }
    return FORMAT_NONE;
}

QString DownloadAddress(const QString& address, const QString& user, const QString& password) {
    if (isHttp(address)) return address;
    if (!isFtp(address)) return {};
    QUrl url(address, QUrl::TolerantMode);
    if (!url.isValid() || url.host().isEmpty()) return {};
    if (!user.isEmpty() || !password.isEmpty()) {
        url.setUserName(user, QUrl::DecodedMode);
        // An empty password is no password: the address names the user alone.
        url.setPassword(password.isEmpty() ? QString() : password, QUrl::DecodedMode);
    }
    return url.toString(QUrl::FullyEncoded);
}

// --- one slot ---

void CNetDownloadFile::Start(QNetworkAccessManager& net, const DownloadRequest& request, Arrival arrival) {
    Cancel();
    m_request = request;
    m_request.data.clear();
    m_request.success = true;
    m_arrival = std::move(arrival);
    const std::uint64_t generation = m_generation;
    const QString target = DownloadAddress(request.address, request.user, request.password);
    if (!isHttp(target)) {
        // Only http is fetched: ftp and every other address end as a refused connection does.
        QTimer::singleShot(0, &m_receiver, [this, generation] {
            if (generation == m_generation) Fail();
        });
        return;
    }
    QNetworkRequest get{QUrl(target, QUrl::TolerantMode)};
    // A server that stops sending for a minute has failed; the slot does not stay busy for ever.
    get.setTransferTimeout(60000);
    m_reply = net.get(get);
    QNetworkReply* reply = m_reply.data();
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &m_receiver, [this, generation, reply] {
        if (generation != m_generation) return;
        // A size beyond what a medium may hold is refused before its bytes come.
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > kMaxBytes) Fail();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &m_receiver, [this, generation, reply] {
        if (generation != m_generation) return;
        if (m_request.data.size() + reply->bytesAvailable() > kMaxBytes) return Fail();
        m_request.data += reply->readAll();
    });
    QObject::connect(reply, &QNetworkReply::finished, &m_receiver, [this, generation, reply] {
        if (generation != m_generation) return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) return Fail();
        if (m_request.data.size() + reply->bytesAvailable() > kMaxBytes) return Fail();
        m_request.data += reply->readAll();
        DropReply();
        Deliver();
    });
}

void CNetDownloadFile::Cancel() {
    ++m_generation;
    DropReply();
    m_request.data.clear();
}

void CNetDownloadFile::Fail() {
    DropReply();
    m_request.success = false;
    m_request.data.clear();
    Deliver();
}

void CNetDownloadFile::Deliver() {
    DownloadRequest request = m_request;
    m_request.data.clear();
    // The receiver may start the next download of this slot, which replaces the arrival.
    const Arrival arrival = m_arrival;
    if (arrival) arrival(std::move(request));
}

void CNetDownloadFile::DropReply() {
    if (!m_reply) return;
    QNetworkReply* reply = m_reply.data();
    m_reply = nullptr;
    // Nothing of the reply reaches this slot any more, not even the end that aborting reports.
    QObject::disconnect(reply, nullptr, &m_receiver, nullptr);
    // Aborted on the next turn: a reply must not be aborted from inside its own signals.
    QMetaObject::invokeMethod(
        reply,
        [reply] {
            if (reply->isRunning()) reply->abort();
            reply->deleteLater();
        },
        Qt::QueuedConnection);
}

// --- the slots of a control ---

CNetDownloads::CNetDownloads() = default;

CNetDownloads::~CNetDownloads() { CancelAll(); }

CNetDownloadFile* CNetDownloads::File(DownloadKind kind, int slot) {
    if (kind == DownloadKind::Sound) return slot >= 0 && slot < 4 ? &m_sounds[static_cast<size_t>(slot)] : nullptr;
    const int slots = kind == DownloadKind::Anim ? 3 : 6;
    return slot >= 0 && slot < slots ? &m_pictures[static_cast<size_t>(slot)] : nullptr;
}

QNetworkAccessManager& CNetDownloads::Net() {
    if (!m_net) {
        // The network library hooks itself into the application object when it first serves (its
        // host lookups wait for their threads when the application ends). That library came with
        // this one and would leave the process with it, while the application object, which
        // calls those hooks at its end, stays: so it stays in the process for good.
        com::keepModuleLoaded(reinterpret_cast<const void*>(&QNetworkAccessManager::staticMetaObject));
        m_net = std::make_unique<QNetworkAccessManager>();
    }
    return *m_net;
}

void CNetDownloads::CancelAll() {
    for (CNetDownloadFile& f : m_pictures) f.Cancel();
    for (CNetDownloadFile& f : m_sounds) f.Cancel();
}
