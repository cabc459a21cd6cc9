#pragma once

#include <QString>
#include <QTemporaryDir>

namespace zavelo::test
{

/// Media files made with ffmpeg into a temporary folder: six seconds of a test picture with an English and a
/// German audio track (in that order) and an English subtitle track, as Matroska and as MP4; two seconds of the
/// picture without any sound; a file of junk bytes; and the path of a file that does not exist.
class TestMedia
{
public:
    /// False when ffmpeg is missing or failed.
    bool make();

    QString matroska() const;
    QString mp4() const;
    QString silent() const;
    QString junk() const;
    QString missing() const;

    static constexpr double seconds = 6.0;

private:
    QTemporaryDir m_folder;
};

} // namespace zavelo::test
