#include "CutLiveStream.h"

namespace zavelo::test
{

bool CutLiveStream::serve(LiveSessionFixture &fixture, const QByteArray &media, Break how)
{
    breaking = std::make_unique<FileHttpServer>(media);
    whole = std::make_unique<FileHttpServer>(media);
    if (!breaking->listen() || !whole->listen())
        return false;
    const qint64 threeSeconds = media.size() / 10;
    if (how == Break::cut)
        breaking->cutAt(threeSeconds);
    else
        breaking->stallAt(threeSeconds);
    fixture.server.setLiveMedia({breaking->url(QStringLiteral("/live")), whole->url(QStringLiteral("/live"))});
    return true;
}

} // namespace zavelo::test
