"""Command-line options shared by the content tools."""

import argparse
import os

from assets import AssetList, ResourceFolder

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
