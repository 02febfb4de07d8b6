import QtQuick
import QtQuick3D
import Kit3D

// The screen side of the track-set campaign; its world is "MetaState_LoopwayWorld".
Scene {
    Node {
        objectName: "Loopway"
    }
}
