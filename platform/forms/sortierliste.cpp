#include "platform/forms/sortierliste.h"

#include <algorithm>
#include <numeric>

namespace forms {

SortierListe::SortierListe() : collator_(QLocale(QLocale::German, QLocale::Germany)) {
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
    collator_.setIgnorePunctuation(false);
    collator_.setNumericMode(false);
}

void SortierListe::clear() {
    texte_.clear();
    schluessel_.clear();
    reihenfolge_.clear();
    sortiert_ = true;
}

void SortierListe::addItem(const QString& text) {
    texte_.push_back(text);
    // A key per entry makes each comparison of the sort a plain byte comparison.
    schluessel_.push_back(collator_.sortKey(text));
    sortiert_ = false;
}

const QString& SortierListe::item(int i) const {
    sortiere();
    return texte_.at(static_cast<std::size_t>(reihenfolge_.at(static_cast<std::size_t>(i))));
}

void SortierListe::sortiere() const {
    if (sortiert_) return;
    reihenfolge_.resize(texte_.size());
    std::iota(reihenfolge_.begin(), reihenfolge_.end(), 0);
    std::stable_sort(reihenfolge_.begin(), reihenfolge_.end(), [this](int a, int b) {
        return schluessel_[static_cast<std::size_t>(a)].compare(schluessel_[static_cast<std::size_t>(b)]) < 0;
    });
    sortiert_ = true;
}

} // namespace forms
