"""Checks the story, its translations and its labels; exits 1 and lists every error."""

import sys

import cli
from content import load_content
from lint_rules import lint


def main():
    parser = cli.parser(__doc__)
    cli.add_resource_options(parser)
    args = parser.parse_args()
    content = load_content(args.content)
    findings = lint(content, cli.resolvers(args))
    for finding in findings:
        print(finding, file=sys.stderr)
    if findings:
        print(f"{len(findings)} error(s)", file=sys.stderr)
        return 1
    print(f"content is clean: {len(content.steps)} steps, {len(content.fights)} fights, "
          f"{len(content.labels)} labels")
    return 0


if __name__ == "__main__":
    sys.exit(main())
