#pragma once

#include <QString>
#include <QStringView>

namespace player {

// The arguments of a player start as a Windows command line gives them: switches first
// ("/NEW"; "/CLASS=name", where quotes group blanks and the last class wins), then one file.
// Everything from the first token that is not a known switch to the end of the line is the
// file; a pair of quotes around it is removed, so that a name holding quotes or blanks arrives
// whole.
struct CommandLine {
    bool newInstance = false;
    QString className; // empty when none was given
    QString file;      // empty when none was given

    static CommandLine parse(QStringView text);
};

} // namespace player
