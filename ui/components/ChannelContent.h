#pragma once

#include <QObject>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>
#include <optional>

// What a live TV channel's card and row show, as the live TV screens prepared it, and the few texts the views
// join from it. An absent optional reads as undefined in QML.

namespace zavelo::ui
{

struct ChannelContent {
    Q_GADGET
    QML_VALUE_TYPE(channelContent)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QVariant number READ numberValue)
    Q_PROPERTY(QVariant programme READ programmeValue)
    Q_PROPERTY(QVariant progress READ progressValue)
    Q_PROPERTY(QVariant detail READ detailValue)
    Q_PROPERTY(QVariant timeLeft READ timeLeftValue)
    Q_PROPERTY(bool isFavorite MEMBER isFavorite)
    Q_PROPERTY(QString favouriteLabel MEMBER favouriteLabel)
public:
    QString name;
    std::optional<QString> number;
    std::optional<QString> programme;
    std::optional<double> progress;
    std::optional<QString> detail;
    std::optional<QString> timeLeft;
    bool isFavorite = false;
    QString favouriteLabel;

    QVariant numberValue() const;
    QVariant programmeValue() const;
    QVariant progressValue() const;
    QVariant detailValue() const;
    QVariant timeLeftValue() const;

    friend bool operator==(const ChannelContent &, const ChannelContent &) = default;
};

/// The channel rules, for QML and C++.
class ChannelRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// A record from its eight fields; undefined stands for an absent optional.
    Q_INVOKABLE static zavelo::ui::ChannelContent content(const QString &name,
                                                          const QVariant &number,
                                                          const QVariant &programme,
                                                          const QVariant &progress,
                                                          const QVariant &detail,
                                                          const QVariant &timeLeft,
                                                          bool isFavorite,
                                                          const QString &favouriteLabel);
    /// The number as the card's first line leads with it, "12 ·"; empty without a number.
    Q_INVOKABLE static QString numberPrefix(const zavelo::ui::ChannelContent &content);
    /// The card's programme line: the programme, or one space so that a card without one keeps its height.
    Q_INVOKABLE static QString programmeLine(const zavelo::ui::ChannelContent &content);
    /// The row's title: the number and the name that are present, joined by " · ".
    Q_INVOKABLE static QString rowTitle(const zavelo::ui::ChannelContent &content);
};

} // namespace zavelo::ui
