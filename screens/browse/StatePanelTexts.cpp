#include "screens/browse/StatePanelTexts.h"

#include "core/ZaveloError.h"
#include "screens/texts/ErrorTexts.h"

namespace zavelo
{

QString StatePanelTexts::noticeFocusId()
{
    return QStringLiteral("notice");
}

QString StatePanelTexts::retryFocusId()
{
    return QStringLiteral("retry");
}

QString StatePanelTexts::unreachableTitle()
{
    return errorMessage(ZaveloError::unreachable());
}

QString StatePanelTexts::unreachableDetail()
{
    return QStringLiteral("Check that your Jellyfin server is on and this computer is on the same network.");
}

QString StatePanelTexts::tryAgain()
{
    return QStringLiteral("Try Again");
}

} // namespace zavelo
