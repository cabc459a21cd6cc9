#pragma once

#include "screens/browse/AccountPage.h"
#include "screens/browse/BrowseModel.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace zavelo
{

/// The account sheet's page path and what ties it to the browse model: a requested page is opened (kept when it
/// is already on the path, else alone), the Back command pops one page, the depth is reported for the menus, and
/// however the sheet closes its path empties and the account cover is released. The path is the sheet's own; the
/// sheet's page stack follows it.
class AccountSheetState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zavelo::BrowseModel *browse READ browse WRITE setBrowse NOTIFY browseChanged REQUIRED)
    /// The settings model of the settings pages; null when the browse model has none of the application's own.
    Q_PROPERTY(QObject *settings READ settings NOTIFY browseChanged)
    Q_PROPERTY(int depth READ depth NOTIFY followed)
    /// How many pages the sheet came up with, opened straight at a requested page: the top one of them is where
    /// the user starts, so neither a page up to it nor the Back command leads back to what lies under it, which
    /// the user never saw. The depth reported for the menus counts only the pages above it.
    Q_PROPERTY(int rootDepth READ rootDepth NOTIFY rootDepthChanged)

public:
    explicit AccountSheetState(QObject *parent = nullptr);

    BrowseModel *browse() const;
    void setBrowse(BrowseModel *browse);
    QObject *settings() const;
    int depth() const;
    int rootDepth() const;
    const QList<AccountPage> &path() const;

    /// Whether a page of that kind is built: the language search has no page of its own, and the pages that
    /// change a setting have none without a settings model. A page that is not built has no "Done" either.
    Q_INVOKABLE bool buildsPage(const QString &kind) const;

    /// The sheet's content came into view: it opens the requested page, or the launch pages when nothing is
    /// requested and nothing pushed, and reports its depth.
    Q_INVOKABLE void appear();
    /// A page asked for another on top of it: `kind` names an account page ("settings", "language", "about",
    /// ...), `argument` its slot or document.
    Q_INVOKABLE void push(const QString &kind, const QString &argument);
    /// The user left the top page.
    Q_INVOKABLE void pop();
    /// "Done" or Escape: the sheet hides.
    Q_INVOKABLE void close();
    /// The sheet is gone, however it closed: the path empties and the account cover is released.
    Q_INVOKABLE void dismissed();

Q_SIGNALS:
    void browseChanged();
    void rootDepthChanged();
    /// The sheet's stack keeps its first `keep` pages and pushes one page per entry of `push`, each a map with
    /// the page's "kind" and "argument".
    void followed(int keep, const QVariantList &push);

private:
    void openPending(bool launching);
    void setPath(QList<AccountPage> path);
    void reportDepth();
    void setRootDepth(int depth);

    QPointer<BrowseModel> m_browse;
    QList<AccountPage> m_path;
    int m_rootDepth = 0;
};

} // namespace zavelo
