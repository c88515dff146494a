#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// The registry: a tree of keys with named values, kept in one text file in the registry-export
// syntax ("REGEDIT4", "[HKEY_CURRENT_USER\Software\...]", @="text", "name"=dword:0000004b).
// Key paths are relative to a root and separated by backslashes; key and value names compare
// case-insensitively and keep the case they were created with. The empty value name is the
// key's unnamed (default) value.
//
// Every change rewrites the file through the runtime's safe writer, unless a Batch is open; the
// file is read again when another process changed it since it was last read.
namespace registry {

enum class Root { CurrentUser, ClassesRoot };

// The registry's own limits: a key lies at most this many names below its root, and a name has
// at most this many characters. Keys beyond them are neither created nor read from the file.
inline constexpr int kMaxKeyDepth = 512;
inline constexpr int kMaxKeyNameLength = 255;

struct Value {
    enum class Type { String, Dword };
    Type type = Type::String;
    QString text;
    std::uint32_t dword = 0;
};

// "$XDG_CONFIG_HOME/Soravel/registry.reg", or "~/.config/Soravel/registry.reg".
QString defaultFilePath();

// The file used from now on; an empty path means defaultFilePath(), looked up anew (tests
// change XDG_CONFIG_HOME and call this).
void useFile(const QString& path = {});
QString filePath();

bool keyExists(Root root, const QString& path);
// Creates the key and every missing key above it. created tells whether the key is new. False,
// with nothing created, for a key beyond the limits.
bool createKey(Root root, const QString& path, bool* created = nullptr);
// Removes the key with everything below it. False when it did not exist or the file could
// not be written.
bool deleteKey(Root root, const QString& path);

std::optional<Value> queryValue(Root root, const QString& path, const QString& name);
// Values are set only in keys that exist, as the registry does.
bool setString(Root root, const QString& path, const QString& name, const QString& text);
bool setDword(Root root, const QString& path, const QString& name, std::uint32_t value);
bool deleteValue(Root root, const QString& path, const QString& name);

QStringList subKeys(Root root, const QString& path);
QStringList valueNames(Root root, const QString& path);

// While a batch lives, changes are kept in memory and written once when the last batch ends.
class Batch {
public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
};

// Whether the file, when it was last read, held keys beyond the limits. They were left out with
// their values and are gone from the file at its next rewrite.
bool keysDroppedOnRead();

// How the file reads: the text the tree would be written as.
QByteArray serialize();

} // namespace registry
