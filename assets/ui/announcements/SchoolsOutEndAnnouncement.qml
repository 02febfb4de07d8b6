import QtQuick

// The end of a bonus period: its page, thanking the car's owners, with no time left to count down.
SchoolsOutAnnouncement {
    timed: false
}
