#pragma once

#include "core/Artwork.h"

#include <QColor>
#include <QSize>
#include <QTemporaryDir>

namespace zavelo::test
{

/// Pictures on the device as the download engine stores them, in a folder that lasts as long as this: a test
/// class keeps one, so that the pictures one test stores are still there in the screenshots of the next.
class StoredPictures
{
public:
    QString path() const;
    /// The item's picture of that kind: a gradient from `colour` to a darker shade.
    void store(const QString &itemID, ArtworkKind kind, QColor colour, QSize size);

private:
    QTemporaryDir m_folder;
};

} // namespace zavelo::test
