#pragma once

#include "screens/library/LibraryGridModel.h"
#include "tests/screens/library/support/GridLibrary.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <memory>

namespace zavelo::test
{

/// A grid over a scripted library and preference store, with the slots checked by the model tester and their
/// resets counted: a grid never resets its slots.
struct GridFixture {
    explicit GridFixture(GridSource source = GridSource::genre(QStringLiteral("L"), QStringLiteral("G")))
        : model(std::make_unique<LibraryGridModel>(
            GridSpec{Library{QStringLiteral("L"), QStringLiteral("Movies"), LibraryKind::movies()},
                     source,
                     QStringLiteral("Movies"),
                     std::nullopt},
            library,
            preferences))
        , tester(model->slotList(), QAbstractItemModelTester::FailureReportingMode::QtTest)
        , collectionsTester(model->collectionList(), QAbstractItemModelTester::FailureReportingMode::QtTest)
        , genresTester(model->genreList(), QAbstractItemModelTester::FailureReportingMode::QtTest)
        , resets(model->slotList(), &QAbstractItemModel::modelReset)
    {
        QObject::connect(model.get(), &LibraryGridModel::unauthorized, [this] {
            ++unauthorized;
        });
    }
    ~GridFixture()
    {
        preferences->releaseAll();
        library->answerRemaining();
    }

    /// The first start of the grid answered with a first page of `total` items (the index lists of a library grid
    /// stay waiting).
    void startWith(qint64 total, const QString &firstPage = QStringLiteral("genre G 0"))
    {
        started = model->start();
        library->page(firstPage).give(itemsPage(0, total));
    }

    std::shared_ptr<GridLibrary> library = std::make_shared<GridLibrary>();
    std::shared_ptr<HeldPreferences> preferences = std::make_shared<HeldPreferences>();
    std::unique_ptr<LibraryGridModel> model;
    QAbstractItemModelTester tester;
    QAbstractItemModelTester collectionsTester;
    QAbstractItemModelTester genresTester;
    QSignalSpy resets;
    std::optional<Task<>> started;
    int unauthorized = 0;
};

/// The ids of the filled slots, empty text for an empty one, from `from` for `count` slots.
inline QStringList slotIDs(const LibraryGridModel &model, qint64 from = 0, qint64 count = -1)
{
    QStringList ids;
    const auto &slots = model.slots();
    const qint64 end = count < 0 ? qint64(slots.size()) : std::min<qint64>(from + count, qint64(slots.size()));
    for (qint64 index = from; index < end; ++index)
        ids.append(slots[size_t(index)] ? slots[size_t(index)]->id : QString());
    return ids;
}

inline qsizetype filledSlots(const LibraryGridModel &model)
{
    const auto &slots = model.slots();
    return std::count_if(slots.begin(), slots.end(), [](const Slot &slot) {
        return bool(slot);
    });
}

} // namespace zavelo::test
