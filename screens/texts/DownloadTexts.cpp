#include "screens/texts/DownloadTexts.h"

#include "screens/texts/ItemTexts.h"
#include "screens/texts/TextJoin.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zavelo
{

namespace
{

struct SizeUnit {
    const char *name;
    int fractionDigits;
};

/// Whole kilobytes, one digit of megabytes, two of larger units: the precision file browsers give each unit.
constexpr std::array<SizeUnit, 5> sizeUnits{{{"KB", 0}, {"MB", 1}, {"GB", 2}, {"TB", 2}, {"PB", 2}}};

QString libraryUnchanged()
{
    return QStringLiteral(". Your Jellyfin library won't change.");
}

QString sizeInParentheses(qint64 byteSize)
{
    const auto size = byteSizeText(byteSize);
    return size ? QStringLiteral(" (") + *size + QLatin1Char(')') : QString();
}

} // namespace

std::optional<QString> byteSizeText(qint64 byteCount)
{
    if (byteCount < 1)
        return std::nullopt;
    if (byteCount < 1000)
        return countText(byteCount, QStringLiteral("byte"), QStringLiteral("bytes"));
    double scale = 1000;
    for (std::size_t index = 0; index < sizeUnits.size(); ++index) {
        const SizeUnit &unit = sizeUnits[index];
        const double step = std::pow(10.0, unit.fractionDigits);
        // Ties to even, as number formatters round by default.
        const double rounded = std::nearbyint(double(byteCount) / scale * step) / step;
        if (rounded < 1000 || index + 1 == sizeUnits.size()) {
            QString number = QString::number(rounded, 'f', unit.fractionDigits);
            if (number.contains(QLatin1Char('.'))) {
                while (number.endsWith(QLatin1Char('0')))
                    number.chop(1);
                if (number.endsWith(QLatin1Char('.')))
                    number.chop(1);
            }
            return number + QLatin1Char(' ') + QLatin1String(unit.name);
        }
        scale *= 1000;
    }
    Q_UNREACHABLE();
}

std::optional<QString> downloadStatusText(const DownloadState &state, const QString &waiting)
{
    switch (state.kind) {
    case DownloadState::Kind::downloading: {
        // Clamped first, then rounded half away from zero: 0.005 shows 1 %, anything past the end 100 %.
        const double progress = state.progress > 0 ? std::min(state.progress, 1.0) : 0.0;
        return QStringLiteral("Downloading · %1%").arg(qint64(std::round(progress * 100)));
    }
    case DownloadState::Kind::queued:
        return QStringLiteral("Queued");
    case DownloadState::Kind::waitingForWiFi:
        return waiting;
    case DownloadState::Kind::downloaded:
        return std::nullopt;
    case DownloadState::Kind::failed:
        return QStringLiteral("Download failed");
    }
    Q_UNREACHABLE();
}

QString downloadFactsLine(const DownloadRecord &record)
{
    const Item &item = record.item;
    std::optional<QString> first;
    if (item.kind == ItemKind::episode)
        first = episodeCode(item);
    else if (item.year)
        first = QString::number(*item.year);
    std::optional<QString> runtime;
    if (item.runtime && item.runtime->wholeSeconds() >= 60)
        runtime = runtimeText(*item.runtime);
    std::optional<QString> size;
    if (record.state.kind == DownloadState::Kind::downloaded && record.byteSize > 0)
        size = byteSizeText(record.byteSize);
    return joinedFacts({first, runtime, size});
}

QString episodeCountAndSize(qint64 episodeCount, qint64 byteSize)
{
    return joinedFacts(
        {countText(episodeCount, QStringLiteral("episode"), QStringLiteral("episodes")), byteSizeText(byteSize)});
}

QString removeAllDownloadsMessage(qint64 downloadCount, qint64 byteSize)
{
    return countText(downloadCount, QStringLiteral("download"), QStringLiteral("downloads"))
        + sizeInParentheses(byteSize)
        + QStringLiteral(" will be removed from this device, including any not yet downloaded") + libraryUnchanged();
}

QString removeEpisodeDownloadsQuestion(qint64 episodeCount)
{
    if (episodeCount == 1)
        return QStringLiteral("Remove the download of 1 episode?");
    return QStringLiteral("Remove downloads of %1 episodes?").arg(episodeCount);
}

QString seasonDeletionMessage(const SeasonDeletion &deletion)
{
    QString text =
        deletion.wholeShow ? deletion.showName : deletion.showName + QStringLiteral(", ") + deletion.seasonLabel;
    text += sizeInParentheses(deletion.byteSize) + QStringLiteral(" will be removed from this device");
    if (deletion.notDownloadedCount >= 1)
        text += QStringLiteral(", including %1 not yet downloaded").arg(deletion.notDownloadedCount);
    return text + libraryUnchanged();
}

} // namespace zavelo
