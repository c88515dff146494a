/*
 * Lets the user edit the artist and title of one MP3 file in a window that keeps its caller
 * disabled while it is open. Tag_ändern builds the window on the stack, fills its fields and
 * blocks in warten->exec(). Both buttons end that wait, and bestaetigt tells Ok from Abbruch
 * afterwards. The caller's strings change last, once the tag has been written.
 */
#include "app/core/fenster/mp3_tag_aendern.h"

#include "app/core/fenster/benannt.h"
#include "app/core/fenster/standardknopf.h"
#include "app/core/mp3_tag.h"
#include "app/core/werkzeuge.h"
#include "platform/forms/dialogwait.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int Feldbreite = 30; // the width of the tag's text fields

// A text longer than the tag field is cut to its first 30 characters.
void begrenze(QLineEdit* feld) {
    // setText emits textChanged again from inside this handler. The second call sees exactly 30
    // characters and stops, so a pasted text of 35 characters takes one extra round.
    QObject::connect(feld, &QLineEdit::textChanged, feld, [feld](const QString& text) {
        if (text.size() > Feldbreite) feld->setText(text.left(Feldbreite));
    });
}

} // namespace

MP3_Tag_ändern::MP3_Tag_ändern(QWidget* parent)
    : QWidget(parent, Qt::Dialog), Label1(benannt(new QLabel(QStringLiteral("Pfad/Dateiname:"), this), "Label1")),
      Datei(benannt(new QLabel(this), "Datei")), Label2(benannt(new QLabel(QStringLiteral("Artist:"), this), "Label2")),
      Artist(benannt(new QLineEdit(this), "Artist")),
      Label3(benannt(new QLabel(QStringLiteral("Titel:"), this), "Label3")),
      Titel(benannt(new QLineEdit(this), "Titel")), Ok(benannt(new QPushButton(QStringLiteral("Ok"), this), "Ok")),
      Abbruch(benannt(new QPushButton(QStringLiteral("Abbruch"), this), "Abbruch")),
      // The dialog ends only by its buttons; its close box does nothing.
      warten(new forms::DialogWait(this, forms::DialogWait::FrameClose::Ignore)) {
    warten->setParent(this); // the wait goes with the window
    setObjectName(QStringLiteral("MP3_Tag_ändern"));
    setWindowTitle(QStringLiteral("MP3-Tag ändern"));

    auto* raster = new QGridLayout(this);
    raster->addWidget(Label1, 0, 0);
    raster->addWidget(Datei, 0, 1);
    raster->addWidget(Label2, 1, 0);
    raster->addWidget(Artist, 1, 1);
    raster->addWidget(Label3, 2, 0);
    raster->addWidget(Titel, 2, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(Ok);
    knoepfe->addWidget(Abbruch);
    raster->addLayout(knoepfe, 3, 0, 1, 2);
    Artist->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('W')) * 20);
    setze_Standardknopf(this, Ok);

    // Connected before Tag_ändern fills the fields, so an artist or title passed in with more than
    // 30 characters is cut as well, not just typed text.
    begrenze(Artist);
    begrenze(Titel);
    connect(Ok, &QPushButton::clicked, this, &MP3_Tag_ändern::Ok_Click);
    connect(Abbruch, &QPushButton::clicked, this, &MP3_Tag_ändern::Abbruch_Click);
}

MP3_Tag_ändern::~MP3_Tag_ändern() = default;

void MP3_Tag_ändern::Ok_Click() {
    bestaetigt = true;
    warten->finish();
}

// Leaves bestaetigt false. The wait is finished just as by Ok, so that flag alone keeps Tag_ändern
// from writing.
void MP3_Tag_ändern::Abbruch_Click() { warten->finish(); }

void Tag_ändern(QWidget* aufrufer, const QString& pfad, QString& artist, QString& titel) {
    if (aufrufer) aufrufer->setEnabled(false);
    if (Werkzeuge::Datei_existiert(pfad)) {
        MP3_Tag_ändern fenster(aufrufer);
        fenster.Datei->setText(pfad);
        fenster.Artist->setText(artist);
        fenster.Titel->setText(titel);
        fenster.bestaetigt = false;
        fenster.show();
        // A dialog of a disabled window would be disabled too: it is enabled on its own.
        fenster.setEnabled(true);
        if (fenster.warten->exec() == forms::DialogWait::Outcome::Finished && fenster.bestaetigt) {
            // The tag is read only now, so that its other fields go back as they are in the file
            // and just these two texts are replaced.
            if (std::optional<MP3_Tag::Tag> tag = MP3_Tag::lese_ID3_Tag(pfad)) {
                tag->Artist = fenster.Artist->text();
                tag->Titel = fenster.Titel->text();
                if (MP3_Tag::schreibe_ID3_Tag(pfad, *tag)) {
                    artist = tag->Artist;
                    titel = tag->Titel;
                }
            }
        }
    }
    // Reached on every path, also when the file does not exist, since the caller was disabled
    // before that check. The dialog is already destroyed here.
    if (aufrufer) {
        aufrufer->setEnabled(true);
        aufrufer->activateWindow();
        aufrufer->setFocus();
    }
}
