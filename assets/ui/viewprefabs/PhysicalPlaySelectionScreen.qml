import QtQuick
import "../physical"

PhysicalPlayHub {
    agile: true
}
