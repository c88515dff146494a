#pragma once

#include <QCollator>
#include <QString>

#include <vector>

namespace forms {

// The hidden sorted list box: entries are kept in the order of German text, case-insensitive,
// with punctuation counted. Entries that compare equal keep the order in which they were added.
// The order is computed once when the entries are first read after a change.
class SortierListe {
public:
    SortierListe();

    void clear();
    void addItem(const QString& text);
    int count() const { return static_cast<int>(texte_.size()); }
    // Entry i (from 0) in sorted order.
    const QString& item(int i) const;
    // The place in the order of adding (from 0) of entry i in sorted order.
    int index(int i) const;

private:
    void sortiere() const;

    bool vor(int a, int b) const;

    QCollator collator_;
    std::vector<QString> texte_;
    // The first-level weights of each entry's leading run of plain characters (see the source):
    // all runs one after the other in gewichte_, entry i from anfang_[i] to anfang_[i + 1].
    std::vector<char16_t> gewichte_;
    std::vector<std::size_t> anfang_{0};
    mutable std::vector<int> reihenfolge_;
    mutable bool sortiert_ = true;
};

} // namespace forms
