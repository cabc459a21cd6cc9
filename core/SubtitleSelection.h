#pragma once

#include "core/LanguageCode.h"

#include <optional>

namespace zavelo
{

/// A subtitle told by what can be found again among another title's tracks: subtitles in a language, forced or
/// not, a subtitle track that names no language, or none. The player reports the one it shows in these terms;
/// a series remembers the one last chosen.
class SubtitleSelection
{
public:
    enum class Kind { language, unnamed, off };

    static SubtitleSelection language(LanguageCode code, bool forced)
    {
        return SubtitleSelection(Kind::language, std::move(code), forced);
    }
    static SubtitleSelection unnamed(bool forced)
    {
        return SubtitleSelection(Kind::unnamed, std::nullopt, forced);
    }
    static SubtitleSelection off()
    {
        return SubtitleSelection(Kind::off, std::nullopt, false);
    }

    Kind kind() const
    {
        return m_kind;
    }
    /// Present exactly for `language`.
    const std::optional<LanguageCode> &code() const
    {
        return m_code;
    }
    /// False for `off`.
    bool forced() const
    {
        return m_forced;
    }

    friend bool operator==(const SubtitleSelection &, const SubtitleSelection &) = default;

private:
    SubtitleSelection(Kind kind, std::optional<LanguageCode> code, bool forced)
        : m_kind(kind)
        , m_code(std::move(code))
        , m_forced(forced)
    {
    }

    Kind m_kind;
    std::optional<LanguageCode> m_code;
    bool m_forced;
};

} // namespace zavelo
