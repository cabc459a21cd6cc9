#pragma once

#include "core/Result.h"
#include "core/async/Task.h"

#include <QByteArray>
#include <QList>
#include <QUrl>
#include <chrono>
#include <optional>
#include <utility>

class QNetworkAccessManager;

namespace zavelo
{

/// What a bounded GET asks of an answer before it takes it.
struct BoundedGetRules {
    /// The longest body taken. A longer announced length is refused before the body is read, and the transfer
    /// stops once more has arrived: a server cannot make us hold any amount.
    qint64 byteLimit = 0;
    /// Qt's transfer timeout starts again with every byte, so a server sending one now and then would hold the
    /// connection for ever: the request is given up at this deadline however the bytes still trickle in.
    std::chrono::milliseconds deadline{30'000};
    /// The HTTP statuses taken; an answer with another is refused as soon as its head arrives (a redirect's own
    /// status is left to the redirect rule).
    bool (*takesStatus)(int status) = nullptr;
    /// Whether an answer without a status, such as a `file:` URL's, is taken.
    bool takesNoStatus = false;
};

/// A taken answer: its status (0 without one), its headers and its whole body.
struct BoundedAnswer {
    int status = 0;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
};

/// Why no answer was taken. A caller may tell an answer that says the address holds nothing from a failure that
/// may pass.
struct BoundedRefusal {
    /// The status of an answer refused for it; 0 when no answer was refused for its status (a transport failure,
    /// the deadline, a cancelled request, a refused redirect, a body past the limit).
    int status = 0;

    friend bool operator==(const BoundedRefusal &, const BoundedRefusal &) = default;
};

/// A plain GET through `manager` (which must outlive the request), without credentials, following only the
/// redirects isAllowedRedirect() permits, its body read whole within `rules`. A refusal for a refused answer, a
/// transport failure, the deadline, or when the awaiting task is cancelled, which aborts the request.
Task<Result<BoundedAnswer, BoundedRefusal>> boundedGet(QNetworkAccessManager &manager, QUrl url, BoundedGetRules rules);

} // namespace zavelo
