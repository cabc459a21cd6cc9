/*
 * Mirrors the model's pending deletion into an alert and carries out the removal on confirmation.
 * presented and message read the model live, while the title is a stored copy that followDeletion
 * refreshes. confirm hands a copy of the deletion to a coroutine, so the removal keeps its target
 * even if dismissed cancels the pending one meanwhile.
 */
#include "screens/downloads/views/SeasonDeletionAlertState.h"

#include "core/HoldSource.h"
#include "screens/texts/DownloadTexts.h"

namespace zavelo
{

DownloadsModel *SeasonDeletionAlertState::model() const
{
    return m_model;
}

void SeasonDeletionAlertState::setModel(DownloadsModel *model)
{
    if (!holdSource(m_model, model, this))
        return;
    if (m_model)
        connect(m_model, &DownloadsModel::seasonDeletionChanged, this, &SeasonDeletionAlertState::followDeletion);
    Q_EMIT modelChanged();
    // The new model may already have a deletion pending, so the title is fetched now instead of at
    // the next change.
    followDeletion();
}

bool SeasonDeletionAlertState::presented() const
{
    return m_model && m_model->seasonDeletion().has_value();
}

QString SeasonDeletionAlertState::title() const
{
    return m_title;
}

QString SeasonDeletionAlertState::message() const
{
    const auto deletion = m_model ? m_model->seasonDeletion() : std::nullopt;
    return deletion ? seasonDeletionMessage(*deletion) : QString();
}

QString SeasonDeletionAlertState::cancelTitle()
{
    return QStringLiteral("Cancel");
}

QString SeasonDeletionAlertState::confirmTitle()
{
    return QStringLiteral("Remove");
}

QString SeasonDeletionAlertState::announcement() const
{
    return m_announcement;
}

void SeasonDeletionAlertState::confirm()
{
    if (const auto deletion = m_model ? m_model->seasonDeletion() : std::nullopt)
        std::ignore = removing(QPointer<SeasonDeletionAlertState>(this), m_model, *deletion);
}

void SeasonDeletionAlertState::dismissed()
{
    if (m_model)
        m_model->cancelSeasonDeletion();
}

// Static and given guarded pointers, because the alert can be destroyed while a removal is
// awaited. The parameters are taken by value so that they live in the coroutine's frame.
Task<> SeasonDeletionAlertState::removing(QPointer<SeasonDeletionAlertState> alert,
                                          QPointer<DownloadsModel> model,
                                          SeasonDeletion deletion)
{
    if (deletion.wholeShow)
        co_await model->removeShow(deletion.seriesID);
    else
        co_await model->removeSeason(deletion.seriesID, deletion.season);
    // The removal itself is over by now; without an alert only the announcement is skipped.
    if (!alert)
        co_return;
    alert->m_announcement =
        deletion.wholeShow ? QStringLiteral("Show downloads removed") : QStringLiteral("Season downloads removed");
    if (alert->m_announcer)
        alert->m_announcer->announce(alert->m_announcement);
    // Emitted even when the text equals the previous one, since a second removal is news of its
    // own.
    Q_EMIT alert->announced();
}

ui::Announcer *SeasonDeletionAlertState::announcer() const
{
    return m_announcer;
}

void SeasonDeletionAlertState::setAnnouncer(ui::Announcer *announcer)
{
    if (m_announcer == announcer)
        return;
    m_announcer = announcer;
    Q_EMIT announcerChanged();
}

void SeasonDeletionAlertState::followDeletion()
{
    // With nothing pending the old title stays, but the signal below still goes out so that
    // presented and message are read again.
    if (const auto deletion = m_model ? m_model->seasonDeletion() : std::nullopt)
        m_title = removeEpisodeDownloadsQuestion(deletion->count);
    Q_EMIT deletionChanged();
}

} // namespace zavelo
