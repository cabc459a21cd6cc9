#include "app/model/AppModel.h"

// Stand-ins for the play, close, teardown and live operations until their own files land; this file goes then.

namespace zavelo
{

namespace
{

Task<PlayOutcome> failed()
{
    co_return PlayOutcome::failed;
}

Task<> nothing()
{
    co_return;
}

} // namespace

Task<PlayOutcome> AppModel::play(QString, PlaybackStartMode)
{
    return failed();
}

Task<PlayOutcome> AppModel::playDownloaded(DownloadRecord, PlaybackStartMode)
{
    return failed();
}

void AppModel::playLive(const Channel &, LiveOrigin)
{
}

Task<> AppModel::closePlayer(quint64, bool)
{
    return nothing();
}

Task<> AppModel::closeLivePlayer(quint64, bool)
{
    return nothing();
}

Task<> AppModel::handleUnauthorizedFor(qint64)
{
    return nothing();
}

} // namespace zavelo
