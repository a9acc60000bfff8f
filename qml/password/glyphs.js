.pragma library

// Line glyphs of the access-code screens, on the same grid and stroke as the
// panel icons (components/icons.js): one list of SVG path strings each.

var grid = 24
var strokeWidth = 1.8

var paths = {
    "user": [
        "M8 8 A4 4 0 1 0 16 8 A4 4 0 1 0 8 8 Z",
        "M4 21 C4 16.6 7.6 14 12 14 C16.4 14 20 16.6 20 21"
    ],
    "backspace": [
        "M9 5 L21 5 L21 19 L9 19 L2 12 Z",
        "M12 9 L17 15",
        "M17 9 L12 15"
    ]
}
