import QtQuick3D

// An empty node of the AR scene, for code to hang objects from.
Node {
}
