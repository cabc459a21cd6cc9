#pragma once

#include "app/model/AppModel.h"
#include "screens/browse/BrowseModel.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace zavelo::view
{

/// What the signed-in window's root is built from besides the texts the application model names: the browse
/// model (only the application's own: a stand-in has none of the views' needs), the saved server's address,
/// the version and the window's title-row table. While it lives, the title-row entries of places that are gone
/// are dropped whenever the places change, so the title row never shows a page of a removed place.
class SignedInRoot : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zavelo::AppModel *app READ app WRITE setApp NOTIFY appChanged REQUIRED)
    /// Null while the application has none of its own.
    Q_PROPERTY(zavelo::BrowseModel *browse READ browse NOTIFY browseChanged)
    /// Whether `browse` is a model. Its change is told before `browse`'s when the model goes and after it when one
    /// comes, so that a view loaded while it is true is gone before its bindings could read the model as null.
    Q_PROPERTY(bool browsing READ browsing NOTIFY browsingChanged)
    Q_PROPERTY(QString serverAddress READ serverAddress NOTIFY browseChanged)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(zavelo::TitleRowSlot *titleRow READ titleRow NOTIFY appChanged)

public:
    explicit SignedInRoot(QObject *parent = nullptr);

    AppModel *app() const;
    void setApp(AppModel *app);
    BrowseModel *browse() const;
    bool browsing() const;
    QString serverAddress() const;
    static QString version();
    TitleRowSlot *titleRow() const;

Q_SIGNALS:
    void appChanged();
    void browseChanged();
    void browsingChanged();

private:
    void followLibrary();
    void prune();

    QPointer<AppModel> m_app;
    QPointer<BrowseModel> m_browse;
};

} // namespace zavelo::view
