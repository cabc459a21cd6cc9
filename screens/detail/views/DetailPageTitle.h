#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace zavelo
{

class DetailModel;

/// The title a page shows of its detail model: its name and lines, its backdrop, and whether a window divided by a
/// hinge gives it a second pane.
class DetailPageTitle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its title page")
    Q_PROPERTY(bool hasItem READ hasItem NOTIFY changed)
    Q_PROPERTY(QVariant item READ itemValue NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString seriesLine READ seriesLine NOTIFY changed)
    Q_PROPERTY(QString overview READ overview NOTIFY changed)
    Q_PROPERTY(bool hasBackdrop READ hasBackdrop NOTIFY changed)
    Q_PROPERTY(QStringList backdropKinds READ backdropKinds NOTIFY changed)
    Q_PROPERTY(bool isShow READ isShow NOTIFY changed)
    /// A window divided by a hinge shows the title in a second pane beside or below the first.
    Q_PROPERTY(bool hasSecondPane READ hasSecondPane NOTIFY secondPaneChanged)

public:
    explicit DetailPageTitle(QObject *parent = nullptr);

    void setModel(DetailModel *model);

    bool hasItem() const;
    QVariant itemValue() const;
    QString name() const;
    QString seriesLine() const;
    QString overview() const;
    bool hasBackdrop() const;
    QStringList backdropKinds() const;
    bool isShow() const;
    bool hasSecondPane() const;

Q_SIGNALS:
    void changed();
    void secondPaneChanged();

private:
    QPointer<DetailModel> m_model;
};

} // namespace zavelo
