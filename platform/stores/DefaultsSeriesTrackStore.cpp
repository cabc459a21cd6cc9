/*
 * Remembers one track choice per series as JSON bytes under a key built from the series id. Bytes
 * that no longer decode read as no choice but stay stored until the next setChoice() for that
 * series replaces or removes them.
 */
#include "platform/stores/DefaultsSeriesTrackStore.h"

#include "core/Json.h"

namespace zavelo
{

namespace
{

QString keyFor(const QString &seriesID)
{
    return QStringLiteral("settings.seriesTracks.") + seriesID;
}

} // namespace

DefaultsSeriesTrackStore::DefaultsSeriesTrackStore(std::shared_ptr<PreferenceFile> defaults)
    : m_defaults(std::move(defaults))
{
}

std::optional<SeriesTrackChoice> DefaultsSeriesTrackStore::choice(const QString &seriesID)
{
    const auto data = m_defaults->data(keyFor(seriesID));
    if (!data)
        return std::nullopt;
    auto decoded = parseJson<SeriesTrackChoice>(*data);
    if (!decoded)
        return std::nullopt;
    return std::move(decoded).value();
}

void DefaultsSeriesTrackStore::setChoice(const std::optional<SeriesTrackChoice> &choice, const QString &seriesID)
{
    // No choice removes the key, so choice() is absent again; removing a key that is not there
    // writes nothing.
    if (choice)
        m_defaults->set(keyFor(seriesID), encodeJson(*choice));
    else
        m_defaults->remove(keyFor(seriesID));
}

} // namespace zavelo
