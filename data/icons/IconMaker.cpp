// Writes the program's icon into an icon theme's folders, from the code that draws it in the window:
//
//     zavelo-iconmaker <folder> <icon name> <size>...
//
// <folder>/hicolor/<size>x<size>/apps/<icon name>.png for each size, and <folder>/hicolor/scalable/apps/<icon
// name>.svg.

#include "ui/mark/ZaveAppIcon.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

namespace
{

using zavelo::ui::drawZaveAppIcon;
using zavelo::ui::zaveAppIconImage;

/// The drawing's own unit box: the vector icon keeps the coordinates it is drawn in.
constexpr int vectorSide = 100;

// The answer is false every time, so a caller can report and fail in a single expression, as in
// `step() || fail(...)`.
bool fail(const QString &message)
{
    std::fprintf(stderr, "zavelo-iconmaker: %s\n", qPrintable(message));
    return false;
}

// mkpath() creates missing parents and also succeeds when the folder already exists, so repeated
// runs into the same theme work.
bool makeFolder(const QString &path)
{
    return QDir().mkpath(path) || fail(QStringLiteral("cannot make %1").arg(path));
}

// The && stops at a folder that could not be made, which makeFolder() has already reported, so one
// failure prints one message.
bool writePicture(const QString &theme, const QString &name, int side)
{
    // %2 stands twice and both are filled by the one side: 48 gives `48x48/apps` under the theme
    // folder.
    const QString folder = QStringLiteral("%1/%2x%2/apps").arg(theme).arg(side);
    const QString path = QStringLiteral("%1/%2.png").arg(folder, name);
    return makeFolder(folder)
        && (zaveAppIconImage(side).save(path, "PNG") || fail(QStringLiteral("cannot write %1").arg(path)));
}

bool writeVector(const QString &theme, const QString &name)
{
    const QString folder = theme + QStringLiteral("/scalable/apps");
    if (!makeFolder(folder))
        return false;
    const QString path = QStringLiteral("%1/%2.svg").arg(folder, name);
    QSvgGenerator svg;
    // The file, size and view box have to be set before the painter begins, since the generator
    // refuses changes to them while it is being painted on.
    svg.setFileName(path);
    svg.setTitle(name);
    svg.setSize(QSize(vectorSide, vectorSide));
    svg.setViewBox(QRect(0, 0, vectorSide, vectorSide));
    QPainter painter;
    // Beginning opens the output file, so a path that cannot be written shows up here.
    if (!painter.begin(&svg))
        return fail(QStringLiteral("cannot write %1").arg(path));
    drawZaveAppIcon(painter, vectorSide);
    // Ended explicitly so that its result can decide the answer; the painter's destructor would
    // end it too, but drop that result.
    return painter.end() || fail(QStringLiteral("cannot write %1").arg(path));
}

} // namespace

// Exit codes: 0 when everything was written, 1 when a folder or file could not be, 2 for wrong
// arguments.
int main(int argc, char **argv)
{
    const QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    // The program's own name is already cut off, so three is the least: folder, icon name and one
    // size.
    if (arguments.size() < 3) {
        fail(QStringLiteral("usage: zavelo-iconmaker <folder> <icon name> <size>..."));
        return 2;
    }
    const QString theme = arguments.at(0) + QStringLiteral("/hicolor");
    const QString &name = arguments.at(1);
    // Sizes are checked as they are reached, not beforehand: with `16 big`, the 16 pixel picture
    // is already on disk when `big` ends the run with 2.
    for (const QString &text : arguments.mid(2)) {
        bool number = false;
        const int side = text.toInt(&number);
        // toInt() needs the whole text to be a number, so `48px` is refused just as 0 and negative
        // sizes are.
        if (!number || side <= 0) {
            fail(QStringLiteral("not a size: %1").arg(text));
            return 2;
        }
        if (!writePicture(theme, name, side))
            return 1;
    }
    return writeVector(theme, name) ? 0 : 1;
}
