#pragma once

#include "core/LibraryPreference.h"
#include "screens/library/GridFlags.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace zavelo
{

/// What the sort and filter menu of a grid offers and says: its groups, whether its icon shows the changed look,
/// and its accessibility label and value.
struct LibraryControlsContent {
    Q_GADGET
    QML_VALUE_TYPE(libraryControlsContent)
    Q_PROPERTY(bool showsSort MEMBER showsSort)
    Q_PROPERTY(bool showsFilter MEMBER showsFilter)
    Q_PROPERTY(bool showsLayout MEMBER showsLayout)
    Q_PROPERTY(bool active MEMBER active)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString value MEMBER value)

public:
    /// The Sort and Order groups.
    bool showsSort = false;
    bool showsFilter = false;
    bool showsLayout = false;
    /// The grid no longer shows the default arrangement; the folders layout never counts.
    bool active = false;
    QString label;
    /// The current choices' texts joined by ", ".
    QString value;

    friend bool operator==(const LibraryControlsContent &, const LibraryControlsContent &) = default;
};

struct LibraryChoices {
    LibrarySort sort = LibrarySort::title;
    LibrarySortOrder order = LibrarySortOrder::ascending;
    LibraryFilter filter = LibraryFilter::all;
    FoldersLayout layout = FoldersLayout::list;
};

LibraryControlsContent libraryControlsContent(const GridFlags &flags, const LibraryChoices &choices);

QString orderTitle(LibrarySortOrder order);
QString foldersLayoutTitle(FoldersLayout layout);

/// The menu's rules and option texts for QML. Each option list is in the choice's declaration order, so an
/// option's position is its value.
class LibraryControlsRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList sortTitles READ sortTitles CONSTANT)
    Q_PROPERTY(QStringList orderTitles READ orderTitles CONSTANT)
    Q_PROPERTY(QStringList filterTitles READ filterTitles CONSTANT)
    Q_PROPERTY(QStringList layoutTitles READ layoutTitles CONSTANT)
    /// ZaveloSymbol values beside the layout titles.
    Q_PROPERTY(QVariantList layoutSymbols READ layoutSymbols CONSTANT)
    /// The headers of the television family's menu sections, in order: sort and order, filter, layout.
    Q_PROPERTY(QStringList sectionTitles READ sectionTitles CONSTANT)

public:
    using QObject::QObject;

    /// The grid's flags and its choices as numbers, each passed so that a binding follows them.
    Q_INVOKABLE static zavelo::LibraryControlsContent
    content(bool showsSortMenu, bool offersFilter, bool listsFolders, int sort, int order, int filter, int layout);

    static QStringList sortTitles();
    static QStringList orderTitles();
    static QStringList filterTitles();
    static QStringList layoutTitles();
    static QVariantList layoutSymbols();
    static QStringList sectionTitles();
};

} // namespace zavelo
