/*
 * Maps symbols to image names, and image names to bundled picture files. The first table is
 * indexed by the enumerator's value and the second is searched by name, so a symbol reaches its
 * picture through symbolImageName() and then source(). The second table also has names outside the
 * enumeration, which source() answers but symbolFromImageName() does not. A new symbol needs an
 * enumerator, a name at the same position in the first table, a raised zaveloSymbolCount and a row
 * in the second table.
 */
#include "ui/symbols/ZaveloSymbol.h"

#include "ui/resources/ResourceBundle.h"

#include <array>

namespace zavelo::ui
{

namespace
{

// Image names of the symbol set, in the order of ZaveloSymbol.
constexpr std::array<const char16_t *, zaveloSymbolCount> imageNames{
    u"play.fill",
    u"checkmark.circle",
    u"checkmark.circle.fill",
    u"arrow.down.circle",
    u"arrow.down.circle.fill",
    u"wifi",
    u"arrow.clockwise",
    u"arrow.counterclockwise.circle",
    u"wifi.circle",
    u"arrow.clockwise.circle",
    u"trash",
    u"xmark.circle",
    u"minus.circle.fill",
    u"zave-glyph",
    u"film",
    u"play.square.stack",
    u"video",
    u"music.note.tv",
    u"play.rectangle.on.rectangle",
    u"photo",
    u"book.closed",
    u"square.stack",
    u"folder",
    u"music.note",
    u"person.crop.circle",
    u"gearshape",
    u"dot.radiowaves.left.and.right",
    u"star.fill",
    u"chevron.down",
    u"line.3.horizontal.decrease",
    u"line.3.horizontal.decrease.circle.fill",
    u"list.bullet",
    u"square.grid.2x2",
    u"xmark",
    u"ellipsis.circle",
    u"rectangle.stack",
    u"exclamationmark.circle.fill",
    u"network",
    u"iphone",
    u"arrow.up.right",
};

// A row of the picture table. The search stops at the first match, so a second row with the same
// name would never be reached.
struct SymbolFile {
    const char16_t *name;
    // Relative to the bundle's icons folder.
    const char16_t *file;
};

// Each symbol name with the bundled glyph that draws it: the nearest Material Symbols Rounded picture, "-fill"
// for the filled variants.
constexpr SymbolFile symbolFiles[] = {
    {u"play.fill", u"play_arrow-fill.svg"},
    {u"checkmark.circle", u"check_circle.svg"},
    {u"checkmark.circle.fill", u"check_circle-fill.svg"},
    {u"arrow.down.circle", u"arrow_circle_down.svg"},
    {u"arrow.down.circle.fill", u"arrow_circle_down-fill.svg"},
    {u"wifi", u"wifi.svg"},
    {u"arrow.clockwise", u"refresh.svg"},
    {u"arrow.counterclockwise.circle", u"replay.svg"},
    {u"wifi.circle", u"network_wifi.svg"},
    {u"arrow.clockwise.circle", u"change_circle.svg"},
    {u"trash", u"delete.svg"},
    {u"xmark.circle", u"cancel.svg"},
    {u"minus.circle.fill", u"do_not_disturb_on-fill.svg"},
    {u"zave-glyph", u"zave-glyph.svg"},
    {u"film", u"movie.svg"},
    {u"play.square.stack", u"video_library.svg"},
    {u"video", u"videocam.svg"},
    {u"music.note.tv", u"music_video.svg"},
    {u"play.rectangle.on.rectangle", u"subscriptions.svg"},
    {u"photo", u"photo.svg"},
    {u"book.closed", u"book.svg"},
    {u"square.stack", u"stacks.svg"},
    {u"folder", u"folder.svg"},
    {u"music.note", u"music_note.svg"},
    {u"person.crop.circle", u"account_circle.svg"},
    {u"gearshape", u"settings.svg"},
    {u"dot.radiowaves.left.and.right", u"sensors.svg"},
    {u"star.fill", u"star-fill.svg"},
    {u"chevron.down", u"keyboard_arrow_down.svg"},
    {u"line.3.horizontal.decrease", u"filter_list.svg"},
    {u"line.3.horizontal.decrease.circle.fill", u"filter_alt-fill.svg"},
    {u"list.bullet", u"format_list_bulleted.svg"},
    {u"square.grid.2x2", u"grid_view.svg"},
    {u"xmark", u"close.svg"},
    {u"ellipsis.circle", u"pending.svg"},
    {u"rectangle.stack", u"library_books.svg"},
    {u"exclamationmark.circle.fill", u"error-fill.svg"},
    {u"network", u"language.svg"},
    {u"iphone", u"mobile.svg"},
    {u"arrow.up.right", u"north_east.svg"},
    // Symbol names the window chrome, panels and rows use beyond the set.
    {u"sidebar.left", u"dock_to_right.svg"},
    {u"chevron.backward", u"chevron_left.svg"},
    {u"chevron.right", u"chevron_right.svg"},
    {u"checkmark", u"check.svg"},
    {u"server.rack", u"dns.svg"},
    {u"arrow.up.arrow.down", u"swap_vert.svg"},
    // The player's transport bar.
    {u"pause.fill", u"pause-fill.svg"},
    {u"speaker.wave.2.fill", u"volume_up-fill.svg"},
    {u"speaker.slash.fill", u"volume_off-fill.svg"},
    {u"arrow.up.left.and.arrow.down.right", u"fullscreen.svg"},
    {u"arrow.down.right.and.arrow.up.left", u"fullscreen_exit.svg"},
    {u"pip.enter", u"picture_in_picture_alt.svg"},
};

} // namespace

// The enumerator's value is the index, so the argument must be a declared symbol; the index is not
// checked. Reordering the enumeration without the table would give symbols each other's pictures.
QString symbolImageName(ZaveloSymbol symbol)
{
    return QString::fromUtf16(imageNames[static_cast<std::size_t>(symbol)]);
}

std::optional<ZaveloSymbol> symbolFromImageName(const QString &name)
{
    // The index converts straight back to a symbol because the enumerators count up from 0 without
    // gaps: "film" is found at 14, which is Movies.
    for (std::size_t i = 0; i < imageNames.size(); ++i) {
        if (name == QStringView(imageNames[i]))
            return ZaveloSymbol(i);
    }
    // Names that only the picture table has, such as "pause.fill", end here too.
    return std::nullopt;
}

bool isAsset(ZaveloSymbol symbol)
{
    // Its picture is still found like the others, through the "zave-glyph" row.
    return symbol == ZaveloSymbol::Home;
}

ZaveloSymbol librarySymbol(LibraryIconKind kind)
{
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a newly added kind.
    switch (kind) {
    case LibraryIconKind::movies:
        return ZaveloSymbol::Movies;
    case LibraryIconKind::shows:
        return ZaveloSymbol::TvShows;
    case LibraryIconKind::homeVideos:
        return ZaveloSymbol::Videos;
    case LibraryIconKind::musicVideos:
        return ZaveloSymbol::MusicVideos;
    case LibraryIconKind::liveTV:
        return ZaveloSymbol::LiveTV;
    case LibraryIconKind::other:
        return ZaveloSymbol::Fallback;
    }
    // Reached only by a value that is not a declared kind, such as a converted integer.
    return ZaveloSymbol::Fallback;
}

QUrl ZaveloSymbols::source(const QString &imageName)
{
    for (const SymbolFile &entry : symbolFiles) {
        if (imageName == QStringView(entry.name)) {
            // The bundle is asked for only once a name has matched, so an unknown name never
            // triggers its lookup, which ends the process when no bundle is found. Whether the
            // picture file itself exists is not checked here.
            const QString path = resourceBundle().filePath(QStringLiteral("icons/") + QString::fromUtf16(entry.file));
            // A compiled-in path such as ":/ZaveloUi/icons/wifi.svg" becomes
            // "qrc:/ZaveloUi/icons/wifi.svg", the form QML loads resources by. A bundle beside the
            // executable has an ordinary path and needs a file URL.
            return path.startsWith(u':') ? QUrl(QStringLiteral("qrc") + path) : QUrl::fromLocalFile(path);
        }
    }
    return {};
}

QStringList symbolNames()
{
    QStringList names;
    // Keeps the table's order: the names of the set first, then the additional ones.
    for (const SymbolFile &entry : symbolFiles)
        names.append(QString::fromUtf16(entry.name));
    return names;
}

QUrl ZaveloSymbols::symbolSource(ZaveloSymbol symbol)
{
    // Not empty as long as every name in the first table has a row in the second.
    return source(symbolImageName(symbol));
}

} // namespace zavelo::ui
