#pragma once

#include "ui/components/DownloadButtonState.h"

#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace zavelo
{

/// What the title's own download button shows: a title and a detail line, or neither for the compact form.
struct TitleDownloadContent {
    Q_GADGET
    QML_VALUE_TYPE(titleDownloadContent)
    Q_PROPERTY(QVariant label READ labelValue)
    Q_PROPERTY(QVariant detail READ detailValue)
    Q_PROPERTY(QString waitingCaption MEMBER waitingCaption)
    Q_PROPERTY(bool boxedIcon MEMBER boxedIcon)

public:
    std::optional<QString> label;
    std::optional<QString> detail;
    QString waitingCaption;
    bool boxedIcon = false;

    /// Undefined in QML when absent, as the download button reads it.
    QVariant labelValue() const;
    QVariant detailValue() const;
    friend bool operator==(const TitleDownloadContent &, const TitleDownloadContent &) = default;
};

} // namespace zavelo
