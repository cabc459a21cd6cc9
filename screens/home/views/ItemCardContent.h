#pragma once

#include "core/Item.h"
#include "ui/symbols/ZaveloSymbol.h"
#include "ui/views/rules/BadgeRules.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>
#include <optional>

namespace zavelo
{

/// What the item cards show of an item besides its pictures.
struct ItemCardContent {
    Q_GADGET
    QML_VALUE_TYPE(itemCardContent)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString seriesTitle MEMBER seriesTitle)
    Q_PROPERTY(QString caption MEMBER caption)
    Q_PROPERTY(QVariant progress READ progressValue)
    Q_PROPERTY(QVariant posterProgress READ posterProgressValue)
    Q_PROPERTY(QVariant posterBadge READ posterBadgeValue)
    Q_PROPERTY(QVariant posterSubtitle READ posterSubtitleValue)
    Q_PROPERTY(QVariant placeholderSymbol READ placeholderSymbolValue)
    Q_PROPERTY(bool fitsPicture MEMBER fitsPicture)
    Q_PROPERTY(QString heroActionTitle MEMBER heroActionTitle)
    Q_PROPERTY(QStringList backdropKinds MEMBER backdropKinds)

public:
    QString name;
    /// The series name of an episode that has one, else the name: the landscape and hero title.
    QString seriesTitle;
    QString caption;
    std::optional<double> progress;
    /// A collection shows neither progress nor a badge on its poster.
    std::optional<double> posterProgress;
    std::optional<ui::BadgeContent> posterBadge;
    std::optional<QString> posterSubtitle;
    /// Only while the item has no poster to wait for.
    std::optional<ui::ZaveloSymbol> placeholderSymbol;
    bool fitsPicture = false;
    QString heroActionTitle;
    /// The backdrop's kinds in preference order.
    QStringList backdropKinds;

    // QML reads an absent value as undefined, which the cards take as "none".
    QVariant progressValue() const;
    QVariant posterProgressValue() const;
    QVariant posterBadgeValue() const;
    QVariant posterSubtitleValue() const;
    QVariant placeholderSymbolValue() const;
};

/// The card texts, badge, placeholder and hero action of an item; `note` and `episodeStyle` are the poster's.
ItemCardContent itemCardContent(const Item &item, const std::optional<QString> &note, bool episodeStyle);

/// The card content for QML, which holds items as opaque values.
class ItemCards : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// `note` is a string, or undefined for none.
    Q_INVOKABLE static zavelo::ItemCardContent content(const QVariant &item, const QVariant &note, bool episodeStyle);
};

} // namespace zavelo
