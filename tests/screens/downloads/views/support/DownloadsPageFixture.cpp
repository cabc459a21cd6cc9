/*
 * Fills the fake service with records and a picture folder before building the downloads model
 * over it, and passes that model to the QML page a test opens.
 */
#include "tests/screens/downloads/views/support/DownloadsPageFixture.h"

#include "tests/support/ViewHarness.h"

namespace zavelo::test
{

DownloadsPageFixture::DownloadsPageFixture(QList<DownloadRecord> records, Browse browse, const QString &pictureFolder)
    : browse(browse == Browse::with ? std::make_unique<BrowseFixture>() : nullptr)
{
    service.held = std::move(records);
    service.pictureFolder = pictureFolder;
    restart();
}

QQuickItem *DownloadsPageFixture::open(ViewHarness &view, const QByteArray &qml, QVariantMap properties)
{
    properties.insert(QStringLiteral("downloads"), QVariant::fromValue(model.get()));
    return view.load(qml, properties);
}

void DownloadsPageFixture::restart()
{
    // A page opened earlier was given a pointer to the model replaced here, so it has to be opened
    // again.
    model = std::make_unique<DownloadsModel>(service, nullptr);
}

QVariant DownloadsPageFixture::browseModel() const
{
    return QVariant::fromValue(browse ? browse->browse.get() : nullptr);
}

} // namespace zavelo::test
