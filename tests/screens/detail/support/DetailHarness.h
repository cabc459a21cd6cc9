#pragma once

#include "screens/detail/DetailModel.h"
#include "tests/screens/detail/support/ScriptedLibrary.h"
#include "tests/screens/detail/support/Titles.h"

#include <QAbstractItemModelTester>
#include <memory>

namespace zavelo::test
{

/// A title page's model over the scripted library, with the browse model's callbacks counted.
struct DetailHarness {
    std::shared_ptr<ScriptedLibrary> library = std::make_shared<ScriptedLibrary>();
    std::unique_ptr<DetailModel> model;
    int unauthorized = 0;
    QList<std::pair<QString, UserData>> written;
    QList<std::pair<QString, UserData>> fresh;
    QList<QString> saved;
    std::unique_ptr<QAbstractItemModelTester> seasonsTester;
    std::unique_ptr<QAbstractItemModelTester> episodesTester;

    explicit DetailHarness(const QString &itemID)
        : model(std::make_unique<DetailModel>(itemID,
                                              library,
                                              DetailModel::Queries{
                                                  .watchedSaved = [this](QString id) -> Task<> {
                                                      saved.append(id);
                                                      co_return;
                                                  },
                                              }))
    {
        QObject::connect(model.get(), &DetailModel::unauthorized, [this] {
            ++unauthorized;
        });
        QObject::connect(model.get(),
                         &DetailModel::userDataWritten,
                         [this](const QString &id, const UserData &userData) {
                             written.append({id, userData});
                         });
        QObject::connect(model.get(), &DetailModel::userDataRead, [this](const QString &id, const UserData &userData) {
            fresh.append({id, userData});
        });
        seasonsTester = std::make_unique<QAbstractItemModelTester>(model->seasonList());
        episodesTester = std::make_unique<QAbstractItemModelTester>(model->episodeList());
    }

    /// The model goes first, so that what is still waiting ends against a model that is gone.
    ~DetailHarness()
    {
        seasonsTester.reset();
        episodesTester.reset();
        model.reset();
        library->answerRemaining();
    }

    /// Starts a load of a title without seasons and answers its read.
    void loadTitle(const ItemDetail &detail)
    {
        std::ignore = model->load();
        library->detail(detail.item.id).give(detail);
    }

    /// Starts a load of the show "show" and answers its detail, seasons and next-up reads; the target season's
    /// read and the play target's read are left to the test.
    void loadShow(const QList<Item> &seasons, const QList<Item> &nextUp = {})
    {
        std::ignore = model->load();
        library->detail(QStringLiteral("show")).give(detailOf(title(QStringLiteral("show"), ItemKind::show)));
        library->list(QStringLiteral("seasons show")).give(seasons);
        library->list(QStringLiteral("nextUp show")).give(nextUp);
    }

    /// Answers the read of a season's episodes (by number).
    void giveEpisodes(qint64 number, const QList<Item> &rows, qsizetype index = 0)
    {
        library->list(QStringLiteral("episodes show %1").arg(number), index).give(rows);
    }
    void failEpisodes(qint64 number, const ZaveloError &error, qsizetype index = 0)
    {
        library->list(QStringLiteral("episodes show %1").arg(number), index).give(error);
    }
    /// Answers the play target's read with one directly playable source.
    void givePlayTarget(const Item &episode)
    {
        library->detail(episode.id).give(detailOf(episode, {directSource()}));
    }
    bool waits(const QString &request) const
    {
        return library->isWaiting(request);
    }
};

} // namespace zavelo::test
