#pragma once

#include "screens/home/HomePageList.h"
#include "screens/home/HomePages.h"
#include "screens/home/views/LibraryButtonContent.h"
#include "ui/containers/GadgetListModel.h"
#include "ui/layout/ZaveloLayout.h"
#include "ui/theme/ZaveloTheme.h"

#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace zavelo
{

class HomeModel;

namespace HomePagesForeign
{
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(zavelo::HomePages)
QML_NAMED_ELEMENT(HomePhase)
} // namespace HomePagesForeign

/// The home model as the home page shows it: the phase, the hero with the card kind of the page under it, the
/// pages and their cards, the libraries of the empty panel, and whether the page is on screen, which the home
/// model hears as whether its band of live channels is watched.
class HomeViewContent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// A HomeModel.
    Q_PROPERTY(QObject *home READ home WRITE setHome NOTIFY homeChanged REQUIRED)
    Q_PROPERTY(zavelo::HomePages::Phase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(bool unreachable READ unreachable NOTIFY unreachableChanged)
    /// The first item of the "resume" shelf, or undefined.
    Q_PROPERTY(QVariant hero READ hero NOTIFY heroChanged)
    /// The LayoutChoice.ShelfCardStyle of the first page under the hero.
    Q_PROPERTY(int firstShelf READ firstShelf NOTIFY pagesChanged)
    /// The pages under the hero, one row each.
    Q_PROPERTY(QAbstractItemModel *pages READ pages NOTIFY homeChanged)
    /// LibraryButtonContent rows: each library the user keeps visible, in sidebar order.
    Q_PROPERTY(zavelo::ui::CountedListModel *libraries READ libraries CONSTANT)
    Q_PROPERTY(bool shownOnScreen READ shownOnScreen WRITE setShownOnScreen NOTIFY shownOnScreenChanged)

public:
    explicit HomeViewContent(QObject *parent = nullptr);
    /// A page that goes while on screen stops watching the band.
    ~HomeViewContent() override;

    QObject *home() const;
    void setHome(QObject *home);
    HomePages::Phase phase() const;
    bool unreachable() const;
    QVariant hero() const;
    int firstShelf() const;
    QAbstractItemModel *pages() const;
    ui::CountedListModel *libraries() const;
    bool shownOnScreen() const;
    void setShownOnScreen(bool shownOnScreen);

    /// The cards of a shelf page: `{ cardId, item, note, target }` per item, `note` undefined for none and
    /// `target` the item the card opens (the episode a show's card stands for, else the item itself). Empty for
    /// the band and for an unknown page.
    Q_INVOKABLE QVariantList cards(const QString &pageID) const;
    /// Whether any card of the shelf page carries a note, so that every card keeps the note's room.
    Q_INVOKABLE bool hasNotes(const QString &pageID) const;
    /// How wide a panel is with the screen's margins, out of `available`.
    Q_INVOKABLE double
    panelWidth(const zavelo::ui::ZaveloLayout &layout, const zavelo::ui::ZaveloTheme &theme, double available) const;
    /// The ZaveloTitleStyle of the page's title in this layout.
    Q_INVOKABLE int titleStyle(const zavelo::ui::ZaveloLayout &layout, const zavelo::ui::ZaveloTheme &theme) const;

Q_SIGNALS:
    void homeChanged();
    void phaseChanged();
    void unreachableChanged();
    void heroChanged();
    void pagesChanged();
    void shownOnScreenChanged();

private:
    const HomeShelf *shelf(const QString &pageID) const;
    void tellWatching(bool watching);
    void followLibraries();

    QPointer<HomeModel> m_home;
    bool m_shownOnScreen = false;
    ui::GadgetListModel<LibraryButtonContent> *m_libraries;
};

} // namespace zavelo
