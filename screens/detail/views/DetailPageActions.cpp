/*
 * Derives the state of a title's buttons from the detail model and carries out their actions
 * through the browse model. The getters keep no copies: they ask the model each time, and one
 * `changed` signal tells QML to read them again. The actions repeat the getters' checks, so a
 * press that arrives after a model has gone does nothing.
 */
#include "screens/detail/views/DetailPageActions.h"

#include "core/HoldSource.h"
#include "screens/browse/BrowseModel.h"
#include "screens/browse/BrowseNavigator.h"
#include "screens/browse/ItemActionRunner.h"
#include "screens/browse/NoticeCentre.h"
#include "screens/detail/DetailModel.h"
#include "screens/detail/views/DetailPageTexts.h"

namespace zavelo
{

DetailPageActions::DetailPageActions(QObject *parent)
    : QObject(parent)
{
}

void DetailPageActions::setModel(DetailModel *model)
{
    if (!holdSource(m_model, model, this))
        return;
    if (m_model) {
        // These signals share one type, which lets a loop forward them all to `changed`.
        for (const auto signal : {&DetailModel::actionsChanged,
                                  &DetailModel::itemChanged,
                                  &DetailModel::sourcesChanged,
                                  &DetailModel::playTargetChanged,
                                  &DetailModel::playTargetSourceChanged,
                                  &DetailModel::playTargetSourceEpisodeIDChanged})
            connect(m_model, signal, this, &DetailPageActions::changed);
    }
    // Also sent when the model is now null, so that the buttons of the former title disappear.
    Q_EMIT changed();
}

void DetailPageActions::setBrowse(BrowseModel *browse)
{
    if (m_browse == browse)
        return;
    m_browse = browse;
    Q_EMIT changed();
}

bool DetailPageActions::hasPrimary() const
{
    // The primary action is either playable or carries a reason why it is not. hasPrimary() and
    // unplayableReason() test the kind of the same value, so the play button and the reason
    // exclude each other.
    const auto primary = m_model ? m_model->primary() : std::nullopt;
    return primary && primary->kind() == DetailPrimary::Kind::play;
}

QString DetailPageActions::primaryTitle() const
{
    // hasPrimary() has checked both the model and the optional, which makes the dereference valid.
    return hasPrimary() ? m_model->primary()->title() : QString();
}

QString DetailPageActions::unplayableReason() const
{
    const auto primary = m_model ? m_model->primary() : std::nullopt;
    return primary && primary->kind() == DetailPrimary::Kind::unplayable ? primary->reason() : QString();
}

bool DetailPageActions::hasFromStart() const
{
    const auto action = m_model ? m_model->fromBeginning() : std::nullopt;
    return action && action->kind() == DetailPrimary::Kind::play;
}

bool DetailPageActions::canPlayFromStart() const
{
    return hasFromStart() && m_browse;
}

QString DetailPageActions::fromStartTitle() const
{
    return hasFromStart() ? m_model->fromBeginning()->title() : QString();
}

bool DetailPageActions::showsWatchedToggle() const
{
    return m_model && m_model->isWatchable();
}

bool DetailPageActions::played() const
{
    return m_model && m_model->item() && m_model->item()->userData.played;
}

QString DetailPageActions::watchedTitle() const
{
    return watchedToggleTitle(played());
}

bool DetailPageActions::showsGoToShow() const
{
    // The order matters: the model and its item must exist before the kind and the series id are
    // read.
    return m_model && m_model->item() && m_model->item()->kind == ItemKind::episode
        && m_model->item()->seriesID.has_value();
}

void DetailPageActions::playPrimary()
{
    if (hasPrimary() && m_browse)
        m_browse->actions().play(m_model->primary()->item(), PlaybackStartMode::resume);
}

void DetailPageActions::playFromStart()
{
    if (canPlayFromStart())
        m_browse->actions().play(m_model->fromBeginning()->item(), PlaybackStartMode::beginning);
}

void DetailPageActions::toggleWatched()
{
    // The task is dropped on purpose; the action reports its outcome through the model's message.
    std::ignore = runWatchedAction(m_model, m_browse);
}

// Static and given guarded pointers by value, so the coroutine does not depend on this object,
// which may be deleted while the server is asked.
Task<> DetailPageActions::runWatchedAction(QPointer<DetailModel> model, QPointer<BrowseModel> browse)
{
    if (!model)
        co_return;
    co_await model->toggleWatched();
    // Both pointers are checked again because either object may have gone during the wait. No
    // message means there is nothing to report.
    if (!model || !browse || !model->message())
        co_return;
    // The retry captures the guarded pointers too, so pressing it after the model is gone ends at
    // the first check.
    browse->notices().showText(*model->message(), [model, browse] {
        std::ignore = runWatchedAction(model, browse);
    });
}

void DetailPageActions::goToShow()
{
    if (m_browse && m_model && m_model->item())
        m_browse->navigator().goToShow(*m_model->item());
}

} // namespace zavelo
