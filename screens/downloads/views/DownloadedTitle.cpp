/*
 * Keeps a copy of one title's download record and answers the page from it. A new model, a new
 * item ID or a records change naming the item leads to `reread`, which replaces the copy. The
 * getters work out their values from that copy at each call, except `buttonState`, which asks the
 * model. The buttons act through the model, and a removal runs as a coroutine that may outlast the
 * page.
 */
#include "screens/downloads/views/DownloadedTitle.h"

#include "screens/downloads/DownloadProgress.h"
#include "screens/downloads/views/DownloadedRules.h"
#include "screens/texts/ItemTexts.h"

namespace zavelo
{

DownloadedTitle::DownloadedTitle(QObject *parent)
    : QObject(parent)
{
}

DownloadsModel *DownloadedTitle::downloads() const
{
    return m_downloads;
}

void DownloadedTitle::setDownloads(DownloadsModel *downloads)
{
    if (downloads == m_downloads)
        return;
    // The lambda connected in `follow` has this object as its context, so this ends it too;
    // otherwise the old model would still cause rereads.
    if (m_downloads)
        disconnect(m_downloads, nullptr, this, nullptr);
    m_downloads = downloads;
    follow();
    Q_EMIT sourceChanged();
}

QString DownloadedTitle::itemID() const
{
    return m_itemID;
}

void DownloadedTitle::setItemID(const QString &itemID)
{
    if (itemID == m_itemID)
        return;
    m_itemID = itemID;
    // Read before the signal, so that its handlers find the new title's record.
    reread();
    Q_EMIT sourceChanged();
}

void DownloadedTitle::follow()
{
    if (m_downloads) {
        connect(m_downloads, &DownloadsModel::recordItemsChanged, this, [this](const QList<QString> &itemIDs) {
            // m_itemID is read when the signal arrives, so a new item ID needs no new connection.
            if (itemIDs.contains(m_itemID))
                reread();
        });
    }
    reread();
}

void DownloadedTitle::reread()
{
    // Without a model the record becomes empty, which clears the page.
    auto record = m_downloads ? m_downloads->record(m_itemID) : std::nullopt;
    if (record == m_record)
        return;
    m_record = std::move(record);
    Q_EMIT recordChanged();
}

bool DownloadedTitle::hasRecord() const
{
    return m_record.has_value();
}

QVariant DownloadedTitle::itemValue() const
{
    return m_record ? QVariant::fromValue(m_record->item) : QVariant();
}

QString DownloadedTitle::name() const
{
    return m_record ? m_record->item.name : QString();
}

QString DownloadedTitle::seriesName() const
{
    if (!m_record || m_record->item.kind != ItemKind::episode)
        return {};
    return m_record->item.seriesName.value_or(QString());
}

QString DownloadedTitle::factsLine() const
{
    return m_record ? detailFactsLine(m_record->item, m_record->source) : QString();
}

QString DownloadedTitle::overview() const
{
    return m_record ? m_record->item.overview.value_or(QString()) : QString();
}

bool DownloadedTitle::hasBackdrop() const
{
    return m_record && DownloadedRules::hasBackdrop(m_record->item);
}

bool DownloadedTitle::showsPrimary() const
{
    return m_record && m_record->state.kind == DownloadState::Kind::downloaded;
}

QString DownloadedTitle::primaryTitle() const
{
    return m_record ? DownloadProgress::resumeTitle(*m_record).title : QString();
}

bool DownloadedTitle::showsFromStart() const
{
    return m_record && DownloadedRules::showsFromStart(*m_record);
}

ui::DownloadButtonState DownloadedTitle::buttonState() const
{
    return m_downloads ? m_downloads->state(m_itemID) : ui::DownloadRules::settled(ui::DownloadKind::Idle);
}

QString DownloadedTitle::confirmTitle() const
{
    return m_record ? DownloadedRules::confirmation(m_record->state).title : QString();
}

QString DownloadedTitle::confirmDestructive() const
{
    return m_record ? DownloadedRules::confirmation(m_record->state).destructive : QString();
}

QString DownloadedTitle::confirmCancel() const
{
    return m_record ? DownloadedRules::confirmation(m_record->state).cancel : QString();
}

double DownloadedTitle::readableWidth(const ui::ZaveloTheme &theme, const ui::ZaveloLayout &layout, double available)
{
    const double cap = DownloadedRules::readableCap(theme.platform,
                                                    layout.widthClass == ui::ZaveloLayout::WidthClass::wide,
                                                    theme.wideReadableWidth);
    // A cap of 700 gives 700 out of 900 and 500 out of 500. Zero means no cap and is tested first,
    // as the minimum would otherwise be no width at all.
    return cap > 0 ? std::min(cap, available) : available;
}

int DownloadedTitle::arrangement(double available, double primary, double secondary, double gap)
{
    return int(DownloadedRules::arrangement(available, primary, secondary, gap));
}

void DownloadedTitle::play()
{
    // `showsPrimary` is true only with a record, which makes reading *m_record valid;
    // `showsFromStart` does the same below.
    if (m_downloads && showsPrimary())
        m_downloads->route(*m_record, PlaybackStartMode::resume);
}

void DownloadedTitle::playFromStart()
{
    if (m_downloads && showsFromStart())
        m_downloads->route(*m_record, PlaybackStartMode::beginning);
}

bool DownloadedTitle::downloadTapped()
{
    if (!m_downloads || !m_record)
        return false;
    // Nothing has been done when this returns true: the caller asks, then calls `confirmRemoval`.
    if (m_record->state.kind != DownloadState::Kind::failed)
        return true;
    m_downloads->retryItem(m_itemID);
    return false;
}

void DownloadedTitle::confirmRemoval()
{
    // The record is passed as a copy, since m_record may be emptied by the removal while the
    // coroutine waits.
    if (m_downloads && m_record)
        std::ignore = removing(QPointer<DownloadedTitle>(this), m_downloads, *m_record);
}

// Static and with its arguments by value, so the coroutine's frame owns what it needs and never
// touches a page that is gone.
Task<>
DownloadedTitle::removing(QPointer<DownloadedTitle> page, QPointer<DownloadsModel> downloads, DownloadRecord record)
{
    co_await downloads->service()->remove(record.id());
    // The model may have been destroyed during the wait; there is no path to change then, and
    // `removed` is not sent.
    if (!downloads)
        co_return;
    // The path is read after the wait, so a page opened in the meantime stays where it is.
    downloads->setPath(DownloadedRules::afterRemoval(downloads->path(), record.id()));
    // Checked only now, as the page may have gone during the wait or with the path change.
    if (page)
        Q_EMIT page->removed();
}

} // namespace zavelo
