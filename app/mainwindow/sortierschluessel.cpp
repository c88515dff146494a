#include "app/mainwindow/sortierschluessel.h"

#include "app/mainwindow/listenaufbau.h"

#include <algorithm>
#include <array>
#include <numeric>

bool Sortierschluessel::aktuell(const Eintrag_& e, const Datenbank::Lied& lied) const {
    // Unchanged texts share their data with the kept copies, so the comparison costs nothing.
    return e.Artist == lied.Artist && e.Titel == lied.Titel;
}

Sortierschluessel::Eintrag_ Sortierschluessel::mache(std::int32_t nr) const {
    const Datenbank::Lied& lied = Datenbank::Lieder[static_cast<std::size_t>(nr)];
    QString eintrag = Listenaufbau::Schluessel(lied, modus_);
    // The number in its fixed width (song numbers have fewer digits).
    std::array<char16_t, Nummernbreite> ziffern{};
    std::int32_t n = nr;
    for (auto z = ziffern.rbegin(); z != ziffern.rend(); ++z, n /= 10) *z = static_cast<char16_t>(u'0' + n % 10);
    eintrag.append(QStringView(ziffern.data(), Nummernbreite));
    std::u16string gewichte = forms::Sortierordnung::Gewichte(eintrag);
    return {lied.Artist, lied.Titel, std::move(eintrag), std::move(gewichte), Listenaufbau::Zeilentext(lied, modus_)};
}

void Sortierschluessel::aktualisiere(int Sortiermodus, std::int32_t anzahl) {
    bool neu = Sortiermodus != modus_ || static_cast<std::size_t>(anzahl) != reihenfolge_.size();
    const bool alle = Sortiermodus != modus_;
    modus_ = Sortiermodus;
    for (std::int32_t nr = 1; nr <= anzahl; ++nr) {
        const auto i = static_cast<std::size_t>(nr);
        if (i == eintraege_.size()) {
            eintraege_.push_back(mache(nr));
            neu = true;
        } else if (alle || !aktuell(eintraege_[i], Datenbank::Lieder[i])) {
            eintraege_[i] = mache(nr);
            neu = true;
        }
    }
    if (!neu) return;
    // All songs in order; equal entries would keep ascending numbers.
    reihenfolge_.resize(static_cast<std::size_t>(anzahl));
    std::iota(reihenfolge_.begin(), reihenfolge_.end(), 1);
    std::stable_sort(reihenfolge_.begin(), reihenfolge_.end(), [this](std::int32_t a, std::int32_t b) {
        const Eintrag_& x = eintraege_[static_cast<std::size_t>(a)];
        const Eintrag_& y = eintraege_[static_cast<std::size_t>(b)];
        return ordnung_.vor(x.Eintrag, x.Gewichte, y.Eintrag, y.Gewichte);
    });
}

QString Sortierschluessel::Zeile(std::int32_t nr, int Sortiermodus) const {
    const Datenbank::Lied& lied = Datenbank::Lieder[static_cast<std::size_t>(nr)];
    const auto i = static_cast<std::size_t>(nr);
    if (Sortiermodus == modus_ && i < eintraege_.size() && aktuell(eintraege_[i], lied)) return eintraege_[i].Zeile;
    return Listenaufbau::Zeilentext(lied, Sortiermodus);
}
