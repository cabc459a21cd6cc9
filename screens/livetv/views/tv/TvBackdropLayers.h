#pragma once

#include "artwork/ArtworkStore.h"
#include "core/Item.h"
#include "core/async/Task.h"
#include "screens/livetv/views/tv/TvBackdropShow.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <vector>

namespace zavelo
{

class Clock;

/// What the two layers of a focus-driven screen's backdrop show. A new target's picture is loaded first and then
/// faded in as the top layer over the base; once the fade is over the base takes the same item and the top layer
/// steps aside for the next one, so the screen never flashes an empty backdrop while a picture loads. Only the run
/// of the latest target may show its picture. During a fade both the outgoing and the incoming picture stay pinned
/// in the store.
class TvBackdropLayers : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zavelo::ArtworkStore *store READ store WRITE setStore NOTIFY storeChanged REQUIRED)
    /// The item whose backdrop should show (an Item as the models give it), or undefined.
    Q_PROPERTY(QVariant target READ target WRITE setTarget NOTIFY targetChanged)
    /// Whether no target fades the backdrop out; otherwise the last backdrop stays.
    Q_PROPERTY(bool clearsOnNil READ clearsOnNil WRITE setClearsOnNil NOTIFY clearsOnNilChanged)
    /// The length of a fade, in seconds.
    Q_PROPERTY(double fade READ fade WRITE setFade NOTIFY fadeChanged)
    /// The pixel ratio the pictures are loaded for.
    Q_PROPERTY(double pixelRatio READ pixelRatio WRITE setPixelRatio NOTIFY pixelRatioChanged)
    /// The item of the top layer (fading in or shown), or undefined.
    Q_PROPERTY(QVariant shownItem READ shownItem NOTIFY layersChanged)
    /// The item of the bottom layer, or undefined.
    Q_PROPERTY(QVariant baseItem READ baseItem NOTIFY layersChanged)
    /// The top layer is drawn: it holds another item than the base.
    Q_PROPERTY(bool topDrawn READ topDrawn NOTIFY layersChanged)
    Q_PROPERTY(QStringList shownKinds READ shownKinds NOTIFY layersChanged)
    Q_PROPERTY(QStringList baseKinds READ baseKinds NOTIFY layersChanged)
    /// Both layers are fading out together.
    Q_PROPERTY(bool fadingOut READ fadingOut NOTIFY layersChanged)
    /// The width the pictures are loaded at, for the layers that draw them from the store.
    Q_PROPERTY(int pictureWidth READ pictureWidth CONSTANT)

public:
    /// The width in points a backdrop is loaded at.
    static constexpr int loadWidth = 1920;

    explicit TvBackdropLayers(QObject *parent = nullptr);
    ~TvBackdropLayers() override;

    /// The kinds of picture that serve as an item's backdrop, best first: an episode falls back to its thumb and
    /// then its poster, other titles to their thumb only.
    static QList<ArtworkKind> backdropKinds(const Item &item);

    /// The time source of the fades; the system clock unless a test gives its own.
    void setClock(Clock &clock);

    ArtworkStore *store() const;
    void setStore(ArtworkStore *store);
    QVariant target() const;
    void setTarget(const QVariant &target);
    bool clearsOnNil() const;
    void setClearsOnNil(bool clears);
    double fade() const;
    void setFade(double seconds);
    double pixelRatio() const;
    void setPixelRatio(double ratio);
    QVariant shownItem() const;
    QVariant baseItem() const;
    bool topDrawn() const;
    QStringList shownKinds() const;
    QStringList baseKinds() const;
    bool fadingOut() const;
    int pictureWidth() const
    {
        return loadWidth;
    }

Q_SIGNALS:
    void storeChanged();
    void targetChanged();
    void clearsOnNilChanged();
    void fadeChanged();
    void pixelRatioChanged();
    void layersChanged();
    /// A new item came to the top layer: its fade in starts.
    void fadeStarted();

private:
    /// What a run is for: the target, and whether its picture was in the store. A change starts a new run.
    struct Key {
        std::optional<QString> id;
        bool ready = false;

        friend bool operator==(const Key &, const Key &) = default;
    };

    Key key() const;
    /// Starts a new run when the key changed, cancelling the one before.
    void restartIfNeeded();
    /// Watches the target's picture slot, so that a picture another view loads starts a run.
    void watchTargetSlot();
    void crossFade(const Item &item, int token);
    void clearShown(int token);
    /// Keeps the item's picture pinned for the length of a fade.
    void holdDuringFade(const Item &item);
    Duration fadeDuration() const;
    /// Keeps a timed wait of a fade, so that the layers' end can cancel it.
    void keepWait(Task<> wait);

    static Task<> run(QPointer<TvBackdropLayers> layers, std::optional<Item> target, int token);
    static Task<> settleBase(QPointer<TvBackdropLayers> layers, Clock &clock, Duration fade, Item item);
    static Task<> settleCleared(QPointer<TvBackdropLayers> layers, Clock &clock, Duration fade, int clearing);
    static Task<> releaseAfter(QPointer<ArtworkStore> store, Clock &clock, Duration fade, Item item);

    QPointer<ArtworkStore> m_store;
    std::optional<Item> m_target;
    QVariant m_targetValue;
    bool m_clearsOnNil = false;
    double m_fade = 0;
    double m_pixelRatio = 1;
    Clock *m_clock;
    TvBackdropShow m_show;
    std::optional<Item> m_shownItem;
    std::optional<Item> m_baseItem;
    bool m_fadingOut = false;
    /// Counts fades out, so that one overtaken by a new picture leaves the layers alone.
    int m_clearing = 0;
    std::optional<Key> m_runKey;
    std::optional<Task<>> m_run;
    QMetaObject::Connection m_slotWatch;
    std::vector<Task<>> m_waits;
};

} // namespace zavelo
