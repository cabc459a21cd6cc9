/*
 * Chooses the face, letters and font of a person picture; letters are cut by firstCharacter before
 * upper-casing, so an accent stays with its letter.
 */
#include "ui/views/rules/AvatarRules.h"

#include "ui/views/rules/TextUnits.h"

namespace zavelo::ui
{

AvatarFace AvatarRules::face(bool hasPicture, const QString &name)
{
    if (hasPicture)
        return AvatarFace::Picture;
    return name.isEmpty() ? AvatarFace::Symbol : AvatarFace::Initial;
}

QString AvatarRules::initial(const QString &name)
{
    return firstCharacter(name).toUpper();
}

QString AvatarRules::initials(const QString &name)
{
    // Only the space splits words: a tab or another blank stays inside its word.
    const QStringList words = name.split(u' ', Qt::SkipEmptyParts);
    if (words.size() < 2)
        return firstCharacter(name).toUpper();
    // Middle words are skipped: "Ada Maria Lovelace" gives "AL".
    return (firstCharacter(words.first()) + firstCharacter(words.last())).toUpper();
}

FontRole AvatarRules::headshotFont(double size, const ZaveloTheme &theme)
{
    // The comparison is strict, so a headshot of exactly the theme's size keeps the title font.
    return size > theme.headshotSize ? FontRole::Display : FontRole::Title;
}

} // namespace zavelo::ui
