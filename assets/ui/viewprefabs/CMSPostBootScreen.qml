import QtQuick
import Engine
import Kit
import "../content"

Screen {
    id: screen

    ContentDownload {
        id: flow

        shown: screen.shown
        subHeaderKey: "CMS_Download_PostBootMessage"
    }
    Behaviour {
        type: "CMSPostBootScreenViewBehaviour"
        fields: ({
                "DownloadFlowHelper": flow,
                "_backgroundTag": "Default"
            })
    }
}
