"""A stroke font of the few capitals the house ad spells, drawn as thick polylines (the app's SVG
rasteriser has no text). Glyphs lie on a 4 x 6 grid, y down."""

GLYPHS = {
    "A": [[(0, 6), (0, 2), (2, 0), (4, 2), (4, 6)], [(0, 3.5), (4, 3.5)]],
    "D": [[(0, 0), (0, 6), (2.5, 6), (4, 4.5), (4, 1.5), (2.5, 0), (0, 0)]],
    "E": [[(4, 0), (0, 0), (0, 6), (4, 6)], [(0, 3), (3, 3)]],
    "F": [[(4, 0), (0, 0), (0, 6)], [(0, 3), (3, 3)]],
    "G": [[(4, 1), (3, 0), (1, 0), (0, 1), (0, 5), (1, 6), (3, 6), (4, 5), (4, 3.2), (2.2, 3.2)]],
    "I": [[(2, 0), (2, 6)], [(0.8, 0), (3.2, 0)], [(0.8, 6), (3.2, 6)]],
    "P": [[(0, 6), (0, 0), (3, 0), (4, 1), (4, 2.2), (3, 3.2), (0, 3.2)]],
    "R": [[(0, 6), (0, 0), (3, 0), (4, 1), (4, 2.2), (3, 3.2), (0, 3.2)], [(2, 3.2), (4, 6)]],
    "T": [[(0, 0), (4, 0)], [(2, 0), (2, 6)]],
    "X": [[(0, 0), (4, 6)], [(4, 0), (0, 6)]],
    " ": [],
}


def text(word, x, y, unit, colour, width):
    """Polylines spelling `word` with its top-left corner at (x, y); `unit` is one grid step."""
    out = []
    for ch in word:
        for stroke in GLYPHS[ch]:
            pts = " ".join(f"{x + gx * unit / 4:.1f},{y + gy * unit / 4:.1f}" for gx, gy in stroke)
            out.append(f'<polyline points="{pts}" fill="none" stroke="{colour}" '
                       f'stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"/>')
        x += unit * 1.55 if ch != " " else unit
    return out
