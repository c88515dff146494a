/*
 * Reads the line with one index: a loop takes known switches off the front, and whatever lies
 * behind the index when it stops becomes the file.
 */
#include "platform/player/commandline.h"

namespace player {

namespace {

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

} // namespace

CommandLine CommandLine::parse(QStringView text) {
    CommandLine result;
    qsizetype i = 0;
    while (i < text.size()) {
        while (i < text.size() && isBlank(text[i])) ++i;
        if (i >= text.size() || text[i] != QLatin1Char('/')) break;

        // A switch runs to the next blank outside quotes; the quotes themselves only group.
        const qsizetype start = i;
        // The token loses its quotes: /CLASS="My App" becomes /CLASS=My App. An unclosed quote
        // runs to the end of the text.
        QString token;
        bool quoted = false;
        for (; i < text.size() && (quoted || !isBlank(text[i])); ++i) {
            if (text[i] == QLatin1Char('"'))
                quoted = !quoted;
            else
                token += text[i];
        }
        if (token.compare(QLatin1String("/NEW"), Qt::CaseInsensitive) == 0) {
            result.newInstance = true;
        } else if (token.startsWith(QLatin1String("/CLASS="), Qt::CaseInsensitive)) {
            result.className = token.mid(7);
        } else {
            // An unquoted absolute path, not a switch.
            i = start;
            // With the index back at the token's start, the file is cut from the original text,
            // keeping its quotes and blanks.
            break;
        }
    }

    QStringView rest = text.mid(i).trimmed();
    // Only the outer quotes go; a missing closing quote is tolerated.
    if (rest.startsWith(QLatin1Char('"'))) {
        rest = rest.mid(1);
        if (rest.endsWith(QLatin1Char('"'))) rest.chop(1);
    }
    result.file = rest.toString();
    return result;
}

} // namespace player
