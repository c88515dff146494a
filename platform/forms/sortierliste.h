#pragma once

#include <QCollator>
#include <QString>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

// The order of the hidden sorted list box: German text, case-insensitive, with punctuation
// counted. Comparing two texts by the collation alone is slow; most texts, though, begin with
// characters whose first-level weights are known here (see the source), and two texts whose
// weights differ are ordered by them alone. A caller that keeps texts for many sorts keeps their
// weights beside them.
class Sortierordnung {
public:
    Sortierordnung();

    // The first-level weights of the text's leading run of known characters.
    static std::u16string Gewichte(const QString& text);
    // Whether text a comes before text b; ga and gb are their weights.
    bool vor(const QString& a, std::u16string_view ga, const QString& b, std::u16string_view gb) const {
        const auto [x, y] = std::mismatch(ga.begin(), ga.end(), gb.begin(), gb.end());
        if (x != ga.end() && y != gb.end()) return *x < *y;
        return collator_.compare(a, b) < 0;
    }

private:
    QCollator collator_;
};

// The hidden sorted list box: entries are kept in the Sortierordnung. Entries that compare equal
// keep the order in which they were added. The order is computed once when the entries are first
// read after a change.
class SortierListe {
public:
    void clear();
    void addItem(const QString& text);
    int count() const { return static_cast<int>(texte_.size()); }
    // Entry i (from 0) in sorted order.
    const QString& item(int i) const;
    // The place in the order of adding (from 0) of entry i in sorted order.
    int index(int i) const;

private:
    void sortiere() const;

    Sortierordnung ordnung_;
    std::vector<QString> texte_;
    mutable std::vector<int> reihenfolge_;
    mutable bool sortiert_ = true;
};

} // namespace forms
