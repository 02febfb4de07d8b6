import QtQuick
import Engine

Scene {
    Item {
        objectName: "Application"

        Behaviour {
            type: "ApplicationBehaviour"
            fields: ({
                    "uiRoot": "ui/UIRoot"
                })
        }
    }
    Item {
        objectName: "AssetBundleManager"

        Behaviour {
            type: "AssetBundleManager"
        }
    }
    Item {
        objectName: "HardwareHub"

        Behaviour {
            type: "QXKitBehaviour"
        }
    }
}
