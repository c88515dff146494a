#include "platform/shell/versioninfo.h"

#include <QByteArrayView>
#include <QFile>
#include <QStringList>

namespace shell {

namespace {

constexpr qsizetype kHeader = 6;

std::uint16_t u16At(QByteArrayView bytes, qsizetype at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

std::uint32_t u32At(QByteArrayView bytes, qsizetype at) {
    return u16At(bytes, at) | (std::uint32_t{u16At(bytes, at + 2)} << 16);
}

constexpr qsizetype align4(qsizetype at) { return (at + 3) & ~qsizetype{3}; }

// One node of the block, every part of it checked to lie inside the node and the node inside its
// parent.
struct Node {
    qsizetype start = 0;
    qsizetype end = 0;
    QString key;
    qsizetype valueAt = 0;
    qsizetype valueSize = 0;
    bool text = false;
    qsizetype childrenAt = 0;
};

// The node at start, which must end by limit; none when its lengths do not fit.
std::optional<Node> nodeAt(QByteArrayView block, qsizetype start, qsizetype limit) {
    if (start < 0 || limit > block.size() || limit - start < kHeader) return std::nullopt;
    const qsizetype length = u16At(block, start);
    if (length < kHeader || length > limit - start) return std::nullopt;
    Node n;
    n.start = start;
    n.end = start + length;
    const qsizetype valueLength = u16At(block, start + 2);
    const std::uint16_t type = u16At(block, start + 4);
    if (type > 1) return std::nullopt;
    n.text = type == 1;
    qsizetype at = start + kHeader;
    for (;; at += 2) {
        if (at + 2 > n.end) return std::nullopt; // the key has no end inside the node
        const char16_t c = u16At(block, at);
        if (c == 0) break;
        n.key.append(QChar(c));
    }
    n.valueSize = n.text ? valueLength * 2 : valueLength;
    n.valueAt = std::min(align4(at + 2), n.end);
    if (n.valueSize > n.end - n.valueAt) return std::nullopt;
    n.childrenAt = align4(n.valueAt + n.valueSize);
    return n;
}

// The child of parent with that key.
std::optional<Node> childOf(QByteArrayView block, const Node& parent, const QString& key) {
    for (qsizetype at = parent.childrenAt; at + kHeader <= parent.end;) {
        const std::optional<Node> child = nodeAt(block, at, parent.end);
        if (!child) return std::nullopt;
        if (child->key.compare(key, Qt::CaseInsensitive) == 0) return child;
        at = align4(child->end);
    }
    return std::nullopt;
}

// The root of a block that starts at start: the right key, a fixed part of its size with its
// signature, everything inside bytes.
std::optional<Node> rootAt(QByteArrayView bytes, qsizetype start) {
    const std::optional<Node> root = nodeAt(bytes, start, bytes.size());
    if (!root || root->text || root->key != QLatin1String(kVersionInfoKey.data(), kVersionInfoKey.size()) ||
        root->valueSize != static_cast<qsizetype>(kFixedVersionSize))
        return std::nullopt;
    // The fixed part's place is counted from the block's start, wherever the block lies.
    if (u32At(bytes, root->valueAt) != kVersionSignature) return std::nullopt;
    return root;
}

// The key as it stands in a block, with its terminating zero. It is made here rather than kept
// whole, so that the reader's own copy is never taken for a block.
QByteArray marker() {
    QByteArray needle;
    for (char c : kVersionInfoKey) needle.append(c).append('\0');
    needle.append('\0').append('\0');
    return needle;
}

} // namespace

QString VersionValue::Text() const {
    QString s;
    for (qsizetype at = 0; at + 1 < data.size(); at += 2) {
        const char16_t c = u16At(data, at);
        if (c == 0) break;
        s.append(QChar(c));
    }
    return s;
}

std::optional<VersionBlock> GetFileVersionInfo(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() <= 0) return std::nullopt;
    uchar* mapped = file.map(0, file.size());
    if (!mapped) return std::nullopt;
    const QByteArrayView bytes(mapped, file.size());
    const QByteArray needle = marker();
    std::optional<VersionBlock> found;
    for (qsizetype at = bytes.indexOf(needle); at >= 0; at = bytes.indexOf(needle, at + 1)) {
        if (at < kHeader) continue;
        // The block starts at the header before its key; it is read as a block of its own, so
        // that its alignment counts from its start.
        const qsizetype start = at - kHeader;
        const qsizetype length = u16At(bytes, start);
        if (length > bytes.size() - start) continue;
        const QByteArrayView candidate = bytes.sliced(start, length);
        if (rootAt(candidate, 0)) {
            found = candidate.toByteArray();
            break;
        }
    }
    file.unmap(mapped);
    return found;
}

std::optional<VersionValue> VerQueryValue(const VersionBlock& block, const QString& subBlock) {
    std::optional<Node> node = rootAt(block, 0);
    if (!node) return std::nullopt;
    for (const QString& part : subBlock.split(u'\\', Qt::SkipEmptyParts)) {
        node = childOf(block, *node, part);
        if (!node) return std::nullopt;
    }
    return VersionValue{block.sliced(node->valueAt, node->valueSize), node->text};
}

} // namespace shell
