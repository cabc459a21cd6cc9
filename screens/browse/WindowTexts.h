#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace zavelo
{

/// The signed-in window's own words: its places, the account sheet and the two alerts.
class WindowTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString home READ home CONSTANT)
    Q_PROPERTY(QString liveTV READ liveTV CONSTANT)
    Q_PROPERTY(QString downloads READ downloads CONSTANT)
    Q_PROPERTY(QString account READ account CONSTANT)
    Q_PROPERTY(QString signedIn READ signedIn CONSTANT)
    Q_PROPERTY(QString settings READ settings CONSTANT)
    Q_PROPERTY(QString signOut READ signOut CONSTANT)
    Q_PROPERTY(QString done READ done CONSTANT)
    Q_PROPERTY(QString back READ back CONSTANT)
    Q_PROPERTY(QString tryAgain READ tryAgain CONSTANT)
    Q_PROPERTY(QString close READ close CONSTANT)
    Q_PROPERTY(QString ok READ ok CONSTANT)
    Q_PROPERTY(QString unsupportedTitle READ unsupportedTitle CONSTANT)
    Q_PROPERTY(QString offlineNotice READ offlineNotice CONSTANT)

public:
    using QObject::QObject;

    static QString home();
    static QString liveTV();
    static QString downloads();
    static QString account();
    static QString signedIn();
    static QString settings();
    static QString signOut();
    static QString done();
    static QString back();
    static QString tryAgain();
    static QString close();
    static QString ok();
    static QString unsupportedTitle();
    /// The banner of the offline downloads pages.
    static QString offlineNotice();

    /// "Jellyfin · " and the address, or "Jellyfin" alone without one.
    Q_INVOKABLE static QString serverDetail(const QString &address);
    /// "Zavelo <version> · made for one couch".
    Q_INVOKABLE static QString footer(const QString &version);
    /// The name shown in the sidebar's account row: the user's, or "Account" when it is empty.
    Q_INVOKABLE static QString accountName(const QString &userName);
    /// Why the title of an UnsupportedDownload cannot be downloaded.
    Q_INVOKABLE static QString unsupportedMessage(const QVariant &unsupported);
};

} // namespace zavelo
