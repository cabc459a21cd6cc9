#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zavelo
{

/// The downloads screens' own words.
class DownloadScreenTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString cancelQuestion READ cancelQuestion CONSTANT)
    Q_PROPERTY(QString cancelDownload READ cancelDownload CONSTANT)
    Q_PROPERTY(QString keepDownloading READ keepDownloading CONSTANT)
    Q_PROPERTY(QString removeQuestion READ removeQuestion CONSTANT)
    Q_PROPERTY(QString removeDownload READ removeDownload CONSTANT)
    Q_PROPERTY(QString cancel READ cancel CONSTANT)
    Q_PROPERTY(QString retry READ retry CONSTANT)
    Q_PROPERTY(QString ringName READ ringName CONSTANT)
    Q_PROPERTY(QString watched READ watched CONSTANT)
    Q_PROPERTY(QString removeDownloads READ removeDownloads CONSTANT)
    Q_PROPERTY(QString downloadsTitle READ downloadsTitle CONSTANT)
    Q_PROPERTY(QString diskProblem READ diskProblem CONSTANT)
    Q_PROPERTY(QString fromStart READ fromStart CONSTANT)
    Q_PROPERTY(QString waitingForNetwork READ waitingForNetwork CONSTANT)
    Q_PROPERTY(QString nothingDownloaded READ nothingDownloaded CONSTANT)
    Q_PROPERTY(QString downloadHint READ downloadHint CONSTANT)
    Q_PROPERTY(QString remove READ remove CONSTANT)
    Q_PROPERTY(QString removeSeasonDownloads READ removeSeasonDownloads CONSTANT)

public:
    using QObject::QObject;

    static QString cancelQuestion();
    static QString cancelDownload();
    static QString keepDownloading();
    static QString removeQuestion();
    static QString removeDownload();
    static QString cancel();
    static QString retry();
    /// The progress ring's accessible name.
    static QString ringName();
    static QString watched();
    static QString removeDownloads();
    static QString downloadsTitle();
    /// The headline over the system's reason when the disk refuses downloads.
    static QString diskProblem();
    static QString fromStart();
    static QString waitingForNetwork();
    /// The empty downloads page's heading and the line under it.
    static QString nothingDownloaded();
    static QString downloadHint();
    /// A list row's swipe action.
    static QString remove();
    static QString removeSeasonDownloads();
    /// The remove control's accessible name: "Remove " and what it removes.
    Q_INVOKABLE static QString removeControlName(const QString &title);
};

} // namespace zavelo
