.pragma library

// Line icons of the panel on a square of grid × grid units, drawn by PanelIcon with a round
// stroke of strokeWidth grid units. Each icon is a list of SVG path strings.

var grid = 24
var strokeWidth = 1.8

function gear() {
    // Eight teeth around a ring, computed so that the teeth stay symmetric.
    var teeth = 8, outer = 10, inner = 7.4, c = 12
    var d = ""
    for (var i = 0; i < teeth; ++i) {
        var a = i * 2 * Math.PI / teeth
        var step = Math.PI / teeth
        var pts = [[inner, a - step * 0.55], [outer, a - step * 0.32],
                   [outer, a + step * 0.32], [inner, a + step * 0.55]]
        for (var j = 0; j < pts.length; ++j) {
            var x = (c + pts[j][0] * Math.cos(pts[j][1])).toFixed(2)
            var y = (c + pts[j][0] * Math.sin(pts[j][1])).toFixed(2)
            d += (i === 0 && j === 0 ? "M" : "L") + x + " " + y + " "
        }
    }
    return d + "Z"
}

function circle(cx, cy, r) {
    return "M" + (cx - r) + " " + cy + " A" + r + " " + r + " 0 1 0 " + (cx + r) + " " + cy
         + " A" + r + " " + r + " 0 1 0 " + (cx - r) + " " + cy + " Z"
}

var paths = {
    "back": ["M15 4 L7 12 L15 20"],
    "home": ["M3 11.5 L12 4 L21 11.5", "M5.5 9.5 L5.5 20 L18.5 20 L18.5 9.5", "M10 20 L10 14.5 L14 14.5 L14 20"],
    "cooking": [
        "M12 22 C7.8 22 5 19.2 5 15.4 C5 10.6 9.4 8.2 10.2 2.6 C13.6 4.6 15 8 14.4 11 C15.6 10.4 16.4 9.2 16.8 7.8 C18.6 9.8 19 12.6 19 15.4 C19 19.2 16.2 22 12 22 Z",
        "M12 22 C10.2 22 9 20.7 9 19.1 C9 17.2 10.7 16 12 14 C13.3 16 15 17.2 15 19.1 C15 20.7 13.8 22 12 22 Z"
    ],
    "cookbook": [
        "M12 6.5 C10 5 7 4.5 3 5 L3 18.5 C7 18 10 18.5 12 20 C14 18.5 17 18 21 18.5 L21 5 C17 4.5 14 5 12 6.5 Z",
        "M12 6.5 L12 20"
    ],
    "cleaning": [
        "M10 3 Q10.8 9.2 17 10 Q10.8 10.8 10 17 Q9.2 10.8 3 10 Q9.2 9.2 10 3 Z",
        "M18 13.5 Q18.4 16.6 21.5 17 Q18.4 17.4 18 20.5 Q17.6 17.4 14.5 17 Q17.6 16.6 18 13.5 Z",
        "M18 2.5 Q18.25 4.75 20.5 5 Q18.25 5.25 18 7.5 Q17.75 5.25 15.5 5 Q17.75 4.75 18 2.5 Z"
    ],
    "quickstart": ["M13.5 2 L4.5 13.5 L11 13.5 L10 22 L19.5 9.5 L13 9.5 Z"],
    "settings": [gear(), circle(12, 12, 3.2)],
    "user": [
        circle(12, 8, 4),
        "M4 21 C4 16.6 7.6 14 12 14 C16.4 14 20 16.6 20 21"
    ],
    "backspace": [
        "M9 5 L21 5 L21 19 L9 19 L2 12 Z",
        "M12 9 L17 15",
        "M17 9 L12 15"
    ],
    "warning": [
        "M12 3 L22 20.5 L2 20.5 Z",
        "M12 9.5 L12 14",
        "M12 17.2 L12 17.4"
    ],
    "lock": [
        "M5 11 L19 11 L19 21 L5 21 Z",
        "M8 11 L8 7.5 C8 5.2 9.8 3.5 12 3.5 C14.2 3.5 16 5.2 16 7.5 L16 11",
        "M12 15 L12 17"
    ],
    "edit": ["M4 20 L4.8 15.6 L15.5 4.9 L19.1 8.5 L8.4 19.2 Z", "M13.3 7.1 L16.9 10.7"],
    "stop": ["M6.5 6.5 L17.5 6.5 L17.5 17.5 L6.5 17.5 Z"]
}
