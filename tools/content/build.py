"""Compiles content/ into the game's text resources (resources/text/), after linting it.

With --check nothing is written: the resources are compiled into a temporary folder and
compared byte for byte with the committed ones."""

import filecmp
import os
import sys
import tempfile

import cli
from content import load_content
from lint_rules import lint
from tables import resource_files


def write_all(files, folder):
    os.makedirs(folder, exist_ok=True)
    for name, text in sorted(files.items()):
        with open(os.path.join(folder, name), "w", encoding="utf-8", newline="") as out:
            out.write(text)


def differences(files, folder):
    with tempfile.TemporaryDirectory() as scratch:
        write_all(files, scratch)
        return [name for name in sorted(files)
                if not os.path.exists(os.path.join(folder, name))
                or not filecmp.cmp(os.path.join(scratch, name), os.path.join(folder, name), shallow=False)]


def main():
    parser = cli.parser(__doc__)
    cli.add_resource_options(parser)
    parser.add_argument("--out", default=os.path.join(cli.REPOSITORY, "resources", "text"),
                        help="where the text resources go (default: resources/text/)")
    parser.add_argument("--check", action="store_true",
                        help="compare with the resources in --out instead of writing them")
    args = parser.parse_args()
    content = load_content(args.content)
    findings = lint(content, cli.resolvers(args))
    if findings:
        for finding in findings:
            print(finding, file=sys.stderr)
        print(f"refused: {len(findings)} error(s); nothing was written", file=sys.stderr)
        return 1
    files = resource_files(content)
    if args.check:
        stale = differences(files, args.out)
        for name in stale:
            print(f"{os.path.join(args.out, name)} differs from what the sources compile to", file=sys.stderr)
        if stale:
            print("run python3 tools/content/build.py to compile them again", file=sys.stderr)
            return 1
        print(f"{len(files)} resources match their sources")
        return 0
    write_all(files, args.out)
    print(f"wrote {len(files)} resources to {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
