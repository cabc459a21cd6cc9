#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zavelo
{

/// The small rules of the downloads pages' edit mode.
class DownloadsEditRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// Entries open and play only outside edit mode.
    Q_INVOKABLE static bool opensEntries(bool editing);
    /// A page leaves edit mode once it has nothing to edit or stops offering the mode.
    Q_INVOKABLE static bool endsEditing(bool empty, bool showsButton);
    /// Whether the page puts the edit control into the window's title row.
    Q_INVOKABLE static bool offersTitleItem(bool showsButton);
    /// "Done" while editing, else "Edit".
    Q_INVOKABLE static QString buttonTitle(bool editing);
};

} // namespace zavelo
