#pragma once

#include "core/ZaveloError.h"

#include <QString>

namespace zavelo
{

/// The user's text of an error.
QString errorMessage(const ZaveloError &error);

/// The text of the offline panel: the same as errorMessage().
QString offlineErrorMessage(const ZaveloError &error);

/// The codec or container name upper-cased, then what it names ("TRUEHD audio").
QString unplayableReasonText(const Reason &reason);

QString addressUnreachableText();
QString httpsRequiredText();

} // namespace zavelo
