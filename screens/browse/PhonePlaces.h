#pragma once

#include "shell/Destination.h"
#include "core/Library.h"
#include "screens/browse/PhonePage.h"

#include <QList>
#include <QString>

namespace zavelo
{

/// One place of the signed-in window's sidebar: its row and the page its stack starts with.
struct PhonePlace {
    Destination destination;
    /// Empty for a library that the home model does not list: its row has no label.
    QString title;
    /// A symbol image name; empty when the row has no label.
    QString symbol;
    PhonePage page = PhonePage::None;

    friend bool operator==(const PhonePlace &, const PhonePlace &) = default;
};

/// Home, then one place per library destination in the saved sidebar order, then Downloads while downloads
/// exist. A library missing from `libraries` keeps its place without a label or a page; Live TV without a live
/// TV model keeps its label but has no page.
QList<PhonePlace> phonePlaces(const QList<Destination> &libraryDestinations,
                              const QList<Library> &libraries,
                              bool hasLiveModel,
                              bool hasDownloads);

} // namespace zavelo
