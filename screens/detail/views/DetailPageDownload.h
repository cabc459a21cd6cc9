#pragma once

#include "core/async/Task.h"
#include "screens/detail/views/DownloadDialogTexts.h"
#include "ui/components/DownloadButtonState.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("screens/downloads/model/DownloadsModel.h")

namespace zavelo
{

class BrowseModel;
class DetailModel;
class DownloadsModel;

/// The title's own download on its page: the button and its confirmation, the alert that it cannot be downloaded,
/// and the downloaded copy that stands in for the title while the server is out of reach.
class DetailPageDownload : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its title page")
    /// The download button shows only with a downloads model and a title it offers something for.
    Q_PROPERTY(bool showsDownload READ showsDownload NOTIFY changed)
    Q_PROPERTY(zavelo::ui::DownloadButtonState downloadState READ downloadState NOTIFY changed)
    Q_PROPERTY(zavelo::ConfirmationWording downloadWording READ downloadWording NOTIFY changed)
    /// The message of the alert that this title cannot be downloaded; empty while there is none for it.
    Q_PROPERTY(QString unsupportedMessage READ unsupportedMessage NOTIFY changed)
    Q_PROPERTY(QString unsupportedTitle READ unsupportedTitle CONSTANT)
    /// The browse model's downloads model; none when it has none.
    Q_PROPERTY(zavelo::DownloadsModel *downloads READ downloads NOTIFY changed)
    Q_PROPERTY(QString itemID READ itemID NOTIFY changed)
    /// The server could not be reached and the title has a download record, in any state: the page shows the
    /// downloaded copy instead of the unreachable panel, until the server is reached again.
    Q_PROPERTY(bool showsDownloaded READ showsDownloaded NOTIFY downloadedChanged)

public:
    explicit DetailPageDownload(QObject *parent = nullptr);

    void setModel(DetailModel *model);
    void setBrowse(BrowseModel *browse);

    bool showsDownload() const;
    ui::DownloadButtonState downloadState() const;
    ConfirmationWording downloadWording() const;
    QString unsupportedMessage() const;
    static QString unsupportedTitle();
    DownloadsModel *downloads() const;
    QString itemID() const;
    bool showsDownloaded() const;

    /// A download under way, waiting or done asks to confirm its cancel or removal; otherwise the title's
    /// download is requested, and a failure shows as a notice whose retry runs this again.
    Q_INVOKABLE void request();
    /// The confirmed cancel or removal of the title's download.
    Q_INVOKABLE void removeDownload();
    Q_INVOKABLE void dismissUnsupported();
    /// The downloaded copy shown in place of the title was removed: the title's page leaves the path when it is
    /// the last one there.
    Q_INVOKABLE void downloadedRemoved();

Q_SIGNALS:
    void changed();
    void downloadedChanged();
    void confirmRequested();

private:
    static Task<> runDownload(QPointer<DetailModel> model, QPointer<BrowseModel> browse);
    void followDownloaded();

    QPointer<DetailModel> m_model;
    QPointer<BrowseModel> m_browse;
    /// The downloads model this part follows.
    QPointer<DownloadsModel> m_downloads;
    bool m_showsDownloaded = false;
};

} // namespace zavelo
