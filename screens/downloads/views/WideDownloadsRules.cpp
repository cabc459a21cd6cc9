/*
 * Works out the wide downloads pages' shared choices and texts from the arguments alone, keeping
 * no state.
 */
#include "screens/downloads/views/WideDownloadsRules.h"

#include "screens/texts/DownloadTexts.h"

namespace zavelo
{

std::optional<qsizetype> WideDownloadsRules::probe(const QList<DownloadGrouping::Entry> &entries)
{
    std::optional<qsizetype> longest;
    // Starting below zero lets an entry with an empty name be chosen, and the strict comparison
    // keeps the first of equals: lengths 3, 7, 7 give index 1.
    qsizetype length = -1;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const qsizetype size = entries[i].displayName().size();
        if (size > length) {
            length = size;
            longest = i;
        }
    }
    return longest;
}

bool WideDownloadsRules::afterGrid(qsizetype sectionIndex)
{
    return sectionIndex > 0;
}

QString WideDownloadsRules::footerText(qint64 totalBytes)
{
    const auto size = byteSizeText(totalBytes);
    // The size text may be absent, so it is read only after both checks; either one failing gives
    // the zero text.
    return (totalBytes < 1 || !size ? QStringLiteral("0 KB") : *size) + QStringLiteral(" used");
}

QString WideDownloadsRules::seasonTitle(std::optional<qint64> number)
{
    if (!number)
        return QStringLiteral("Episodes");
    if (*number == 0)
        return QStringLiteral("Specials");
    return QStringLiteral("Season ") + QString::number(*number);
}

int WideDownloadsRules::pictureWidth(bool usesWideRowThumbnails)
{
    return usesWideRowThumbnails ? 640 : 480;
}

} // namespace zavelo
