"""The route checker on planted faults: a route that skips the page setting a fact, a
declaration that names nothing, and the real story's own declarations, which must hold."""

import os
import sys
import unittest

from content_fixture import ScratchContent

from content import load_content  # noqa: E402 (path set up by content_fixture)
from findings import Finding  # noqa: E402
from routes import FACTS_FILE, check_routes  # noqa: E402

FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixtures")

# Fixture pages: "Walk away" at 40 leads on to 41; the ferry lands its passengers without
# the crossing pages 147 and 148.
WALK_AWAY_TO_41 = """[40]
In the stream Talune saw her face, and behind it, another face.
1: Look again -> 41
2: Walk away -> 41
"""
FERRY_SKIPS_THE_CROSSING = """[150] image=story_river_ferry
They walked toward the small light, a lantern over a flat old ferry.
1: Go on -> 151
"""

DECLARATION_FAULTS = [
    'step 999: declares the fact "nowhere_fact" for a step that does not exist',
    'step 38: sets the fact "odd_choice" by its option 3, which it does not offer',
    'step 96: "Not_A_Name" is neither "sets", "uses" nor a fact name (lower case, digits and _)',
    'step 97: sets the fact "never_used", which no step uses',
    'step 38: sets the fact "odd_choice", which no step uses',
    'step 41: uses the fact "unset_fact", which no step sets',
    'step 35: a choice sets facts but cannot use them: write "35 uses shaken"',
]


def findings_of(facts_text, steps=None):
    scratch = ScratchContent()
    try:
        with open(os.path.join(scratch.root, FACTS_FILE), "w", encoding="utf-8") as out:
            out.write(facts_text)
        if steps:
            scratch.replace_steps(steps)
        return [str(Finding(f.message, f.step, f.language)) for f in check_routes(load_content(scratch.root))]
    finally:
        scratch.close()


class RouteChecker(unittest.TestCase):
    def test_declarations_that_name_nothing_are_refused_before_any_walk(self):
        with open(os.path.join(FIXTURES, "routes_broken.facts"), encoding="utf-8") as source:
            found = findings_of(source.read())
        self.assertEqual(sorted(found), sorted(DECLARATION_FAULTS))

    def test_a_route_that_skips_the_setting_page_is_named_by_its_deciding_choices(self):
        facts = "\n".join(["40.1 sets looked_again", "41 uses looked_again",
                           "143 sets crossed_river", "148 sets crossed_river", "160 uses crossed_river",
                           "233 sets map", "2 uses map", "249 uses map", "51.1 sets greeted",
                           "52 uses greeted"]) + "\n"
        found = findings_of(facts, {40: WALK_AWAY_TO_41})
        self.assertEqual(sorted(found), sorted([
            'step 52: uses the fact "greeted" (set at 51 (option 1)), but the route 0 → … → '
            '51 (option 2) → … → 52 never sets it',
            'step 2: uses the fact "map" (set at 233), but the route 0 → … → 2 never sets it',
            'step 41: uses the fact "looked_again" (set at 40 (option 1)), but the route 0 → … → '
            '40 (option 2) → … → 41 never sets it',
        ]))

    def test_a_fact_set_on_one_branch_only_is_caught_where_the_branches_rejoin(self):
        facts = "143 sets crossed_river\n148 sets crossed_river\n160 uses crossed_river\n"
        self.assertEqual(findings_of(facts), [])
        self.assertEqual(findings_of(facts, {150: FERRY_SKIPS_THE_CROSSING}), [
            'step 160: uses the fact "crossed_river" (set at 143, 148), but the route 0 → … → '
            '137 (option 2) → … → 160 never sets it'])


if __name__ == "__main__":
    sys.exit(unittest.main())
