/*
 * Gives QML the fixed English wording of the downloads screens, one static getter for each text.
 * The properties over them are CONSTANT, so bindings are not told of a change and a getter has to
 * keep returning the same text while the program runs.
 */
#include "screens/downloads/views/DownloadScreenTexts.h"

#include "screens/downloads/DownloadProgress.h"

namespace zavelo
{

QString DownloadScreenTexts::cancelQuestion()
{
    // DownloadedRules::confirmation spells the same question again, so a change here has to be
    // made there too.
    return QStringLiteral("Cancel Download?");
}

QString DownloadScreenTexts::cancelDownload()
{
    return QStringLiteral("Cancel Download");
}

QString DownloadScreenTexts::keepDownloading()
{
    return QStringLiteral("Keep Downloading");
}

QString DownloadScreenTexts::removeQuestion()
{
    return QStringLiteral("Remove Download?");
}

QString DownloadScreenTexts::removeDownload()
{
    return QStringLiteral("Remove Download");
}

QString DownloadScreenTexts::cancel()
{
    return QStringLiteral("Cancel");
}

QString DownloadScreenTexts::retry()
{
    return QStringLiteral("Retry");
}

QString DownloadScreenTexts::ringName()
{
    return QStringLiteral("Cancel download");
}

QString DownloadScreenTexts::watched()
{
    return QStringLiteral("Watched");
}

QString DownloadScreenTexts::removeDownloads()
{
    return QStringLiteral("Remove Downloads");
}

QString DownloadScreenTexts::downloadsTitle()
{
    return QStringLiteral("Downloads");
}

QString DownloadScreenTexts::diskProblem()
{
    return QStringLiteral("Downloads can\u2019t be saved on this computer.");
}

QString DownloadScreenTexts::fromStart()
{
    return QStringLiteral("From Start");
}

QString DownloadScreenTexts::waitingForNetwork()
{
    // Taken from DownloadProgress instead of being written out again, so both keep the same words.
    return DownloadProgress::waitingForNetwork.toString();
}

QString DownloadScreenTexts::removeControlName(const QString &title)
{
    // The space belongs to the literal: "Pilot" gives "Remove Pilot".
    return QStringLiteral("Remove ") + title;
}

QString DownloadScreenTexts::nothingDownloaded()
{
    return QStringLiteral("Nothing downloaded yet.");
}

QString DownloadScreenTexts::downloadHint()
{
    return QStringLiteral("Download movies and episodes from their page.");
}

QString DownloadScreenTexts::remove()
{
    return QStringLiteral("Remove");
}

QString DownloadScreenTexts::removeSeasonDownloads()
{
    return QStringLiteral("Remove Season Downloads");
}

} // namespace zavelo
