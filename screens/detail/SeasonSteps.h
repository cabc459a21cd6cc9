#pragma once

#include <QList>
#include <QString>
#include <functional>

namespace zavelo
{

/// One extra accessibility action of a row or page.
struct RowAccessibilityAction {
    QString name;
    std::function<void()> perform;
};

/// The steps from the selected season to its neighbours in display order; an absent step means there is no
/// such season.
struct SeasonSteps {
    std::function<void()> next;
    std::function<void()> previous;

    /// "Next Season" then "Previous Season", each only when its step exists.
    QList<RowAccessibilityAction> actions() const;
};

} // namespace zavelo
