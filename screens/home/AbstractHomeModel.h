#pragma once

#include <QObject>
#include <functional>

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
    /// Installs the callback that the home model takes (clearing it) and calls once when its next load ends,
    /// with shelves, as unreachable or cancelled. A later installation replaces an earlier one.
    virtual void setOnFirstLoad(std::function<void()> callback) = 0;

Q_SIGNALS:
    void isReloadingChanged();
};

} // namespace zavelo
