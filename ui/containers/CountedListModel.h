#pragma once

#include <QAbstractListModel>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zavelo::ui
{

/// A list model that QML can count: a view that shows or hides itself by whether the list has rows binds to
/// `count`, which follows every insertion, removal and reset.
class CountedListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the view's model")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit CountedListModel(QObject *parent = nullptr);

    int count() const;

Q_SIGNALS:
    void countChanged();
};

} // namespace zavelo::ui
