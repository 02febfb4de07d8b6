import QtQuick
import Engine

// One line that the player types.
Rectangle {
    id: field
    property alias text: input.text
    property alias maximumLength: input.maximumLength
    property bool digitsOnly: false
    property bool interactable: true
    property int size: Theme.sizeSubheading

    signal editingFinished

    implicitWidth: 420
    implicitHeight: 96
    radius: Theme.radiusSmall
    color: Theme.well
    border.color: input.activeFocus ? Theme.teal : Theme.line
    border.width: 3

    TextInput {
        id: input
        anchors.fill: parent
        padding: Theme.gapSmall
        clip: true
        readOnly: !field.interactable
        color: Theme.text
        font.family: Theme.bodyFont
        font.pixelSize: field.size
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        onEditingFinished: field.editingFinished()

        validator: RegularExpressionValidator {
            regularExpression: field.digitsOnly ? /[0-9]*/ : /.*/
        }
    }
    Behaviour {
        type: "TextField"
    }
}
