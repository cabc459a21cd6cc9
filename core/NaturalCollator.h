#pragma once

#include <QCollator>

namespace zavelo
{

/// Natural order as file browsers show names: case ignored, runs of digits compared by their value. Qt's collator
/// ignores the numeric mode in the C locale ("Season 10" before "Season 2"), so that locale falls back to ICU's
/// root rules, which English uses unchanged.
QCollator naturalCollator();

} // namespace zavelo
