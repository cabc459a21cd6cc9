/*
 * Ties a title page's parts to the two models and runs the model's first load. The setters hand
 * each new model on to the parts before announcing the change. Loading needs both a model and a
 * completed component, so setModel and componentComplete both call startLoad, and whichever comes
 * last gets it going.
 */
#include "screens/detail/views/DetailPage.h"

#include "screens/browse/BrowseModel.h"
#include "screens/detail/DetailModel.h"
#include "screens/detail/views/DetailPageActions.h"
#include "screens/detail/views/DetailPageCast.h"
#include "screens/detail/views/DetailPageDownload.h"
#include "screens/detail/views/DetailPageSeasons.h"
#include "screens/detail/views/DetailPageTitle.h"
#include "screens/detail/views/DetailScrollPlace.h"

namespace zavelo
{

// The parts are children of the page, so QObject ownership deletes them with it.
DetailPage::DetailPage(QObject *parent)
    : QObject(parent)
    , m_title(new DetailPageTitle(this))
    , m_actions(new DetailPageActions(this))
    , m_download(new DetailPageDownload(this))
    , m_seasons(new DetailPageSeasons(this))
    , m_cast(new DetailPageCast(this))
    , m_scrollPlace(new DetailScrollPlace(this))
{
}

DetailPage::~DetailPage()
{
    if (m_load)
        m_load->cancel();
}

BrowseModel *DetailPage::browse() const
{
    return m_browse;
}

void DetailPage::setBrowse(BrowseModel *browse)
{
    if (m_browse == browse)
        return;
    m_browse = browse;
    m_actions->setBrowse(browse);
    m_download->setBrowse(browse);
    m_seasons->setBrowse(browse);
    m_cast->setBrowse(browse);
    Q_EMIT browseChanged();
}

DetailModel *DetailPage::model() const
{
    return m_model;
}

void DetailPage::setModel(DetailModel *model)
{
    // Setting the same model again neither notifies nor restarts its load.
    if (m_model == model)
        return;
    m_model = model;
    m_scrollPlace->setModel(model);
    m_title->setModel(model);
    m_actions->setModel(model);
    m_download->setModel(model);
    m_seasons->setModel(model);
    m_cast->setModel(model);
    // Emitted after the parts have the new model, so a handler that reads them does not meet the
    // old one.
    Q_EMIT modelChanged();
    startLoad();
}

void DetailPage::classBegin()
{
}

void DetailPage::componentComplete()
{
    m_complete = true;
    startLoad();
}

void DetailPage::startLoad()
{
    // QML assigns initial properties before componentComplete, so the call from setModel during
    // creation ends here.
    if (!m_complete || !m_model)
        return;
    // A load begun for an earlier model is cancelled before its handle is overwritten.
    if (m_load)
        m_load->cancel();
    m_load = m_model->load();
}

DetailPageTitle *DetailPage::title() const
{
    return m_title;
}

DetailPageActions *DetailPage::actions() const
{
    return m_actions;
}

DetailPageDownload *DetailPage::download() const
{
    return m_download;
}

DetailPageSeasons *DetailPage::seasons() const
{
    return m_seasons;
}

DetailPageCast *DetailPage::cast() const
{
    return m_cast;
}

DetailScrollPlace *DetailPage::scrollPlace() const
{
    return m_scrollPlace;
}

void DetailPage::retry()
{
    if (m_model)
        m_model->reload();
}

} // namespace zavelo
