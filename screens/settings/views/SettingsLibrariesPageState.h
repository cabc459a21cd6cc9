#pragma once

#include "screens/browse/BrowseModel.h"
#include "screens/settings/SettingsLibrariesContent.h"
#include "screens/settings/views/LibraryRowsModel.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace zavelo
{

/// The libraries page's content, built afresh from the browse and home models whenever their library state
/// changes, and the page's actions, each sent to the browse model. The settings screen reads its summary.
class SettingsLibrariesPageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zavelo::BrowseModel *browse READ browse WRITE setBrowse NOTIFY browseChanged)
    /// The page belongs to the desktop layout family rather than the television family; the shown
    /// footer tells each how its rows move.
    Q_PROPERTY(bool desktopFamily READ desktopFamily WRITE setDesktopFamily NOTIFY contentChanged)
    Q_PROPERTY(QString title READ title NOTIFY contentChanged)
    Q_PROPERTY(QString shownHeader READ shownHeader NOTIFY contentChanged)
    Q_PROPERTY(QString homeHeader READ homeHeader NOTIFY contentChanged)
    Q_PROPERTY(QString shownFooter READ shownFooter NOTIFY contentChanged)
    Q_PROPERTY(QString homeFooter READ homeFooter NOTIFY contentChanged)
    Q_PROPERTY(zavelo::LibraryRowsModel *shown READ shown CONSTANT)
    Q_PROPERTY(zavelo::LibraryRowsModel *onHome READ onHome CONSTANT)
    Q_PROPERTY(bool hasShown READ hasShown NOTIFY contentChanged)
    Q_PROPERTY(bool hasOnHome READ hasOnHome NOTIFY contentChanged)
    Q_PROPERTY(QString summary READ summary NOTIFY contentChanged)
    Q_PROPERTY(State state READ state NOTIFY contentChanged)
    /// Reordering is offered while there are rows to reorder.
    Q_PROPERTY(bool showsReorder READ showsReorder NOTIFY contentChanged)
    /// The reorder button's accessible name; the button shows `reorderSymbol` in its place.
    Q_PROPERTY(QString reorderTitle READ reorderTitle CONSTANT)
    Q_PROPERTY(QString reorderSymbol READ reorderSymbol CONSTANT)
    Q_PROPERTY(QString loadingLabel READ loadingLabel CONSTANT)
    Q_PROPERTY(QString noLibrariesText READ noLibrariesText CONSTANT)

public:
    enum class State { loaded, loading, unreachable, noLibraries };
    Q_ENUM(State)

    using QObject::QObject;

    /// The browse and home models' library state as the content is built from it.
    static SettingsLibrariesState libraryState(const BrowseModel &browse);

    BrowseModel *browse() const;
    void setBrowse(BrowseModel *browse);
    bool desktopFamily() const;
    void setDesktopFamily(bool desktopFamily);
    const SettingsLibrariesContent &content() const;
    QString title() const;
    QString shownHeader() const;
    QString homeHeader() const;
    QString shownFooter() const;
    QString homeFooter() const;
    LibraryRowsModel *shown();
    LibraryRowsModel *onHome();
    bool hasShown() const;
    bool hasOnHome() const;
    QString summary() const;
    State state() const;
    bool showsReorder() const;
    QString reorderTitle() const;
    QString reorderSymbol() const;
    QString loadingLabel() const;
    QString noLibrariesText() const;

    Q_INVOKABLE void setShown(const QString &id, bool shown);
    Q_INVOKABLE void setOnHome(const QString &id, bool onHome);
    /// A row dragged from one place of its list to another, both counted in the list as it was.
    Q_INVOKABLE void dragShown(int from, int to);
    Q_INVOKABLE void dragOnHome(int from, int to);
    /// A row's accessibility action "Move Up" or "Move Down".
    Q_INVOKABLE void moveShown(const QString &id, const QString &action);
    Q_INVOKABLE void moveOnHome(const QString &id, const QString &action);
    /// A row moved by one place from the keyboard: -1 up, +1 down.
    Q_INVOKABLE void stepShown(const QString &id, int offset);
    Q_INVOKABLE void stepOnHome(const QString &id, int offset);
    /// The unreachable panel's retry: a reload that reports whether the server answered.
    Q_INVOKABLE void retry();

Q_SIGNALS:
    void browseChanged();
    void contentChanged();

private:
    void rebuild();

    QPointer<BrowseModel> m_browse;
    bool m_desktopFamily = true;
    SettingsLibrariesContent m_content = SettingsLibrariesContent::build({}, ZaveloPlatform::Desktop);
    LibraryRowsModel m_shown{this};
    LibraryRowsModel m_onHome{this};
};

} // namespace zavelo
