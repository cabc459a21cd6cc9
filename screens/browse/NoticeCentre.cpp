/*
 * Each showing replaces the text, raises the number and stores the retry action, in that order,
 * with a signal for each part that changed. Dismissing and retrying clear the text and the action
 * but keep the number, so it counts showings and is not reused.
 */
#include "screens/browse/NoticeCentre.h"

#include "screens/texts/ErrorTexts.h"

#include <QPointer>

namespace zavelo
{

const std::optional<QString> &NoticeCentre::notice() const
{
    return m_notice;
}

qint64 NoticeCentre::noticeID() const
{
    return m_noticeID;
}

bool NoticeCentre::hasRetry() const
{
    return bool(m_retry);
}

void NoticeCentre::show(std::optional<QString> text, std::optional<ZaveloError> error, std::function<void()> retry)
{
    const QPointer<NoticeCentre> self(this);
    if (error && *error == ZaveloError::unauthorized()) {
        // The application may drop the browsing screens in the slot.
        Q_EMIT unauthorized();
        if (!self)
            return;
    }
    setNotice(std::move(text));
    raiseNoticeID();
    setRetry(std::move(retry));
}

void NoticeCentre::showError(const ZaveloError &error, std::function<void()> retry)
{
    // An unauthorized error is therefore both reported by signal and shown, provided that this
    // object survives the signal.
    show(errorMessage(error), error, std::move(retry));
}

void NoticeCentre::showText(const QString &text, std::function<void()> retry)
{
    setNotice(text);
    raiseNoticeID();
    setRetry(std::move(retry));
}

void NoticeCentre::dismiss()
{
    setNotice(std::nullopt);
    setRetry({});
}

void NoticeCentre::dismissIfCurrent(const QVariant &number)
{
    // The number outlives its notice, so the text is checked too. A view that closes banner 2
    // while banner 3 is up changes nothing.
    if (!m_notice || !number.isValid() || number.toLongLong() != m_noticeID)
        return;
    dismiss();
}

void NoticeCentre::retry()
{
    // Taken out before anything else, so an action that shows a new notice with its own retry does
    // not have that one cleared afterwards.
    const auto retry = std::exchange(m_retry, {});
    setNotice(std::nullopt);
    Q_EMIT retryChanged();
    if (retry)
        retry();
}

void NoticeCentre::setNotice(std::optional<QString> notice)
{
    if (m_notice == notice)
        return;
    m_notice = std::move(notice);
    Q_EMIT noticeChanged();
}

void NoticeCentre::raiseNoticeID()
{
    // Rises even when the text is the same as before. setNotice is silent then, and this signal
    // alone tells that the notice was shown again.
    ++m_noticeID;
    Q_EMIT noticeIDChanged();
}

void NoticeCentre::setRetry(std::function<void()> retry)
{
    // Actions cannot be compared: every store notifies.
    m_retry = std::move(retry);
    Q_EMIT retryChanged();
}

// QML forms.

QString NoticeCentre::noticeText() const
{
    return m_notice.value_or(QString());
}

bool NoticeCentre::hasNotice() const
{
    return m_notice.has_value();
}

} // namespace zavelo
