#pragma once

#include <QLoggingCategory>
#include <QString>

namespace zavelo
{

/// The picture-in-picture driver's lines: every event it is sent and every effect it carries out.
Q_DECLARE_LOGGING_CATEGORY(pipLog)

/// Writes one line to the picture-in-picture category; the sink the player screens give their driver.
void writePipLine(const QString &line);

} // namespace zavelo
