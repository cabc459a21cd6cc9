#pragma once

#include "server/JellyfinClient.h"
#include "tests/app/model/support/AppModelFixture.h"

#include <QNetworkReply>
#include <QTest>

#include <algorithm>

namespace zavelo::test
{

/// A model restored into the ready phase as ann, her first flush over; null when the restore did not get there.
inline AppModel *signedInModel(AppModelFixture &fixture)
{
    fixture.saveAccount();
    fixture.storeSignedInToken();
    auto &model = fixture.build();
    const auto followUp = awaitTask(model.session().restore());
    if (!followUp || model.phase() != AppModel::Phase::ready)
        return nullptr;
    if (*followUp && !finishes(**followUp))
        return nullptr;
    // The avatar request that the restore started is over once the browse model has heard its answer.
    const bool avatarArrived = QTest::qWaitFor([&fixture] {
        return fixture.screens.browse && fixture.screens.browse->avatarWrites > 0;
    });
    return avatarArrived ? &model : nullptr;
}

/// The server path of an item's details for the signed-in user, as the override helpers of the fake server take it.
inline QString detailPath(const AppModel &model, const QString &itemID)
{
    const auto userID = model.session().client() ? model.session().client()->userID().value_or(QString()) : QString();
    return QStringLiteral("/Users/%1/Items/%2").arg(userID, itemID);
}

/// Waits until every request the model sent has its answer.
inline bool answered(AppModelFixture &fixture)
{
    return QTest::qWaitFor([&fixture] {
        const auto replies = fixture.network->findChildren<QNetworkReply *>();
        return std::all_of(replies.cbegin(), replies.cend(), [](const QNetworkReply *reply) {
            return reply->isFinished();
        });
    });
}

/// Closes whatever player shows, waits until every close has ended and every request has its answer, so that
/// nothing the test started outlives it.
inline bool closeEverything(AppModelFixture &fixture)
{
    AppModel &model = *fixture.model;
    if (model.playback() && !finishes(model.player().closePlayer(0, true)))
        return false;
    if (model.livePlayback() && !finishes(model.player().closeLivePlayer(0, true)))
        return false;
    const bool closed = QTest::qWaitFor([&model] {
        return model.player().streamCloses().count() == 0 && model.player().playerCloses().count() == 0;
    });
    return closed && answered(fixture);
}

/// Runs a play request to its end.
inline std::optional<PlayOutcome>
played(AppModel &model, const QString &itemID, PlaybackStartMode mode = PlaybackStartMode::resume)
{
    return awaitTask(model.player().play(itemID, mode));
}

} // namespace zavelo::test
