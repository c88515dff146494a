#include "app/dj/djmodus_layout.h"

#include "app/core/windows_tools.h"
#include "platform/forms/twips.h"
#include "platform/runtime/val.h"

#include <algorithm>

namespace DJModus_Layout {

namespace {

// The sizes the console is designed with, in twips (Width, Height).
constexpr double Rahmen_B = 4695, Rahmen_H = 1650;
constexpr double Label_B = 615, Label_H = 500;
constexpr double Text_B = 3465, Text_H = 250;
constexpr double Lautstärke_B = 255, Lautstärke_H = 855;
constexpr double Position_B = 4455, Position_H = 240;
constexpr double Auto_B = 855, Auto_H = 255;
constexpr double Pfeil_B = 1500;
constexpr double Taste_B = 580;
constexpr double nach_B = 585;
constexpr double Minus_B = 135, Minus_H = 375;
constexpr double Anzeige_B = 495, Anzeige_H = 690;
constexpr double Crossfade_Left = 480, Crossfade_B = 8415, Crossfade_H = 495;
constexpr double Fade_B = 495;
constexpr double Fade_Left_rechts = 8880;
constexpr double Center_Left = 4920, Center_B = 915, Center_H = 495;
constexpr double Schema_H = 375;
constexpr double Kategorie_Left = 120, Kategorie_B = 2055, Kategorie_H = 255;
constexpr double Modus_B = 1035, Modus_H = 375;
constexpr double Suche_H = 285;
constexpr double Listentaste_B = 495, Listentaste_H = 495, Listentaste_Pfeil_H = 615;
constexpr double Zeitregler_B = 255;
// The lower pair of panels starts here.
constexpr double Untere_Reihe = 6080;

Panel Panel_von(int i, const Textbreiten& texte) {
    Panel p;
    const double rechts = Rahmen_B;
    p.Nummer = QString::number(i);
    p.Label = {0, 0, Label_B, Label_H};
    p.Artist = {p.Label.Width, 0, Text_B, Text_H};
    p.Titel = {p.Artist.Left, p.Artist.Height, Text_B, Text_H};
    p.Lautstärke = {rechts - Lautstärke_B, 0, Lautstärke_B, Lautstärke_H};
    p.Position = {0, p.Label.Height, Position_B, Position_H};
    p.Auto_1x = {0, p.Position.Top + p.Position.Height, std::max(Auto_B, texte.Auto_1x), Auto_H};
    p.Auto_Immer = {p.Auto_1x.Left + p.Auto_1x.Width, p.Auto_1x.Top, std::max(Auto_B, texte.Auto_Immer), Auto_H};
    p.Auto_Label = {p.Auto_Immer.Left + p.Auto_Immer.Width, p.Auto_Immer.Top, Pfeil_B, Auto_H};
    p.Auto_Pfeil = i % 2 == 1 ? QStringLiteral("   ---------->") : QStringLiteral("   <----------");
    p.Taste_Play = {0, Rahmen_H - Taste_B, Taste_B, Taste_B};
    p.Taste_Pause = p.Taste_Play;
    p.Taste_Playlist = {p.Taste_Play.Left + p.Taste_Play.Width, p.Taste_Play.Top, Taste_B, Taste_B};
    p.Taste_Random = {p.Taste_Playlist.Left + p.Taste_Playlist.Width, p.Taste_Play.Top, Taste_B, Taste_B};
    // The send keys follow the Random key; the key to the panel's own player is hidden and the
    // keys after it close up.
    double links = p.Taste_Random.Left + p.Taste_Random.Width;
    for (int n = 1; n <= 4; ++n) {
        if (n >= 2 && i == n - 1) links -= nach_B;
        p.Taste_nach[static_cast<std::size_t>(n - 1)] = {links, p.Taste_Play.Top, nach_B, nach_B};
        p.nach_sichtbar[static_cast<std::size_t>(n - 1)] = i != n;
        links += nach_B;
    }
    const double Minus_Breite = std::max(Minus_B, texte.Minus);
    p.Minus = {rechts - Minus_Breite - 2 * Anzeige_B, Rahmen_H - Anzeige_H + 120, Minus_Breite, Minus_H};
    p.Minuten = {p.Minus.Left + p.Minus.Width, Rahmen_H - Anzeige_H, Anzeige_B, Anzeige_H};
    p.Sekunden = {p.Minuten.Left + p.Minuten.Width, p.Minuten.Top, Anzeige_B, Anzeige_H};
    return p;
}

} // namespace

Konsole berechne(const Textbreiten& texte) {
    Konsole k;
    for (int i = 1; i <= 4; ++i) k.Panels[static_cast<std::size_t>(i - 1)] = Panel_von(i, texte);
    Rechteck& r1 = k.Panels[0].Rahmen;
    r1 = {0, 0, Rahmen_B, Rahmen_H};
    k.Panels[1].Rahmen = {r1.Width, 0, Rahmen_B, Rahmen_H};
    k.Panels[2].Rahmen = {0, Untere_Reihe, Rahmen_B, Rahmen_H};
    k.Panels[3].Rahmen = {r1.Width, Untere_Reihe, Rahmen_B, Rahmen_H};
    const Rechteck& r3 = k.Panels[2].Rahmen;

    // The strip between the pairs.
    auto& cf = k.Crossfade;
    cf[0] = {Crossfade_Left, r1.Top + r1.Height, Crossfade_B, Crossfade_H};
    cf[1] = {Crossfade_Left, r3.Top - Crossfade_H, Crossfade_B, Crossfade_H};
    auto& sf = k.Start_Fade;
    sf[0] = {0, cf[0].Top, Fade_B, Fade_B};
    sf[1] = {Fade_Left_rechts, cf[0].Top, Fade_B, Fade_B};
    sf[2] = {0, cf[1].Top, Fade_B, Fade_B};
    sf[3] = {Fade_Left_rechts, cf[1].Top, Fade_B, Fade_B};
    sf[4] = {0, cf[0].Top + cf[0].Height, Fade_B, Fade_B};
    sf[5] = {0, cf[1].Top - Fade_B, Fade_B, Fade_B};
    Rechteck& ou = k.Crossfade_OU;
    ou.Top = sf[4].Top + sf[4].Height;
    ou.Width = Crossfade_OU_Breite;
    ou.Left = (Breite - ou.Width) / 2;
    ou.Height = sf[5].Top - ou.Top;
    sf[4].Left = ou.Left;
    sf[5].Left = ou.Left;
    auto& sc = k.Start_Center;
    sc[0] = {Center_Left, sf[4].Top, Center_B, Center_H};
    sc[1] = {Center_Left, sf[5].Top, Center_B, Center_H};
    sc[2] = {Center_Left, ou.Top + (ou.Height - sc[1].Height) / 2, Center_B, Center_H};
    k.Kategorie_Schema = {0, cf[1].Top - Schema_H, ou.Left / 2, Schema_H};
    k.Start_Automatik = {k.Kategorie_Schema.Left + k.Kategorie_Schema.Width, k.Kategorie_Schema.Top,
                         k.Kategorie_Schema.Width, Schema_H};
    k.Kat_Schemas = {0, cf[0].Top + cf[0].Height, ou.Left, 0};
    k.Kat_Schemas.Height = k.Kategorie_Schema.Top - k.Kat_Schemas.Top;

    // The category boxes: two columns of ten, as wide as their names need within the room left of
    // the upper/lower fader. Where that room is short, a wide first column takes what the second
    // column's names leave of it (less than the design, if need be), but not more than half of
    // the room when the second needs that much too.
    const double Kategorie_Raum = ou.Left - Kategorie_Left;
    const bool zwei_Spalten = texte.Kategorien > 10;
    const double will_links = std::max(Kategorie_B, texte.Kategorie_links);
    const double will_rechts = zwei_Spalten ? std::max(Kategorie_B, texte.Kategorie_rechts) : Kategorie_B;
    const double links_B =
        zwei_Spalten ? std::min(will_links, std::max(Kategorie_Raum / 2, Kategorie_Raum - texte.Kategorie_rechts))
                     : std::min(will_links, Kategorie_Raum);
    const double rechts_B = std::max(0.0, std::min(will_rechts, Kategorie_Raum - links_B));
    auto& kat = k.Kategorie;
    kat[0] = {Kategorie_Left, cf[0].Top + cf[0].Height, links_B, Kategorie_H};
    for (std::size_t c = 2; c <= 20; ++c) {
        Rechteck& box = kat[c - 1];
        box = {c <= 10 ? kat[0].Left : kat[0].Left + kat[0].Width, 0, c <= 10 ? links_B : rechts_B, Kategorie_H};
        box.Top = c == 11 ? kat[0].Top : kat[c - 2].Top + box.Height;
    }

    // The list modes, the lists, the quick search and the list keys.
    auto& lm = k.Listen_Mode;
    const double rechter_Rand = sf[1].Left + sf[1].Width;
    lm[0] = {sc[0].Left + sc[0].Width, sc[0].Top, 0, Modus_H};
    lm[0].Width = (rechter_Rand - lm[0].Left) / 3;
    lm[1] = {lm[0].Left + lm[0].Width, lm[0].Top, rechter_Rand - lm[0].Left - 2 * lm[0].Width, Modus_H};
    lm[2] = {lm[1].Left + lm[1].Width, lm[0].Top, lm[0].Width, Modus_H};
    auto& li = k.Liste;
    li[0] = {lm[0].Left, lm[0].Top + lm[0].Height, lm[0].Width + lm[1].Width + lm[2].Width, 0};
    li[0].Height = sc[1].Top - li[0].Top;
    k.Schnellsuche = {li[0].Left, li[0].Top + li[0].Height, lm[2].Left + lm[2].Width - li[0].Left, Suche_H};
    for (std::size_t n = 2; n <= 3; ++n)
        li[n - 1] = {li[0].Left, li[0].Top, li[0].Width - Listentaste_B, cf[1].Top - li[0].Top};
    auto& lt = k.Listen_Taste;
    lt[0] = {li[0].Left + li[0].Width - Listentaste_B, li[0].Top, Listentaste_B, Listentaste_H};
    lt[1] = {lt[0].Left, 0, Listentaste_B, Listentaste_Pfeil_H};
    lt[1].Top = li[1].Top + li[1].Height - 2 * lt[1].Height;
    lt[2] = {lt[1].Left, lt[1].Top + lt[1].Height, Listentaste_B, Listentaste_Pfeil_H};
    lt[3] = {lt[0].Left, lt[0].Top + lt[0].Height, Listentaste_B, Listentaste_H};
    lt[4] = {lt[3].Left, lt[3].Top + lt[3].Height, Listentaste_B, Listentaste_H};

    // The fade time between the first and the third centre key, the automatic time between the
    // third and the second.
    const auto Zeitgruppe = [](const Rechteck& oben, double unten_Top, double links, Rechteck& label1, Rechteck& wert,
                               Rechteck& label2, Rechteck& regler) {
        const double raum = unten_Top - (oben.Top + oben.Height);
        label1 = {links, oben.Top + oben.Height, oben.Width - Zeitregler_B, raum / 3};
        wert = {label1.Left, label1.Top + label1.Height, label1.Width, raum - 2 * label1.Height};
        label2 = {wert.Left, wert.Top + wert.Height, wert.Width, label1.Height};
        regler = {label1.Left + label1.Width, label1.Top, Zeitregler_B, 2 * label1.Height + wert.Height};
    };
    // One pixel right of the first centre key.
    const double links = sc[0].Left + Windows_Tools::Pixel_zu_Twips_X(1);
    Zeitgruppe(sc[0], sc[2].Top, links, k.Fadezeit_Label1, k.Fadezeit, k.Fadezeit_Label2, k.Fadezeit_Scroll);
    Zeitgruppe(sc[2], sc[1].Top, links, k.Autozeit_Label1, k.Autozeit, k.Autozeit_Label2, k.Autozeit_Scroll);
    return k;
}

QRect in_Pixeln(const Rechteck& r) {
    const auto px = [](double twips, int je_Pixel) { return rt::CLng(twips / je_Pixel); };
    const int x = px(r.Left, forms::TwipsPerPixelX);
    const int y = px(r.Top, forms::TwipsPerPixelY);
    return {x, y, px(r.Left + r.Width, forms::TwipsPerPixelX) - x, px(r.Top + r.Height, forms::TwipsPerPixelY) - y};
}

} // namespace DJModus_Layout
