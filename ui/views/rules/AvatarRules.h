#pragma once

#include "ui/theme/ZaveloTheme.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

// The letters and faces of the person pictures: the account avatar, its lettered disc and the cast headshot.

namespace zavelo::ui
{

namespace AvatarFaceNamespace
{
Q_NAMESPACE
QML_NAMED_ELEMENT(AvatarFace)
/// Which face an account avatar shows.
enum class AvatarFace { Picture, Initial, Symbol };
Q_ENUM_NS(AvatarFace)
} // namespace AvatarFaceNamespace
using AvatarFaceNamespace::AvatarFace;

/// The avatar rules, for QML and C++.
class AvatarRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The picture when there is one, else the initial of a non-empty name, else the person symbol.
    Q_INVOKABLE static zavelo::ui::AvatarFaceNamespace::AvatarFace face(bool hasPicture, const QString &name);
    /// The name's first character (as the reader sees it: a letter with its combining marks, or one emoji),
    /// upper-cased with full case mapping, so a sharp s gives two letters; empty for an empty name. The name is not
    /// trimmed.
    Q_INVOKABLE static QString initial(const QString &name);
    /// First letters of the first and last words when the name has at least two words split at spaces only, else
    /// the name's first character; upper-cased.
    Q_INVOKABLE static QString initials(const QString &name);
    /// The person page's larger headshot takes the display font; a card's headshot the title font.
    Q_INVOKABLE static zavelo::ui::FontRoleNamespace::FontRole headshotFont(double size,
                                                                            const zavelo::ui::ZaveloTheme &theme);
};

} // namespace zavelo::ui
