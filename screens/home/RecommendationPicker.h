#pragma once

#include "core/Recommendation.h"

#include <QDate>
#include <QList>
#include <QString>

namespace zavelo
{

/// The day's picks: a selection that looks random, stays the same all day for the same titles, and changes
/// with the day.
namespace RecommendationPicker
{

/// Era, year, month and day of the local date without padding: "1-2026-3-7". Changes at local midnight.
QString dayKey(const QDate &localDate);
/// Today's key from the local calendar.
QString dayKey();

/// Higher rating first (none counts lowest), then name, then id, compared by code point after NFC.
bool ranksBefore(const RecommendationTitle &a, const RecommendationTitle &b);

/// The three genres most titles share, by count, then by id.
QList<QString> topGenres(const QList<RecommendationTitle> &titles);

/// Unplayed, not started, not excluded (by id or by an excluded episode's series), each once.
QList<RecommendationTitle> candidates(const QList<RecommendationTitle> &titles, const QList<Item> &excluded);

/// Every primary candidate in rank order, topped up to `limit` from the fallback candidates.
QList<RecommendationTitle> pool(const QList<RecommendationTitle> &primary,
                                const QList<RecommendationTitle> &fallback,
                                const QList<Item> &excluded,
                                qsizetype limit);

/// 64-bit FNV-1a of the UTF-8 bytes.
quint64 fnv1a(const QByteArray &bytes);

/// SplitMix64: each draw advances `state` and gives the next number.
quint64 splitMix64(quint64 &state);

/// The pool in rank order, shuffled by a generator seeded from "seedA|seedB", cut to `limit`, back in rank
/// order.
QList<Item>
dailyShuffle(const QList<RecommendationTitle> &pool, const QString &seedA, const QString &seedB, qsizetype limit);

} // namespace RecommendationPicker

} // namespace zavelo
