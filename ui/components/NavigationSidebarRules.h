#pragma once

#include "ui/symbols/ZaveloSymbol.h"
#include "ui/theme/InteractionState.h"
#include "ui/theme/ZaveloTheme.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// The navigation sidebar of the television family: its entries, which of them may take the focus, when the brand
// header shows and where it stands, and the two small values the browse root keeps for it.

namespace zavelo::ui
{

/// One entry of the sidebar; `id` is what activating it reports and what the focus value holds.
struct LibraryDestination {
    Q_GADGET
    QML_VALUE_TYPE(libraryDestination)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(zavelo::ui::ZaveloSymbolNamespace::ZaveloSymbol symbol MEMBER symbol)
    Q_PROPERTY(bool selected MEMBER selected)
public:
    QString id;
    QString title;
    ZaveloSymbol symbol = ZaveloSymbol::Fallback;
    bool selected = false;

    friend bool operator==(const LibraryDestination &, const LibraryDestination &) = default;
};

namespace ContentFocusRequestNamespace
{
Q_NAMESPACE
QML_NAMED_ELEMENT(ContentFocusRequest)
/// What the browse root asks of a screen's content: focus its first item, or the item it last focused.
enum class ContentFocusRequest { First, Resume };
Q_ENUM_NS(ContentFocusRequest)
} // namespace ContentFocusRequestNamespace
using ContentFocusRequestNamespace::ContentFocusRequest;

/// A page's `request` property as the root writes it: undefined or null for none, else the request's number.
std::optional<ContentFocusRequest> contentFocusRequest(const QVariant &value);
QVariant contentFocusRequestValue(const std::optional<ContentFocusRequest> &request);

/// While held, the sidebar stays collapsed even when it holds the focus.
struct SidebarDrawer {
    Q_GADGET
    QML_VALUE_TYPE(sidebarDrawer)
    Q_PROPERTY(bool held MEMBER held)
public:
    bool held = false;

    friend bool operator==(const SidebarDrawer &, const SidebarDrawer &) = default;
};

namespace SidebarEntryFocus
{
/// The identifiers that may take the focus: from outside the sidebar only the selected entries, so that focus
/// coming in from the content lands on the current destination; every entry once the sidebar holds the focus,
/// or when nothing is selected.
QStringList focusable(const QList<LibraryDestination> &entries, bool hasFocus);
} // namespace SidebarEntryFocus

namespace SidebarHeader
{
/// The most entries, the account entry included, that leave room for the brand header.
inline constexpr qsizetype entryLimit = 7;
bool shows(qsizetype destinationCount);
/// The header's leading padding: expanded, the brand mark's centre stands on the centre line of the rows' glyph
/// column; collapsed, the lockup is centred instead.
double leadingPadding(const ZaveloTheme &theme, bool expanded);
} // namespace SidebarHeader

/// The sidebar's rules, for QML and C++.
class NavigationSidebarRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString accountId CONSTANT MEMBER accountId)

public:
    using QObject::QObject;

    inline static const QString accountId = QStringLiteral("account");

    Q_INVOKABLE static zavelo::ui::LibraryDestination
    destination(const QString &id,
                const QString &title,
                zavelo::ui::ZaveloSymbolNamespace::ZaveloSymbol symbol,
                bool selected);
    /// The destinations followed by the account entry.
    Q_INVOKABLE static QList<zavelo::ui::LibraryDestination>
    entries(const QList<zavelo::ui::LibraryDestination> &destinations, bool accountSelected);
    Q_INVOKABLE static QStringList focusable(const QList<zavelo::ui::LibraryDestination> &entries, bool hasFocus);
    /// What a row tells its content of itself: only whether it is the current destination.
    Q_INVOKABLE static zavelo::ui::InteractionState selectedState(bool selected);
    Q_INVOKABLE static bool showsHeader(int destinationCount);
    Q_INVOKABLE static double headerLeadingPadding(const zavelo::ui::ZaveloTheme &theme, bool expanded);
};

} // namespace zavelo::ui
