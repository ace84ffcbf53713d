"""The drawings of the Sorting mode for scripts/sorting_content.py: the drawing type, the palette,
the loose objects (each drawn in its own box, top-left origin, y down) and the rooms."""
import math

# Palette of the game (face gradient top, bottom, outline).
PAL = {
    "green": ("#A4EE6E", "#4FC23C", "#24802A"),
    "pink": ("#FFAAD3", "#FF62A6", "#B53276"),
    "blue": ("#93DEFF", "#3FA8F3", "#1E65AC"),
    "yellow": ("#FFE985", "#FFBF2F", "#BF730C"),
    "mint": ("#A8F6DA", "#3FD4A3", "#1A8A66"),
    "purple": ("#D8BCFF", "#A070FF", "#6239BE"),
    "grey": ("#E6EAF0", "#B9C1CC", "#7B8492"),
    "red": ("#FFA8A0", "#F25D52", "#A8322B"),
    "orange": ("#FFD29A", "#FF9A3C", "#B85E12"),
    "brown": ("#E0B088", "#B97A4F", "#7A4A2A"),
    "white": ("#FFFFFF", "#EEF1F6", "#9AA3B2"),
}


class Art:
    """One drawing: its size and SVG body; ids are prefixed so drawings can share a file."""

    def __init__(self, name, w, h):
        self.name, self.w, self.h = name, w, h
        self.defs, self.body = [], []

    def grad(self, key, top, bottom):
        gid = f"{self.name}_{key}"
        self.defs.append(
            f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')
        return f"url(#{gid})"

    def fill(self, key, colour):
        top, bottom, _ = PAL[colour]
        return self.grad(key, top, bottom)

    def add(self, svg):
        self.body.append(svg)

    def gloss(self, x, y, w, h, r=None):
        r = h / 2 if r is None else r
        self.add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="#FFFFFF" opacity="0.45"/>')

    def inner(self):
        return "".join(self.body)

    def svg(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">\n<defs>{"".join(self.defs)}</defs>\n{self.inner()}\n</svg>\n')


S = 'stroke-width="6" stroke-linejoin="round" stroke-linecap="round"'


def outline(colour):
    return PAL[colour][2]


# --- the loose objects ------------------------------------------------------------------------

def book(name, colour, w=64, h=170):
    a = Art(name, w, h)
    o = outline(colour)
    a.add(f'<rect x="5" y="5" width="{w-10}" height="{h-10}" rx="10" fill="{a.fill("c", colour)}" stroke="{o}" {S}/>')
    for y in (28, h - 40):
        a.add(f'<rect x="5" y="{y}" width="{w-10}" height="10" fill="#FFFFFF" opacity="0.7"/>')
    a.add(f'<rect x="{w/2-12}" y="{h/2-18}" width="24" height="36" rx="6" fill="#FFFFFF" opacity="0.55"/>')
    a.gloss(12, 12, 8, h - 24, 4)
    return a


def ball(name, c1="red", c2="yellow", c3="blue", d=124):
    a = Art(name, d, d)
    r = d / 2 - 5
    cx = d / 2
    a.add(f'<circle cx="{cx}" cy="{cx}" r="{r}" fill="{a.fill("a", c1)}"/>')
    a.add(f'<path d="M{cx},{cx-r} Q{cx+r*0.9},{cx} {cx},{cx+r} Q{cx+r*0.35},{cx} {cx},{cx-r} Z" fill="{a.fill("b", c2)}"/>')
    a.add(f'<path d="M{cx},{cx-r} Q{cx-r*0.9},{cx} {cx},{cx+r} Q{cx-r*0.35},{cx} {cx},{cx-r} Z" fill="{a.fill("c", c3)}"/>')
    a.add(f'<circle cx="{cx}" cy="{cx}" r="{r}" fill="none" stroke="{outline(c1)}" {S}/>')
    a.add(f'<ellipse cx="{cx-r*0.35}" cy="{cx-r*0.45}" rx="{r*0.3}" ry="{r*0.16}" fill="#FFFFFF" opacity="0.6"/>')
    return a


def block(name, colour, d=96):
    a = Art(name, d, d)
    o = outline(colour)
    a.add(f'<rect x="5" y="5" width="{d-10}" height="{d-10}" rx="16" fill="{a.fill("c", colour)}" stroke="{o}" {S}/>')
    c = d / 2
    pts = []
    for i in range(10):
        rr = 26 if i % 2 == 0 else 11
        ang = -math.pi / 2 + i * math.pi / 5
        pts.append(f"{c + rr * math.cos(ang):.1f},{c + 2 + rr * math.sin(ang):.1f}")
    a.add(f'<polygon points="{" ".join(pts)}" fill="#FFFFFF" opacity="0.85"/>')
    a.gloss(14, 12, d - 28, 12)
    return a


def teddy(name, colour="brown", w=150, h=170):
    a = Art(name, w, h)
    o = outline(colour)
    f = a.fill("c", colour)
    a.add(f'<circle cx="38" cy="30" r="22" fill="{f}" stroke="{o}" {S}/><circle cx="112" cy="30" r="22" fill="{f}" stroke="{o}" {S}/>')
    a.add(f'<ellipse cx="75" cy="125" rx="52" ry="40" fill="{f}" stroke="{o}" {S}/>')
    a.add(f'<circle cx="30" cy="150" r="17" fill="{f}" stroke="{o}" {S}/><circle cx="120" cy="150" r="17" fill="{f}" stroke="{o}" {S}/>')
    a.add(f'<circle cx="75" cy="62" r="46" fill="{f}" stroke="{o}" {S}/>')
    a.add('<ellipse cx="75" cy="80" rx="20" ry="15" fill="#FFE1CF"/><ellipse cx="75" cy="74" rx="7" ry="5" fill="#5A3250"/>')
    a.add('<circle cx="58" cy="56" r="6" fill="#5A3250"/><circle cx="92" cy="56" r="6" fill="#5A3250"/>')
    a.add('<ellipse cx="75" cy="128" rx="24" ry="20" fill="#FFE1CF" opacity="0.8"/>')
    a.add('<path d="M60,100 L75,110 L90,100 L90,116 L75,108 L60,116 Z" fill="#FF62A6" stroke="#B53276" stroke-width="3" stroke-linejoin="round"/>')
    return a


def duck(name, w=120, h=110):
    a = Art(name, w, h)
    f = a.fill("c", "yellow")
    o = outline("yellow")
    a.add(f'<path d="M10,62 Q14,104 60,104 Q106,104 110,70 Q112,52 92,56 Q80,58 74,50 Z" fill="{f}" stroke="{o}" {S}/>')
    a.add(f'<circle cx="54" cy="38" r="30" fill="{f}" stroke="{o}" {S}/>')
    a.add('<path d="M24,40 Q6,40 4,48 Q14,56 30,50 Z" fill="#FF9A3C" stroke="#B85E12" stroke-width="4" stroke-linejoin="round"/>')
    a.add('<circle cx="46" cy="32" r="5" fill="#5A3250"/><path d="M52,70 Q70,84 90,70" fill="none" stroke="#BF730C" stroke-width="5" stroke-linecap="round"/>')
    a.gloss(40, 14, 26, 8)
    return a


def car(name, colour="red", w=176, h=110):
    a = Art(name, w, h)
    o = outline(colour)
    f = a.fill("c", colour)
    a.add(f'<path d="M10,74 L14,50 Q18,42 30,42 L48,42 L68,14 Q72,8 82,8 L118,8 Q128,8 134,16 L150,42 Q166,44 168,58 L168,74 Z" fill="{f}" stroke="{o}" {S}/>')
    a.add('<path d="M76,18 L118,18 L134,42 L62,42 Z" fill="#BFE9FF" stroke="#1E65AC" stroke-width="4" stroke-linejoin="round"/>')
    for x in (48, 130):
        a.add(f'<circle cx="{x}" cy="80" r="22" fill="#6B3F5E" stroke="#3E2036" stroke-width="5"/><circle cx="{x}" cy="80" r="9" fill="#E6EAF0"/>')
    a.gloss(24, 48, 120, 8)
    return a


def rocket(name, w=96, h=176):
    a = Art(name, w, h)
    a.add(f'<path d="M48,6 Q84,40 78,120 L18,120 Q12,40 48,6 Z" fill="{a.fill("b", "white")}" stroke="{outline("white")}" {S}/>')
    a.add(f'<path d="M18,96 L4,140 L22,130 Z M78,96 L92,140 L74,130 Z" fill="{a.fill("r", "red")}" stroke="{outline("red")}" {S}/>')
    a.add(f'<circle cx="48" cy="62" r="16" fill="#93DEFF" stroke="#1E65AC" stroke-width="5"/>')
    a.add(f'<path d="M30,120 L66,120 L58,142 L38,142 Z" fill="{a.fill("g", "grey")}" stroke="{outline("grey")}" {S}/>')
    a.add('<path d="M38,146 Q48,176 58,146 Z" fill="#FFBF2F" stroke="#BF730C" stroke-width="4" stroke-linejoin="round"/>')
    a.gloss(32, 26, 8, 70, 4)
    return a


def robot(name, w=116, h=150):
    a = Art(name, w, h)
    f = a.fill("c", "blue")
    o = outline("blue")
    a.add(f'<line x1="58" y1="6" x2="58" y2="24" stroke="{o}" stroke-width="6"/><circle cx="58" cy="8" r="7" fill="#FF62A6"/>')
    a.add(f'<rect x="20" y="22" width="76" height="56" rx="16" fill="{f}" stroke="{o}" {S}/>')
    a.add('<circle cx="42" cy="48" r="9" fill="#FFFFFF"/><circle cx="74" cy="48" r="9" fill="#FFFFFF"/><circle cx="42" cy="48" r="4" fill="#5A3250"/><circle cx="74" cy="48" r="4" fill="#5A3250"/>')
    a.add(f'<rect x="14" y="82" width="88" height="54" rx="14" fill="{f}" stroke="{o}" {S}/>')
    a.add('<rect x="38" y="96" width="40" height="22" rx="6" fill="#FFE985" stroke="#BF730C" stroke-width="4"/>')
    a.add(f'<rect x="30" y="136" width="18" height="12" rx="4" fill="{o}"/><rect x="68" y="136" width="18" height="12" rx="4" fill="{o}"/>')
    a.gloss(28, 28, 60, 8)
    return a


def star_plush(name, colour="yellow", d=136):
    a = Art(name, d, d)
    c = d / 2
    pts = []
    for i in range(10):
        rr = 62 if i % 2 == 0 else 30
        ang = -math.pi / 2 + i * math.pi / 5
        pts.append(f"{c + rr * math.cos(ang):.1f},{c + 6 + rr * math.sin(ang):.1f}")
    a.add(f'<polygon points="{" ".join(pts)}" fill="{a.fill("c", colour)}" stroke="{outline(colour)}" {S}/>')
    a.add('<circle cx="56" cy="70" r="5" fill="#5A3250"/><circle cx="80" cy="70" r="5" fill="#5A3250"/><path d="M60,84 Q68,92 76,84" fill="none" stroke="#5A3250" stroke-width="4" stroke-linecap="round"/>')
    a.add('<circle cx="48" cy="82" r="6" fill="#FF62A6" opacity="0.5"/><circle cx="88" cy="82" r="6" fill="#FF62A6" opacity="0.5"/>')
    return a


def shirt(name, colour, w=176, h=160):
    a = Art(name, w, h)
    a.add(f'<path d="M60,10 Q88,28 116,10 L164,34 L148,74 L130,66 L130,150 L46,150 L46,66 L28,74 L12,34 Z" fill="{a.fill("c", colour)}" stroke="{outline(colour)}" {S}/>')
    a.add('<path d="M64,12 Q88,40 112,12" fill="none" stroke="#FFFFFF" stroke-width="6" opacity="0.7"/>')
    a.add(f'<circle cx="88" cy="80" r="5" fill="#FFFFFF" opacity="0.8"/><circle cx="88" cy="106" r="5" fill="#FFFFFF" opacity="0.8"/>')
    a.gloss(54, 40, 8, 90, 4)
    return a


def dress(name, colour, w=156, h=206):
    a = Art(name, w, h)
    a.add(f'<path d="M56,10 Q78,24 100,10 L108,70 Q150,150 148,196 L8,196 Q6,150 48,70 Z" fill="{a.fill("c", colour)}" stroke="{outline(colour)}" {S}/>')
    a.add('<rect x="46" y="68" width="64" height="14" rx="7" fill="#FFFFFF" opacity="0.75"/>')
    for x in (40, 78, 116):
        a.add(f'<circle cx="{x}" cy="150" r="8" fill="#FFFFFF" opacity="0.6"/>')
    return a


def hat(name, colour, w=176, h=110):
    a = Art(name, w, h)
    a.add(f'<ellipse cx="88" cy="84" rx="82" ry="20" fill="{a.fill("b", colour)}" stroke="{outline(colour)}" {S}/>')
    a.add(f'<path d="M40,84 Q36,14 88,12 Q140,14 136,84 Z" fill="{a.fill("c", colour)}" stroke="{outline(colour)}" {S}/>')
    a.add('<path d="M40,66 Q88,80 136,66 L137,80 Q88,94 39,80 Z" fill="#FFFFFF" opacity="0.8"/>')
    a.gloss(60, 24, 40, 10)
    return a


def shoe(name, colour, w=156, h=84):
    a = Art(name, w, h)
    a.add(f'<path d="M10,66 L12,18 Q14,8 28,8 L56,8 Q62,30 84,36 L128,46 Q150,52 148,70 L146,76 L10,76 Z" fill="{a.fill("c", colour)}" stroke="{outline(colour)}" {S}/>')
    a.add('<rect x="8" y="64" width="142" height="14" rx="7" fill="#FFFFFF" stroke="#9AA3B2" stroke-width="4"/>')
    a.add('<path d="M60,24 L72,34 M70,18 L84,30" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>')
    return a


def sock(name, colour, w=90, h=136):
    a = Art(name, w, h)
    a.add(f'<path d="M18,8 L62,8 L62,78 Q64,100 80,108 Q88,128 66,130 L34,130 Q12,128 14,104 Z" fill="{a.fill("c", colour)}" stroke="{outline(colour)}" {S}/>')
    a.add('<rect x="18" y="8" width="44" height="18" fill="#FFFFFF" opacity="0.75"/><rect x="18" y="44" width="44" height="10" fill="#FFFFFF" opacity="0.5"/>')
    return a


def scarf(name, colour, w=96, h=200):
    a = Art(name, w, h)
    a.add(f'<path d="M16,8 L80,8 L80,30 L60,30 L60,178 L30,190 L30,30 L16,30 Z" fill="{a.fill("c", colour)}" stroke="{outline(colour)}" {S}/>')
    for y in (60, 100, 140):
        a.add(f'<rect x="30" y="{y}" width="30" height="10" fill="#FFFFFF" opacity="0.6"/>')
    a.add('<path d="M30,190 L26,198 M40,186 L38,196 M50,182 L50,194 M60,178 L62,190" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round"/>')
    return a


def mug(name, colour, w=116, h=110):
    a = Art(name, w, h)
    o = outline(colour)
    a.add(f'<path d="M84,36 Q112,36 110,60 Q108,84 80,82" fill="none" stroke="{o}" stroke-width="14" stroke-linecap="round"/>')
    a.add(f'<path d="M84,36 Q112,36 110,60 Q108,84 80,82" fill="none" stroke="{PAL[colour][1]}" stroke-width="6" stroke-linecap="round"/>')
    a.add(f'<path d="M10,16 L90,16 L84,96 Q82,104 72,104 L28,104 Q18,104 16,96 Z" fill="{a.fill("c", colour)}" stroke="{o}" {S}/>')
    a.add('<ellipse cx="50" cy="16" rx="40" ry="6" fill="#FFFFFF" opacity="0.7"/><path d="M40,50 Q50,40 60,50 Q50,70 40,50 Z" fill="#FFFFFF" opacity="0.7"/>')
    a.gloss(22, 26, 8, 60, 4)
    return a


def plate(name, colour, d=150):
    a = Art(name, d, d)
    c = d / 2
    a.add(f'<circle cx="{c}" cy="{c}" r="{c-5}" fill="{a.fill("w", "white")}" stroke="{outline(colour)}" {S}/>')
    a.add(f'<circle cx="{c}" cy="{c}" r="{c-22}" fill="none" stroke="{PAL[colour][1]}" stroke-width="8"/>')
    a.add(f'<circle cx="{c}" cy="{c}" r="{c-40}" fill="#FFFFFF" stroke="{PAL[colour][0]}" stroke-width="4"/>')
    return a


def jar(name, colour, w=100, h=134):
    a = Art(name, w, h)
    a.add(f'<rect x="16" y="6" width="68" height="24" rx="8" fill="{a.fill("l", colour)}" stroke="{outline(colour)}" {S}/>')
    a.add(f'<rect x="8" y="28" width="84" height="100" rx="20" fill="{a.fill("g", "white")}" stroke="{outline("grey")}" {S}/>')
    a.add(f'<rect x="14" y="64" width="72" height="58" rx="14" fill="{a.fill("c", colour)}" opacity="0.9"/>')
    a.add('<rect x="24" y="50" width="52" height="26" rx="6" fill="#FFFFFF" stroke="#B9C1CC" stroke-width="3"/>')
    a.gloss(18, 36, 8, 80, 4)
    return a


def teapot(name, colour, w=186, h=140):
    a = Art(name, w, h)
    o = outline(colour)
    f = a.fill("c", colour)
    a.add(f'<path d="M44,66 Q8,60 10,30 Q34,44 40,56" fill="{f}" stroke="{o}" {S}/>')
    a.add(f'<path d="M140,56 Q182,50 176,86 Q170,112 140,112" fill="none" stroke="{o}" stroke-width="12"/>')
    a.add(f'<path d="M34,70 Q34,30 92,30 Q150,30 150,70 Q152,132 92,132 Q32,132 34,70 Z" fill="{f}" stroke="{o}" {S}/>')
    a.add(f'<ellipse cx="92" cy="30" rx="34" ry="9" fill="{f}" stroke="{o}" {S}/><circle cx="92" cy="16" r="9" fill="{f}" stroke="{o}" {S}/>')
    a.add('<path d="M60,80 Q92,96 124,80" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" opacity="0.8"/>')
    a.gloss(54, 44, 40, 10)
    return a


def apple(name, w=96, h=106):
    a = Art(name, w, h)
    a.add(f'<path d="M48,28 Q80,10 90,46 Q96,86 66,100 Q48,106 30,100 Q0,86 6,46 Q16,10 48,28 Z" fill="{a.fill("c", "red")}" stroke="{outline("red")}" {S}/>')
    a.add('<path d="M48,28 Q46,14 54,4" fill="none" stroke="#7A4A2A" stroke-width="6" stroke-linecap="round"/>')
    a.add(f'<path d="M54,16 Q74,0 80,18 Q64,26 54,16 Z" fill="{a.fill("l", "green")}" stroke="{outline("green")}" stroke-width="4"/>')
    a.add('<ellipse cx="28" cy="48" rx="8" ry="16" fill="#FFFFFF" opacity="0.5"/>')
    return a


def pencil_cup(name, w=104, h=156):
    a = Art(name, w, h)
    for x, c, top in ((30, "yellow", 6), (52, "pink", 18), (72, "blue", 10)):
        a.add(f'<rect x="{x-7}" y="{top+12}" width="14" height="80" fill="{a.fill("p"+c, c)}" stroke="{outline(c)}" stroke-width="4"/>')
        a.add(f'<path d="M{x-7},{top+12} L{x},{top} L{x+7},{top+12} Z" fill="#FFE1CF" stroke="#D9967A" stroke-width="3" stroke-linejoin="round"/>')
    a.add(f'<path d="M10,66 L94,66 L88,148 L16,148 Z" fill="{a.fill("c", "mint")}" stroke="{outline("mint")}" {S}/>')
    a.add('<rect x="14" y="92" width="76" height="12" fill="#FFFFFF" opacity="0.6"/>')
    return a


def lamp(name, colour, w=150, h=222):
    a = Art(name, w, h)
    o = outline(colour)
    a.add(f'<path d="M30,90 L50,10 L100,10 L120,90 Z" fill="{a.fill("s", colour)}" stroke="{o}" {S}/>')
    a.add('<path d="M44,80 L58,20" stroke="#FFFFFF" stroke-width="8" opacity="0.5" stroke-linecap="round"/>')
    a.add(f'<rect x="69" y="90" width="12" height="100" fill="{a.fill("g", "grey")}" stroke="{outline("grey")}" stroke-width="4"/>')
    a.add(f'<ellipse cx="75" cy="196" rx="52" ry="18" fill="{a.fill("b", colour)}" stroke="{o}" {S}/>')
    return a


def clock(name, colour, d=124):
    a = Art(name, d, d)
    c = d / 2
    a.add(f'<circle cx="{c}" cy="{c+4}" r="{c-8}" fill="{a.fill("c", colour)}" stroke="{outline(colour)}" {S}/>')
    a.add(f'<circle cx="{c}" cy="{c+4}" r="{c-22}" fill="#FFFFFF" stroke="{outline(colour)}" stroke-width="4"/>')
    a.add(f'<path d="M{c},{c+4} L{c},{c-20} M{c},{c+4} L{c+16},{c+12}" stroke="#6B3F5E" stroke-width="6" stroke-linecap="round"/>')
    a.add(f'<circle cx="{c-34}" cy="14" r="12" fill="{a.fill("b", colour)}" stroke="{outline(colour)}" stroke-width="4"/><circle cx="{c+34}" cy="14" r="12" fill="{a.fill("b2", colour)}" stroke="{outline(colour)}" stroke-width="4"/>')
    return a


def plant(name, w=124, h=176):
    a = Art(name, w, h)
    g = a.fill("l", "green")
    o = outline("green")
    for d in ("M62,100 Q20,80 14,30 Q50,40 62,100 Z", "M62,100 Q104,80 110,30 Q74,40 62,100 Z",
              "M62,100 Q40,50 62,6 Q84,50 62,100 Z"):
        a.add(f'<path d="{d}" fill="{g}" stroke="{o}" stroke-width="5" stroke-linejoin="round"/>')
    a.add(f'<path d="M22,100 L102,100 L92,170 L32,170 Z" fill="{a.fill("c", "orange")}" stroke="{outline("orange")}" {S}/>')
    a.add('<rect x="18" y="96" width="88" height="18" rx="6" fill="#FFD29A" stroke="#B85E12" stroke-width="5"/>')
    return a


def notebook(name, colour, w=130, h=164):
    a = Art(name, w, h)
    a.add(f'<rect x="14" y="6" width="110" height="150" rx="12" fill="{a.fill("c", colour)}" stroke="{outline(colour)}" {S}/>')
    for y in range(22, 150, 24):
        a.add(f'<rect x="6" y="{y}" width="18" height="8" rx="4" fill="#E6EAF0" stroke="#7B8492" stroke-width="3"/>')
    a.add('<rect x="44" y="40" width="60" height="30" rx="8" fill="#FFFFFF" opacity="0.85"/>')
    return a


def towel(name, colour, w=150, h=100):
    a = Art(name, w, h)
    a.add(f'<rect x="6" y="10" width="138" height="84" rx="22" fill="{a.fill("c", colour)}" stroke="{outline(colour)}" {S}/>')
    a.add('<path d="M20,36 L130,36 M20,68 L130,68" stroke="#FFFFFF" stroke-width="6" opacity="0.7" stroke-linecap="round"/>')
    a.gloss(24, 18, 90, 8)
    return a


def bottle(name, colour, w=86, h=176):
    a = Art(name, w, h)
    a.add(f'<rect x="30" y="4" width="26" height="30" rx="6" fill="{a.fill("cap", "white")}" stroke="{outline("grey")}" stroke-width="5"/>')
    a.add(f'<path d="M20,34 L66,34 Q80,50 80,80 L80,160 Q80,170 70,170 L16,170 Q6,170 6,160 L6,80 Q6,50 20,34 Z" fill="{a.fill("c", colour)}" stroke="{outline(colour)}" {S}/>')
    a.add('<rect x="16" y="84" width="54" height="50" rx="10" fill="#FFFFFF" opacity="0.85"/>')
    a.add(f'<circle cx="43" cy="109" r="12" fill="{PAL[colour][0]}"/>')
    a.gloss(14, 54, 8, 90, 4)
    return a


def soap(name, colour, w=116, h=76):
    a = Art(name, w, h)
    a.add(f'<rect x="6" y="10" width="104" height="58" rx="26" fill="{a.fill("c", colour)}" stroke="{outline(colour)}" {S}/>')
    a.add('<circle cx="34" cy="10" r="10" fill="#FFFFFF" stroke="#93DEFF" stroke-width="3"/><circle cx="52" cy="6" r="6" fill="#FFFFFF" stroke="#93DEFF" stroke-width="3"/>')
    a.gloss(22, 20, 60, 10)
    return a


def brush_cup(name, w=96, h=170):
    a = Art(name, w, h)
    for x, c in ((36, "pink"), (62, "blue")):
        a.add(f'<rect x="{x-6}" y="20" width="12" height="80" rx="6" fill="{a.fill("b"+c, c)}" stroke="{outline(c)}" stroke-width="4"/>')
        a.add(f'<rect x="{x-9}" y="8" width="18" height="24" rx="5" fill="#FFFFFF" stroke="#93DEFF" stroke-width="3"/>')
    a.add(f'<path d="M10,80 L86,80 L80,162 L16,162 Z" fill="{a.fill("c", "purple")}" stroke="{outline("purple")}" {S}/>')
    a.add('<path d="M26,100 Q48,90 70,100" fill="none" stroke="#FFFFFF" stroke-width="6" opacity="0.7" stroke-linecap="round"/>')
    return a


def cream(name, colour, w=116, h=86):
    a = Art(name, w, h)
    a.add(f'<rect x="10" y="6" width="96" height="26" rx="10" fill="{a.fill("l", colour)}" stroke="{outline(colour)}" {S}/>')
    a.add(f'<rect x="6" y="30" width="104" height="50" rx="14" fill="{a.fill("c", "white")}" stroke="{outline("grey")}" {S}/>')
    a.add(f'<path d="M40,56 Q58,40 76,56 Q58,72 40,56 Z" fill="{PAL[colour][1]}" opacity="0.8"/>')
    return a


def pot(name, colour, w=176, h=110):
    a = Art(name, w, h)
    o = outline(colour)
    a.add(f'<path d="M8,36 L28,36 M148,36 L168,36" stroke="{o}" stroke-width="12" stroke-linecap="round"/>')
    a.add(f'<path d="M26,28 L150,28 L142,96 Q140,104 130,104 L46,104 Q36,104 34,96 Z" fill="{a.fill("c", colour)}" stroke="{o}" {S}/>')
    a.add(f'<rect x="20" y="16" width="136" height="16" rx="8" fill="{a.fill("l", "grey")}" stroke="{outline("grey")}" stroke-width="5"/>')
    a.gloss(44, 44, 80, 10)
    return a


# --- rooms --------------------------------------------------------------------------------------

def wall(a, top, bottom, dots, floor_y, floor_top, floor_bottom):
    a.add(f'<rect width="1080" height="{floor_y}" fill="{a.grad("wall", top, bottom)}"/>')
    for row, y in enumerate(range(60, floor_y, 110)):
        for x in range(60 if row % 2 == 0 else 115, 1080, 110):
            a.add(f'<circle cx="{x}" cy="{y}" r="8" fill="{dots}" opacity="0.5"/>')
    a.add(f'<rect y="{floor_y}" width="1080" height="{1920-floor_y}" fill="{a.grad("floor", floor_top, floor_bottom)}"/>')
    for y in range(floor_y + 60, 1920, 90):
        a.add(f'<rect x="0" y="{y}" width="1080" height="4" fill="#000000" opacity="0.06"/>')
    a.add(f'<rect y="{floor_y-22}" width="1080" height="34" fill="#FFFFFF" stroke="#E3C9A8" stroke-width="5"/>')


def board(a, x, y, w, colour="#E8B47A", line="#B5813F", h=30):
    a.add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="10" fill="{colour}" stroke="{line}" stroke-width="6"/>')
    a.add(f'<rect x="{x+10}" y="{y+6}" width="{w-20}" height="6" rx="3" fill="#FFFFFF" opacity="0.4"/>')


def window(a, x, y, w, h):
    a.add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="30" fill="#FFFFFF" stroke="#D9A66B" stroke-width="8"/>')
    a.add(f'<rect x="{x+20}" y="{y+20}" width="{w-40}" height="{h-40}" rx="18" fill="{a.grad("sky", "#BFE9FF", "#E8F8FF")}"/>')
    a.add(f'<path d="M{x+w/2},{y+20} L{x+w/2},{y+h-20} M{x+20},{y+h/2} L{x+w-20},{y+h/2}" stroke="#FFFFFF" stroke-width="12"/>')
    a.add(f'<circle cx="{x+w*0.3}" cy="{y+h*0.3}" r="26" fill="#FFFFFF" opacity="0.9"/><circle cx="{x+w*0.38}" cy="{y+h*0.27}" r="32" fill="#FFFFFF" opacity="0.9"/>')


def rug(a, cx, cy, rx, ry, colour, line):
    a.add(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{colour}" stroke="{line}" stroke-width="8"/>')
    a.add(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx-60}" ry="{ry-36}" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-dasharray="4 22" stroke-linecap="round" opacity="0.8"/>')


def room_toy_shelf(a):
    wall(a, "#FFF4D6", "#FFE7C2", "#FFD6A0", 1330, "#F2C99A", "#E0AE7C")
    window(a, 700, 330, 300, 300)
    a.add('<rect x="70" y="560" width="580" height="720" rx="24" fill="#F5CFA0" stroke="#B5813F" stroke-width="8"/>')
    a.add('<rect x="96" y="586" width="528" height="668" rx="14" fill="#E8B47A" opacity="0.45"/>')
    for y in (860, 1100):
        board(a, 70, y, 580)
    board(a, 50, 540, 620)
    rug(a, 540, 1590, 470, 170, "#C7B8F5", "#9C86E0")


def room_study(a):
    wall(a, "#E6F6FF", "#CDEBFA", "#A9D8F2", 1400, "#E9D3B8", "#D4B58F")
    board(a, 120, 760, 840, "#D8BCFF", "#6239BE")
    a.add('<rect x="140" y="790" width="20" height="60" fill="#A070FF"/><rect x="920" y="790" width="20" height="60" fill="#A070FF"/>')
    a.add('<rect x="60" y="1140" width="960" height="46" rx="14" fill="#E8B47A" stroke="#B5813F" stroke-width="8"/>')
    a.add('<rect x="100" y="1186" width="300" height="230" rx="12" fill="#F5CFA0" stroke="#B5813F" stroke-width="8"/>')
    a.add('<rect x="130" y="1220" width="240" height="70" rx="10" fill="#FFFFFF" opacity="0.35"/><circle cx="250" cy="1255" r="10" fill="#B5813F"/>')
    a.add('<rect x="900" y="1186" width="40" height="230" rx="10" fill="#F5CFA0" stroke="#B5813F" stroke-width="8"/>')
    a.add('<rect x="420" y="360" width="240" height="300" rx="16" fill="#FFFFFF" stroke="#93DEFF" stroke-width="8"/>')
    a.add('<path d="M450,620 L510,520 L560,580 L600,540 L640,620 Z" fill="#A4EE6E" stroke="#4FC23C" stroke-width="5"/><circle cx="600" cy="430" r="24" fill="#FFE985"/>')
    rug(a, 540, 1680, 420, 140, "#A8F6DA", "#3FD4A3")


def room_wardrobe(a):
    wall(a, "#FFEAF4", "#FFD6E8", "#FFB8D6", 1420, "#F2C99A", "#E0AE7C")
    a.add('<rect x="80" y="330" width="920" height="1060" rx="30" fill="#F5CFA0" stroke="#B5813F" stroke-width="10"/>')
    a.add('<rect x="112" y="362" width="856" height="996" rx="18" fill="#FFF4E4"/>')
    a.add('<rect x="130" y="430" width="820" height="16" rx="8" fill="#B9C1CC" stroke="#7B8492" stroke-width="5"/>')
    for x in (300, 540, 780):
        a.add(f'<path d="M{x},446 L{x},470 M{x-70},530 L{x},474 L{x+70},530" fill="none" stroke="#7B8492" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>')
    board(a, 112, 1000, 856)
    board(a, 112, 1260, 856)
    rug(a, 540, 1660, 440, 150, "#FFAAD3", "#FF62A6")


def room_toy_box(a):
    wall(a, "#EFFFF4", "#D8F6E4", "#A8E8C4", 1340, "#F2C99A", "#E0AE7C")
    window(a, 90, 330, 300, 300)
    a.add('<rect x="620" y="380" width="300" height="200" rx="20" fill="#FFFFFF" stroke="#FFBF2F" stroke-width="8"/>')
    a.add('<path d="M660,540 L720,450 L770,510 L810,470 L880,540 Z" fill="#93DEFF" stroke="#3FA8F3" stroke-width="5"/>')
    a.add('<path d="M250,980 Q250,860 540,860 Q830,860 830,980" fill="#FFD29A" stroke="#B85E12" stroke-width="8"/>')
    a.add('<rect x="230" y="980" width="620" height="60" rx="16" fill="#6B3F5E" opacity="0.55"/>')
    rug(a, 540, 1620, 470, 170, "#FFE985", "#FFBF2F")


def chest_front(name):
    a = Art(name, 680, 400)
    a.add(f'<rect x="10" y="40" width="660" height="350" rx="36" fill="{a.fill("c", "orange")}" stroke="{outline("orange")}" stroke-width="10"/>')
    a.add(f'<rect x="0" y="10" width="680" height="60" rx="24" fill="{a.fill("t", "yellow")}" stroke="{outline("yellow")}" stroke-width="10"/>')
    a.add('<rect x="40" y="120" width="600" height="16" rx="8" fill="#FFFFFF" opacity="0.4"/>')
    for x, c in ((150, "pink"), (340, "blue"), (530, "mint")):
        a.add(f'<circle cx="{x}" cy="250" r="56" fill="{PAL[c][1]}" stroke="{PAL[c][2]}" stroke-width="6"/>')
        a.add(f'<circle cx="{x-14}" cy="236" r="14" fill="#FFFFFF" opacity="0.6"/>')
    return a


def room_kitchen(a):
    wall(a, "#FFF8E6", "#FFEFC8", "#FFE19A", 1420, "#D9E6EE", "#B9CCD8")
    for y in range(1440, 1920, 120):
        for x in range(0, 1080, 120):
            if (x // 120 + y // 120) % 2 == 0:
                a.add(f'<rect x="{x}" y="{y}" width="120" height="120" fill="#FFFFFF" opacity="0.35"/>')
    for y in (700, 1000):
        board(a, 90, y, 900, "#E8B47A", "#B5813F", 34)
        a.add(f'<path d="M150,{y+34} L180,{y+90} M930,{y+34} L900,{y+90}" stroke="#B5813F" stroke-width="10" stroke-linecap="round"/>')
    a.add('<rect x="60" y="1210" width="960" height="60" rx="16" fill="#E6EAF0" stroke="#7B8492" stroke-width="8"/>')
    a.add('<rect x="80" y="1270" width="920" height="150" rx="10" fill="#93DEFF" stroke="#1E65AC" stroke-width="8"/>')
    for x in (200, 540, 880):
        a.add(f'<rect x="{x-60}" y="1320" width="120" height="14" rx="7" fill="#FFFFFF" opacity="0.8"/>')
    a.add('<rect x="340" y="330" width="400" height="280" rx="24" fill="#FFFFFF" stroke="#FFBF2F" stroke-width="8"/>')
    a.add('<path d="M340,400 Q540,440 740,400 L740,360 Q540,400 340,360 Z" fill="#FF62A6" opacity="0.6"/>')


def room_bathroom(a):
    wall(a, "#E9FBFF", "#D0F1FA", "#9EDFF0", 1440, "#E6EAF0", "#C9D1DC")
    for y in range(40, 1420, 100):
        a.add(f'<rect x="0" y="{y}" width="1080" height="3" fill="#FFFFFF" opacity="0.8"/>')
    a.add('<rect x="330" y="330" width="420" height="340" rx="170" fill="#FFFFFF" stroke="#93DEFF" stroke-width="10"/>')
    a.add('<rect x="356" y="356" width="368" height="288" rx="144" fill="#DFF6FF"/><path d="M420,420 L480,380 M420,470 L520,400" stroke="#FFFFFF" stroke-width="14" stroke-linecap="round"/>')
    board(a, 90, 860, 380, "#FFFFFF", "#9AA3B2", 30)
    board(a, 610, 860, 380, "#FFFFFF", "#9AA3B2", 30)
    a.add('<rect x="120" y="980" width="840" height="14" rx="7" fill="#B9C1CC" stroke="#7B8492" stroke-width="4"/>')
    a.add('<rect x="60" y="1230" width="960" height="50" rx="16" fill="#FFFFFF" stroke="#9AA3B2" stroke-width="8"/>')
    a.add('<rect x="90" y="1280" width="900" height="170" rx="12" fill="#A8F6DA" stroke="#1A8A66" stroke-width="8"/>')
    rug(a, 540, 1680, 380, 130, "#FFAAD3", "#FF62A6")
