#pragma once

#include <QObject>

namespace zavelo
{

/// The home page's model as the greeting and the window chrome see it.
class AbstractHomeModel : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~AbstractHomeModel() override;

    /// True while home reloads.
    virtual bool isReloading() const = 0;

Q_SIGNALS:
    void isReloadingChanged();
};

} // namespace zavelo
