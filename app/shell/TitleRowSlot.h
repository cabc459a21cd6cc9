#pragma once

namespace zavelo
{

/// The table through which the pages hand their title-row controls and window title to the window toolbar,
/// one entry per page stack. The application builds it empty; pages register their entries once the title row
/// exists.
class TitleRowSlot
{
public:
    bool isEmpty() const;
};

} // namespace zavelo
