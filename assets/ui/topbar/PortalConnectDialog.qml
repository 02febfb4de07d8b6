import QtQuick
import Engine
import Kit

// Looks for the portal while it shows, and closes once one is connected.
Dialog {
    id: dialog
    objectName: "PortalConnectDialog"
    Scene.active: false
    panelWidth: 1000
    panelHeight: 620

    Heading {
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        textKey: "PORTAL_Searching"
    }
    Spinner {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 110
        width: 110
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 250
        width: parent.width
        height: 80
        centered: true
        color: Theme.textSoft
        textKey: "PORTAL_SearchingHint"
    }
    Button {
        id: cancel
        objectName: "CancelButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 360
        secondary: true
        textKey: "MessageBox_Cancel"
    }
    Behaviour {
        type: "PortalConnectScreenController"
        fields: ({
                "CancelButton": cancel
            })
    }
}
