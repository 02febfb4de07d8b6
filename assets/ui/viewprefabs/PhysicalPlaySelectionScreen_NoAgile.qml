import QtQuick
import "../physical"

// For builds whose agile mode is switched off.
PhysicalPlayHub {
    agile: false
}
