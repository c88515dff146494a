#include "platform/forms/sortierliste.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace forms {

namespace {

// Most entries begin with plain characters: letters, umlauts, digits, blanks and the common
// punctuation. On the collation's first level each of these has a weight of its own (case and
// umlaut dots count only on later levels), in the order given below, so two entries whose plain
// beginnings differ are ordered by these weights alone; only entries whose plain beginnings
// agree go to the full comparison. The run stops at the first other character ("ß" weighs as
// two letters, accents and other scripts are not covered).
constexpr char16_t Reihenfolge[] = u" _-,;:!?.'\"()[]{}@*/\\&#%`^+<=>|~$0123456789abcdefghijklmnopqrstuvwxyz";

struct Gewichte {
    std::array<char16_t, 256> w{};
    Gewichte() {
        char16_t g = 1;
        for (const char16_t* c = Reihenfolge; *c != 0; ++c, ++g) {
            w[*c] = g;
            if (*c >= u'a' && *c <= u'z') w[*c - u'a' + u'A'] = g;
        }
        const auto wie = [this](char16_t umlaut, char16_t gross, char16_t basis) { w[umlaut] = w[gross] = w[basis]; };
        wie(u'ä', u'Ä', u'a');
        wie(u'ö', u'Ö', u'o');
        wie(u'ü', u'Ü', u'u');
    }
};

char16_t Gewicht(char16_t c) {
    static const Gewichte tabelle;
    return c < 256 ? tabelle.w[c] : 0;
}

} // namespace

SortierListe::SortierListe() : collator_(QLocale(QLocale::German, QLocale::Germany)) {
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
    collator_.setIgnorePunctuation(false);
    collator_.setNumericMode(false);
}

void SortierListe::clear() {
    texte_.clear();
    gewichte_.clear();
    anfang_.assign(1, 0);
    reihenfolge_.clear();
    sortiert_ = true;
}

void SortierListe::addItem(const QString& text) {
    texte_.push_back(text);
    for (QChar c : text) {
        const char16_t g = Gewicht(c.unicode());
        if (g == 0) break;
        gewichte_.push_back(g);
    }
    anfang_.push_back(gewichte_.size());
    sortiert_ = false;
}

const QString& SortierListe::item(int i) const {
    sortiere();
    return texte_.at(static_cast<std::size_t>(reihenfolge_.at(static_cast<std::size_t>(i))));
}

int SortierListe::index(int i) const {
    sortiere();
    return reihenfolge_.at(static_cast<std::size_t>(i));
}

void SortierListe::sortiere() const {
    if (sortiert_) return;
    reihenfolge_.resize(texte_.size());
    std::iota(reihenfolge_.begin(), reihenfolge_.end(), 0);
    std::stable_sort(reihenfolge_.begin(), reihenfolge_.end(), [this](int a, int b) { return vor(a, b); });
    sortiert_ = true;
}

bool SortierListe::vor(int a, int b) const {
    const auto ia = static_cast<std::size_t>(a);
    const auto ib = static_cast<std::size_t>(b);
    const char16_t* x = gewichte_.data() + anfang_[ia];
    const char16_t* x_ende = gewichte_.data() + anfang_[ia + 1];
    const char16_t* y = gewichte_.data() + anfang_[ib];
    const char16_t* y_ende = gewichte_.data() + anfang_[ib + 1];
    const auto [px, py] = std::mismatch(x, x_ende, y, y_ende);
    if (px != x_ende && py != y_ende) return *px < *py;
    return collator_.compare(texte_[static_cast<std::size_t>(a)], texte_[static_cast<std::size_t>(b)]) < 0;
}

} // namespace forms
