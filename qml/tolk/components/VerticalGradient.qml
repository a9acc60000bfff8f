import QtQuick 2.15
import "qrc:/"

// A vertical separator band: the colour strongest in the middle, fading to
// nothing at both ends, so the columns beside it read as one surface.
Rectangle {
    id: band

    property color lineColor: Theme.outline

    implicitWidth: Sizes.lineHeight * 4
    gradient: Gradient {
        GradientStop { position: 0.0; color: Theme.transparent }
        GradientStop { position: 0.5; color: band.lineColor }
        GradientStop { position: 1.0; color: Theme.transparent }
    }
}
