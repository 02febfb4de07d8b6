import QtQuick

// Two events, one above the other.
ChapterLayout {
    columnHeights: [[0.5, 0.5]]
}
