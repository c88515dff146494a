#include "platform/forms/sortedlist.h"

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
constexpr char16_t kOrder[] =
    u" _-–—,;:!¡?¿.·'‘’‚\"“”„«»()[]{}§¶@*/\\&#%`´^¨°©®+÷×<=>¬|¦~¤¢$£¥€0123456789abcdefghijklmnopqrstuvwxyz";

struct WeightTable {
    std::array<unsigned char, 256> w{};
    // U+2000..U+20FF, where the typographic marks lie.
    std::array<unsigned char, 256> marks{};

    WeightTable() {
        static_assert(std::size(kOrder) < 256, "every weight fits in a byte");
        unsigned char g = 1;
        for (const char16_t* c = kOrder; *c != 0; ++c, ++g) {
            if (*c < 256) {
                w[*c] = g;
            } else {
                marks[*c - 0x2000] = g;
            }
            if (*c >= u'a' && *c <= u'z') w[*c - u'a' + u'A'] = g;
        }
        const auto sameAs = [this](std::u16string_view letters, char16_t base) {
            for (const char16_t b : letters) w[b] = w[base];
        };
        sameAs(u"äÄàÀáÁâÂãÃåÅ", u'a');
        sameAs(u"çÇ", u'c');
        sameAs(u"èÈéÉêÊëË", u'e');
        sameAs(u"ìÌíÍîÎïÏ", u'i');
        sameAs(u"ñÑ", u'n');
        sameAs(u"öÖòÒóÓôÔõÕ", u'o');
        sameAs(u"üÜùÙúÚûÛ", u'u');
        sameAs(u"ýÝÿ", u'y');
    }

    unsigned char operator()(char16_t c) const {
        if (c < 256) return w[c];
        return c >= 0x2000 && c < 0x2100 ? marks[c - 0x2000] : 0;
    }
};

} // namespace

SortOrder::SortOrder() : collator_(QLocale(QLocale::German, QLocale::Germany)) {
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
    collator_.setIgnorePunctuation(false);
    collator_.setNumericMode(false);
}

std::string SortOrder::weights(const QString& text) {
    static const WeightTable table;
    std::string result(static_cast<std::size_t>(text.size()), '\0');
    std::size_t n = 0;
    for (const QChar c : text) {
        const unsigned char g = table(c.unicode());
        if (g == 0) break;
        result[n++] = static_cast<char>(g);
    }
    result.resize(n);
    return result;
}

void SortedList::clear() {
    texts_.clear();
    order_.clear();
    sorted_ = true;
}

void SortedList::addItem(const QString& text) {
    texts_.push_back(text);
    sorted_ = false;
}

const QString& SortedList::item(int i) const {
    sort();
    return texts_.at(static_cast<std::size_t>(order_.at(static_cast<std::size_t>(i))));
}

int SortedList::index(int i) const {
    sort();
    return order_.at(static_cast<std::size_t>(i));
}

void SortedList::sort() const {
    if (sorted_) return;
    // The weights are made here rather than when an entry is added: a list that is filled but
    // never read costs no more than its texts.
    std::vector<std::string> weights;
    weights.reserve(texts_.size());
    for (const QString& text : texts_) weights.push_back(SortOrder::weights(text));
    order_.resize(texts_.size());
    std::iota(order_.begin(), order_.end(), 0);
    std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
        const auto ia = static_cast<std::size_t>(a);
        const auto ib = static_cast<std::size_t>(b);
        return sortOrder_.before(texts_[ia], weights[ia], texts_[ib], weights[ib]);
    });
    sorted_ = true;
}

} // namespace forms
