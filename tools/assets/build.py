#!/usr/bin/env python3
"""Builds assets/ and content/ into what the app ships with and what the server serves. See docs/assets.md."""

import argparse
import fcntl
import json
import shutil
import string
import sys
import zipfile
from functools import partial
from pathlib import Path

from cache import Cache, in_parallel, write_whole
from check import faults, undrawable
from content import Content
from packs import divide
from recipes import ROOT, Asset, BuildError, copied, digest, made, run, text_file
from sources import collect

SOURCE_FOLDERS = ("assets", "content", "tools/assets")
VERSION_DIGITS = 12


def master_zip(table, file, password):
    def make(target):
        run("zip", "--quiet", "--junk-paths", "-X", "-P", password, target, file)

    return made(f"{table}.bin", make, file, password)


def resource_pack(name, members, out):
    def make(target):
        with zipfile.ZipFile(target, "w") as archive:
            archive.writestr(zipfile.ZipInfo("res/"), b"")
            for asset in members:
                method = zipfile.ZIP_DEFLATED if asset.text else zipfile.ZIP_STORED
                entry = f"res/{asset.path}"
                archive.writestr(zipfile.ZipInfo(entry), (out / "all" / entry).read_bytes(), method)

    return Asset(f"{name}.zip", digest([(asset.path, asset.key) for asset in members]), make, cached=False)


def web_page(page):
    layout = string.Template(page.with_name("layout.html.in").read_text(encoding="utf-8"))
    return text_file(page.name, layout.substitute(body=page.read_text(encoding="utf-8")))


def version_file(member, archives):
    versions = {Path(archive.path).stem: archive.key[:VERSION_DIGITS] for archive in archives}
    return text_file(f"{member}.json", json.dumps({"status": 0, member: versions}, indent=2) + "\n")


def plan(content, assets, out):
    """Every output by its path in the build folder, in two rounds: the packs are zipped from the first's files."""
    on_site = {path: asset for path, asset in assets.items() if path.startswith("web/")}
    assets = {path: asset for path, asset in assets.items() if path not in on_site}
    shipped, packs = divide(assets)
    files = {f"all/res/{path}": asset for path, asset in assets.items()}
    files.update((f"res/{path}", assets[path]) for path in shipped)
    for folder in ("master", "server"):
        for file in (content.folder / folder).rglob("*.*"):
            files[f"served/{file.relative_to(content.folder)}"] = copied(file.name, file)
    files.update((f"served/web/{page.name}", web_page(page)) for page in content.pages)
    files.update((f"served/{path}", asset) for path, asset in on_site.items())
    files["settings.json"] = copied("settings.json", content.folder / "settings.json")

    password = content.settings["master_zip_password"]
    masters = [master_zip(table, file, password) for table, file in content.masters.items()]
    resources = [resource_pack(name, [assets[path] for path in paths], out) for name, paths in packs.items()]
    downloads = {f"served/m/{archive.path}": archive for archive in masters}
    downloads.update((f"served/res/{archive.path}", archive) for archive in resources)
    downloads["served/version.json"] = version_file("master", masters)
    downloads["served/resource.json"] = version_file("resource", resources)
    return files, downloads


def install(outputs, installed, out):
    """Writes the outputs that differ from what the last build left."""
    cache = Cache()
    stale = [path for path, asset in outputs.items() if installed.get(path) != asset.key or not (out / path).exists()]
    cache.fill([outputs[path] for path in stale if outputs[path].cached])

    def write(path):
        asset = outputs[path]
        write_whole(out / path, partial(shutil.copyfile, cache.file(asset)) if asset.cached else asset.make)

    in_parallel(write, stale)


def source_stamp():
    files = sorted(file for folder in SOURCE_FOLDERS for file in (ROOT / folder).rglob("*.*") if file.suffix != ".pyc")
    return digest([(str(file), file.stat().st_mtime_ns, file.stat().st_size) for file in files])


def build(out):
    record = out / "assets.json"
    last = json.loads(record.read_text()) if record.exists() else {"sources": "", "outputs": {}}
    stamp = source_stamp()
    if stamp == last["sources"] and all((out / path).exists() for path in last["outputs"]):
        return

    content = Content(ROOT / "content")
    assets = collect(content)
    if found := [*faults(content, assets.keys()), *undrawable(assets.values())]:
        raise BuildError("\n".join(found))
    rounds = plan(content, assets, out)
    keys = {path: asset.key for outputs in rounds for path, asset in outputs.items()}
    for path in last["outputs"].keys() - keys.keys():
        (out / path).unlink(missing_ok=True)
    # Should this build be cut short, the next must not trust a file that this one was about to replace.
    unchanged = {path: key if last["outputs"].get(path) == key else "" for path, key in keys.items()}
    write_whole(record, lambda draft: draft.write_text(json.dumps({"sources": "", "outputs": unchanged})))
    for outputs in rounds:
        install(outputs, unchanged, out)
    write_whole(record, lambda draft: draft.write_text(json.dumps({"sources": stamp, "outputs": keys})))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the build folder")
    out = parser.parse_args().out.resolve()
    out.mkdir(parents=True, exist_ok=True)
    with (out / "assets.lock").open("w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        try:
            build(out)
        except BuildError as error:
            sys.exit(str(error))


if __name__ == "__main__":
    main()
