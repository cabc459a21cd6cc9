#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

// What a count badge says: the number of unwatched items, or that everything was watched.

namespace zavelo::ui
{

/// A badge's content: a count, or watched.
struct BadgeContent {
    Q_GADGET
    QML_VALUE_TYPE(badgeContent)
    Q_PROPERTY(bool watched MEMBER watched)
    Q_PROPERTY(qint64 count MEMBER count)
public:
    bool watched = false;
    /// The number shown; meaningless when watched.
    qint64 count = 0;

    /// Two watched contents are equal whatever count they carry.
    friend bool operator==(const BadgeContent &a, const BadgeContent &b)
    {
        return a.watched == b.watched && (a.watched || a.count == b.count);
    }
};

/// The badge rules, for QML and C++.
class BadgeRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// A badge counting `n` unwatched items.
    Q_INVOKABLE static zavelo::ui::BadgeContent count(qint64 n);
    /// The badge of a title whose items were all watched.
    Q_INVOKABLE static zavelo::ui::BadgeContent watched();
    /// The text of a count: the plain decimal number; empty for watched, which shows a check mark instead.
    Q_INVOKABLE static QString text(const zavelo::ui::BadgeContent &content);
    /// The screen reader's label: "Watched", or the number followed by " unwatched".
    Q_INVOKABLE static QString label(const zavelo::ui::BadgeContent &content);
};

} // namespace zavelo::ui
