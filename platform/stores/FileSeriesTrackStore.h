#pragma once

#include "platform/stores/PreferenceFile.h"
#include "core/contracts/PreferenceStores.h"

#include <memory>

namespace zavelo
{

/// The audio and subtitle choice remembered per series: the JSON form of the choice, stored as data under
/// "settings.seriesTracks." followed by the series id as the server gives it.
class FileSeriesTrackStore : public SeriesTrackStore
{
public:
    explicit FileSeriesTrackStore(std::shared_ptr<PreferenceFile> file);

    /// Absent when nothing is stored or what is stored does not decode (it is left in place).
    std::optional<SeriesTrackChoice> choice(const QString &seriesID) override;
    void setChoice(const std::optional<SeriesTrackChoice> &choice, const QString &seriesID) override;

private:
    std::shared_ptr<PreferenceFile> m_file;
};

} // namespace zavelo
