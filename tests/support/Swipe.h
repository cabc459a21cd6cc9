#pragma once

#include <QtGlobal>

class QQuickItem;
class ViewHarness;

/// Drags a row's content from its right end towards its leading edge by `distance`, in steps as a hand would,
/// slowly enough that the release is not a flick (which opens the row however short the drag was).
void swipeTowardsLeading(ViewHarness &view, QQuickItem *row, qreal distance);
