#pragma once

#include "ui/containers/ShelfReveal.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zavelo::ui
{

/// Watches a shelf's reveal request and asks the row to show a card when the request changes after the shelf
/// appeared: `revealRequested` carries the card's row in `model`. The first value, and one that follows an absent
/// request, only become the value to compare with.
class ShelfRevealTracker : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QVariant reveal READ reveal WRITE setReveal NOTIFY revealChanged)
    Q_PROPERTY(QVariant model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QString idRole READ idRole WRITE setIdRole NOTIFY idRoleChanged)

public:
    using QObject::QObject;

    QVariant reveal() const;
    void setReveal(const QVariant &reveal);
    QVariant model() const;
    void setModel(const QVariant &model);
    QString idRole() const;
    void setIdRole(const QString &idRole);

    void classBegin() override;
    void componentComplete() override;

Q_SIGNALS:
    void revealChanged();
    void modelChanged();
    void idRoleChanged();
    void revealRequested(int index);

private:
    QVariant m_reveal;
    std::optional<ShelfReveal> m_last;
    QVariant m_model;
    QString m_idRole;
    bool m_appeared = false;
};

} // namespace zavelo::ui
