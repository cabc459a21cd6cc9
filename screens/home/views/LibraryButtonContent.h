#pragma once

#include <QObject>
#include <QString>

namespace zavelo
{

/// One library button of the empty home panel.
struct LibraryButtonContent {
    Q_GADGET
    Q_PROPERTY(QString libraryId MEMBER id)
    Q_PROPERTY(QString name MEMBER name)

public:
    QString id;
    QString name;

    friend bool operator==(const LibraryButtonContent &, const LibraryButtonContent &) = default;
};

} // namespace zavelo
