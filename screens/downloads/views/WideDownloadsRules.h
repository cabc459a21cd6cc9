#pragma once

#include "screens/downloads/DownloadGrouping.h"

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>
#include <optional>

namespace zavelo
{

/// The rules of the wide downloads pages.
class WideDownloadsRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The entry whose cell sets a grid row's height: the one with the longest name in characters, the first among
    /// equally long ones; none for an empty section.
    static std::optional<qsizetype> probe(const QList<DownloadGrouping::Entry> &entries);
    /// Every section's grid but the first follows another grid.
    static bool afterGrid(qsizetype sectionIndex);
    /// "0 KB used" below one byte, else the file-style size followed by " used".
    static QString footerText(qint64 totalBytes);
    /// "Episodes" without a number, "Specials" for season 0, else "Season " and the number.
    static QString seasonTitle(std::optional<qint64> number);
    /// The width pictures of the cells are asked for at.
    Q_INVOKABLE static int pictureWidth(bool usesWideRowThumbnails);
};

} // namespace zavelo
