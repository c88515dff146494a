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

private:
    void sortiere() const;

    QCollator collator_;
    std::vector<QString> texte_;
    std::vector<QCollatorSortKey> schluessel_;
    mutable std::vector<int> reihenfolge_;
    mutable bool sortiert_ = true;
};

} // namespace forms
