#pragma once

#include <QByteArray>

// The QML of the shelf tests' cards, so that each test gives only its shelf's place and the number of cards.

/// A list model `cards` of `count` cards with ids "c0" on and names "Card 0" on.
inline QByteArray shelfCardList(int count)
{
    return R"(
    ListModel {
        id: cards
        Component.onCompleted: {
            for (let i = 0; i < )"
        + QByteArray::number(count) + R"(; ++i)
                cards.append({ cardId: "c" + i, name: "Card " + i });
        }
    }
)";
}

/// A poster-sized card, 150 by 225, named after its id, that Tab reaches and that rings itself when focused; it
/// shows its name and its index.
inline QByteArray shelfCard()
{
    return R"qml(
        Rectangle {
            id: card
            required property string cardId
            required property string name
            required property int index
            objectName: card.cardId
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: card.name
            border.color: card.ZaveloEnvironment.theme.accent
            border.width: card.activeFocus ? 3 : 0
            width: 150
            height: 225
            radius: 12
            color: card.ZaveloEnvironment.theme.surface
            Text {
                anchors.centerIn: parent
                text: card.name + " (" + card.index + ")"
                textFormat: Text.PlainText
                color: card.ZaveloEnvironment.theme.contentPrimary
            }
        }
)qml";
}
