#!/usr/bin/env python3
"""Checks the layers by what each source file includes:

- an engine module includes only itself and the modules below it;
- the C libraries are included only by the modules that call them;
- the game includes no C library and only the engine modules it links;
- the protocol the game shares with its web endpoint stands on the standard library alone,
  and the endpoint (server/) includes the protocol, the engine's text module and its own
  files, never the game;
- no screen of the game includes another screen's header: screens open each other
  through the routes header (the controller and the shared-state reset may know them all).

Prints every offending include and exits 1 when there is one.
"""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
MODULES = ["core", "text", "platform", "ui", "world", "render", "audio", "services", "runtime"]
# The modules each may use, besides itself: everything below it but what it never needs.
ENGINE_USES = {m: set(MODULES[:i]) for i, m in enumerate(MODULES)}
ENGINE_USES["testing"] = set(MODULES) - {"runtime"}
GAME_USES = {"core", "text", "platform", "ui", "world", "audio", "services"}

C_LIBRARIES = {
    "SDL": re.compile(r"^(SDL2/)?SDL[^/]*\.h$"),
    "SQLite": re.compile(r"^sqlite3\.h$"),
    "libcurl": re.compile(r"^curl/"),
    "FriBidi": re.compile(r"^fribidi/|^fribidi\.h$"),
    "OpenSSL": re.compile(r"^openssl/"),
    "Box2D": re.compile(r"^box2d/"),
    "libjpeg": re.compile(r"^jpeglib\.h$|^jerror\.h$"),
    "espeak-ng": re.compile(r"^espeak-ng/"),
}
C_LIBRARY_USERS = {
    "SDL": {"platform", "render", "audio", "runtime"},
    "SQLite": {"platform"},
    "libcurl": {"platform"},
    "FriBidi": {"text"},
    "OpenSSL": {"platform"},
    "Box2D": {"world"},
    "libjpeg": {"render"},
    "espeak-ng": {"audio"},
}
# The C libraries the web endpoint calls; it reaches none of the engine's.
SERVER_C_LIBRARIES = {"SQLite", "OpenSSL"}
SCREENS = ["StartScreen", "PlayScreen", "SelectSlot", "FightPlayScreen", "WallPlayScreen",
           "MainCardPlayScreen", "CardPlayScreen", "MainActionPlayScreen", "ActionPlayScreen"]
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def includes(path):
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        match = INCLUDE.match(line)
        if match:
            yield number, match.group(1) == "<", match.group(2)


def library_of(name):
    return next((lib for lib, pattern in C_LIBRARIES.items() if pattern.search(name)), None)


def screen_of(path):
    """The screen a file of the game belongs to, by its name, or None."""
    stem = path.name.split(".")[0]
    return next((s for s in SCREENS if stem == s + "_Script" or stem.startswith(s + "_")), None)


def outer_layer_faults(layer, where, system, name, library):
    """The protocol uses the standard library only; the server the protocol, the engine's text
    module and C libraries of its own."""
    if library:
        return [] if layer == "server" and library in SERVER_C_LIBRARIES else [f"{where}: the {layer} never reaches {library}"]
    if system:
        return []
    allowed = {"protocol"} if layer == "protocol" else {"protocol", "server", "engine/text"}
    parts = name.split("/")
    top = parts[0]
    if top in ("engine", "game", "protocol", "server") and top not in allowed and "/".join(parts[:2]) not in allowed:
        return [f"{where}: the {layer} stands apart from {'/'.join(parts[:2]) if top == 'engine' else 'the ' + top}"]
    return []


def check(root=ROOT):
    faults = []
    sources = [p for p in root.glob("*/**/*") if p.suffix in (".h", ".cpp") and p.is_file()]
    for path in sorted(sources):
        rel = path.relative_to(root)
        layer = rel.parts[0]
        if layer not in ("engine", "game", "protocol", "server"):
            continue
        module = rel.parts[1] if layer == "engine" and len(rel.parts) > 2 else None
        for number, system, name in includes(path):
            where = f"{rel}:{number}: {name}"
            library = library_of(name) if system else None
            if layer in ("protocol", "server"):
                faults += outer_layer_faults(layer, where, system, name, library)
                continue
            if library and layer == "game":
                faults.append(f"{where}: the game never reaches {library}")
            elif library and module not in C_LIBRARY_USERS[library]:
                faults.append(f"{where}: {library} belongs to the {'/'.join(sorted(C_LIBRARY_USERS[library]))} modules")
            if system:
                continue
            parts = name.split("/")
            if parts[0] == "engine" and len(parts) > 2:
                used = parts[1]
                if layer == "game" and used not in GAME_USES:
                    faults.append(f"{where}: the game does not link the engine's {used} module")
                elif module and used != module and used not in ENGINE_USES.get(module, set()):
                    faults.append(f"{where}: the {module} module may not use the {used} module above it")
            elif parts[0] in ("game", "protocol", "server") and layer == "engine":
                faults.append(f"{where}: the engine knows nothing of the game")
            elif parts[0] == "server" and layer == "game":
                faults.append(f"{where}: the game reaches its endpoint only through the protocol")
            elif parts[0] == "game" and layer == "game":
                included, own = screen_of(Path(name)), screen_of(path)
                if included and own and name.endswith(".h") and included != own:
                    faults.append(f"{where}: screens open each other through the routes header")
    return faults


def main():
    faults = check(Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT)
    for fault in faults:
        print(fault)
    print(f"{0 if faults else 1} passed, {1 if faults else 0} failed")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
