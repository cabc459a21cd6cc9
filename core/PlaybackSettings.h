#pragma once

#include "core/Duration.h"
#include "core/JsonFwd.h"
#include "core/LanguageCode.h"

#include <optional>

namespace zavelo
{

/// A fixed language, or whatever the device's own language preferences say.
class LanguageChoice
{
public:
    static LanguageChoice language(LanguageCode code)
    {
        return LanguageChoice(std::move(code));
    }
    static LanguageChoice device()
    {
        return LanguageChoice(std::nullopt);
    }

    bool isDevice() const
    {
        return !m_code.has_value();
    }
    /// The fixed language; absent for `device`.
    const std::optional<LanguageCode> &code() const
    {
        return m_code;
    }

    friend bool operator==(const LanguageChoice &, const LanguageChoice &) = default;

private:
    explicit LanguageChoice(std::optional<LanguageCode> code)
        : m_code(std::move(code))
    {
    }

    std::optional<LanguageCode> m_code;
};

enum class SubtitleMode { automatic, off, always, foreignAudio };

template<>
struct EnumTexts<SubtitleMode> {
    static constexpr bool keyedCase = false;
    static constexpr std::array<std::pair<SubtitleMode, std::string_view>, 4> table{{
        {SubtitleMode::automatic, "automatic"},
        {SubtitleMode::off, "off"},
        {SubtitleMode::always, "always"},
        {SubtitleMode::foreignAudio, "foreignAudio"},
    }};
};

enum class SegmentSkipMode { showButton, skipAutomatically, off };

template<>
struct EnumTexts<SegmentSkipMode> {
    static constexpr bool keyedCase = false;
    static constexpr std::array<std::pair<SegmentSkipMode, std::string_view>, 3> table{{
        {SegmentSkipMode::showButton, "showButton"},
        {SegmentSkipMode::skipAutomatically, "skipAutomatically"},
        {SegmentSkipMode::off, "off"},
    }};
};

struct PlaybackSettings {
    /// The help text of the settings page states it in whole seconds.
    static constexpr Duration autoplayCountdown = Duration::seconds(10);

    LanguageChoice audioLanguage;
    SubtitleMode subtitles;
    LanguageChoice subtitleLanguage;
    bool autoplayNextEpisode;
    bool rememberPerSeries;
    SegmentSkipMode segmentSkip;

    /// How long the player counts down before the next episode; absent when autoplay is off.
    std::optional<Duration> autoplayDelay() const
    {
        return autoplayNextEpisode ? std::optional(autoplayCountdown) : std::nullopt;
    }

    friend bool operator==(const PlaybackSettings &, const PlaybackSettings &) = default;
};

struct DownloadSettings {
    bool allowsCellular;

    friend bool operator==(const DownloadSettings &, const DownloadSettings &) = default;
};

struct HomeSettings {
    bool showsTodaysPicks;
    bool showsUpNext;

    friend bool operator==(const HomeSettings &, const HomeSettings &) = default;
};

} // namespace zavelo
