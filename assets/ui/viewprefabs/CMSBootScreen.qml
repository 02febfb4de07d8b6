import QtQuick
import Engine
import Kit
import "../content"

Screen {
    id: screen

    ContentDownload {
        id: flow

        shown: screen.shown
        subHeaderKey: "CMS_Download_BootMessage"
    }
    Behaviour {
        type: "CMSBootScreenViewBehaviour"
        fields: ({
                "DownloadFlowHelper": flow,
                "_backgroundTag": "Default"
            })
    }
}
