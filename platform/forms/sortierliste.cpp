#include "platform/forms/sortierliste.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace forms {

namespace {

// The characters most texts are made of: letters, digits, blanks, the common punctuation and the
// typographic quotes, apostrophes and dashes that tags are full of. On the collation's first
// level each of these has a weight of its own, in the order given below; case, accents and the
// umlaut dots count only on later levels, so the accented letters weigh as their base letters.
// A run stops at the first other character ("ß" weighs as two letters and ends a run too).
constexpr char16_t Reihenfolge[] =
    u" _-–—,;:!¡?¿.·'‘’‚\"“”„«»()[]{}§¶@*/\\&#%`´^¨°©®+÷×<=>¬|¦~¤¢$£¥€0123456789abcdefghijklmnopqrstuvwxyz";

struct Gewichte {
    std::array<unsigned char, 256> w{};
    // U+2000..U+20FF, where the typographic marks lie.
    std::array<unsigned char, 256> zeichensetzung{};

    Gewichte() {
        static_assert(std::size(Reihenfolge) < 256, "every weight fits in a byte");
        unsigned char g = 1;
        for (const char16_t* c = Reihenfolge; *c != 0; ++c, ++g) {
            if (*c < 256) {
                w[*c] = g;
            } else {
                zeichensetzung[*c - 0x2000] = g;
            }
            if (*c >= u'a' && *c <= u'z') w[*c - u'a' + u'A'] = g;
        }
        const auto wie = [this](std::u16string_view buchstaben, char16_t basis) {
            for (const char16_t b : buchstaben) w[b] = w[basis];
        };
        wie(u"äÄàÀáÁâÂãÃåÅ", u'a');
        wie(u"çÇ", u'c');
        wie(u"èÈéÉêÊëË", u'e');
        wie(u"ìÌíÍîÎïÏ", u'i');
        wie(u"ñÑ", u'n');
        wie(u"öÖòÒóÓôÔõÕ", u'o');
        wie(u"üÜùÙúÚûÛ", u'u');
        wie(u"ýÝÿ", u'y');
    }

    unsigned char operator()(char16_t c) const {
        if (c < 256) return w[c];
        return c >= 0x2000 && c < 0x2100 ? zeichensetzung[c - 0x2000] : 0;
    }
};

} // namespace

Sortierordnung::Sortierordnung() : collator_(QLocale(QLocale::German, QLocale::Germany)) {
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
    collator_.setIgnorePunctuation(false);
    collator_.setNumericMode(false);
}

std::string Sortierordnung::Gewichte(const QString& text) {
    static const struct Gewichte Gewicht;
    std::string gewichte(static_cast<std::size_t>(text.size()), '\0');
    std::size_t n = 0;
    for (const QChar c : text) {
        const unsigned char g = Gewicht(c.unicode());
        if (g == 0) break;
        gewichte[n++] = static_cast<char>(g);
    }
    gewichte.resize(n);
    return gewichte;
}

void SortierListe::clear() {
    texte_.clear();
    reihenfolge_.clear();
    sortiert_ = true;
}

void SortierListe::addItem(const QString& text) {
    texte_.push_back(text);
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
    // The weights are made here rather than when an entry is added: a list that is filled but
    // never read costs no more than its texts.
    std::vector<std::string> gewichte;
    gewichte.reserve(texte_.size());
    for (const QString& text : texte_) gewichte.push_back(Sortierordnung::Gewichte(text));
    reihenfolge_.resize(texte_.size());
    std::iota(reihenfolge_.begin(), reihenfolge_.end(), 0);
    std::stable_sort(reihenfolge_.begin(), reihenfolge_.end(), [&](int a, int b) {
        const auto ia = static_cast<std::size_t>(a);
        const auto ib = static_cast<std::size_t>(b);
        return ordnung_.vor(texte_[ia], gewichte[ia], texte_[ib], gewichte[ib]);
    });
    sortiert_ = true;
}

} // namespace forms
