#pragma once

#include "core/Library.h"
#include "core/Person.h"
#include "core/Result.h"
#include "core/async/Task.h"

#include <QList>
#include <QPointer>
#include <QString>

namespace zavelo
{

class JellyfinClient;

/// The person's titles across the given libraries, each library asked concurrently. A library that fails or
/// stops short is left out of the answered set and marks the result incomplete while the titles it delivered
/// stay; only a rejected token, a first round in which no library answered, or a missing user id fails the call.
Task<Result<PersonTitles>>
requestPersonTitles(QPointer<JellyfinClient> client, QString personID, QList<Library> libraries);

} // namespace zavelo
