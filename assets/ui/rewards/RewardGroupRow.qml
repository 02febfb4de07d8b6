import QtQuick
import Kit

// A stack of grouped reward cards, such as progressed missions, within the row of rewards.
Column {
    spacing: Theme.gapSmall
}
