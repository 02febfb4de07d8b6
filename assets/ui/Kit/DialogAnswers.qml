import QtQuick

// A dialog's answers side by side at the foot of its plate. The first, the main answer, stands on the right.
Row {
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    layoutDirection: Qt.RightToLeft
    spacing: Theme.gap
}
