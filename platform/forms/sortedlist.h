#pragma once

#include <QCollator>
#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace forms {

// The order of the hidden sorted list box: German text, case-insensitive, with punctuation
// counted. Comparing two texts by the collation alone is slow; most texts, though, begin with
// characters whose first-level weights are known here (see the source), and two texts whose
// weights differ are ordered by them alone. A caller that keeps texts for many sorts keeps their
// weights beside them.
class SortOrder {
public:
    SortOrder();

    // The first-level weights of the text's leading run of known characters, one byte each.
    static std::string weights(const QString& text);
    // Whether text a comes before text b; ga and gb are their weights.
    bool before(const QString& a, std::string_view ga, const QString& b, std::string_view gb) const {
        // Where one run is the beginning of the other, the characters after it decide.
        const int c = ga.substr(0, gb.size()).compare(gb.substr(0, ga.size()));
        if (c != 0) return c < 0;
        return collator_.compare(a, b) < 0;
    }

private:
    QCollator collator_;
};

// The hidden sorted list box: entries are kept in the SortOrder. Entries that compare equal
// keep the order in which they were added. The order is computed once when the entries are first
// read after a change.
class SortedList {
public:
    void clear();
    void addItem(const QString& text);
    int count() const { return static_cast<int>(texts_.size()); }
    // Entry i (from 0) in sorted order.
    const QString& item(int i) const;
    // The place in the order of adding (from 0) of entry i in sorted order.
    int index(int i) const;

private:
    void sort() const;

    SortOrder sortOrder_;
    std::vector<QString> texts_;
    mutable std::vector<int> order_;
    mutable bool sorted_ = true;
};

} // namespace forms
