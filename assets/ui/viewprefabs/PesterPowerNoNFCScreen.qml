import QtQuick
import Engine
import Kit
import "../widgets"

// A phone that cannot read car tags: cars are scanned on the portal instead, and this says where to find one.
Screen {
    id: screen

    ScreenTitle {
        textKey: "GENUI_NFCScan_NoNFCHeadline"
    }
    Item {
        x: Theme.margin + 40
        y: 280
        width: 700
        height: 560
        opacity: screen.shown

        Portal {
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: -20
            width: 400
            height: 470
        }
    }
    Column {
        x: 900
        y: 320
        width: 880
        spacing: Theme.gap

        Label {
            width: parent.width
            size: Theme.sizeSubheading
            textKey: "GENUI_NFCScan_NoNFCDescription"
        }
        Label {
            width: parent.width
            color: Theme.textSoft
            textKey: "GENUI_NFCScan_NoNFCExtra"
        }
        Button {
            id: howToBuy
            objectName: "HowToBuyButton"
            width: 520
            icon: "storefront"
            textKey: "GENUI_NFCScan_WhereToBuy"
        }
    }
    Behaviour {
        type: "PesterPowerNoNFCScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Physical",
                "HowToBuyButton": howToBuy
            })
    }
}
