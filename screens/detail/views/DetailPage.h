#pragma once

#include "core/async/Task.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The models and the page's parts are only pointed at here: their headers bring in most of the browse and downloads
// layers, which the page's includers do not need.
Q_MOC_INCLUDE("screens/browse/BrowseModel.h")
Q_MOC_INCLUDE("screens/detail/DetailModel.h")
Q_MOC_INCLUDE("screens/detail/views/DetailPageActions.h")
Q_MOC_INCLUDE("screens/detail/views/DetailPageCast.h")
Q_MOC_INCLUDE("screens/detail/views/DetailPageDownload.h")
Q_MOC_INCLUDE("screens/detail/views/DetailPageSeasons.h")
Q_MOC_INCLUDE("screens/detail/views/DetailPageTitle.h")
Q_MOC_INCLUDE("screens/detail/views/DetailScrollPlace.h")

namespace zavelo
{

class BrowseModel;
class DetailModel;
class DetailPageActions;
class DetailPageCast;
class DetailPageDownload;
class DetailPageSeasons;
class DetailPageTitle;
class DetailScrollPlace;

/// What the compact title page shows of its detail model, and what its controls do through the browse model, in
/// parts that each follow the models for themselves. It starts the model's load once the page is built and cancels
/// that load when the page goes; retries and the other actions run on after the page is gone, as the user asked
/// for them.
class DetailPage : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(zavelo::BrowseModel *browse READ browse WRITE setBrowse NOTIFY browseChanged REQUIRED)
    Q_PROPERTY(zavelo::DetailModel *model READ model WRITE setModel NOTIFY modelChanged REQUIRED)
    Q_PROPERTY(zavelo::DetailPageTitle *title READ title CONSTANT)
    Q_PROPERTY(zavelo::DetailPageActions *actions READ actions CONSTANT)
    Q_PROPERTY(zavelo::DetailPageDownload *download READ download CONSTANT)
    Q_PROPERTY(zavelo::DetailPageSeasons *seasons READ seasons CONSTANT)
    Q_PROPERTY(zavelo::DetailPageCast *cast READ cast CONSTANT)
    /// Where the page is scrolled among its episodes, kept while the window's fold comes and goes.
    Q_PROPERTY(zavelo::DetailScrollPlace *scrollPlace READ scrollPlace CONSTANT)

public:
    explicit DetailPage(QObject *parent = nullptr);
    /// Cancels the load the page started.
    ~DetailPage() override;

    BrowseModel *browse() const;
    void setBrowse(BrowseModel *browse);
    DetailModel *model() const;
    void setModel(DetailModel *model);

    void classBegin() override;
    void componentComplete() override;

    DetailPageTitle *title() const;
    DetailPageActions *actions() const;
    DetailPageDownload *download() const;
    DetailPageSeasons *seasons() const;
    DetailPageCast *cast() const;
    DetailScrollPlace *scrollPlace() const;

    Q_INVOKABLE void retry();

Q_SIGNALS:
    void browseChanged();
    void modelChanged();

private:
    void startLoad();

    QPointer<BrowseModel> m_browse;
    QPointer<DetailModel> m_model;
    bool m_complete = false;
    DetailPageTitle *m_title;
    DetailPageActions *m_actions;
    DetailPageDownload *m_download;
    DetailPageSeasons *m_seasons;
    DetailPageCast *m_cast;
    DetailScrollPlace *m_scrollPlace;
    std::optional<Task<>> m_load;
};

} // namespace zavelo
