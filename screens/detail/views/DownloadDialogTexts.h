#pragma once

#include "core/DownloadState.h"
#include "screens/downloads/UnsupportedDownload.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace zavelo
{

/// The words of a confirmation dialog: its title, its destructive button and its cancel button.
struct ConfirmationWording {
    Q_GADGET
    QML_VALUE_TYPE(confirmationWording)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString destructive MEMBER destructive)
    Q_PROPERTY(QString cancel MEMBER cancel)

public:
    QString title;
    QString destructive;
    QString cancel;

    friend bool operator==(const ConfirmationWording &, const ConfirmationWording &) = default;
};

/// A title's download dialog removes a finished download and cancels any other, also when there is no record.
ConfirmationWording titleDownloadWording(const std::optional<DownloadState::Kind> &state);
ConfirmationWording seasonDownloadWording(bool removing);
QString unsupportedDownloadTitle();
QString unsupportedDownloadMessage(UnsupportedDownload::Reason reason);

} // namespace zavelo
