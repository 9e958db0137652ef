#!/usr/bin/python3
# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The desktop entry as a launcher's search finds it: GLib's own search
(Gio.DesktopAppInfo.search, which GNOME Shell uses) over a data folder that
holds only our entry and one other program's, in an English (C) session and
in a Russian one. Prints one line per query; on failure, what was found.

Usage: keyword_search.py desktop-entry"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

from gi.repository import Gio

OURS = "ru.ventar.Ventar.desktop"
OTHER = "org.example.TextEditor.desktop"

# Another program, so that a query that must not find ours still finds
# something: the search itself worked and simply did not choose ours.
OTHER_ENTRY = """[Desktop Entry]
Type=Application
Name=Text Editor
Name[ru]=Текстовый редактор
Keywords=text;notes;
Keywords[ru]=текст;заметки;
Exec=true
"""

# The sessions as their environment names them. GLib reads the languages
# once per process, so each session searches in a process of its own.
SESSIONS = {
    "C": {"LC_ALL": "C.UTF-8", "LANG": "C.UTF-8"},
    "ru": {"LANGUAGE": "ru_RU:ru", "LC_ALL": "ru_RU.UTF-8", "LANG": "ru_RU.UTF-8"},
}

# session, query, which entry it finds (None: neither).
QUERIES = [
    # A Russian user finds the program in either script.
    ("ru", "калькулятор", OURS),
    ("ru", "ом", OURS),
    ("ru", "закон Ома", OURS),
    ("ru", "ток", OURS),
    ("ru", "электротехника", OURS),
    ("ru", "электроника", OURS),
    ("ru", "ohm", OURS),
    ("ru", "Volt", OURS),
    ("ru", "electrical engineering", OURS),
    ("ru", "ventar", OURS),
    ("C", "ohm", OURS),
    ("C", "volt", OURS),
    ("C", "current", OURS),
    ("C", "calculator", OURS),
    ("C", "Ventar", OURS),
    ("C", "electronics", OURS),
    # Words of neither program find only the other one, or nothing: the
    # Russian keywords belong to the Russian session alone.
    ("ru", "текст", OTHER),
    ("C", "text", OTHER),
    ("C", "калькулятор", None),
]


def search(session, data):
    """Every row's query of one session, answered by GLib in a fresh process:
    {query: [desktop ids found]}."""
    queries = [query for s, query, _ in QUERIES if s == session]
    env = {key: value for key, value in os.environ.items()
           if not key.startswith(("LC_", "LANG", "XDG_"))}
    env.update(SESSIONS[session])
    env.update(XDG_DATA_HOME=os.path.join(data, "home"), XDG_DATA_DIRS=os.path.join(data, "system"),
               XDG_CONFIG_HOME=os.path.join(data, "config"), XDG_CONFIG_DIRS=os.path.join(data, "config"),
               PYTHONDONTWRITEBYTECODE="1")
    result = subprocess.run([sys.executable, __file__, "--search"], input=json.dumps(queries),
                            capture_output=True, text=True, encoding="utf-8", env=env, timeout=30)
    if result.returncode != 0:
        sys.exit(f"FAIL: the search in the {session} session failed:\n{result.stderr}")
    return json.loads(result.stdout)


def answer_queries():
    """The child's part: GLib's answer to each query read from stdin."""
    queries = json.load(sys.stdin)
    found = {query: [i for group in Gio.DesktopAppInfo.search(query) for i in group] for query in queries}
    json.dump(found, sys.stdout)


def main():
    entry = sys.argv[1]
    data = tempfile.mkdtemp()
    try:
        applications = os.path.join(data, "home", "applications")
        os.makedirs(applications)
        os.makedirs(os.path.join(data, "system"))
        shutil.copy(entry, os.path.join(applications, OURS))
        with open(os.path.join(applications, OTHER), "w", encoding="utf-8") as other:
            other.write(OTHER_ENTRY)
        failures = 0
        for session in SESSIONS:
            found = search(session, data)
            for s, query, expected in QUERIES:
                if s != session:
                    continue
                wanted = [expected] if expected else []
                if found[query] == wanted:
                    print(f"ok: {session}: \"{query}\" finds {expected or 'nothing'}")
                else:
                    print(f"FAIL: {session}: \"{query}\" finds {found[query] or 'nothing'}, "
                          f"expected {expected or 'nothing'}")
                    failures += 1
        sys.exit(1 if failures else 0)
    finally:
        shutil.rmtree(data)


if __name__ == "__main__":
    if sys.argv[1:] == ["--search"]:
        answer_queries()
    else:
        main()
