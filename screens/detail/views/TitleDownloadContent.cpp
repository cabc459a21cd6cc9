/*
 * Lets QML read the optional title and detail line; an absent one becomes an invalid QVariant.
 */
#include "screens/detail/views/TitleDownloadContent.h"

namespace zavelo
{

QVariant TitleDownloadContent::labelValue() const
{
    return label ? QVariant(*label) : QVariant();
}

QVariant TitleDownloadContent::detailValue() const
{
    return detail ? QVariant(*detail) : QVariant();
}

} // namespace zavelo
