#include "vorlo_dateien.h"
#include "vorlo_umgebung.h"

#include "buttonctl/control/vorlo_persist.h"

#include "buttonctl/control/vorlo_download.h"
#include "buttonctl/render/blob.h"
#include "buttonctl/render/gifwriter.h"

#include "tests/buttonctl/control/loopback_server.h"
#include "tests/platform/media/medien_dateien.h"

#include <QBuffer>
#include <QImageWriter>
#include <QTest>
#include <QtEndian>

#include <functional>
#include <map>

namespace {

const QByteArray kWave("RIFF\x04\0\0\0WAVEfmt ", 16);

// A packed block: "AMZ" and a 0 byte, the type, the size before compression twice, the stream.
QByteArray packed(std::int16_t type, const QByteArray& raw) {
    QByteArray out("AMZ\0", 4);
    char number[4];
    qToLittleEndian<std::int16_t>(type, number);
    out.append(number, 2);
    qToLittleEndian<std::uint32_t>(static_cast<std::uint32_t>(raw.size()), number);
    out.append(number, 4).append(number, 4);
    return out + CompressBytes(raw).value();
}

struct RecordingListener : CDownloadListener {
    std::vector<DownloadRequest> heard;
    void OnDownloadDone(const DownloadRequest& request) override { heard.push_back(request); }
};

struct VorloDownload : VorloTest {
    LoopbackServer server;

    // Runs the event loop until the event has fired n times in all.
    bool WaitFor(int event, int n = 1) {
        return QTest::qWaitFor([&] { return count(event) >= n; }, 20000);
    }
    com::Args Last(int event) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->first == event) return it->second;
        return {};
    }
    static com::Args Done(int slot, bool ok) { return {std::int16_t(slot), ok}; }
};

TEST_F(VorloDownload, PicturesArriveInTheirSlotsWithTheirAddress) {
    create();
    ctrl->SetProperty(vorlo::DISPID_SHAPE, SHAPE_CUSTOM);
    server.Serve("/a.bmp", 200, imageBytes("bmp"));
    server.Serve("/d.png", 200, imageBytes("png"));
    server.Serve("/t.jpg", 200, imageBytes("jpeg"));
    server.Serve("/s.png", 200, imageBytes("png", {30, 20}));
    server.Serve("/p.amz", 200, packed(FORMAT_PNG, imageBytes("png")));
    struct Case {
        std::int16_t index;
        QString path;
        com::DispId name;
        std::function<const CDIB*()> image;
    };
    const std::vector<Case> cases = {
        {0, "/a.bmp", vorlo::DISPID_PICTURE, [&] { return ctrl->GetPictureImage(); }},
        {5, "/d.png", vorlo::DISPID_PICTUREDISABLED, [&] { return ctrl->GetPictureDisabledImage(); }},
        {4, "/t.jpg", vorlo::DISPID_TEXTURE, [&] { return ctrl->Texture(); }},
        {3, "/s.png", vorlo::DISPID_PICTURECUSTOM, [&] { return &ctrl->Renderer().CustomPicture(); }},
        {1, "/p.amz", vorlo::DISPID_PICTUREPRESSED, [&] { return ctrl->GetPicturePressedImage(); }},
    };
    int done = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(ctrl->SetPictureFromNet(c.index, server.Url(c.path), "nutzer", "geheim"), 1);
        ASSERT_TRUE(WaitFor(vorlo::EVENT_PICTUREDLLDONE, ++done));
        EXPECT_EQ(Last(vorlo::EVENT_PICTUREDLLDONE), Done(c.index, true));
        EXPECT_EQ(text(*ctrl, c.name), server.Url(c.path));
        ASSERT_NE(c.image(), nullptr);
        EXPECT_TRUE(c.image()->IsValid());
    }
    settle();
    EXPECT_EQ(count(vorlo::EVENT_PICTUREDLLDONE), static_cast<int>(cases.size())) << "each download is told once";
    // The custom shape became a mask, and the window took its size.
    EXPECT_EQ(ctrl->Renderer().CustomPicture().BitCount(), 1);
    EXPECT_EQ(ctrl->window()->size(), QSize(30, 20));
    EXPECT_EQ(ctrl->GetPictureImage()->Width(), 6);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(VorloDownload, AFailedDownloadKeepsTheOldPictureAndItsName) {
    create();
    server.Serve("/a.bmp", 200, imageBytes("bmp"));
    ASSERT_EQ(ctrl->SetPictureFromNet(0, server.Url("/a.bmp"), {}, {}), 1);
    ASSERT_TRUE(WaitFor(vorlo::EVENT_PICTUREDLLDONE));
    const QByteArray before = ctrl->GetPictureImage()->Packed();

    QByteArray damaged = packed(FORMAT_BMP, imageBytes("bmp"));
    damaged.chop(8);
    server.Serve("/kaputt.png", 200, "no picture");
    server.Serve("/kurz.amz", 200, QByteArray("AMZ\0\0\0\x10\0\0\0", 10));
    server.Serve("/kaputt.amz", 200, damaged);
    server.Serve("/riesig.bmp", 200, imageBytes("bmp"), qint64(CBlob::kMaxPayload) + 1);
    server.Serve("/leer.bmp", 200, {});
    const std::vector<QString> addresses = {
        server.Url("/fehlt.bmp"),      server.Url("/kaputt.png"),   server.Url("/kurz.amz"),
        server.Url("/kaputt.amz"),     server.Url("/riesig.bmp"),   server.Url("/leer.bmp"),
        server.Url("/a.bmp", "https"), server.Url("/a.bmp", "ftp"), QStringLiteral("gopher://127.0.0.1/a.bmp"),
    };
    int done = 1;
    for (const QString& address : addresses) {
        SCOPED_TRACE(address.toStdString());
        EXPECT_EQ(ctrl->SetPictureFromNet(0, address, "nutzer", "geheim"), 1);
        EXPECT_EQ(count(vorlo::EVENT_PICTUREDLLDONE), done) << "the failure is told later, as a refused connection";
        ASSERT_TRUE(WaitFor(vorlo::EVENT_PICTUREDLLDONE, ++done));
        EXPECT_EQ(Last(vorlo::EVENT_PICTUREDLLDONE), Done(0, false));
        EXPECT_EQ(text(*ctrl, vorlo::DISPID_PICTURE), server.Url("/a.bmp"));
        ASSERT_NE(ctrl->GetPictureImage(), nullptr);
        EXPECT_EQ(ctrl->GetPictureImage()->Packed(), before);
    }
    EXPECT_EQ(server.requests, 7) << "only http addresses are fetched";
    EXPECT_TRUE(boxes.shown.empty()) << "no message in run mode";
}

TEST_F(VorloDownload, AnAddressOfAnotherExtensionFailsBeforeTheMethodReturns) {
    create();
    struct Case {
        com::DispId method;
        std::int16_t index;
        QString address;
        int event;
        com::Variant result;
    };
    const std::vector<Case> cases = {
        {65, 2, server.Url("/bild.jpeg"), vorlo::EVENT_PICTUREDLLDONE, std::int32_t(0)},
        {65, 6, server.Url("/bild.png"), vorlo::EVENT_PICTUREDLLDONE, std::int32_t(0)},
        {67, 0, server.Url("/bild.png"), vorlo::EVENT_ANIMDLLDONE, false},
        {67, 3, server.Url("/film.avi"), vorlo::EVENT_ANIMDLLDONE, false},
        {66, 1, server.Url("/ton.mp3"), vorlo::EVENT_SOUNDDLLDONE, std::int32_t(0)},
        {66, 4, server.Url("/ton.wav"), vorlo::EVENT_SOUNDDLLDONE, std::int32_t(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        events.clear();
        com::Args args{c.index, c.address, QString(), QString()};
        com::Variant result;
        ASSERT_EQ(ctrl->invoke(c.method, com::Invoke::Method, args, &result), com::S_OK);
        EXPECT_EQ(result, c.result);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0], std::make_pair(c.event, Done(c.index, false)));
    }
    settle();
    EXPECT_EQ(server.requests, 0);
}

TEST_F(VorloDownload, SoundsArriveInTheirSlots) {
    create();
    server.Serve("/klick.wav", 200, kWave);
    server.Serve("/klick.amz", 200, packed(FORMAT_WAV, kWave));
    server.Serve("/keine.wav", 200, "RIFF....AVI LIST");
    EXPECT_EQ(ctrl->SetSoundFromNet(2, server.Url("/klick.wav"), {}, {}), 1);
    ASSERT_TRUE(WaitFor(vorlo::EVENT_SOUNDDLLDONE));
    EXPECT_EQ(Last(vorlo::EVENT_SOUNDDLLDONE), Done(2, true));
    EXPECT_EQ(text(*ctrl, vorlo::DISPID_SOUNDMOUSEOVER), server.Url("/klick.wav"));
    EXPECT_EQ(ctrl->Sound(2).Data(), kWave);

    EXPECT_EQ(ctrl->SetSoundFromNet(0, server.Url("/klick.amz"), {}, {}), 1);
    ASSERT_TRUE(WaitFor(vorlo::EVENT_SOUNDDLLDONE, 2));
    EXPECT_EQ(Last(vorlo::EVENT_SOUNDDLLDONE), Done(0, true));
    EXPECT_EQ(ctrl->Sound(0).Data(), kWave);

    EXPECT_EQ(ctrl->SetSoundFromNet(2, server.Url("/keine.wav"), {}, {}), 1);
    ASSERT_TRUE(WaitFor(vorlo::EVENT_SOUNDDLLDONE, 3));
    EXPECT_EQ(Last(vorlo::EVENT_SOUNDDLLDONE), Done(2, false));
    EXPECT_EQ(ctrl->Sound(2).Data(), kWave) << "the old sound stays";
    EXPECT_EQ(text(*ctrl, vorlo::DISPID_SOUNDMOUSEOVER), server.Url("/klick.wav"));
}

TEST_F(VorloDownload, AnimationsArriveAndThePressedOneBecomesAStillPicture) {
    create();
    server.Serve("/lauf.avi", 200, medien::aviOfFrames(3));
    server.Serve("/druck.gif", 200, gifBytes());
    server.Serve("/druck.amz", 200, packed(FORMAT_AVI, medien::aviOfFrames(2, 5, 3)));

    EXPECT_TRUE(ctrl->SetAnimFromNet(0, server.Url("/lauf.avi"), {}, {}));
    ASSERT_TRUE(WaitFor(vorlo::EVENT_ANIMDLLDONE));
    EXPECT_EQ(Last(vorlo::EVENT_ANIMDLLDONE), Done(0, true));
    EXPECT_EQ(ctrl->Animation(0).FrameCount(), 3);
    EXPECT_EQ(text(*ctrl, vorlo::DISPID_PICTURE), server.Url("/lauf.avi"));

    EXPECT_TRUE(ctrl->SetAnimFromNet(1, server.Url("/druck.gif"), {}, {}));
    ASSERT_TRUE(WaitFor(vorlo::EVENT_ANIMDLLDONE, 2));
    EXPECT_EQ(Last(vorlo::EVENT_ANIMDLLDONE), Done(1, true));
    EXPECT_FALSE(ctrl->Animation(1).IsLoaded());
    ASSERT_NE(ctrl->GetPicturePressedImage(), nullptr);
    EXPECT_EQ(ctrl->GetPicturePressedImage()->GetRect(), QRect(0, 0, 2, 2));
    EXPECT_EQ(text(*ctrl, vorlo::DISPID_PICTUREPRESSED), server.Url("/druck.gif"));

    // A picture download of an animation goes the same way and is told as a picture.
    EXPECT_EQ(ctrl->SetPictureFromNet(1, server.Url("/druck.amz"), {}, {}), 1);
    ASSERT_TRUE(WaitFor(vorlo::EVENT_PICTUREDLLDONE));
    EXPECT_EQ(Last(vorlo::EVENT_PICTUREDLLDONE), Done(1, true));
    EXPECT_EQ(ctrl->GetPicturePressedImage()->GetRect(), QRect(0, 0, 5, 3));
    EXPECT_FALSE(ctrl->Animation(1).IsLoaded());

    // An animation for a slot without one fails when it has arrived.
    EXPECT_EQ(ctrl->SetPictureFromNet(5, server.Url("/druck.gif"), {}, {}), 1);
    ASSERT_TRUE(WaitFor(vorlo::EVENT_PICTUREDLLDONE, 2));
    EXPECT_EQ(Last(vorlo::EVENT_PICTUREDLLDONE), Done(5, false));
}

TEST(DownloadAddress, FtpAddressesCarryTheCredentialsPercentEscaped) {
    struct Case {
        const char* address;
        const char* user;
        const char* password;
        const char* opened;
    };
    const Case cases[] = {
        {"ftp://host/dir/f.bmp", "user", "pa@ss", "ftp://user:pa%40ss@host/dir/f.bmp"},
        {"ftp://host:2121/dir/f.bmp", "user", "pa@ss", "ftp://user:pa%40ss@host:2121/dir/f.bmp"},
        {"ftp://host/f.bmp", "a:b", "c/d", "ftp://a%3Ab:c%2Fd@host/f.bmp"},
        {"ftp://host/f.bmp", "user", "", "ftp://user@host/f.bmp"},
        {"ftp://host/f.bmp", "", "", "ftp://host/f.bmp"},
        {"ftp://alt:pw@host/f.bmp", "", "", "ftp://alt:pw@host/f.bmp"},
        {"ftp://alt:pw@host/f.bmp", "neu", "x", "ftp://neu:x@host/f.bmp"},
        {"FTP://Host/Ordner/F.BMP", "u", "p", "ftp://u:p@host/Ordner/F.BMP"},
        {"http://host/f.bmp", "u", "p", "http://host/f.bmp"},
        {"HTTP://host/f.bmp", "", "", "HTTP://host/f.bmp"},
        {"https://host/f.bmp", "u", "p", ""},
        {"file:///tmp/f.bmp", "", "", ""},
        {"ftp:///f.bmp", "u", "p", ""},
        {"", "", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DownloadAddress(c.address, c.user, c.password), QString::fromUtf8(c.opened)) << c.address;
}

TEST_F(VorloDownload, DesignModeFailuresShowTheMessageAndTellTheRegisteredPage) {
    create(false);
    RecordingListener pictures, sounds, gone;
    server.Serve("/klick.wav", 200, kWave);
    ctrl->RegisterDownloadListener(DownloadKind::Picture, &pictures);
    ctrl->RegisterDownloadListener(DownloadKind::Sound, &sounds);

    const QString missing = server.Url("/fehlt.png");
    EXPECT_EQ(ctrl->SetPictureFromNet(2, missing, "nutzer", "geheim"), 1);
    ASSERT_TRUE(WaitFor(vorlo::EVENT_PICTUREDLLDONE));
    EXPECT_EQ(messages(), std::vector<QString>{QStringLiteral("Error opening file %1").arg(missing)});
    ASSERT_EQ(pictures.heard.size(), 1u);
    EXPECT_EQ(pictures.heard[0].kind, DownloadKind::Picture);
    EXPECT_EQ(pictures.heard[0].slot, 2);
    EXPECT_EQ(pictures.heard[0].address, missing);
    EXPECT_EQ(pictures.heard[0].user, QStringLiteral("nutzer"));
    EXPECT_FALSE(pictures.heard[0].success);
    EXPECT_TRUE(sounds.heard.empty());

    // The registration ended with the notice; animations report to the picture registration.
    EXPECT_TRUE(ctrl->SetAnimFromNet(0, server.Url("/fehlt.avi"), {}, {}));
    ASSERT_TRUE(WaitFor(vorlo::EVENT_ANIMDLLDONE));
    EXPECT_EQ(pictures.heard.size(), 1u);
    ctrl->RegisterDownloadListener(DownloadKind::Anim, &pictures);
    EXPECT_TRUE(ctrl->SetAnimFromNet(0, server.Url("/fehlt.avi"), {}, {}));
    ASSERT_TRUE(WaitFor(vorlo::EVENT_ANIMDLLDONE, 2));
    ASSERT_EQ(pictures.heard.size(), 2u);
    EXPECT_EQ(pictures.heard[1].kind, DownloadKind::Anim);

    // A success shows nothing; the sound page hears of it.
    boxes.shown.clear();
    EXPECT_EQ(ctrl->SetSoundFromNet(3, server.Url("/klick.wav"), {}, {}), 1);
    ASSERT_TRUE(WaitFor(vorlo::EVENT_SOUNDDLLDONE));
    EXPECT_TRUE(boxes.shown.empty());
    ASSERT_EQ(sounds.heard.size(), 1u);
    EXPECT_TRUE(sounds.heard[0].success);
    EXPECT_EQ(sounds.heard[0].slot, 3);

    // A page that went away hears nothing.
    ctrl->RegisterDownloadListener(DownloadKind::Picture, &gone);
    ctrl->UnregisterDownloadListener(&gone);
    EXPECT_EQ(ctrl->SetPictureFromNet(0, missing, {}, {}), 1);
    ASSERT_TRUE(WaitFor(vorlo::EVENT_PICTUREDLLDONE, 2));
    EXPECT_TRUE(gone.heard.empty());
}

TEST_F(VorloDownload, ANewDownloadReplacesTheRunningOneOfItsSlot) {
    create();
    server.Hold("/langsam.bmp");
    server.Serve("/a.bmp", 200, imageBytes("bmp"));
    EXPECT_EQ(ctrl->SetPictureFromNet(0, server.Url("/langsam.bmp"), {}, {}), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests == 1; }, 20000));
    EXPECT_EQ(ctrl->SetPictureFromNet(0, server.Url("/a.bmp"), {}, {}), 1);
    ASSERT_TRUE(WaitFor(vorlo::EVENT_PICTUREDLLDONE));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.closed == 2; }, 20000)) << "the first connection was dropped";
    settle();
    EXPECT_EQ(count(vorlo::EVENT_PICTUREDLLDONE), 1);
    EXPECT_EQ(Last(vorlo::EVENT_PICTUREDLLDONE), Done(0, true));
    EXPECT_EQ(text(*ctrl, vorlo::DISPID_PICTURE), server.Url("/a.bmp"));
}

TEST_F(VorloDownload, NothingArrivesOnceTheWindowOrTheControlIsGone) {
    create();
    server.Hold("/langsam.bmp");
    server.Hold("/langsam.wav");
    EXPECT_EQ(ctrl->SetPictureFromNet(4, server.Url("/langsam.bmp"), {}, {}), 1);
    EXPECT_EQ(ctrl->SetSoundFromNet(1, server.Url("/langsam.wav"), {}, {}), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests == 2; }, 20000));
    // A failure to be told on a later turn is dropped as well.
    EXPECT_EQ(ctrl->SetPictureFromNet(0, server.Url("/a.bmp", "ftp"), {}, {}), 1);
    ctrl->destroyWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.closed == 2; }, 20000));
    settle();
    EXPECT_TRUE(events.empty());

    // A control without a window that goes while it downloads.
    com::Ptr<CVorloCtrl> other = com::make<CVorloCtrl>();
    other->initNew();
    EXPECT_EQ(other->SetPictureFromNet(0, server.Url("/langsam.bmp"), {}, {}), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests == 3; }, 20000));
    EXPECT_EQ(other->SetPictureFromNet(1, server.Url("/a.bmp", "ftp"), {}, {}), 1);
    other = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.closed == 3; }, 20000));
    settle();
}

TEST_F(VorloDownload, PropertyAddressesAreFetchedInRunModeAndWhenAllowedInDesignMode) {
    create();
    server.Serve("/a.bmp", 200, imageBytes("bmp"));
    server.Serve("/klick.wav", 200, kWave);
    ctrl->SetProperty(vorlo::DISPID_PICTURE, server.Url("/a.bmp"));
    EXPECT_EQ(text(*ctrl, vorlo::DISPID_PICTURE), server.Url("/a.bmp")) << "kept while it downloads";
    EXPECT_EQ(ctrl->GetPictureImage(), nullptr);
    ASSERT_TRUE(WaitFor(vorlo::EVENT_PICTUREDLLDONE));
    EXPECT_EQ(Last(vorlo::EVENT_PICTUREDLLDONE), Done(0, true));
    EXPECT_EQ(text(*ctrl, vorlo::DISPID_PICTURE), server.Url("/a.bmp"));
    EXPECT_EQ(ctrl->GetPictureImage()->Width(), 6);

    ctrl->SetProperty(vorlo::DISPID_SOUNDUP, server.Url("/klick.wav"));
    ASSERT_TRUE(WaitFor(vorlo::EVENT_SOUNDDLLDONE));
    EXPECT_EQ(Last(vorlo::EVENT_SOUNDDLLDONE), Done(1, true));
    EXPECT_EQ(text(*ctrl, vorlo::DISPID_SOUNDUP), server.Url("/klick.wav"));

    // The secure variant is an address, but not one that is fetched.
    ctrl->SetProperty(vorlo::DISPID_PICTUREDISABLED, server.Url("/a.bmp", "https"));
    ASSERT_TRUE(WaitFor(vorlo::EVENT_PICTUREDLLDONE, 2));
    EXPECT_EQ(Last(vorlo::EVENT_PICTUREDLLDONE), Done(5, false));
    // The address stays, without a picture; a form saved now fetches it again when opened.
    EXPECT_EQ(text(*ctrl, vorlo::DISPID_PICTUREDISABLED), server.Url("/a.bmp", "https"));
    EXPECT_EQ(ctrl->GetPictureDisabledImage(), nullptr);

    site.user = false;
    ctrl->SetProperty(vorlo::DISPID_ENABLEINTERNETLOADATDT, true);
    ctrl->SetProperty(vorlo::DISPID_TEXTURE, server.Url("/a.bmp"));
    ASSERT_TRUE(WaitFor(vorlo::EVENT_PICTUREDLLDONE, 3));
    EXPECT_EQ(Last(vorlo::EVENT_PICTUREDLLDONE), Done(4, true));
    EXPECT_EQ(text(*ctrl, vorlo::DISPID_TEXTURE), server.Url("/a.bmp"));
    EXPECT_EQ(ctrl->Texture()->Width(), 6) << "the picture itself, not the placeholder";
    EXPECT_EQ(server.requests, 3);
}

} // namespace

TEST_F(VorloDownload, AStoredAddressIsFetchedAgainWhenTheWindowIsMade) {
    server.Serve("/gespeichert.bmp", 200, imageBytes("bmp"));
    create(false);
    ctrl->SetProperty(vorlo::DISPID_PICTURE, server.Url("/gespeichert.bmp"));
    QByteArray stream;
    ASSERT_EQ(ctrl->saveStream(stream), com::S_OK);
    // Only the name is stored: no picture travels with the set.
    EXPECT_EQ(server.requests, 0);
    const auto set = vorlo::persist::ReadStream(stream);
    ASSERT_TRUE(set);
    EXPECT_EQ(vorlo::persist::BlobsOf(*set).size(), 15u) << "texts and colours only";

    ctrl->destroyWindow();
    ASSERT_EQ(ctrl->loadStream(stream), com::S_OK);
    EXPECT_EQ(ctrl->GetPictureImage(), nullptr);
    site.user = true;
    ctrl->createWindow(&container, {10, 10, 100, 40});
    ASSERT_TRUE(WaitFor(vorlo::EVENT_PICTUREDLLDONE));
    EXPECT_EQ(Last(vorlo::EVENT_PICTUREDLLDONE), Done(0, true));
    EXPECT_EQ(text(*ctrl, vorlo::DISPID_PICTURE), server.Url("/gespeichert.bmp"));
    ASSERT_NE(ctrl->GetPictureImage(), nullptr);
    EXPECT_EQ(ctrl->GetPictureImage()->Width(), 6);
}
