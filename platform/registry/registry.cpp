/*
 * Keeps a tree of keys and named values in memory and mirrors it to one text file. Queries and
 * changes first call refresh(), directly or through find(), which parses the file again when its
 * stat data differs from what was last seen. Changes then edit the nodes of the one static Store
 * and end in flush(), which writes the whole tree or, inside a Batch, only marks it dirty. A Node
 * pointer lasts no longer than the next reload, so each function looks its node up anew and keeps
 * none.
 */
#include "platform/registry/registry.h"

#include "platform/runtime/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace registry {

namespace {

struct StoredValue {
    QString name;
    Value value;
    // A value of a type this program never uses (hex:...), kept as its text so that a rewrite
    // does not lose it.
    QByteArray raw;
};

// Children are held by pointer, so a Node keeps its address when its siblings' vector grows.
// Values lie directly in their vector: a StoredValue pointer is stale after a push or an erase
// there.
struct Node {
    QString name;
    std::vector<StoredValue> values;
    std::vector<std::unique_ptr<Node>> children;

    Node* child(QStringView n) const {
        for (const auto& c : children)
            if (c->name.compare(n, Qt::CaseInsensitive) == 0) return c.get();
        return nullptr;
    }
    // An existing child keeps the spelling it was made with. created is set to true but not reset,
    // so one flag can be passed down a whole path.
    Node& childOrNew(const QString& n, bool* created = nullptr) {
        if (Node* c = child(n)) return *c;
        children.push_back(std::make_unique<Node>());
        children.back()->name = n;
        if (created) *created = true;
        return *children.back();
    }
    StoredValue* value(QStringView n) {
        for (auto& v : values)
            if (v.name.compare(n, Qt::CaseInsensitive) == 0) return &v;
        return nullptr;
    }
};

// Tells whether the file changed without reading it. Device and inode catch a file that was
// replaced by a rename, size and time catch a write in place. Two stamps of a missing file are
// equal, so its absence does not cause a reload each time.
struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    bool operator==(const FileStamp& o) const {
        return exists == o.exists && device == o.device && inode == o.inode && size == o.size &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec;
    }
};

FileStamp stampOf(const QString& path) {
    FileStamp s;
    struct stat st {};
    // Every failure of stat counts as a missing file, not only an absent name.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return s;
    s.exists = true;
    s.device = st.st_dev;
    s.inode = st.st_ino;
    s.size = st.st_size;
    s.modified = st.st_mtim;
    return s;
}

struct Store {
    QString path;
    bool loaded = false;
    FileStamp stamp;
    Node tree; // children: the roots by name
    // Batches may nest; this counts the living ones, and writing waits until it is zero again.
    int batches = 0;
    // Set by flush() inside a batch. While it is set the tree is newer than the file and must not
    // be reloaded.
    bool dirty = false;
    bool dropped = false; // the last reading left out keys beyond the limits
};

Store& store() {
    static Store s;
    return s;
}

QString rootName(Root root) {
    return root == Root::CurrentUser ? QStringLiteral("HKEY_CURRENT_USER") : QStringLiteral("HKEY_CLASSES_ROOT");
}

// Doubled, leading and trailing backslashes vanish: "\Software\\X\" gives Software and X. An empty
// path gives no names and so stands for the root itself.
QStringList splitPath(const QString& path) { return path.split(QLatin1Char('\\'), Qt::SkipEmptyParts); }

// Whether names below a root, in order, make a key the registry can hold.
bool withinLimits(const QStringList& names) {
    // The root is not among the names: 512 names pass, 513 do not.
    if (names.size() > kMaxKeyDepth) return false;
    return std::all_of(names.begin(), names.end(), [](const QString& n) { return n.size() <= kMaxKeyNameLength; });
}

// --- Reading the file -------------------------------------------------------------------------

class Parser {
public:
    explicit Parser(const QByteArray& data) : d_(data) {}

    // Keys beyond the registry's limits are left out with their values; dropped tells whether
    // there were any.
    void parseInto(Node& tree, bool& dropped) {
        // Null until a key line is accepted and again after one that is refused; value lines are
        // then skipped. Every branch below moves pos_ forward, which is what ends the loop.
        Node* key = nullptr;
        while (pos_ < d_.size()) {
            skipBlanks();
            if (pos_ >= d_.size()) break;
            const char c = d_[pos_];
            if (c == '\r' || c == '\n') {
                ++pos_;
            } else if (c == '[') {
                key = keyLine(tree, dropped);
            } else if ((c == '@' || c == '"') && key) {
                valueLine(*key);
            } else {
                skipLine(); // the header line, comments, anything not understood
            }
        }
    }

private:
    void skipBlanks() {
        while (pos_ < d_.size() && (d_[pos_] == ' ' || d_[pos_] == '\t')) ++pos_;
    }
    void skipLine() {
        while (pos_ < d_.size() && d_[pos_] != '\n') ++pos_;
        if (pos_ < d_.size()) ++pos_;
    }
    QByteArray restOfLine() {
        const qsizetype start = pos_;
        while (pos_ < d_.size() && d_[pos_] != '\n') ++pos_;
        QByteArray line = d_.mid(start, pos_ - start);
        if (pos_ < d_.size()) ++pos_;
        if (line.endsWith('\r')) line.chop(1);
        return line;
    }

    Node* keyLine(Node& tree, bool& dropped) {
        QByteArray line = restOfLine().trimmed();
        // The last bracket closes the path, so a name may hold one itself:
        // "[HKEY_CURRENT_USER\a]b]" ends in the key "a]b".
        const qsizetype close = line.lastIndexOf(']');
        // A line that starts with "[-" yields no key, so the value lines under it are passed over.
        if (close < 1 || line.startsWith("[-")) return nullptr;
        const QStringList parts = splitPath(QString::fromUtf8(line.mid(1, close - 1)));
        if (parts.isEmpty()) return nullptr;
        // The first part is the root's name. It must keep to the length limit but does not count
        // towards the depth.
        if (parts.front().size() > kMaxKeyNameLength || !withinLimits(parts.mid(1))) {
            // The values of the key are still read, into a key of no tree, so that a text over
            // several lines is not taken for lines of its own.
            dropped = true;
            // Emptied for each key left out, so that their values do not pile up.
            outside_.values.clear();
            return &outside_;
        }
        Node* n = &tree;
        // Keys missing on the way are made as well. A second line for the same key, even in other
        // case, leads to the same node, and its values join the earlier ones.
        for (const QString& p : parts) n = &n->childOrNew(p);
        return n;
    }

    // A quoted string from the opening quote on; it may run over several lines.
    bool quoted(QString& out) {
        if (pos_ >= d_.size() || d_[pos_] != '"') return false;
        ++pos_;
        QByteArray bytes;
        while (pos_ < d_.size()) {
            const char c = d_[pos_++];
            if (c == '"') {
                // Decoded only when complete, since a UTF-8 character spans several bytes.
                out = QString::fromUtf8(bytes);
                return true;
            }
            // Only a backslash or a quote can be escaped, the counterpart of quote(). Before
            // another character the backslash stands for itself: \n remains two characters.
            if (c == '\\' && pos_ < d_.size() && (d_[pos_] == '\\' || d_[pos_] == '"')) {
                bytes += d_[pos_++];
                continue;
            }
            bytes += c;
        }
        // Without a closing quote the rest of the data is used up, out stays unchanged and the
        // callers drop the value.
        return false;
    }

    // Reads one name, the equals sign and the data. A name met twice in a key keeps its first
    // place and takes the later value.
    void valueLine(Node& key) {
        StoredValue v;
        if (d_[pos_] == '@') {
            ++pos_;
        } else if (!quoted(v.name)) {
            return;
        }
        skipBlanks();
        if (pos_ >= d_.size() || d_[pos_] != '=') return skipLine();
        ++pos_;
        skipBlanks();
        if (pos_ < d_.size() && d_[pos_] == '"') {
            if (!quoted(v.value.text)) return;
            v.value.type = Value::Type::String;
            skipLine();
        } else {
            QByteArray data = restOfLine().trimmed();
            // Values in hexadecimal bytes may go on over lines that end with a backslash.
            while (data.endsWith('\\') && pos_ < d_.size()) data += '\n' + restOfLine();
            // A lone minus removes what was read for this name so far; nothing is stored for the
            // line itself.
            if (data == "-") {
                std::erase_if(key.values,
                              [&](const StoredValue& s) { return s.name.compare(v.name, Qt::CaseInsensitive) == 0; });
                return;
            }
            bool ok = false;
            // Base 16 without a prefix: "dword:0000004b" gives 75. Digits that do not parse or
            // exceed 32 bits leave ok false.
            if (data.startsWith("dword:")) v.value.dword = data.mid(6).toUInt(&ok, 16);
            if (ok) {
                v.value.type = Value::Type::Dword;
            } else {
                // Kept with the backslashes and newlines of its continuation lines, so that
                // writeValues() can put it back unread. A malformed dword ends up here too. Empty
                // data leaves raw empty, and the value then counts as empty text.
                v.raw = data;
            }
        }
        if (StoredValue* old = key.value(v.name)) {
            *old = v;
        } else {
            key.values.push_back(v);
        }
    }

    // A reference: the bytes must outlive the parser, as the local array in refresh() does.
    const QByteArray& d_;
    qsizetype pos_ = 0;
    Node outside_;
};

// --- Writing the file -------------------------------------------------------------------------

QByteArray quote(const QString& text) {
    QByteArray out = "\"";
    // Working on bytes is enough, as no part of a longer UTF-8 character equals a backslash or a
    // quote. Line breaks go out as they are, because quoted() reads across lines.
    for (const char c : text.toUtf8()) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    out += '"';
    return out;
}

void writeValues(const Node& n, QByteArray& out) {
    // The unnamed value comes first, as the registry lists it.
    for (int pass = 0; pass < 2; ++pass) {
        for (const StoredValue& v : n.values) {
            // The first pass writes the unnamed value alone, the second all the others in their
            // stored order.
            if (v.name.isEmpty() != (pass == 0)) continue;
            out += v.name.isEmpty() ? QByteArray("@") : quote(v.name);
            out += '=';
            // Asked first: a raw value still carries the default type String and would otherwise
            // be written as empty text.
            if (!v.raw.isEmpty()) {
                out += v.raw;
            } else if (v.value.type == Value::Type::Dword) {
                out += "dword:" + QByteArray::number(v.value.dword, 16).rightJustified(8, '0');
            } else {
                out += quote(v.value.text);
            }
            out += '\n';
        }
    }
}

// Every key with its full path, each before the keys below it. The walk keeps its own stack
// rather than the call stack.
void writeTree(const Node& root, QByteArray& out) {
    struct Open {
        const Node* node;
        qsizetype pathLength; // of the parent's path
    };
    std::vector<Open> open;
    // Pushed in reverse, so that popping from the end visits siblings in their stored order.
    for (auto c = root.children.rbegin(); c != root.children.rend(); ++c) open.push_back({c->get(), 0});
    QByteArray path;
    while (!open.empty()) {
        const Open o = open.back();
        open.pop_back();
        // Cuts the path back to the parent's. After "A\B" the sibling C comes with length 1: the
        // path shrinks to "A" and grows to "A\C". This works because a key's whole subtree is
        // popped before its next sibling.
        path.truncate(o.pathLength);
        if (!path.isEmpty()) path += '\\';
        path += o.node->name.toUtf8();
        out += '[' + path + "]\n";
        writeValues(*o.node, out);
        out += '\n';
        for (auto c = o.node->children.rbegin(); c != o.node->children.rend(); ++c)
            open.push_back({c->get(), path.size()});
    }
}

// --- The store --------------------------------------------------------------------------------

// Brings the tree up to the file: read at first use and whenever another process wrote it.
void refresh() {
    Store& s = store();
    if (s.path.isEmpty()) s.path = defaultFilePath();
    // Comes before the comparison of stamps, since a reload would throw the batch's changes away.
    if (s.dirty) return; // a batch holds changes that are not written yet
    // Taken before the file is read. If another process writes in between, the stored stamp is
    // already out of date and the next call reads again.
    const FileStamp now = stampOf(s.path);
    if (s.loaded && now == s.stamp) return;
    s.tree.children.clear();
    s.loaded = true;
    s.stamp = now;
    s.dropped = false;
    if (!now.exists) return;
    QFile f(s.path);
    if (!f.open(QIODevice::ReadOnly)) return;
    const QByteArray data = f.readAll();
    Parser(data).parseInto(s.tree, s.dropped);
}

// Does not call refresh(): flush() needs the tree as it stands, with changes the file does not
// hold yet.
QByteArray serializeTree() {
    QByteArray out = "REGEDIT4\n\n";
    writeTree(store().tree, out);
    return out;
}

// Each change ends here. Inside a batch true means only that the change is noted; the file is
// written when the last batch ends.
bool flush() {
    Store& s = store();
    if (s.batches > 0) {
        s.dirty = true;
        return true;
    }
    s.dirty = false;
    const QByteArray data = serializeTree();
    QDir().mkpath(QFileInfo(s.path).absolutePath());
    const bool ok = rt::writeFileSafely(s.path, data);
    // The write changed the file's stamp. Without the new one the next refresh() would take it for
    // another process's change.
    s.stamp = stampOf(s.path);
    if (!ok) s.loaded = false; // read the file again: the tree holds what could not be written
    return ok;
}

// Looks up without creating. An empty path gives the root's node, which is null as long as the
// tree has no key of that root.
Node* find(Root root, const QString& path) {
    refresh();
    Node* n = store().tree.child(rootName(root));
    for (const QString& p : splitPath(path)) {
        if (!n) return nullptr;
        n = n->child(p);
    }
    return n;
}

} // namespace

QString defaultFilePath() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(base + QStringLiteral("/Soravel/registry.reg"));
}

// Only resets the state; the file is read at the next refresh(). Changes of an open batch that
// were not written go with the old tree, while the batch itself stays open.
void useFile(const QString& path) {
    Store& s = store();
    s.path = path.isEmpty() ? defaultFilePath() : path;
    s.loaded = false;
    s.dirty = false;
    s.dropped = false;
    s.tree.children.clear();
}

QString filePath() {
    // Needed for the path as much as for the tree: before first use the path is still empty.
    refresh();
    return store().path;
}

bool keyExists(Root root, const QString& path) { return find(root, path) != nullptr; }

bool createKey(Root root, const QString& path, bool* created) {
    refresh();
    bool isNew = false;
    if (created) *created = false;
    const QStringList names = splitPath(path);
    // Checked before the first node is made, so a refused key leaves no half of its path behind.
    if (!withinLimits(names)) return false;
    Node* n = &store().tree.childOrNew(rootName(root), &isNew);
    // A new key has no children, so once one name is new, all names after it are. The shared flag
    // is therefore right for the last key too.
    for (const QString& p : names) n = &n->childOrNew(p, &isNew);
    if (created) *created = isNew;
    // A key that was there already changes nothing and costs no write.
    return !isNew || flush();
}

bool deleteKey(Root root, const QString& path) {
    const QStringList parts = splitPath(path);
    if (parts.isEmpty()) return false; // a root is never deleted
    // For a single name the joined path is empty, and the parent is the root's node.
    Node* parent = find(root, QStringList(parts.mid(0, parts.size() - 1)).join(QLatin1Char('\\')));
    if (!parent || !parent->child(parts.last())) return false;
    // Erasing the pointer frees the whole subtree.
    std::erase_if(parent->children, [&](const std::unique_ptr<Node>& c) {
        return c->name.compare(parts.last(), Qt::CaseInsensitive) == 0;
    });
    return flush();
}

std::optional<Value> queryValue(Root root, const QString& path, const QString& name) {
    Node* n = find(root, path);
    if (!n) return std::nullopt;
    const StoredValue* v = n->value(name);
    // A value of an unused type is reported like a missing one, though valueNames() lists it.
    if (!v || !v->raw.isEmpty()) return std::nullopt;
    return v->value;
}

namespace {
bool setValue(Root root, const QString& path, const QString& name, const Value& value) {
    Node* n = find(root, path);
    if (!n) return false;
    if (StoredValue* v = n->value(name)) {
        v->value = value;
        // A raw text left here would win over the new value when written and hide it from
        // queryValue().
        v->raw.clear();
    } else {
        n->values.push_back({name, value, {}});
    }
    return flush();
}
} // namespace

bool setString(Root root, const QString& path, const QString& name, const QString& text) {
    return setValue(root, path, name, {Value::Type::String, text, 0});
}

bool setDword(Root root, const QString& path, const QString& name, std::uint32_t value) {
    return setValue(root, path, name, {Value::Type::Dword, {}, value});
}

bool deleteValue(Root root, const QString& path, const QString& name) {
    Node* n = find(root, path);
    // Checked first, so that a missing value does not cause a rewrite.
    if (!n || !n->value(name)) return false;
    std::erase_if(n->values, [&](const StoredValue& v) { return v.name.compare(name, Qt::CaseInsensitive) == 0; });
    return flush();
}

// Names the direct children only. A missing key and one without children both give an empty list;
// keyExists() tells them apart.
QStringList subKeys(Root root, const QString& path) {
    QStringList out;
    if (Node* n = find(root, path))
        for (const auto& c : n->children) out << c->name;
    return out;
}

// In stored order, with the unnamed value as an empty string.
QStringList valueNames(Root root, const QString& path) {
    QStringList out;
    if (Node* n = find(root, path))
        for (const auto& v : n->values) out << v.name;
    return out;
}

Batch::Batch() {
    // Brings the tree up to date before the batch's first change, from which on refresh() leaves
    // it alone.
    refresh();
    ++store().batches;
}

Batch::~Batch() {
    Store& s = store();
    // The count must fall before flush() is called, which would otherwise only set dirty again. A
    // batch without changes writes nothing.
    if (--s.batches == 0 && s.dirty) flush();
}

bool keysDroppedOnRead() {
    refresh();
    return store().dropped;
}

QByteArray serialize() {
    // Inside a batch this leaves the changed tree in place, so the text shows changes not yet
    // written.
    refresh();
    return serializeTree();
}

} // namespace registry
