#include "CutLiveStream.h"

namespace zavelo::test
{

bool CutLiveStream::serve(LiveSessionFixture &fixture, const QByteArray &media, Break how)
{
    breaking = std::make_unique<FileHttpServer>(media);
    whole = std::make_unique<FileHttpServer>(media);
    if (!breaking->listen() || !whole->listen())
        return false;
    // Long enough for the picture to start, short enough that the tests do not sit through real playback.
    const qint64 oneSecond = media.size() / 30;
    if (how == Break::cut)
        breaking->cutAt(oneSecond);
    else
        breaking->stallAt(oneSecond);
    fixture.server.setLiveMedia({breaking->url(QStringLiteral("/live")), whole->url(QStringLiteral("/live"))});
    return true;
}

} // namespace zavelo::test
