#!/usr/bin/env python3
"""Prints which folders include which, with the count of #include lines, and fails when an
include runs back up: against the order of the tree's parts, against the game's layers, or
round a cycle. The one include allowed upward is the field's start of a battle."""
import collections
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), '..'))
PARTS = ['platform', 'padlink', 'veldara', 'tools', 'tests', 'bench']
# A part may include only parts of a lower rank or its own.
PART_RANK = {'platform': 0, 'padlink': 0, 'veldara': 1, 'tools': 2, 'tests': 3, 'bench': 3}
# The game's layers, floor first.
GAME_RANK = {'veldara/shell': 0, 'veldara/field': 1, 'veldara/battle': 2, 'veldara/program': 3}
# The field starts a battle: the field mode (which draws the next encounter count first) and
# a boss's talk.
ALLOWED_UP = {
    ('veldara/field/field_mode.cpp', 'veldara/battle/battle_start.h'),
    ('veldara/field/field_mode.cpp', 'veldara/battle/battle_rules.h'),
    ('veldara/field/talk.cpp', 'veldara/battle/battle_start.h'),
}
INCLUDE = re.compile(r'\s*#\s*include\s*"([^"]+)"')


def sources():
    for part in PARTS:
        for folder, dirs, files in os.walk(os.path.join(ROOT, part)):
            dirs[:] = [d for d in dirs if d not in ('corpus', 'golden')]
            for name in files:
                if name.endswith(('.h', '.cpp', '.c')):
                    yield os.path.relpath(os.path.join(folder, name), ROOT)


def folder_of(path):
    parts = path.split('/')[:-1]
    return '/'.join(parts[:3] if parts[0] == 'tools' else parts[:2])


def main():
    files = sorted(sources())
    known = set(files)
    edges = collections.Counter()
    graph = collections.defaultdict(set)  # the folder edges but the allowed start of a battle
    problems = []
    for f in files:
        with open(os.path.join(ROOT, f), encoding='utf-8', errors='replace') as text:
            for n, line in enumerate(text, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                name = m.group(1)
                beside = os.path.normpath(os.path.join(os.path.dirname(f), name))
                found = [beside] if beside in known else [g for g in files if g.endswith('/' + name)]
                if len(found) != 1:
                    problems.append(f'{f}:{n}: "{name}" is {"nowhere" if not found else "in " + ", ".join(found)}')
                    continue
                to = found[0]
                a, b = folder_of(f), folder_of(to)
                if a == b:
                    continue
                edges[(a, b)] += 1
                if (f, to) not in ALLOWED_UP:
                    graph[a].add(b)
                pa, pb = a.split('/')[0], b.split('/')[0]
                up = PART_RANK[pb] > PART_RANK[pa]
                if a in GAME_RANK and b in GAME_RANK:
                    up = GAME_RANK[b] > GAME_RANK[a] and (f, to) not in ALLOWED_UP
                if up:
                    problems.append(f'{f}:{n}: {a} includes {b}, above it')
    for (a, b), count in sorted(edges.items()):
        print(f'{a} -> {b} ({count})')
    # A cycle of folders, each named once from its first folder.
    cycles = set()
    for start in sorted(graph):
        seen, stack = set(), [(start, [start])]
        while stack:
            node, path = stack.pop()
            for nxt in graph[node]:
                if nxt == start:
                    first = path.index(min(path))
                    cycles.add(tuple(path[first:] + path[:first]))
                    stack.clear()
                    break
                if nxt not in seen:
                    seen.add(nxt)
                    stack.append((nxt, path + [nxt]))
    problems += ['a cycle: ' + ' -> '.join(c + (c[0],)) for c in sorted(cycles)]
    for p in problems:
        print(p, file=sys.stderr)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
