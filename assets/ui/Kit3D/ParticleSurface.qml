import QtQuick

// How particles look: unlit, as round spots, or as their `picture` where they have one.
Surface {
    lit: false
    spot: picture === "" ? 1 : 0
}
