"""What each level from 31 on is about: its outline, the mechanics that it combines, where they stand and what the
player must clear. New combinations arrive level by level until about level 100; later levels mix the ones met
before, each on an outline and a placement of its own."""

import functools
import os
import random

import tmx
from shapes import SHAPES, grid_of, variants_of

SIZE = 11
COLOURS = ["Base_1", "Base_2", "Base_3", "Base_4", "Base_5"]

# Where a mechanic's pieces stand: each gives the cells in the order they are taken, inside rows 1 to 9.


def _inside():
    return [(r, c) for r in range(1, 10) for c in range(1, 10)]


PATTERNS = {
    "middle rows": lambda: [(r, c) for r in (5, 4, 6) for c in range(1, 10)],
    "ring": lambda: [(r, c) for r in range(3, 8) for c in range(2, 9) if r in (3, 7) or c in (2, 8)],
    "centre": lambda: sorted(_inside(), key=lambda cell: abs(cell[0] - 5) + abs(cell[1] - 5)),
    "corners": lambda: sorted(_inside(), key=lambda cell: -min(abs(cell[0] - 5), abs(cell[1] - 5))
                              - abs(cell[0] - 5) - abs(cell[1] - 5)),
    "diagonals": lambda: [(r, c) for r in range(1, 10) for c in range(1, 10) if r - c in (0,) or r + c == 10],
    "checker": lambda: [(r, c) for r in range(5, 10) for c in range(1, 10) if (r + c) % 2 == 0],
    "bottom": lambda: [(r, c) for r in (9, 8, 7) for c in range(1, 10)],
    "columns": lambda: [(r, c) for c in (3, 7, 5) for r in range(2, 10)],
    "sides": lambda: [(r, c) for c in (1, 9, 2, 8) for r in range(2, 10)],
    "vee": lambda: [(r, c) for r in range(1, 10) for c in range(1, 10) if abs(c - 5) == 9 - r or abs(c - 5) == 8 - r],
    "stripes": lambda: [(r, c) for r in (3, 6, 9) for c in range(1, 10)],
    "scatter": lambda: random.Random(5).sample(_inside(), 81),
}


#: Goals that the level's goal panel can show.
GoalSlots = 4
#: A level whose obstacles are scaled up by more than this also asks for pieces of a colour, so many a scale.
TopUpAbove = 1.3
TopUpPieces = 12
#: Pieces of a colour asked for, every colour together, at most this many for each cell of the board: a goal of
#: several boards' worth is a long wait for the colour to come, not a level.
MostColourPerCell = 1.0


class Plan:
    def __init__(self, number, shape, outline, mechanics, pattern, palette_size, mode, scale):
        self.number = number
        #: How much of each obstacle and goal, against the plain amounts; found by tuning.
        self.scale = scale
        self.shape = shape
        #: The board's cells: the base outline as varied for this level, rows of booleans.
        self.outline = [list(row) for row in outline]
        self.mechanics = mechanics
        self.pattern = pattern
        self.palette = COLOURS[:palette_size]
        self.emitter_palette = self.palette
        self.mode = mode
        self.belt_reversed = number % 2 == 1

    def place(self, board, rng):
        goals = {}
        self.missing = []
        cells = [cell for cell in PATTERNS[self.pattern]() if board.open[cell[0]][cell[1]]]
        # Each mechanic takes its share of the pattern, so that two of them do not pile on the same cells.
        share = max(4, len(cells) // max(1, len(self.mechanics)))
        structure = [m for m in self.mechanics if m in STRUCTURES]
        for mechanic in structure:
            STRUCTURES[mechanic](board, rng)
        tops = set(board.tops())
        cells = [cell for cell in cells if board.open[cell[0]][cell[1]] and cell not in tops and
                 cell not in set(board.belt)]
        placers = [m for m in self.mechanics if m not in STRUCTURES]
        for index, mechanic in enumerate(placers):
            mine = cells[index * share // 2:] + cells[:index * share // 2]
            # The goal panel shows four goals at most; each mechanic after this one needs one of them.
            self.room = GoalSlots - len(goals) - (len(placers) - index - 1)
            before = dict(goals)
            PLACERS[mechanic](self, board, mine, rng, goals)
            # A mechanic that found no room on this board leaves the level without its idea.
            if goals == before and mechanic not in UNCOUNTED:
                self.missing.append(mechanic)
        # Where the obstacles could not take all the work that the level is meant to have, a colour is to gather too.
        if self.scale > TopUpAbove and len(goals) < GoalSlots:
            colour = self.palette[(self.number + 1) % len(self.palette)]
            if colour not in goals:
                goals[colour] = round(TopUpPieces * self.scale)
        assert len(goals) <= GoalSlots, self.number
        if not goals:
            colour = COLOURS[self.number % len(self.palette)]
            goals[colour] = 18 + self.number % 9
        _fit_colours(goals, round(MostColourPerCell * len(board.cells())))
        return goals


def _fit_colours(goals, most):
    """Scales the colour goals down, each in proportion, so that together they ask for `most` pieces at most."""
    colours = [kind for kind in goals if kind in COLOURS]
    asked = sum(goals[kind] for kind in colours)
    if asked > most:
        for kind in colours:
            goals[kind] = max(1, goals[kind] * most // asked)


# The structures change the board itself: they come first.


def _two_rooms(board, rng):
    """A wall across the board: two rooms, each with pieces of its own, that a bomb's blast crosses."""
    band = 4 + rng.randrange(2)
    for c in range(1, 10):
        board.open[band][c] = False


def _loop_belt(board, rng):
    """A ring of belt round the middle that turns a step each move."""
    top, left, bottom, right = 3, 3, 7, 7
    ring = ([(top, c) for c in range(left, right + 1)] + [(r, right) for r in range(top + 1, bottom + 1)] +
            [(bottom, c) for c in range(right - 1, left - 1, -1)] + [(r, left) for r in range(bottom - 1, top, -1)])
    if all(board.open[r][c] for r, c in ring):
        board.belt, board.belt_loop = ring, True
    else:
        _line_belt(board, rng)


def _line_belt(board, rng):
    """A belt across a row that carries pieces to one side."""
    for row in (6, 5, 7, 4, 8):
        cells = [(row, c) for c in range(1, 10)]
        if all(board.open[r][c] for r, c in cells):
            board.belt = cells
            return


STRUCTURES = {"two rooms": _two_rooms, "loop belt": _loop_belt, "line belt": _line_belt}

# The placers put obstacles on the cells given, in order, and add their goals.


def _count(plan, low, high):
    return max(1, round((low + (plan.number * 5) % (high - low + 1)) * plan.scale))


def _take(board, cells, count, test):
    taken = []
    for cell in cells:
        if len(taken) == count:
            break
        if test(cell):
            taken.append(cell)
    return taken


def _pads(plan, board, cells, rng, goals, double=False):
    count = _count(plan, 10, 20)
    for r, c in _take(board, cells, count, board.free):
        board.below[r][c] = "Pad_002" if double and (r + c) % 2 == 0 else "Pad_001"
        goals["Pad_001"] = goals.get("Pad_001", 0) + 1


def _covers(plan, board, cells, rng, goals):
    for r, c in _take(board, cells, _count(plan, 8, 14), board.free):
        board.above[r][c] = "Cover_001"
        goals["Cover_001"] = goals.get("Cover_001", 0) + 1


def _boxes(plan, board, cells, rng, goals, double=False):
    for r, c in _take(board, cells, _count(plan, 7, 12), board.free):
        board.main[r][c] = "Box_002" if double and (r * 3 + c) % 3 == 0 else "Box_001"
        goals["Box_001"] = goals.get("Box_001", 0) + 1


def _locks(plan, board, cells, rng, goals):
    kinds = ["Lock_001", "Lock_002", "Lock_003"]
    chosen = kinds[plan.number % 3:] + kinds[:plan.number % 3]
    chosen = chosen[:max(1, min(1 + plan.number % 2, plan.room))]
    for index, (r, c) in enumerate(_take(board, cells, _count(plan, 6, 10), board.free)):
        kind = chosen[index % len(chosen)]
        board.above[r][c] = kind
        goals[kind] = goals.get(kind, 0) + 1


def _fallen(plan, board, cells, rng, goals):
    # Collectables start high, in columns that run to the floor.
    count = _count(plan, 2, 4)
    columns = [c for c in range(1, 10) if sum(board.open[r][c] for r in range(1, 10)) >= 6]
    rng.shuffle(columns)
    placed = 0
    for c in columns:
        if placed == count:
            break
        # High in the column's longest run of cells: one standing on a wall would be gathered before any move.
        runs, run = [], []
        for r in range(1, 11):
            if r < 10 and board.open[r][c]:
                run.append(r)
            elif run:
                runs.append(run)
                run = []
        longest = max(runs, key=len)
        if len(longest) < 4:
            continue
        cell = (longest[1], c)
        if board.free(cell) and cell not in board.belt:
            board.main[cell[0]][cell[1]] = "Fallen_001"
            placed += 1
    if placed:
        goals["Fallen_001"] = placed


def _two_by_two(board, cells, count):
    """Bottom-left cells of free 2 x 2 blocks, apart from one another."""
    found = []
    for r, c in cells:
        block = [(r, c), (r, c + 1), (r - 1, c), (r - 1, c + 1)]
        if len(found) == count:
            break
        if all(board.free(cell) and cell not in board.belt for cell in block) and r - 1 >= 2:
            found.append((r, c))
            for cell in block[1:]:
                board.covered.add(cell)
            board.main[r][c] = "pending"
    return found


def _big(plan, board, cells, rng, goals):
    kinds = ["BigBox_001", "FourCell_003", "FourCell_004"]
    for index, (r, c) in enumerate(_two_by_two(board, cells, _count(plan, 2, 3))):
        kind = kinds[(plan.number + index) % max(1, min(3, plan.room))]
        board.main[r][c] = kind
        goals[kind] = goals.get(kind, 0) + 1


def _coalition(plan, board, cells, rng, goals):
    placed = _two_by_two(board, cells, _count(plan, 1, 2))
    for r, c in placed:
        board.main[r][c] = "FourCell_001"
    if placed:
        goals["FourCell_001"] = len(placed)


def _colour_boxes(plan, board, cells, rng, goals):
    boxes = [f"ColorBox_{n}" for n in range(1, len(plan.palette) + 1)][:max(1, min(3, plan.room))]
    for index, (r, c) in enumerate(_take(board, cells, _count(plan, 6, 10), board.free)):
        kind = boxes[(index + plan.number) % len(boxes)]
        board.main[r][c] = kind
        goals[kind] = goals.get(kind, 0) + 1


def _hit_collect(plan, board, cells, rng, goals):
    taken = _take(board, cells, _count(plan, 1, 2), board.free)
    for r, c in taken:
        board.main[r][c] = "Box_004"
    if taken:
        goals["Box_004"] = 5 * len(taken)


def _colour_goal(plan, board, cells, rng, goals):
    colour = plan.palette[plan.number % len(plan.palette)]
    goals[colour] = _count(plan, 14, 26)


def _two_colours(plan, board, cells, rng, goals):
    for offset in (0, 2):
        goals[plan.palette[(plan.number + offset) % len(plan.palette)]] = _count(plan, 10, 16)


def _specials(plan, board, cells, rng, goals):
    kinds = ["BombH", "BombV", "Gun", "BombArea", "Rainbow"]
    for index, (r, c) in enumerate(_take(board, cells[::-1], max(1, round(3 / plan.scale)), board.free)):
        board.main[r][c] = kinds[(index + plan.number) % len(kinds)]


PLACERS = {
    "colour": _colour_goal,
    "two colours": _two_colours,
    "pads": _pads,
    "double pads": lambda *a: _pads(*a, double=True),
    "covers": _covers,
    "boxes": _boxes,
    "double boxes": lambda *a: _boxes(*a, double=True),
    "locks": _locks,
    "fallen": _fallen,
    "big": _big,
    "coalition": _coalition,
    "colour boxes": _colour_boxes,
    "hit box": _hit_collect,
    "specials": _specials,
}

#: Mechanics that add pieces but no goal.
UNCOUNTED = {"specials"}

# The order in which combinations arrive: each line from 31 on is new to the player.
ARRIVING = [
    ("boxes", "pads"), ("colour", "covers"), ("locks", "pads"), ("fallen", "boxes"), ("big", "pads"),
    ("colour boxes", "colour"), ("covers", "boxes"), ("hit box", "pads"), ("two rooms", "colour"),
    ("loop belt", "pads"), ("locks", "boxes"), ("coalition", "pads"), ("fallen", "covers"),
    ("double boxes", "locks"), ("two rooms", "fallen"), ("line belt", "covers"), ("colour boxes", "pads"),
    ("big", "locks"), ("hit box", "covers"), ("two colours", "boxes"), ("double pads", "covers"),
    ("two rooms", "pads"), ("loop belt", "colour"), ("coalition", "boxes"), ("fallen", "locks"),
    ("specials", "double boxes"), ("big", "covers"), ("colour boxes", "locks"), ("two rooms", "boxes"),
    ("line belt", "fallen"), ("hit box", "locks"), ("double pads", "boxes"), ("coalition", "covers"),
    ("two colours", "locks"), ("loop belt", "boxes"), ("big", "double boxes"), ("two rooms", "covers"),
    ("fallen", "double pads"), ("colour boxes", "covers"), ("hit box", "boxes"), ("specials", "locks"),
    ("line belt", "pads"), ("coalition", "locks"), ("two rooms", "locks"), ("big", "fallen"),
    ("boxes", "pads", "covers"), ("loop belt", "locks"), ("colour boxes", "double boxes"),
    ("hit box", "fallen"), ("two rooms", "double pads"), ("two colours", "covers"), ("line belt", "locks"),
    ("coalition", "fallen"), ("big", "colour boxes"), ("double pads", "locks", "colour"),
    ("loop belt", "fallen"), ("two rooms", "big"), ("hit box", "double pads"), ("specials", "covers", "pads"),
    ("colour boxes", "fallen"), ("line belt", "boxes"), ("coalition", "double boxes"),
    ("two rooms", "colour boxes"), ("big", "hit box"), ("loop belt", "covers"), ("fallen", "boxes", "pads"),
    ("two colours", "double pads"), ("two rooms", "hit box"), ("line belt", "double boxes"),
    ("coalition", "colour boxes"),
]

SHAPE_ORDER = list(SHAPES)
PATTERN_ORDER = list(PATTERNS)
FIRST = 31


#: Levels whose first combination left too much to luck: a bot moving at random did nearly as well.
INSTEAD = {
    46: ("line belt", "double boxes"), 52: ("two rooms", "locks"), 64: ("two rooms", "double boxes"),
    50: ("double boxes", "covers"), 86: ("double boxes", "locks"), 54: ("double boxes", "locks"),
    98: ("fallen", "double boxes"), 119: ("two rooms", "double boxes"), 147: ("fallen", "double boxes"), 164: ("colour boxes", "double boxes"), 168: ("fallen", "double boxes"),
    180: ("hit box", "locks"), 53: ("loop belt", "colour", "boxes"),
}

#: Levels whose drawn combination another level had already played on the same base outline, or the level before,
#: or four times over, or that asked for a belt where their outline has no open row or ring: each asks for something
#: of its own.
OWN = {
    99: ("double boxes", "covers"), 105: ("locks", "double pads"), 110: ("two rooms", "coalition"),
    114: ("double boxes", "hit box"), 128: ("covers", "locks", "hit box"), 130: ("loop belt", "double boxes"),
    131: ("hit box", "colour boxes"), 145: ("loop belt", "colour boxes"), 153: ("double pads", "colour boxes"),
    155: ("line belt", "hit box"), 157: ("pads", "fallen"),
}

#: Levels whose first pattern stood their obstacles in the narrow columns of their board, where few matches reach
#: them, or in the open, where any match reaches them, or crossed so few of its cells that one mechanic found no room.
PLACED_INSTEAD = {54: "centre", 174: "middle rows", 33: "corners", 81: "corners", 159: "sides",
                  101: "middle rows", 99: "corners"}


LAST = 180
#: Where the levels made by hand lie, whose boards no later level repeats.
LEVELS = os.path.join(os.path.dirname(os.path.realpath(__file__)), "../../content/config/game_level/level")


def _shape_of(number):
    return SHAPE_ORDER[((number - FIRST) * 7) % len(SHAPE_ORDER)]


def _hand_made():
    """The boards of the levels before the first laid-out one, as rows of booleans inside the wall."""
    boards = set()
    for number in range(1, FIRST):
        cells = tmx.outline_of(os.path.join(LEVELS, f"{number:03}.tmx"))
        boards.add(tuple(tuple(r * tmx.SIZE + c in cells for c in range(1, tmx.SIZE - 1))
                         for r in range(1, tmx.SIZE - 1)))
    return boards


@functools.lru_cache(maxsize=None)
def _outlines(last):
    """Each level's board: the first variant of its base outline that no level before it has, nor a base outline."""
    taken = _hand_made() | {grid_of(name) for name in SHAPES}
    outlines = {}
    for number in range(FIRST, last + 1):
        outline = next(grid for grid in variants_of(_shape_of(number)) if grid not in taken)
        taken.add(outline)
        outlines[number] = outline
    return outlines


def plan_of(number, scale=1.0):
    index = number - FIRST
    if number in OWN:
        mechanics = OWN[number]
    elif number in INSTEAD:
        mechanics = INSTEAD[number]
    elif index < len(ARRIVING):
        mechanics = ARRIVING[index]
    else:
        # Later levels mix what came before, each combination again on another outline and placement.
        rng = random.Random(number)
        mechanics = ARRIVING[rng.randrange(len(ARRIVING))]
    shape = _shape_of(number)
    pattern = PLACED_INSTEAD.get(number, PATTERN_ORDER[(index * 5 + index // len(PATTERN_ORDER)) % len(PATTERN_ORDER)])
    # Four colours now and then give a breather after harder levels.
    palette = 4 if number % 4 == 0 else 5
    mode = ["M1", "M1", "M3_2", "M1", "M2"][number % 5]
    return Plan(number, shape, _outlines(max(number, LAST))[number], mechanics, pattern, palette, mode, scale)


def unique_ideas(first=FIRST, last=180):
    """Each level's outline, mechanics and placement together; no two levels share all three."""
    seen = set()
    for number in range(first, last + 1):
        plan = plan_of(number)
        key = (plan.shape, plan.mechanics, plan.pattern)
        assert key not in seen, number
        seen.add(key)
    return True

