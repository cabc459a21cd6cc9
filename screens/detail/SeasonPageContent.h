/*
 * Pairs the state of a season's page with its rows, so that QML can read the kind and the row
 * count from one value. Instances come from the named factories or the default constructor, which
 * yields a loading page. Rows are filled in withRows alone, so the other kinds start out with an
 * empty list.
 */
#pragma once

#include "core/Item.h"

#include <QList>
#include <QMetaType>
#include <QObject>

namespace zavelo
{

/// What one season's episode page shows.
class SeasonPageContent
{
    Q_GADGET
    Q_PROPERTY(Kind kind READ kind)
    Q_PROPERTY(qsizetype rowCount READ rowCount)

public:
    enum class Kind { rows, loading, empty, failed };
    Q_ENUM(Kind)

    SeasonPageContent() = default;

    /// An empty list is `empty`: a page of rows always has some.
    static SeasonPageContent withRows(QList<Item> rows)
    {
        if (rows.isEmpty())
            return SeasonPageContent(Kind::empty);
        SeasonPageContent content(Kind::rows);
        content.m_rows = std::move(rows);
        return content;
    }
    static SeasonPageContent loading()
    {
        return SeasonPageContent(Kind::loading);
    }
    static SeasonPageContent empty()
    {
        return SeasonPageContent(Kind::empty);
    }
    static SeasonPageContent failed()
    {
        return SeasonPageContent(Kind::failed);
    }

    Kind kind() const
    {
        return m_kind;
    }
    const QList<Item> &rows() const
    {
        return m_rows;
    }
    qsizetype rowCount() const
    {
        return m_rows.size();
    }

    friend bool operator==(const SeasonPageContent &, const SeasonPageContent &) = default;

private:
    // Private, so that callers cannot build a page of kind rows without going through the
    // emptiness check in withRows.
    explicit SeasonPageContent(Kind kind)
        : m_kind(kind)
    {
    }

    Kind m_kind = Kind::loading;
    QList<Item> m_rows;
};

} // namespace zavelo
