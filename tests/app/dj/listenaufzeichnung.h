#pragma once

#include "app/dj/dj_listen.h"

#include <QStringList>

#include <array>
#include <map>

namespace dj_test {

// What the window is told of the lists: the rows of each list, the boxes, the scheme list, the
// search text and the list shown. Rows are 3000 twips wide, and each character of a text is 60
// twips wide, so that 48 characters fill a row.
template <class Basis> class Listenaufzeichnung : public Basis {
public:
    void Liste_zeigen(int k, const QStringList& z) override {
        zeilen[k] = z;
        ++gezeichnet[k];
    }
    void Kategorie_zeigen(int c, bool an) override { box[static_cast<std::size_t>(c)] = an; }
    void Schemas_zeigen(const QStringList& namen) override { schemas = namen; }
    void Suche_zeigen(const QString& text) override { suche = text; }
    void Listen_Modus_zeigen(int k) override { modus = k; }
    std::int32_t Listenbreite(int) const override { return breite; }
    std::int32_t Textbreite(int, const QString& text) const override {
        return static_cast<std::int32_t>(text.size()) * 60;
    }

    std::map<int, QStringList> zeilen;
    std::map<int, int> gezeichnet;
    std::array<bool, 21> box{};
    QStringList schemas;
    QString suche;
    int modus = 0;
    std::int32_t breite = 3000;
};

} // namespace dj_test
