#pragma once

#include "ui/theme/ZaveloTheme.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

// The account panel's sizes and texts: how its pictures and sign-out button grow with the user's text size, and
// how the server's detail line may break at accessibility sizes.

namespace zavelo::ui
{

/// The panel's sizes at one text size.
struct AccountMetrics {
    Q_GADGET
    QML_VALUE_TYPE(accountMetrics)
    Q_PROPERTY(bool accessible MEMBER accessible)
    Q_PROPERTY(double typeScale MEMBER typeScale)
    Q_PROPERTY(double pictureScale MEMBER pictureScale)
    Q_PROPERTY(double pictureColumn MEMBER pictureColumn)
    Q_PROPERTY(double avatarSize MEMBER avatarSize)
    Q_PROPERTY(double serverTileSize MEMBER serverTileSize)
    Q_PROPERTY(double signOutCap MEMBER signOutCap)
public:
    /// An accessibility text size: rows stack their parts.
    bool accessible = false;
    /// How much the headline style has grown over its default size.
    double typeScale = 1;
    /// The type scale, held at the theme's `accountPictureMaxScale`: pictures stop growing there.
    double pictureScale = 1;
    double pictureColumn = 0;
    double avatarSize = 0;
    double serverTileSize = 0;
    /// The sign-out button's widest: it keeps growing with the raw type scale.
    double signOutCap = 0;

    friend bool operator==(const AccountMetrics &, const AccountMetrics &) = default;
};

/// The account panel's rules, for QML and C++.
class AccountRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString settingsFocusId CONSTANT MEMBER settingsFocusId)
    Q_PROPERTY(QString signOutFocusId CONSTANT MEMBER signOutFocusId)

public:
    using QObject::QObject;

    /// The focus identifiers of the settings entry and the sign-out button.
    inline static const QString settingsFocusId = QStringLiteral("account-settings");
    inline static const QString signOutFocusId = QStringLiteral("account-sign-out");

    /// The panel's sizes at one text size.
    Q_INVOKABLE static zavelo::ui::AccountMetrics metrics(const zavelo::ui::ZaveloTheme &theme,
                                                          zavelo::ui::TextSizeNamespace::TextSize textSize);
    /// The server row's second line. At accessibility sizes it may break only between its " · " parts and after a
    /// colon: inside each part spaces become no-break spaces and every colon is followed by a zero-width space.
    /// Otherwise it is shown as given.
    Q_INVOKABLE static QString serverDetail(const QString &detail, bool accessible);
    /// What a screen reader hears for a row that speaks as one element: its non-empty texts, in order, separated
    /// by commas.
    Q_INVOKABLE static QString rowName(const QStringList &texts);
};

} // namespace zavelo::ui
