#pragma once

#include "screens/downloads/model/DownloadsModel.h"
#include "tests/screens/downloads/support/FakeDownloadService.h"
#include "tests/support/BrowseFixture.h"

#include <QVariantMap>
#include <memory>

class QQuickItem;
class ViewHarness;

namespace zavelo::test
{

/// What a downloads page is shown over in a test: the real downloads model over a fake download service that
/// holds `records`, and, for the pages that open titles online, the browse model over the fake server.
class DownloadsPageFixture
{
public:
    enum class Browse { without, with };

    /// `pictureFolder` is where the service finds the pictures stored on the device (see StoredPictures).
    explicit DownloadsPageFixture(QList<DownloadRecord> records,
                                  Browse browse = Browse::without,
                                  const QString &pictureFolder = {});

    /// Loads `qml` into the view with the downloads model as its `downloads` and the other `properties`; null
    /// (with the errors among the view's warnings) when it does not load.
    QQuickItem *open(ViewHarness &view, const QByteArray &qml, QVariantMap properties = {});
    /// The browse model, as a QML property's value.
    QVariant browseModel() const;
    /// Makes the downloads model again over the service as it is now, as the application does when it starts.
    void restart();

    std::unique_ptr<BrowseFixture> browse;
    FakeDownloadService service;
    std::unique_ptr<DownloadsModel> model;
};

} // namespace zavelo::test
