/*
 * Pure functions of the flags passed in; for example, endsEditing(false, false) is true, since a
 * missing button alone ends the mode, entries or not.
 */
#include "screens/downloads/views/DownloadsEditRules.h"

namespace zavelo
{

bool DownloadsEditRules::opensEntries(bool editing)
{
    return !editing;
}

bool DownloadsEditRules::endsEditing(bool empty, bool showsButton)
{
    return empty || !showsButton;
}

bool DownloadsEditRules::offersTitleItem(bool showsButton)
{
    return showsButton;
}

QString DownloadsEditRules::buttonTitle(bool editing)
{
    return editing ? QStringLiteral("Done") : QStringLiteral("Edit");
}

} // namespace zavelo
