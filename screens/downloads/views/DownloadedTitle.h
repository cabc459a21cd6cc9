#pragma once

#include "screens/downloads/model/DownloadsModel.h"
#include "ui/components/DownloadButtonState.h"
#include "ui/layout/ZaveloLayout.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zavelo
{

/// What the page of one downloaded title shows of its record, and what its buttons do, with nothing asked of the
/// server. Without a record the page is empty; it follows the record as the downloads model's records change.
class DownloadedTitle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zavelo::DownloadsModel *downloads READ downloads WRITE setDownloads NOTIFY sourceChanged REQUIRED)
    Q_PROPERTY(QString itemID READ itemID WRITE setItemID NOTIFY sourceChanged REQUIRED)

    Q_PROPERTY(bool hasRecord READ hasRecord NOTIFY recordChanged)
    Q_PROPERTY(QVariant item READ itemValue NOTIFY recordChanged)
    /// The title-row name: the title's, none without a record.
    Q_PROPERTY(QString name READ name NOTIFY recordChanged)
    /// An episode's series name, empty otherwise.
    Q_PROPERTY(QString seriesName READ seriesName NOTIFY recordChanged)
    Q_PROPERTY(QString factsLine READ factsLine NOTIFY recordChanged)
    Q_PROPERTY(QString overview READ overview NOTIFY recordChanged)
    Q_PROPERTY(bool hasBackdrop READ hasBackdrop NOTIFY recordChanged)
    Q_PROPERTY(bool showsPrimary READ showsPrimary NOTIFY recordChanged)
    Q_PROPERTY(QString primaryTitle READ primaryTitle NOTIFY recordChanged)
    Q_PROPERTY(bool showsFromStart READ showsFromStart NOTIFY recordChanged)
    Q_PROPERTY(zavelo::ui::DownloadButtonState buttonState READ buttonState NOTIFY recordChanged)
    Q_PROPERTY(QString confirmTitle READ confirmTitle NOTIFY recordChanged)
    Q_PROPERTY(QString confirmDestructive READ confirmDestructive NOTIFY recordChanged)
    Q_PROPERTY(QString confirmCancel READ confirmCancel NOTIFY recordChanged)

public:
    explicit DownloadedTitle(QObject *parent = nullptr);

    DownloadsModel *downloads() const;
    void setDownloads(DownloadsModel *downloads);
    QString itemID() const;
    void setItemID(const QString &itemID);

    bool hasRecord() const;
    QVariant itemValue() const;
    QString name() const;
    QString seriesName() const;
    QString factsLine() const;
    QString overview() const;
    bool hasBackdrop() const;
    bool showsPrimary() const;
    QString primaryTitle() const;
    bool showsFromStart() const;
    ui::DownloadButtonState buttonState() const;
    QString confirmTitle() const;
    QString confirmDestructive() const;
    QString confirmCancel() const;

    /// The width the page's text and buttons take out of `available`.
    Q_INVOKABLE static double
    readableWidth(const zavelo::ui::ZaveloTheme &theme, const zavelo::ui::ZaveloLayout &layout, double available);
    /// 0 for the buttons side by side, 1 stacked, 2 stacked with the secondary ones scrolling sideways.
    Q_INVOKABLE int arrangement(double available, double primary, double secondary, double gap);

    /// Plays or resumes: through the ordinary play request while online with one installed, else the file.
    Q_INVOKABLE void play();
    Q_INVOKABLE void playFromStart();
    /// A failed download starts again at once, through the downloads model so that a refused token signs out;
    /// any other state is to be confirmed first: true then.
    Q_INVOKABLE bool downloadTapped();
    /// Cancels or removes the download, then takes this title's own page off the downloads path when it is last,
    /// then reports `removed`.
    Q_INVOKABLE void confirmRemoval();

Q_SIGNALS:
    void sourceChanged();
    void recordChanged();
    /// A removal asked for here has finished.
    void removed();

private:
    static Task<> removing(QPointer<DownloadedTitle> page, QPointer<DownloadsModel> downloads, DownloadRecord record);
    void follow();
    void reread();

    QPointer<DownloadsModel> m_downloads;
    QString m_itemID;
    std::optional<DownloadRecord> m_record;
};

} // namespace zavelo
