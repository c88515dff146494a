/*
 * Logs the URL before answering, so refused opens are recorded too.
 */
#include "tests/support/doubles/recordingdocumentopener.h"

namespace shell {

bool RecordingDocumentOpener::open(const QUrl& url) {
    opened.append(url);
    return answer;
}

} // namespace shell
