import QtQuick 2.15
import "qrc:/"

// A thin vertical separator between two columns of a landscape page.
VerticalGradient {
    implicitWidth: Sizes.lineHeight
}
