"""The three sprite materials of the action mode, in the format the renderer reads."""
from kit import write_json

MATERIALS = {
    # The resting look of ghosts and the heroine: their own colours. A tint of amount 0
    # draws the sprite unchanged, so each ghost kind keeps the colour it is known by.
    "shapes/grayScale": {"effect": "tint", "color": "#ffffff", "amount": 0},
    # A hit that does not kill: the ghost flashes white for 0.2 s.
    "shapes/grayScale2": {"effect": "flash", "color": "#ffffff"},
    # The heroine while enemies touch her: a coral-red hurt tint.
    "shapes/grayScale3": {"effect": "tint", "color": "#ff4f5e", "amount": 0.55},
}


def write_material(resource, data):
    write_json(resource + ".material.json", data)


def jobs():
    return [(write_material, (resource, data)) for resource, data in MATERIALS.items()]
