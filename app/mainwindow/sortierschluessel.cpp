#include "app/mainwindow/sortierschluessel.h"

#include "app/mainwindow/listenaufbau.h"

#include <algorithm>
#include <array>
#include <future>
#include <numeric>
#include <thread>

bool Sortierschluessel::aktuell(const Eintrag_& e, const Datenbank::Lied& lied) const {
    // Unchanged texts share their data with the kept copies, so the comparison costs nothing.
    return e.Artist == lied.Artist && e.Titel == lied.Titel;
}

namespace {

// From how many entries to make on a second thread too.
constexpr std::size_t Mindestzahl_zu_zweit = 1000;

} // namespace

Sortierschluessel::Eintrag_ Sortierschluessel::mache(std::int32_t nr) const {
    const Datenbank::Lied& lied = Datenbank::Lieder[static_cast<std::size_t>(nr)];
    QString eintrag = Listenaufbau::Schluessel(lied, modus_);
    // The number in its fixed width (song numbers have fewer digits).
    std::array<char16_t, Nummernbreite> ziffern{};
    std::int32_t n = nr;
    for (auto z = ziffern.rbegin(); z != ziffern.rend(); ++z, n /= 10) *z = static_cast<char16_t>(u'0' + n % 10);
    eintrag.append(QStringView(ziffern.data(), Nummernbreite));
    std::string gewichte = forms::SortOrder::weights(eintrag);
    return {lied.Artist, lied.Titel, std::move(eintrag), std::move(gewichte), Listenaufbau::Zeilentext(lied, modus_)};
}

void Sortierschluessel::aktualisiere(int Sortiermodus, std::int32_t anzahl) {
    const bool alle = Sortiermodus != modus_;
    modus_ = Sortiermodus;
    std::vector<std::int32_t> zu_machen;
    for (std::int32_t nr = 1; nr <= anzahl; ++nr) {
        const auto i = static_cast<std::size_t>(nr);
        if (alle || i >= eintraege_.size() || !aktuell(eintraege_[i], Datenbank::Lieder[i])) zu_machen.push_back(nr);
    }
    const bool neu = !zu_machen.empty() || alle || static_cast<std::size_t>(anzahl) != reihenfolge_.size();
    if (eintraege_.size() <= static_cast<std::size_t>(anzahl)) eintraege_.resize(static_cast<std::size_t>(anzahl) + 1);
    // Each entry is made from its song alone: many are made in two halves side by side.
    const auto mache_von_bis = [this, &zu_machen](std::size_t von, std::size_t bis) {
        for (std::size_t k = von; k < bis; ++k)
            eintraege_[static_cast<std::size_t>(zu_machen[k])] = mache(zu_machen[k]);
    };
    const std::size_t haelfte = zu_machen.size() / 2;
    if (zu_machen.size() >= Mindestzahl_zu_zweit && std::thread::hardware_concurrency() > 1) {
        std::future<void> zweite = std::async(std::launch::async, mache_von_bis, haelfte, zu_machen.size());
        mache_von_bis(0, haelfte);
        zweite.get();
    } else {
        mache_von_bis(0, zu_machen.size());
    }
    if (!neu) return;
    // All songs in order. Every entry ends in its own number, so no two are equal.
    reihenfolge_.resize(static_cast<std::size_t>(anzahl));
    std::iota(reihenfolge_.begin(), reihenfolge_.end(), 1);
    std::sort(reihenfolge_.begin(), reihenfolge_.end(), [this](std::int32_t a, std::int32_t b) {
        const Eintrag_& x = eintraege_[static_cast<std::size_t>(a)];
        const Eintrag_& y = eintraege_[static_cast<std::size_t>(b)];
        return ordnung_.before(x.Eintrag, x.Gewichte, y.Eintrag, y.Gewichte);
    });
}

QString Sortierschluessel::Zeile(std::int32_t nr, int Sortiermodus) const {
    const Datenbank::Lied& lied = Datenbank::Lieder[static_cast<std::size_t>(nr)];
    const auto i = static_cast<std::size_t>(nr);
    if (Sortiermodus == modus_ && i < eintraege_.size() && aktuell(eintraege_[i], lied)) return eintraege_[i].Zeile;
    return Listenaufbau::Zeilentext(lied, Sortiermodus);
}
