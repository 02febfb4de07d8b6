import QtQuick
import QtQuick3D
import Kit3D

// The screen side of agile mode, with the manager of its challenges; its world is "MetaState_AgileWorld".
Scene {
    Node {
        objectName: "AgileMode"
        Behaviour {
            type: "AgileChallengeManager"
        }
    }
}
