#pragma once

#include <QString>

#include <optional>

// The names the system knows the session by: the logged-on user and this computer.
namespace registry {

// The login name of the user the program runs as; nothing when the system cannot tell.
std::optional<QString> userName();

// The host name of this computer; nothing when the system cannot tell.
std::optional<QString> computerName();

} // namespace registry
