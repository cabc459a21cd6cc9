pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Zavelo.Ui
import Zavelo.Screens.Settings

// The audio or subtitle language picker: a search field, "Device Language" and the chosen language, then every
// offered language under its initial letter with a letter index beside the list. Choosing an entry stores it and
// asks to go back with `done`. A search that matches nothing shows a panel that says so instead of the list.
Rectangle {
    id: root

    required property SettingsModel settings
    /// "audio" or "subtitle".
    required property string slot

    signal done

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    color: root.theme.canvas
    ScreenTitle.title: picker.title
    ScreenTitle.style: ZaveloTitleStyle.InlineTitle

    Component.onCompleted: picker.load()

    LanguagePickerState {
        id: picker
        settings: root.settings
        slot: root.slot
        query: search.text
    }

    TextField {
        id: search
        objectName: "languageSearch"
        x: root.theme.screenHorizontal
        y: root.theme.actionGap
        width: root.width - 2 * root.theme.screenHorizontal
        placeholderText: picker.searchPrompt
        font: root.theme.font(FontRole.Body, root.ZaveloEnvironment.textSize)
        color: root.theme.contentPrimary
        placeholderTextColor: root.theme.contentSecondary
        selectionColor: root.theme.fieldEdge
        selectedTextColor: root.theme.contentOnAccent
        leftPadding: root.theme.itemInsets.leading
        rightPadding: root.theme.itemInsets.trailing
        topPadding: root.theme.rowInsets.top
        bottomPadding: root.theme.rowInsets.bottom
        activeFocusOnTab: true
        Accessible.role: Accessible.EditableText
        Accessible.name: picker.searchPrompt

        background: Rectangle {
            radius: root.theme.panelRadius
            color: root.theme.surface
            border.width: search.activeFocus ? root.theme.fieldEdgeWidth : 0
            border.color: root.theme.fieldEdge
        }
    }

    // "Device Language" and the chosen language, above the letters.
    ColumnLayout {
        id: topEntries
        objectName: "topEntries"
        anchors.top: search.bottom
        anchors.topMargin: root.theme.actionGap
        x: root.theme.screenHorizontal
        width: list.width
        visible: !picker.matchesNothing
        spacing: 0

        LanguageChoiceRow {
            objectName: "deviceLanguage"
            Layout.fillWidth: true
            title: picker.deviceTitle
            subtitle: picker.deviceLanguages
            selected: picker.deviceSelected
            last: picker.choice === undefined
            onActivated: {
                picker.chooseDevice()
                root.done()
            }
        }

        LanguageChoiceRow {
            objectName: "chosenLanguage"
            Layout.fillWidth: true
            visible: picker.choice !== undefined
            title: picker.choice?.name ?? ""
            subtitle: picker.choice?.ownName ?? ""
            selected: picker.choice?.selected ?? false
            first: false
            onActivated: {
                picker.choose(picker.choice.code)
                root.done()
            }
        }
    }

    ListView {
        id: list
        objectName: "languageList"
        anchors.top: topEntries.bottom
        anchors.bottom: parent.bottom
        x: root.theme.screenHorizontal
        width: letterIndex.x - x - root.theme.lineGap
        visible: !picker.matchesNothing
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: picker.rows
        ScrollBar.vertical: ScrollBar {}

        ScrollEdge {
            flickable: list
        }

        delegate: ColumnLayout {
            id: entry

            required property var modelData
            required property int index

            width: list.width
            spacing: 0

            ZaveloLabel {
                objectName: "letterHeader." + entry.modelData.letter
                Layout.fillWidth: true
                Layout.topMargin: root.theme.actionGap
                Layout.bottomMargin: root.theme.lineGap
                Layout.leftMargin: root.theme.itemInsets.leading
                visible: entry.modelData.sectionStart
                text: entry.modelData.letter
                font: FontRole.Caption
                color: ColorRole.ContentSecondary
                Accessible.role: Accessible.Heading
            }

            LanguageChoiceRow {
                objectName: "language." + entry.modelData.code
                Layout.fillWidth: true
                title: entry.modelData.name
                subtitle: entry.modelData.ownName
                selected: entry.modelData.selected
                first: entry.modelData.sectionStart
                last: entry.modelData.sectionEnd
                onActivated: {
                    picker.choose(entry.modelData.code)
                    root.done()
                }
            }
        }
    }

    // The letters of the sections, a quick way down a long list.
    Column {
        id: letterIndex
        objectName: "letterIndex"
        anchors.verticalCenter: list.verticalCenter
        x: root.width - width - root.theme.lineGap
        visible: !picker.matchesNothing

        Repeater {
            model: picker.letters

            delegate: Activated {
                id: letter

                required property var modelData

                objectName: "indexLetter." + letter.modelData.letter
                width: root.theme.minTouchTarget * 0.6
                cornerRadius: root.theme.lineGap
                Accessible.name: letter.modelData.letter
                onActivated: list.positionViewAtIndex(letter.modelData.index, ListView.Beginning)

                contentItem: ZaveloLabel {
                    text: letter.modelData.letter
                    font: FontRole.Caption
                    color: ColorRole.Accent
                    horizontalAlignment: Text.AlignHCenter
                    Accessible.ignored: true
                }
            }
        }
    }

    ColumnLayout {
        objectName: "noResults"
        anchors.centerIn: parent
        width: root.width - 2 * root.theme.screenHorizontal
        visible: picker.matchesNothing
        spacing: root.theme.lineGap

        ZaveloLabel {
            objectName: "noResultsTitle"
            Layout.fillWidth: true
            text: picker.noResultsTitle
            font: FontRole.Title
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.Heading
        }

        ZaveloLabel {
            Layout.fillWidth: true
            text: picker.noResultsDetail
            color: ColorRole.ContentSecondary
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
