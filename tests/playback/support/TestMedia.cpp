/*
 * Generates the media files for playback tests in a folder of its own by running ffmpeg on
 * synthetic pictures and tones. One set of inputs is encoded twice, as Matroska and as MP4, beside
 * a short clip without sound and a file that is not media. The path methods only build names, so
 * the files exist only after make has succeeded.
 */
#include "TestMedia.h"

#include <QFile>
#include <QProcess>
#include <QStringList>

namespace zavelo::test
{

namespace
{

bool runFfmpeg(const QStringList &arguments)
{
    QProcess ffmpeg;
    // Without -y ffmpeg would ask before overwriting an existing file instead of going ahead.
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 QStringList{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y")} + arguments);
    // Waits up to 60 seconds. An ffmpeg that cannot be started, runs longer, crashes or exits with
    // an error gives false.
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

QStringList mediaArguments(const QString &subtitles, const QString &subtitleCodec, const QString &output)
{
    // The picture and both tones share this length, so those streams end together.
    const auto length = QString::number(TestMedia::seconds);
    // Inputs are numbered in the order given: 0 picture, 1 and 2 tones, 3 subtitles. The maps keep
    // that order, which gives the output streams the indexes 0 to 3. The subtitle codec is a
    // parameter because MP4 does not take SRT as it is.
    return {
        QStringLiteral("-f"),
        QStringLiteral("lavfi"),
        QStringLiteral("-i"),
        QStringLiteral("testsrc=duration=%1:size=320x240:rate=25").arg(length),
        QStringLiteral("-f"),
        QStringLiteral("lavfi"),
        QStringLiteral("-i"),
        QStringLiteral("sine=frequency=440:duration=%1").arg(length),
        QStringLiteral("-f"),
        QStringLiteral("lavfi"),
        QStringLiteral("-i"),
        QStringLiteral("sine=frequency=880:duration=%1").arg(length),
        QStringLiteral("-i"),
        subtitles,
        QStringLiteral("-map"),
        QStringLiteral("0:v"),
        QStringLiteral("-map"),
        QStringLiteral("1:a"),
        QStringLiteral("-map"),
        QStringLiteral("2:a"),
        QStringLiteral("-map"),
        QStringLiteral("3:s"),
        QStringLiteral("-c:v"),
        QStringLiteral("libx264"),
        QStringLiteral("-preset"),
        QStringLiteral("ultrafast"),
        QStringLiteral("-c:a"),
        QStringLiteral("aac"),
        QStringLiteral("-c:s"),
        subtitleCodec,
        QStringLiteral("-metadata:s:a:0"),
        QStringLiteral("language=eng"),
        QStringLiteral("-metadata:s:a:1"),
        QStringLiteral("language=ger"),
        QStringLiteral("-metadata:s:s:0"),
        QStringLiteral("language=eng"),
        output,
    };
}

} // namespace

bool TestMedia::make()
{
    if (!m_folder.isValid())
        return false;
    QFile subtitles(m_folder.filePath(QStringLiteral("subtitles.srt")));
    if (!subtitles.open(QIODevice::WriteOnly))
        return false;
    subtitles.write("1\n00:00:00,000 --> 00:00:05,000\nHello\n\n");
    // Closing flushes the text to disk before ffmpeg, a separate process, reads it.
    subtitles.close();
    QFile junk(this->junk());
    if (!junk.open(QIODevice::WriteOnly))
        return false;
    // 64 KiB of one repeated byte under a Matroska name, so the extension promises what the
    // content does not hold.
    junk.write(QByteArray(64 * 1024, '\x5a'));
    junk.close();
    const QStringList silentArguments{
        QStringLiteral("-f"),
        QStringLiteral("lavfi"),
        QStringLiteral("-i"),
        QStringLiteral("testsrc=duration=2:size=160x120:rate=25"),
        QStringLiteral("-c:v"),
        QStringLiteral("libx264"),
        QStringLiteral("-preset"),
        QStringLiteral("ultrafast"),
        silent(),
    };
    // The runs go one after another and the first failure skips the rest.
    return runFfmpeg(mediaArguments(subtitles.fileName(), QStringLiteral("srt"), matroska()))
        && runFfmpeg(mediaArguments(subtitles.fileName(), QStringLiteral("mov_text"), mp4()))
        && runFfmpeg(silentArguments);
}

QString TestMedia::matroska() const
{
    return m_folder.filePath(QStringLiteral("title.mkv"));
}

QString TestMedia::mp4() const
{
    return m_folder.filePath(QStringLiteral("title.mp4"));
}

QString TestMedia::silent() const
{
    return m_folder.filePath(QStringLiteral("silent.mkv"));
}

QString TestMedia::junk() const
{
    return m_folder.filePath(QStringLiteral("junk.mkv"));
}

QString TestMedia::missing() const
{
    // Nothing in make writes this name, so a player given the path finds no file.
    return m_folder.filePath(QStringLiteral("missing.mkv"));
}

} // namespace zavelo::test
