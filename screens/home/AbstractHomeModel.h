#pragma once

#include <QObject>

namespace zavelo
{

/// The home page's model as the greeting and the window chrome see it.
class AbstractHomeModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isReloading READ isReloading NOTIFY isReloadingChanged)

public:
    using QObject::QObject;
    ~AbstractHomeModel() override;

    /// True while home reloads.
    virtual bool isReloading() const = 0;

Q_SIGNALS:
    void isReloadingChanged();
    /// A load ended, with shelves, as unreachable or cancelled.
    void loadEnded();
};

} // namespace zavelo
