#pragma once

#include "core/Item.h"
#include "core/Library.h"
#include "core/contracts/MediaLibrary.h"
#include "screens/home/HomeShelf.h"

#include "screens/home/SeriesTitleReads.h"
#include <QHash>

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

namespace zavelo
{

/// Reads Home's picks shelves: today's picks of every Home library and, for a movies library, the titles more like
/// one the user watched. Each shelf arrives on its own, as soon as its reads end.
///
/// Main thread only. A read applies its answer only while `generation` holds: `cancel` moves it on.
class PicksLoader final : public QObject
{
    Q_OBJECT

public:
    explicit PicksLoader(std::shared_ptr<MediaLibrary> library, QObject *parent = nullptr);
    ~PicksLoader() override;

    /// Starts the shelves of `home`; `excluded` are the titles the continue shelves offer already, `day` seeds the
    /// daily shuffle. Series are read through `series` when given, else from the library directly.
    void start(const QList<Library> &home,
               const QList<Item> &excluded,
               const QString &day,
               std::shared_ptr<SeriesTitleReads> series = nullptr);
    /// Drops every read still running: their answers change nothing.
    void cancel();
    /// Ends when every read started so far has ended.
    Task<> settle();

Q_SIGNALS:
    /// A shelf with items was read.
    void shelfRead(const zavelo::HomeShelf &shelf);
    /// The shelf with the id came back empty or absent.
    void shelfEmpty(const QString &shelfID);
    /// The server refused the sign-in.
    void refused();

private:
    struct Request {
        QString id;
        std::function<Task<Result<std::optional<HomeShelf>>>()> fetch;
    };

    static Task<> runRequest(QPointer<PicksLoader> loader, Request request, qint64 generation);
    static Task<> runSettle(QPointer<PicksLoader> loader, qint64 generation);

    const std::shared_ptr<MediaLibrary> m_library;
    qint64 m_generation = 0;
    /// The reads still running, by shelf id.
    QHash<QString, Task<>> m_tasks;
};

} // namespace zavelo
