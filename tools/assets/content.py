"""Reads content/: the tables, the web pages and the settings."""

import csv
import json
import re

from recipes import BuildError

LINE_BREAK = "=*###*=####*="


class Row:
    """One row of a table. Columns are attributes; whole numbers are ints."""

    def __init__(self, where, cells):
        self.where = where
        self.cells = cells

    def __getattr__(self, column):
        if column not in self.cells:
            raise BuildError(f"{self.where}: no column {column}")
        cell = self.cells[column]
        return int(cell) if re.fullmatch(r"-?\d+", cell) else cell.replace(LINE_BREAK, "\n")


class Content:
    """The master tables and the server's own by name, as in `content["food_master"]`, and the settings."""

    def __init__(self, folder):
        self.folder = folder
        self.masters = {file.stem: file for file in sorted((folder / "master").glob("*.csv"))}
        self.files = self.masters | {file.stem: file for file in sorted((folder / "server").glob("*.csv"))}
        self.pages = sorted((folder / "web").glob("*.html"))
        self._tables = {}

    @property
    def settings(self):
        return json.loads((self.folder / "settings.json").read_text(encoding="utf-8"))

    def __getitem__(self, table):
        if table not in self._tables:
            self._tables[table] = list(self._read(table))
        return self._tables[table]

    def column(self, table, column):
        return [getattr(row, column) for row in self[table]]

    def constant(self, key):
        return next((row.value for row in self["constant_master"] if row.key == key), None)

    def name(self, file):
        """How a message names a file."""
        return f"content/{file.relative_to(self.folder)}"

    def where(self, table):
        return self.name(self.files.get(table, self.folder / "master" / f"{table}.csv"))

    def _read(self, table):
        name = self.where(table)
        if table not in self.files:
            raise BuildError(f"{name} does not exist")
        records = csv.reader(self.files[table].read_text(encoding="utf-8-sig").removesuffix("\n").split("\n"))
        header, number = next(records, []), 1
        for cells in records:
            number += 1
            if not cells:
                raise BuildError(f"{name}:{number}: is blank, which the game reads as a line break in the next row")
            if records.line_num != number:
                raise BuildError(f"{name}:{number}: a line break in a cell must be written as {LINE_BREAK}")
            if len(cells) != len(header):
                raise BuildError(f"{name}:{number}: {len(cells)} cells under {len(header)} columns")
            yield Row(f"{name}:{number}", dict(zip(header, cells)))
