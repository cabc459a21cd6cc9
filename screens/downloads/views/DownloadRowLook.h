#pragma once

#include "core/DownloadRecord.h"
#include "ui/symbols/ZaveloSymbol.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zavelo
{

namespace DownloadTrailingNamespace
{
Q_NAMESPACE
QML_NAMED_ELEMENT(DownloadTrailingKind)
/// What sits at a download row's trailing edge.
enum class Kind {
    /// A finished download in a list.
    none,
    /// A finished download in a grid: room the size of a control, so that cells line up.
    emptySquare,
    /// A failed download, restarted at once.
    retry,
    /// An unfinished download: its progress, asking to cancel.
    ring
};
Q_ENUM_NS(Kind)
} // namespace DownloadTrailingNamespace
using DownloadTrailingKind = DownloadTrailingNamespace::Kind;

/// Everything one download row or cell shows of its record.
struct DownloadRowLook {
    Q_GADGET
    QML_VALUE_TYPE(downloadRowLook)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString statusLine MEMBER statusLine)
    Q_PROPERTY(bool statusFailed MEMBER statusFailed)
    Q_PROPERTY(bool downloaded MEMBER downloaded)
    Q_PROPERTY(bool unfinished MEMBER unfinished)
    Q_PROPERTY(bool showsPlay MEMBER showsPlay)
    Q_PROPERTY(bool resuming MEMBER resuming)
    Q_PROPERTY(QVariant placeholderSymbol READ placeholderSymbolValue)
    Q_PROPERTY(QVariant progress READ progressValue)
    Q_PROPERTY(bool watched MEMBER watched)
    Q_PROPERTY(zavelo::DownloadTrailingNamespace::Kind trailing MEMBER trailing)
    Q_PROPERTY(double ringFraction MEMBER ringFraction)

public:
    QString title;
    QString statusLine;
    /// A failed download's status: the caption font in the destructive colour.
    bool statusFailed = false;
    bool downloaded = false;
    /// Downloading, queued or waiting for the network.
    bool unfinished = false;
    /// The play button over the thumbnail.
    bool showsPlay = false;
    /// The play button says it resumes.
    bool resuming = false;
    /// The empty tile's symbol: only for a title not yet on the device with none of its usual pictures.
    std::optional<ui::ZaveloSymbol> placeholderSymbol;
    /// The watched fraction.
    std::optional<double> progress;
    bool watched = false;
    DownloadTrailingKind trailing = DownloadTrailingKind::none;
    double ringFraction = 0;

    QVariant placeholderSymbolValue() const
    {
        return placeholderSymbol ? QVariant(int(*placeholderSymbol)) : QVariant();
    }
    QVariant progressValue() const
    {
        return progress ? QVariant(*progress) : QVariant();
    }

    friend bool operator==(const DownloadRowLook &, const DownloadRowLook &) = default;
};

/// The look of a record's row; `reservesWidth` for a grid cell, whose finished download keeps its trailing square.
DownloadRowLook downloadRowLook(const DownloadRecord &record, bool reservesWidth);

/// The picture kinds a download row tries when no picture of the title is on the device: an episode's own
/// picture, then its still; any other title's still, then its backdrop, then its poster.
QList<ArtworkKind> defaultDownloadKinds(const Item &item);

} // namespace zavelo
