#include "ui/views/rules/AvatarRules.h"

#include "ui/views/rules/TextUnits.h"

namespace zavelo::ui
{

AvatarFace avatarFace(bool hasPicture, const QString &name)
{
    if (hasPicture)
        return AvatarFace::Picture;
    return name.isEmpty() ? AvatarFace::Symbol : AvatarFace::Initial;
}

QString nameInitial(const QString &name)
{
    return firstCharacter(name).toUpper();
}

QString headshotInitials(const QString &name)
{
    // Only the space splits words: a tab or another blank stays inside its word.
    const QStringList words = name.split(u' ', Qt::SkipEmptyParts);
    if (words.size() < 2)
        return firstCharacter(name).toUpper();
    return (firstCharacter(words.first()) + firstCharacter(words.last())).toUpper();
}

FontRole headshotFontRole(double size, const ZaveloTheme &theme)
{
    return size > theme.headshotSize ? FontRole::Display : FontRole::Title;
}

AvatarFace AvatarRules::face(bool hasPicture, const QString &name) const
{
    return avatarFace(hasPicture, name);
}

QString AvatarRules::initial(const QString &name) const
{
    return nameInitial(name);
}

QString AvatarRules::initials(const QString &name) const
{
    return headshotInitials(name);
}

FontRole AvatarRules::headshotFont(double size, const ZaveloTheme &theme) const
{
    return headshotFontRole(size, theme);
}

} // namespace zavelo::ui
