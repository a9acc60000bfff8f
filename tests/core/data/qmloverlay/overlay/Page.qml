import QtQuick 2.15
import "qrc:/ovl"
Item { property string origin: "overlay"; property var part: Part {} }
