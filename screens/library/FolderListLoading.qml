pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// A folder listing before its first page: six empty rows in the row columns.
RowColumns {
    id: root

    objectName: "folderListLoading"

    Repeater {
        model: 6

        FolderPlaceholderRow {
            id: row
            required property int index
            width: root.columnWidth
            transform: Translate {
                x: root.shift(row.index)
            }
        }
    }
}
