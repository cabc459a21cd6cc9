#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace zavelo
{

/// Identifiers of the folders we build ourselves from the file paths of a library's items:
/// "dir|" + library id + "|" + the path's components, each percent-encoded, joined by "/".
namespace FolderID
{

/// A folder identifier taken apart.
struct Parsed {
    QString libraryID;
    QList<QString> components;

    friend bool operator==(const Parsed &, const Parsed &) = default;
};

/// Components keep letters, marks and numbers of any script; everything else (a "/" or "|" among them) is
/// percent-encoded, so a component never splits. The library id is used as it stands.
QString make(const QString &libraryID, const QList<QString> &components);

/// The library's top folder: no components.
QString root(const QString &libraryID);

/// Nothing when the text is not a folder identifier. Empty pieces and pieces that do not decode are left out.
std::optional<Parsed> parse(const QString &id);

} // namespace FolderID

} // namespace zavelo
