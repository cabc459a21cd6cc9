/*
 * Chooses the words for the dialogs that cancel or remove a download, and for the notice that a
 * title cannot be downloaded. Each function depends on its argument alone.
 */
#include "screens/detail/views/DownloadDialogTexts.h"

namespace zavelo
{

ConfirmationWording titleDownloadWording(const std::optional<DownloadState::Kind> &state)
{
    // An empty optional equals no kind, so a missing record falls through to the cancel wording.
    if (state == DownloadState::Kind::downloaded)
        return {QStringLiteral("Remove Download?"), QStringLiteral("Remove Download"), QStringLiteral("Cancel")};
    return {QStringLiteral("Cancel Download?"), QStringLiteral("Cancel Download"), QStringLiteral("Keep Downloading")};
}

ConfirmationWording seasonDownloadWording(bool removing)
{
    if (removing) {
        return {QStringLiteral("Remove Season Download?"),
                QStringLiteral("Remove Season Download"),
                QStringLiteral("Cancel")};
    }
    // The destructive button itself says "Cancel" here, so the button that backs out needs other
    // words.
    return {QStringLiteral("Cancel Season Download?"),
            QStringLiteral("Cancel Season Download"),
            QStringLiteral("Keep Downloading")};
}

QString unsupportedDownloadTitle()
{
    return QStringLiteral("This Title Can't Be Downloaded");
}

QString unsupportedDownloadMessage(UnsupportedDownload::Reason reason)
{
    switch (reason) {
    case UnsupportedDownload::Reason::cannotPlay:
        return QStringLiteral("This copy can't play on this device, so a download wouldn't play either.");
    case UnsupportedDownload::Reason::streamOnly:
        // Leaves the switch for the return below it, which also ends the function for a value
        // outside the enumerators.
        break;
    }
    return QStringLiteral(
        "Downloads save the original file, and this one only plays as a stream from your Jellyfin "
        "server. You can still watch it whenever your server is reachable.");
}

} // namespace zavelo
