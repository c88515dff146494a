#pragma once

#include "buttonctl/render/blob.h"

#include <QMap>

// A property exchange over a map of blob blocks by name, saving or loading as the test sets it.
class MapExchange : public CPropExchange {
public:
    bool loading = false;
    std::uint32_t version = 0x7000c;
    QMap<QString, QByteArray> bag;

    bool IsLoading() const override { return loading; }
    std::uint32_t GetVersion() const override { return version; }
    bool ExchangeBlobProp(const QString& name, std::optional<QByteArray>& block) override {
        if (!loading) {
            bag[name] = *block;
        } else if (bag.contains(name)) {
            block = bag[name];
        } else {
            block.reset();
        }
        return true;
    }
};
