#pragma once

#include "core/ZaveloError.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

namespace zavelo
{

/// The notice banner of the browsing screens: the text shown, the number of the latest showing (so that a view
/// closing an old banner leaves a newer one alone) and the action its retry button runs.
///
/// Main thread only.
// Not final: QML's registration derives from a type that has a default constructor.
class NoticeCentre : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the browse model")
    Q_PROPERTY(QString notice READ noticeText NOTIFY noticeChanged)
    Q_PROPERTY(bool hasNotice READ hasNotice NOTIFY noticeChanged)
    Q_PROPERTY(bool hasRetry READ hasRetry NOTIFY retryChanged)

public:
    using QObject::QObject;

    const std::optional<QString> &notice() const;
    qint64 noticeID() const;
    bool hasRetry() const;

    /// With `unauthorized`, reports the rejection first; a slot may destroy this object, and then nothing shows.
    void show(std::optional<QString> text, std::optional<ZaveloError> error, std::function<void()> retry);
    /// Shows the error's user text, with a retry action when given.
    void showError(const ZaveloError &error, std::function<void()> retry);
    void showText(const QString &text, std::function<void()> retry);
    Q_INVOKABLE void dismiss();
    /// Clears the notice numbered `number` when it is still the one shown.
    void dismissIfCurrent(const QVariant &number);
    /// Clears the notice, then runs its retry action.
    Q_INVOKABLE void retry();

Q_SIGNALS:
    void noticeChanged();
    void noticeIDChanged();
    void retryChanged();
    /// The server refused the session's token.
    void unauthorized();

private:
    void setNotice(std::optional<QString> notice);
    void raiseNoticeID();
    void setRetry(std::function<void()> retry);

    // QML forms.
    QString noticeText() const;
    bool hasNotice() const;

    std::optional<QString> m_notice;
    qint64 m_noticeID = 0;
    std::function<void()> m_retry;
};

} // namespace zavelo
