"""Command-line options shared by the content tools."""

import argparse
import os
import sys

from assets import AssetList, ResourceFolder
from content import load_content

REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def parser(description):
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--content", default=os.path.join(REPOSITORY, "content"),
                        help="the authoring sources (default: content/)")
    return parser


def add_resource_options(parser):
    parser.add_argument("--resources", default=os.path.join(REPOSITORY, "resources"),
                        help="the resources folder whose pictures, sounds and fonts must exist")
    parser.add_argument("--assets-list", metavar="FILE",
                        help="check names against this list (content/story_assets.md) instead of "
                             "the resources folder, while the assets are still being made")


def resolvers(args):
    agreed = AssetList(os.path.join(args.content, "story_assets.md"))
    if args.assets_list:
        return [AssetList(args.assets_list)]
    return [agreed, ResourceFolder(args.resources)]


def readable_content(folder):
    """The authoring sources, or None after printing why they cannot be read."""
    content = load_content(folder)
    if not content.findings:
        return content
    for finding in content.findings:
        print(finding, file=sys.stderr)
    return None
