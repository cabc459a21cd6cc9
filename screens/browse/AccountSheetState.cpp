/*
 * Keeps the page stack of the account sheet and turns each change of it into a keep-and-push
 * signal. Page requests come from the browse model's navigator and are taken when the sheet
 * appears, or as they arrive while it is up. setPath() is the one place that changes the path, and
 * it reports the depth above the root back to the navigator. The root depth marks where the sheet
 * came up, and pop() does not go below it.
 */
#include "screens/browse/AccountSheetState.h"

#include "screens/browse/AccountSheetOpening.h"
#include "screens/browse/BrowseCovers.h"
#include "screens/browse/BrowseHold.h"
#include "screens/browse/BrowseNavigator.h"
#include "screens/browse/StackChange.h"
#include "screens/settings/SettingsModel.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zavelo
{

namespace
{

using Kind = AccountPage::Kind;

// Serves both directions: the names push() accepts are those followed() carries. A kind without a
// row here would reach Q_UNREACHABLE in pageForm().
constexpr std::array<std::pair<Kind, const char *>, 8> kindNames{{
    {Kind::language, "language"},
    {Kind::languageSearch, "languageSearch"},
    {Kind::about, "about"},
    {Kind::settings, "settings"},
    {Kind::libraries, "libraries"},
    {Kind::subtitles, "subtitles"},
    {Kind::segmentSkip, "segmentSkip"},
    {Kind::appIcon, "appIcon"},
}};

QVariantMap pageForm(const AccountPage &page)
{
    for (const auto &[kind, name] : kindNames) {
        if (kind == page.kind)
            return {{QStringLiteral("kind"), QString::fromLatin1(name)}, {QStringLiteral("argument"), page.argument}};
    }
    Q_UNREACHABLE();
}

std::optional<AccountPage> pageNamed(const QString &name, const QString &argument)
{
    for (const auto &[kind, kindName] : kindNames) {
        if (name == QLatin1String(kindName))
            return AccountPage{kind, argument};
    }
    return std::nullopt;
}

} // namespace

AccountSheetState::AccountSheetState(QObject *parent)
    : QObject(parent)
{
}

BrowseModel *AccountSheetState::browse() const
{
    return m_browse;
}

void AccountSheetState::setBrowse(BrowseModel *browse)
{
    if (!holdBrowse(m_browse, browse, this))
        return;
    if (m_browse) {
        connect(&m_browse->navigator(), &BrowseNavigator::pendingAccountPageChanged, this, [this] {
            // Only a sheet that is up reads a request; a closed one reads it when it comes up.
            if (m_browse->accountShown() && m_browse->navigator().pendingAccountPage())
                openPending(false);
        });
        connect(&m_browse->navigator(), &BrowseNavigator::accountBackRequestChanged, this, &AccountSheetState::pop);
    }
    Q_EMIT browseChanged();
}

QObject *AccountSheetState::settings() const
{
    // Null without a browse model, and also when its settings object is of another type.
    return m_browse ? qobject_cast<SettingsModel *>(m_browse->settings()) : nullptr;
}

int AccountSheetState::depth() const
{
    return int(m_path.size());
}

int AccountSheetState::rootDepth() const
{
    return m_rootDepth;
}

const QList<AccountPage> &AccountSheetState::path() const
{
    return m_path;
}

bool AccountSheetState::buildsPage(const QString &kind) const
{
    const auto page = pageNamed(kind, {});
    if (!page)
        return false;
    switch (page->kind) {
    case Kind::languageSearch:
        return false;
    case Kind::language:
    case Kind::subtitles:
    case Kind::segmentSkip:
    case Kind::appIcon:
        // These four kinds are answered with false while there is no settings model.
        return settings() != nullptr;
    case Kind::settings:
    case Kind::libraries:
    case Kind::about:
        return true;
    }
    return false;
}

void AccountSheetState::appear()
{
    // The depth is reported separately afterwards because setPath() reports only when the path
    // changes, and the root depth can move without that.
    openPending(true);
    reportDepth();
}

void AccountSheetState::push(const QString &kind, const QString &argument)
{
    if (const auto page = pageNamed(kind, argument))
        setPath(m_path + QList<AccountPage>{*page});
}

void AccountSheetState::pop()
{
    // With a root depth of 1, settings followed by libraries pops to settings, and a further pop
    // does nothing.
    if (m_path.size() > m_rootDepth)
        setPath(m_path.first(m_path.size() - 1));
}

void AccountSheetState::close()
{
    if (m_browse)
        m_browse->navigator().setAccountShown(false);
}

void AccountSheetState::dismissed()
{
    setRootDepth(0);
    setPath({});
    if (!m_browse)
        return;
    // A sheet closed by the window system still has to say so.
    m_browse->navigator().setAccountShown(false);
    m_browse->covers().coverGone(BrowseCover::account);
}

void AccountSheetState::openPending(bool launching)
{
    if (!m_browse)
        return;
    const auto requested = m_browse->navigator().takePendingAccountPage();
    // The navigation root opens the sheet with no launch pages of its own.
    auto next = openedAccountPath(m_path, requested, launching, QList<AccountPage>());
    // A sheet already up has shown its panel; one that comes up on a page starts there.
    if (launching)
        setRootDepth(int(next ? next->size() : m_path.size()));
    // The root depth is already set here, so the report inside setPath() counts from it: a sheet
    // that comes up on one page reports 1 - 1 = 0, not 1.
    if (next)
        setPath(std::move(*next));
}

void AccountSheetState::setRootDepth(int depth)
{
    if (depth == m_rootDepth)
        return;
    m_rootDepth = depth;
    Q_EMIT rootDepthChanged();
}

void AccountSheetState::setPath(QList<AccountPage> path)
{
    const auto change = stackChange(m_path, path);
    if (change.keep == m_path.size() && change.push.isEmpty())
        return;
    // The path is stored before the signal, so a slot that reads path() or depth() finds the new
    // stack.
    m_path = std::move(path);
    QVariantList push;
    for (const auto &page : change.push)
        push.append(pageForm(page));
    Q_EMIT followed(int(change.keep), push);
    reportDepth();
}

void AccountSheetState::reportDepth()
{
    // The Back command goes no further down than the user came up.
    const auto depth = std::max<qsizetype>(0, m_path.size() - m_rootDepth);
    // Three pages with a root depth of 1 report 2; a depth the browse model already has is not set
    // again.
    if (m_browse && m_browse->accountDepth() != depth)
        m_browse->navigator().setAccountDepth(depth);
}

} // namespace zavelo
