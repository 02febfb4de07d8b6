import QtQuick
import QtQuick3D
import Kit3D

// The screen side of free play; its world is "MetaState_LoopwayFreeWorld".
Scene {
    Node {
        objectName: "FreePlay"
    }
}
