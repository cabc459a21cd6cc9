#pragma once

#include "core/ZaveloError.h"

#include <QString>

namespace zavelo
{

/// The user's text of an error.
QString errorMessage(const ZaveloError &error);

/// The text of the offline panel: the same as errorMessage().
QString offlineErrorMessage(const ZaveloError &error);

/// Which part of the copy the player cannot take, in plain words without format names.
QString unplayableReasonText(const Reason &reason);

QString addressUnreachableText();
QString httpsRequiredText();

} // namespace zavelo
