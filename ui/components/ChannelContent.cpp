/*
 * Carries a channel's texts and progress between QML, where a missing value is an undefined
 * variant, and C++, where it is an empty optional. `content` converts inwards, the `...Value`
 * getters convert back out, and the remaining rules build display lines from the optionals.
 */
#include "ui/components/ChannelContent.h"
#include "ui/components/OptionalText.h"

namespace zavelo::ui
{

namespace
{
template<class T>
QVariant variantOf(const std::optional<T> &value)
{
    // An empty optional becomes an invalid variant, which QML sees as undefined and can tell from
    // an empty text or a zero.
    return value ? QVariant::fromValue(*value) : QVariant();
}

bool present(const QVariant &value)
{
    return value.isValid() && !value.isNull();
}
} // namespace

QVariant ChannelContent::numberValue() const
{
    return variantOf(number);
}

QVariant ChannelContent::programmeValue() const
{
    return variantOf(programme);
}

QVariant ChannelContent::progressValue() const
{
    return variantOf(progress);
}

QVariant ChannelContent::detailValue() const
{
    return variantOf(detail);
}

QVariant ChannelContent::timeLeftValue() const
{
    return variantOf(timeLeft);
}

ChannelContent ChannelRules::content(const QString &name,
                                     const QVariant &number,
                                     const QVariant &programme,
                                     const QVariant &progress,
                                     const QVariant &detail,
                                     const QVariant &timeLeft,
                                     bool isFavorite,
                                     const QString &favouriteLabel)
{
    // Values are matched by position, and several neighbours share a type, so a change in their
    // order could swap texts without a compile error.
    return {name,
            optionalText(number),
            optionalText(programme),
            present(progress) ? std::optional(progress.toDouble()) : std::nullopt,
            optionalText(detail),
            optionalText(timeLeft),
            isFavorite,
            favouriteLabel};
}

QString ChannelRules::numberPrefix(const ChannelContent &content)
{
    // Ends at the dot with no space after it: number 7 gives "7 ·", while `rowTitle` gives "7 ·
    // News" for a channel named News.
    return content.number ? *content.number + QStringLiteral(" ·") : QString();
}

QString ChannelRules::programmeLine(const ChannelContent &content)
{
    // A single space stands in for a missing programme, so the line is not left empty.
    return content.programme.value_or(QStringLiteral(" "));
}

QString ChannelRules::rowTitle(const ChannelContent &content)
{
    return content.number ? *content.number + QStringLiteral(" · ") + content.name : content.name;
}

} // namespace zavelo::ui
