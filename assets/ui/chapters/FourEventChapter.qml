import QtQuick

// Four events in two columns of two.
ChapterLayout {
    columnHeights: [[0.5, 0.5], [0.5, 0.5]]
}
