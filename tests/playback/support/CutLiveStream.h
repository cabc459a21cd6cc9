#pragma once

#include "FileHttpServer.h"
#include "LiveSessionFixture.h"

#include <memory>

namespace zavelo::test
{

/// A live channel whose first stream breaks after about a second of picture while every later one plays whole:
/// the fake server hands out the breaking server's address first, then the whole one's.
struct CutLiveStream {
    /// How the first stream breaks: its connection closes, or it stops sending and keeps the connection open.
    enum class Break { cut, stall };

    /// Starts both servers of `media` and gives their addresses to the fixture's server, replacing any served
    /// before. False when a server could not listen.
    bool serve(LiveSessionFixture &fixture, const QByteArray &media, Break how = Break::cut);

    std::unique_ptr<FileHttpServer> breaking;
    std::unique_ptr<FileHttpServer> whole;
};

} // namespace zavelo::test
