import QtQuick
import QtQuick3D

// The showroom effect of the legendary cars: gold.
ShowroomAura {
    glow: "#ffc23d"
    motes: "#fff1b0"
}
