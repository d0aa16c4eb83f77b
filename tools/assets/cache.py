"""Keeps made files under the digest of their inputs, so that each is made once however many builds ask."""

import os
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from recipes import ROOT, BuildError


def write_whole(target, write):
    """Has `write` fill a new file and then moves it into place, so that no reader sees half of it."""
    target.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=target.parent) as scratch:
        draft = Path(scratch) / target.name
        write(draft)
        draft.replace(target)


def in_parallel(function, items):
    """Runs as many at once as the build may run jobs, or else one for each processor."""
    jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL", "")
    with ThreadPoolExecutor(int(jobs) if jobs.isdigit() and int(jobs) > 0 else os.cpu_count()) as pool:
        list(pool.map(function, items))


class Cache:
    """A folder of finished files, safe to share between builds that run at the same time."""

    def __init__(self):
        self._folder = Path(os.environ.get("MEWLARK_ASSET_CACHE") or ROOT / "build/asset-cache").resolve()

    def file(self, asset):
        return self._folder / asset.key[:2] / (asset.key + Path(asset.path).suffix)

    def fill(self, assets):
        """Makes those of the assets that are not there yet, after whatever they need."""
        missing = {asset.key: asset for asset in assets if not self.file(asset).exists()}.values()
        if missing:
            self.fill([need for asset in missing for need in asset.needs])
            in_parallel(self._make, missing)

    def _make(self, asset):
        if self.file(asset).exists():
            return
        try:
            write_whole(self.file(asset), lambda draft: asset.make(draft, *map(self.file, asset.needs)))
        except BuildError as error:
            raise BuildError(f"{asset.path}: {error}") from None
