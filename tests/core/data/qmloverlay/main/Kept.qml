import QtQuick 2.15
Item { property string origin: "main"; property var part: Part {} }
