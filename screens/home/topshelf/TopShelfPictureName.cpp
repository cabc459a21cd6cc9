/*
 * Derives picture file names from an item, kind and tag, and checks a finished name against the
 * same alphabet and limit. Characters other than ASCII letters, digits and the hyphen are dropped
 * from the identifier and the tag, so neither can bring a path separator or a dot into the name.
 */
#include "screens/home/topshelf/TopShelfPictureName.h"

#include "core/Json.h"

#include <QUuid>

namespace zavelo::TopShelfPictureName
{

namespace
{

constexpr qsizetype stemLimit = 64;
constexpr qsizetype nameLimit = 128;
constexpr QStringView suffix = u".jpg";

bool isNameCharacter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-';
}

QString filtered(const QString &text)
{
    QString result;
    for (const QChar c : text)
        if (isNameCharacter(c))
            result.append(c);
    return result;
}

} // namespace

QString make(const QString &itemID, ArtworkKind kind, const std::optional<QString> &tag)
{
    QString stem = filtered(itemID).left(stemLimit);
    if (stem.isEmpty())
        stem = QStringLiteral("x");
    QString tagPart = tag ? filtered(*tag) : QString();
    // A tag left empty by the filter is treated like a missing one. Id128 is the form without
    // braces and hyphens, so this part is 'u' and 32 hexadecimal digits.
    if (tagPart.isEmpty())
        tagPart = QLatin1Char('u') + QString::fromLatin1(QUuid::createUuid().toByteArray(QUuid::Id128));
    const QString prefix =
        stem + QLatin1Char('-') + QString::fromUtf8(json::write(kind).get<std::string>()) + QLatin1Char('-');
    // The tag is what gets cut: with a prefix of 71 characters, 128 - 4 - 71 leaves 53 for it.
    const qsizetype room = std::max<qsizetype>(1, nameLimit - suffix.size() - prefix.size());
    return prefix + tagPart.left(room) + suffix.toString();
}

bool isValid(const QString &name)
{
    if (!name.endsWith(suffix) || name.toUtf8().size() > nameLimit)
        return false;
    const QStringView stem = QStringView(name).chopped(suffix.size());
    return !stem.isEmpty() && std::all_of(stem.begin(), stem.end(), isNameCharacter);
}

} // namespace zavelo::TopShelfPictureName
