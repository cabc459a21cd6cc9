#pragma once

#include "core/Artwork.h"
#include "core/async/Task.h"
#include "screens/browse/BrowseModel.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace zavelo
{

/// Keeps the signed-in account's picture loaded and pinned in the browse model's artwork store while the view
/// that holds it is shown, so every view of the account finds it there and the store never drops it. A changed
/// picture moves the pin: the old one is given back before the new one is taken.
class PinnedAvatar : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zavelo::BrowseModel *browse READ browse WRITE setBrowse NOTIFY browseChanged REQUIRED)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    /// The width the picture is loaded at, for the views that draw it from the store.
    Q_PROPERTY(int pictureWidth READ pictureWidth CONSTANT)

public:
    /// The width the picture is loaded at.
    static constexpr int loadWidth = 200;

    explicit PinnedAvatar(QObject *parent = nullptr);
    /// Gives the pin back.
    ~PinnedAvatar() override;

    BrowseModel *browse() const;
    void setBrowse(BrowseModel *browse);
    bool shown() const;
    void setShown(bool shown);
    int pictureWidth() const
    {
        return loadWidth;
    }

Q_SIGNALS:
    void browseChanged();
    void shownChanged();

private:
    void update();
    /// Pins `ref` in place of what is pinned now; nothing when it is the same picture.
    void sync(const std::optional<ArtworkRef> &ref);

    QPointer<BrowseModel> m_browse;
    bool m_shown = true;
    std::optional<ArtworkRef> m_held;
    /// The store the held picture is pinned in.
    QPointer<ArtworkStore> m_store;
    std::optional<Task<>> m_load;
};

} // namespace zavelo
