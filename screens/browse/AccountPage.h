#pragma once

#include <QString>

namespace zavelo
{

/// A page of the account overlay's own stack.
struct AccountPage {
    enum class Kind { language, languageSearch, about, settings, libraries, subtitles, segmentSkip, appIcon };

    Kind kind = Kind::settings;
    /// The language slot of the language pages, the document of the about page; empty for the others.
    QString argument;

    static AccountPage settings()
    {
        return {};
    }

    friend bool operator==(const AccountPage &, const AccountPage &) = default;
};

} // namespace zavelo
