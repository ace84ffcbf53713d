#!/usr/bin/env python3
"""Writes the Sorting levels from one table: the art of every loose object, each level's room with
the faint outlines of the places, its before / after / completion pictures, and the level templates
(content/templates/sorting/*.json), so the places drawn in the room and the places in the data can
never drift apart. Run `python3 scripts/sorting_content.py` after changing the table; commit what it writes.
The drawings are in sorting_items.py.

Coordinates in the table are pixels of the 1080 x 1920 reference frame (y down); the templates get
world units (100 px a unit, origin in the middle of the screen, y up)."""
import json
import os

from sorting_items import *  # noqa: F401,F403 (the table below names the drawings)
from sorting_items import Art

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ART = os.path.join(ROOT, "content", "art", "sorting")
TEMPLATES = os.path.join(ROOT, "content", "templates", "sorting")


# --- the levels -----------------------------------------------------------------------------------
# Each object: art, place (px centre), start mode, start (px centre; Disperse objects start at their
# place and scatter from there). A level with a "front" is a box the objects drop into, drawn over them.

D, F, T = "Disperse", "Fall", "Static"

LEVELS = [
    {"id": "toy_shelf", "title": "Toy Shelf", "price": 20, "time": 75, "reward": 40, "room": room_toy_shelf,
     "items": [
         (teddy("teddy"), (190, 775), T, (220, 1560)),
         (ball("ball"), (340, 798), D, None),
         (block("block_red", "red"), (470, 812), F, (560, 420)),
         (block("block_blue", "blue"), (570, 812), T, (860, 1480)),
         (duck("duck"), (170, 1045), F, (300, 380)),
         (car("car"), (350, 1045), D, None),
         (rocket("rocket"), (540, 1012), T, (680, 1640)),
     ]},
    {"id": "study_desk", "title": "Study Desk", "price": 60, "time": 80, "reward": 50, "room": room_study,
     "items": [
         (book("book_pink", "pink"), (200, 675), D, None),
         (book("book_blue", "blue", 60, 150), (270, 685), T, (180, 1560)),
         (clock("clock", "mint"), (560, 698), F, (520, 380)),
         (plant("plant"), (830, 672), D, None),
         (lamp("lamp", "yellow"), (220, 1029), F, (800, 360)),
         (mug("mug", "red"), (470, 1085), T, (620, 1700)),
         (pencil_cup("pencils"), (640, 1062), D, None),
         (notebook("notebook", "purple"), (840, 1058), T, (880, 1560)),
     ]},
    {"id": "wardrobe", "title": "Wardrobe", "price": 100, "time": 85, "reward": 60, "room": room_wardrobe,
     "items": [
         (shirt("shirt_pink", "pink"), (300, 600), D, None),
         (dress("dress", "purple"), (540, 640), T, (250, 1600)),
         (shirt("shirt_blue", "blue"), (780, 600), F, (640, 380)),
         (hat("hat", "yellow"), (260, 945), D, None),
         (scarf("scarf", "red"), (540, 900), F, (380, 380)),
         (sock("sock", "mint"), (800, 932), T, (820, 1660)),
         (shoe("shoe_left", "blue"), (380, 1218), T, (520, 1690)),
         (shoe("shoe_right", "pink"), (700, 1218), D, None),
     ]},
    {"id": "toy_box", "title": "Toy Box", "price": 150, "time": 80, "reward": 70, "room": room_toy_box,
     "front": chest_front("chest_front"), "front_at": (540, 1220),
     "items": [
         (teddy("teddy_pink", "pink"), (330, 930), D, None),
         (ball("ball_green", "green", "white", "purple"), (470, 950), T, (170, 1560)),
         (robot("robot"), (610, 935), F, (300, 380)),
         (duck("duck_box"), (750, 960), T, (900, 1520)),
         (car("car_blue", "blue"), (400, 1010), D, None),
         (star_plush("star"), (560, 1000), F, (780, 380)),
         (block("block_green", "green"), (700, 1020), T, (600, 1700)),
         (rocket("rocket_box"), (830, 990), D, None),
     ]},
    {"id": "kitchen_shelf", "title": "Kitchen Shelf", "price": 200, "time": 90, "reward": 80, "room": room_kitchen,
     "items": [
         (plate("plate_blue", "blue"), (190, 625), D, None),
         (plate("plate_pink", "pink"), (350, 625), T, (200, 1580)),
         (teapot("teapot", "mint"), (560, 630), F, (540, 380)),
         (jar("jar_yellow", "yellow"), (760, 633), D, None),
         (jar("jar_red", "red"), (880, 633), T, (880, 1520)),
         (mug("cup_blue", "blue"), (190, 945), F, (250, 380)),
         (mug("cup_purple", "purple"), (330, 945), D, None),
         (pot("pot", "orange"), (540, 945), T, (560, 1700)),
         (apple("apple"), (730, 947), F, (820, 380)),
         (jar("jar_green", "green"), (880, 933), T, (380, 1480)),
     ]},
    {"id": "bathroom_shelf", "title": "Bathroom", "price": 250, "time": 95, "reward": 90, "room": room_bathroom,
     "items": [
         (bottle("shampoo_pink", "pink"), (170, 772), D, None),
         (bottle("shampoo_blue", "blue"), (270, 772), T, (180, 1560)),
         (cream("cream", "purple"), (390, 817), F, (420, 380)),
         (brush_cup("brushes"), (700, 775), D, None),
         (soap("soap", "mint"), (850, 822), T, (880, 1690)),
         (towel("towel_pink", "pink"), (300, 1035), F, (700, 380)),
         (towel("towel_yellow", "yellow"), (540, 1035), D, None),
         (towel("towel_blue", "blue"), (780, 1035), T, (560, 1560)),
         (duck("duck_bath"), (300, 1175), F, (860, 420)),
         (cream("cream_mint", "mint"), (780, 1195), T, (330, 1700)),
     ]},
]

SILHOUETTE = ('<filter id="place" x="-10%" y="-10%" width="120%" height="120%">'
              '<feColorMatrix type="matrix" values="0 0 0 0 0.42  0 0 0 0 0.25  0 0 0 0 0.37  0 0 0 0.28 0"/></filter>')


def placed(art, centre, rotate=0, extra=""):
    x, y = centre
    return (f'<g transform="translate({x - art.w / 2:.1f},{y - art.h / 2:.1f}) rotate({rotate} {art.w / 2} {art.h / 2})"'
            f'{extra}>{art.inner()}</g>')


def messy_spot(level, i):
    """Where a scattering object is drawn in the before picture: the floor, spread out."""
    xs = [170, 900, 520, 330, 760, 620, 240, 860]
    ys = [1700, 1620, 1500, 1640, 1560, 1700, 1480, 1720]
    return xs[i % len(xs)], ys[(i + len(level["id"])) % len(ys)]


def picture(level, arranged, view, size, sparkle=False):
    """The room with its objects either in their places or strewn about, cropped to `view`."""
    room = Art(level["id"] + "_pic", *size)
    level["room"](room)
    defs = list(room.defs)
    body = list(room.body)
    for i, (art, place, mode, start) in enumerate(level["items"]):
        defs += art.defs
        if arranged:
            body.append(placed(art, place))
        else:
            at = start if mode == T else messy_spot(level, i)
            if mode == F:
                at = (start[0], 1640 + (i % 3) * 40)
            body.append(placed(art, at, (i * 37) % 60 - 30))
    if "front" in level:
        defs += level["front"].defs
        body.append(placed(level["front"], level["front_at"]))
    vx, vy, vw, vh = view
    extra = ""
    if sparkle:
        for sx, sy, r in ((0.15, 0.2, 40), (0.85, 0.15, 32), (0.8, 0.8, 44), (0.2, 0.85, 30), (0.5, 0.08, 26)):
            cx, cy = vx + sx * vw, vy + sy * vh
            extra += (f'<path d="M{cx},{cy-r} Q{cx+r*0.18},{cy-r*0.18} {cx+r},{cy} Q{cx+r*0.18},{cy+r*0.18} {cx},{cy+r} '
                      f'Q{cx-r*0.18},{cy+r*0.18} {cx-r},{cy} Q{cx-r*0.18},{cy-r*0.18} {cx},{cy-r} Z" '
                      f'fill="#FFFFFF" stroke="#FFBF2F" stroke-width="5" stroke-linejoin="round"/>')
        extra += (f'<rect x="{vx+8}" y="{vy+8}" width="{vw-16}" height="{vh-16}" rx="40" fill="none" '
                  f'stroke="#FFFFFF" stroke-width="16" opacity="0.9"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size[0]}" height="{size[1]}" viewBox="{vx} {vy} {vw} {vh}">\n'
            f'<defs>{"".join(defs)}</defs>\n{"".join(body)}{extra}\n</svg>\n')


def background(level):
    room = Art(level["id"] + "_room", 1080, 1920)
    level["room"](room)
    defs = room.defs + [SILHOUETTE]
    body = list(room.body)
    for art, place, _, _ in level["items"]:
        defs += art.defs
        body.append(placed(art, place, 0, ' filter="url(#place)"'))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1920" viewBox="0 0 1080 1920">\n'
            f'<defs>{"".join(defs)}</defs>\n{"".join(body)}\n</svg>\n')


def world(p):
    return [round(p[0] / 100 - 5.4, 3), round(9.6 - p[1] / 100, 3)]


def particles(name, sprite, count, radius, active=False):
    return {"id": name, "name": name[0].upper() + name[1:], "active": active, "components": [
        {"type": "ParticleSystem", "sprite": sprite, "playOnAwake": False, "looping": False, "duration": 1,
         "rateOverTime": 0, "bursts": [{"time": 0, "count": count}], "startLifetime": [0.6, 1.2],
         "startSpeed": [1.5, 3.5], "spread": 180, "shapeRadius": radius, "startSize": [0.3, 0.8],
         "sizeOverLife": [0.4, 1, 0], "alphaOverLife": [1, 1, 0], "sortingOrder": 30}]}


def boundary(name, centre, size):
    return {"name": name, "tag": "Boundry", "position": centre, "components": [
        {"type": "Rigidbody2D", "bodyType": "Static"}, {"type": "BoxCollider2D", "size": size}]}


def template(index, level):
    pic = f"art/sorting/{level['id']}"
    dropping = "front" in level
    children = [{"name": "Room", "components": [
        {"type": "SpriteRenderer", "sprite": f"{pic}_room", "sortingOrder": -50}]}]
    # The floor the falling objects land on, and the walls that keep them on screen.
    children += [boundary("Floor", [0, -7.7], [12, 0.6]), boundary("WallLeft", [-5.7, 0], [0.6, 20]),
                 boundary("WallRight", [5.7, 0], [0.6, 20])]
    ids = []
    for i, (art, place, mode, start) in enumerate(level["items"]):
        oid = f"item_{art.name}"
        ids.append("#" + oid)
        at = place if mode == D else start
        if mode == F:  # falling in from just below the HUD's progress bar
            at = (start[0], max(start[1], 340 + art.h / 2))
        drag = {"type": "DragObj", "spawnBehavior": mode, "endPos": world(place) + [0], "endlayer": 2,
                "minBounds": [-5, -8], "maxBounds": [5, 6.4], "minDisperse": [-4.2, -7.2],
                "maxDisperse": [4.2, -4.4]}
        if dropping:
            drag.update({"dropObj": True, "picklayer": 12, "droplayer": 11})
        children.append({"id": oid, "name": art.name, "position": world(at), "components": [
            {"type": "SpriteRenderer", "sprite": f"art/sorting/items/{art.name}", "sortingOrder": 3},
            {"type": "Rigidbody2D", "bodyType": "Static", "freezeRotation": True},
            {"type": "BoxCollider2D", "size": [round(art.w * 0.0088, 3), round(art.h * 0.0088, 3)]},
            drag]})
    if dropping:
        children.append({"name": "ChestFront", "position": world(level["front_at"]), "components": [
            {"type": "SpriteRenderer", "sprite": f"{pic}_front", "sortingOrder": 10}]})
    children += [particles("burst", "art/effects/sparkle", 14, 0.4), particles("clean", "art/effects/star_burst", 30, 3)]
    root = {"id": "level", "name": f"Sorting_{index:02d}_{level['title'].replace(' ', '')}", "components": [
        {"type": "LevelManager", "camSize": 9.6, "levelTime": level["time"], "reward": level["reward"],
         "before": f"{pic}_before", "after": [f"{pic}_after"], "complete": [f"{pic}_complete"]},
        {"type": "SortingLevelHandler", "draggableObjects": ids, "onPlacedParticles": "#burst",
         "CleanParticles": "#clean"}], "children": children}
    return {"version": 1, "root": root}


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def main():
    for index, level in enumerate(LEVELS):
        for art, _, _, _ in level["items"]:
            write(os.path.join(ART, "items", art.name + ".svg"), art.svg())
        if "front" in level:
            write(os.path.join(ART, level["id"] + "_front.svg"), level["front"].svg())
        write(os.path.join(ART, level["id"] + "_room.svg"), background(level))
        write(os.path.join(ART, level["id"] + "_before.svg"), picture(level, False, (0, 250, 1080, 1521), (480, 676)))
        write(os.path.join(ART, level["id"] + "_after.svg"), picture(level, True, (0, 250, 1080, 1521), (480, 676)))
        write(os.path.join(ART, level["id"] + "_complete.svg"),
              picture(level, True, (40, 400, 1000, 868), (456, 396), sparkle=True))
        write(os.path.join(TEMPLATES, f"sorting_{index:02d}.json"), json.dumps(template(index, level), indent=1) + "\n")
    print("\n".join(f"{i}: {l['title']} {l['price']} coins, {len(l['items'])} objects" for i, l in enumerate(LEVELS)))


if __name__ == "__main__":
    main()
