#pragma once

#include "app/model/AppModel.h"
#include "artwork/ArtworkStore.h"
#include "screens/player/PlayerBox.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <memory>

namespace zavelo
{
class PlayerScreen;
class LivePlayerScreen;
} // namespace zavelo

namespace zavelo::view
{

/// Builds the player screen of the layer's kind over the application model, and builds it again when the kind
/// changes: the new screen comes on before the old one goes, so the Close command keeps the newer screen's close.
class PlayerScreenHost : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(zavelo::AppModel *app READ app WRITE setApp NOTIFY appChanged REQUIRED)
    /// A Root.Layer value.
    Q_PROPERTY(int kind READ kind WRITE setKind NOTIFY kindChanged REQUIRED)
    Q_PROPERTY(zavelo::PlayerBox *box READ box NOTIFY boxChanged)
    /// The signed-in window's pictures, which the next-episode card draws from; null without a browse model.
    Q_PROPERTY(zavelo::ArtworkStore *artwork READ artwork NOTIFY artworkChanged)

public:
    explicit PlayerScreenHost(QObject *parent = nullptr);
    ~PlayerScreenHost() override;

    AppModel *app() const;
    void setApp(AppModel *app);
    int kind() const
    {
        return m_kind;
    }
    void setKind(int kind);
    PlayerBox *box() const;
    ArtworkStore *artwork() const;

    void classBegin() override;
    void componentComplete() override;

Q_SIGNALS:
    void appChanged();
    void kindChanged();
    void boxChanged();
    void artworkChanged();

private:
    void build();

    QPointer<AppModel> m_app;
    int m_kind = 0;
    bool m_complete = false;
    std::unique_ptr<PlayerScreen> m_screen;
    std::unique_ptr<LivePlayerScreen> m_liveScreen;
};

} // namespace zavelo::view
