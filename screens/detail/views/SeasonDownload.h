#pragma once

#include "core/Item.h"
#include "core/async/Task.h"
#include "screens/detail/SeasonDownloadSummary.h"
#include "screens/detail/views/DetailPage.h"
#include "screens/detail/views/DownloadDialogTexts.h"
#include "screens/downloads/model/DownloadsModelTypes.h"
#include "ui/components/DownloadButtonState.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace zavelo
{

class DownloadsModel;

/// The button state of a season's downloads.
ui::DownloadButtonState seasonButtonState(SeasonDownloadStatus status, double progress);

/// The season download control of a show's page: the downloads of the episodes on show, as one button that
/// downloads what is missing or asks to cancel or remove what is under way or done. Only with a downloads model.
class SeasonDownload : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zavelo::DetailPage *page READ page WRITE setPage NOTIFY pageChanged REQUIRED)
    /// The control takes its place on the page.
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    /// While the season loads the control is a disabled placeholder; while it is empty or failed the placeholder
    /// keeps its place unseen.
    Q_PROPERTY(bool placeholder READ placeholder NOTIFY changed)
    Q_PROPERTY(bool placeholderVisible READ placeholderVisible NOTIFY changed)
    Q_PROPERTY(zavelo::ui::DownloadButtonState buttonState READ buttonState NOTIFY changed)
    Q_PROPERTY(QString label READ label NOTIFY changed)
    Q_PROPERTY(QString detail READ detail NOTIFY changed)
    Q_PROPERTY(bool switching READ switching NOTIFY changed)
    /// The words of the dialog the last activation asked for.
    Q_PROPERTY(zavelo::ConfirmationWording wording READ wording NOTIFY wordingChanged)

public:
    explicit SeasonDownload(QObject *parent = nullptr);

    DetailPage *page() const;
    void setPage(DetailPage *page);
    bool shown() const;
    bool placeholder() const;
    bool placeholderVisible() const;
    ui::DownloadButtonState buttonState() const;
    QString label() const;
    QString detail() const;
    bool switching() const;
    ConfirmationWording wording() const;

    /// Nothing while the pager moves or the model switches seasons.
    Q_INVOKABLE void activate(bool pagerBusy);
    /// The confirmed cancel or removal of the episodes the dialog was asked for.
    Q_INVOKABLE void confirm();

Q_SIGNALS:
    void pageChanged();
    void changed();
    void wordingChanged();
    void confirmRequested();

private:
    static Task<> runStart(QPointer<DownloadsModel> downloads, QPointer<BrowseModel> browse, QList<Item> episodes);
    static Task<> runMissing(QPointer<DownloadsModel> downloads, QPointer<BrowseModel> browse, QList<Item> episodes);
    /// The failure's notice, with a retry only when some episode is worth asking for again.
    static void
    showFailure(QPointer<DownloadsModel> downloads, QPointer<BrowseModel> browse, const SeasonStartFailure &failure);
    DownloadsModel *downloads() const;
    /// What `changed` tells of: the summary is worked out again when next read.
    void refresh();
    /// The season's downloads as of the last `changed`, worked out on the first read after it.
    const SeasonDownloadSummary &summary() const;

    QPointer<DetailPage> m_page;
    QList<Item> m_confirming;
    bool m_removing = false;
    mutable std::optional<SeasonDownloadSummary> m_summary;
};

} // namespace zavelo
