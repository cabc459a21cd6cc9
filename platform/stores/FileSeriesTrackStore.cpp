/*
 * Stores and reads the track choice of a series as JSON bytes in the preference file. Each choice
 * has a key of its own, so changing one series leaves the others alone.
 */
#include "platform/stores/FileSeriesTrackStore.h"

#include "core/Json.h"

namespace zavelo
{

namespace
{

QString keyFor(const QString &seriesID)
{
    // Series "42" is kept under "settings.seriesTracks.42"; DefaultsSeriesTrackStore builds the
    // same key.
    return QStringLiteral("settings.seriesTracks.") + seriesID;
}

} // namespace

FileSeriesTrackStore::FileSeriesTrackStore(std::shared_ptr<PreferenceFile> file)
    : m_file(std::move(file))
{
}

std::optional<SeriesTrackChoice> FileSeriesTrackStore::choice(const QString &seriesID)
{
    const auto data = m_file->data(keyFor(seriesID));
    if (!data)
        return std::nullopt;
    // Failed decoding gives the caller the same answer as nothing stored.
    auto decoded = parseJson<SeriesTrackChoice>(*data);
    if (!decoded)
        return std::nullopt;
    return std::move(decoded).value();
}

void FileSeriesTrackStore::setChoice(const std::optional<SeriesTrackChoice> &choice, const QString &seriesID)
{
    if (choice)
        m_file->set(keyFor(seriesID), encodeJson(*choice));
    else
        m_file->remove(keyFor(seriesID));
}

} // namespace zavelo
