import QtQuick
import QtQuick3D

// The showroom effect of the classified cars: a cold violet.
ShowroomAura {
    glow: "#a46bff"
    motes: "#e6d8ff"
}
