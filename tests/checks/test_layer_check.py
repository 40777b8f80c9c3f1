"""The layer check finds each kind of wrong include in a small tree of its own."""
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "checks"))
import layer_check  # noqa: E402


class LayerCheck(unittest.TestCase):
    def faults_of(self, files):
        with tempfile.TemporaryDirectory() as scratch:
            root = Path(scratch)
            for name, text in files.items():
                (root / name).parent.mkdir(parents=True, exist_ok=True)
                (root / name).write_text(text)
            return layer_check.check(root)

    def test_each_wrong_include_is_found(self):
        cases = {
            "game/mainScripts/A.cpp": "#include <SDL2/SDL.h>\n",
            "game/playScripts/B.cpp": "#include <sqlite3.h>\n",
            "game/fightScripts/C.cpp": '#include "engine/runtime/Runtime.h"\n',
            "engine/core/D.cpp": '#include "engine/ui/EventSystem.h"\n',
            "engine/ui/E.cpp": "#include <fribidi.h>\n",
            "engine/render/F.cpp": '#include "game/mainScripts/Main.h"\n',
            "game/fightScripts/FightPlayScreen_Outcome.cpp": '#include "game/playScripts/PlayScreen_Script.h"\n',
            "protocol/G.h": '#include "engine/text/Json.h"\n',
            "protocol/H.cpp": "#include <sqlite3.h>\n",
            "server/I.cpp": '#include "game/mainScripts/WebAnswer.h"\n',
            "server/J.cpp": "#include <SDL2/SDL.h>\n",
            "server/M.cpp": '#include "engine/platform/HttpClient.h"\n',
            "engine/core/K.cpp": '#include "protocol/StatusScramble.h"\n',
            "game/mainScripts/L.cpp": '#include "server/Rules.h"\n',
        }
        for name, text in cases.items():
            with self.subTest(name):
                self.assertEqual(len(self.faults_of({name: text})), 1)

    def test_allowed_includes_pass(self):
        self.assertEqual(self.faults_of({
            "engine/render/A.cpp": '#include <SDL2/SDL.h>\n#include "engine/ui/Image.h"\n',
            "engine/text/B.cpp": "#include <fribidi.h>\n",
            "game/playScripts/PlayScreen_Layout.cpp": '#include "game/playScripts/PlayScreen_Script.h"\n'
                                                      '#include "game/mainScripts/ScreenRoutes.h"\n',
            "game/mainScripts/C.cpp": '#include "engine/services/Services.h"\n#include <string>\n',
            "game/mainScripts/D.cpp": '#include "protocol/StatusScramble.h"\n',
            "server/E.cpp": '#include <sqlite3.h>\n#include <openssl/hmac.h>\n#include "protocol/AnswerMarkers.h"\n'
                            '#include "server/Rules.h"\n#include <microhttpd.h>\n#include "engine/text/Json.h"\n',
            "protocol/F.cpp": '#include "protocol/StatusFields.h"\n#include <string>\n',
        }), [])


if __name__ == "__main__":
    unittest.main()
