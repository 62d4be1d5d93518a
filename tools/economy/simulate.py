#!/usr/bin/env python3
"""A rough model of a player's road through the restaurant, read from the shipped tables.

It answers the balancing questions that a real play-through answers slowly: how long the road from a new restaurant to
the last main task and the top store grade takes, how long the player goes without buying anything or finishing a
task, and whether the gems and merge coins that can be earned cover everything that costs them.

The restaurant is modelled, not run: seats turn over at the pace of a meal, the kitchen at the pace of its devices
and chefs, and the player buys the cheapest thing on offer as soon as it can, putting the current task's need first.
When a purchase waits on gems the player plays match-three levels; when it waits on merge coins, merge goals.

    tools/economy/simulate.py [--content DIR] [--verbose]
"""
import argparse
import collections
import os
import sys

# The pace of play, in seconds, and what a level pays. These are estimates of a player, not numbers of the game.
MEAL_OVERHEAD_S = 30  # walking in, sitting, ordering, paying and leaving
EATING_S = 15
ORDER_HANDLING_S = 10  # one member of the floor staff taking an order and carrying the dish
STREET_ARRIVAL_S = 8  # a passer-by who walks in on their own
LEVEL_S = 150
LEVEL_WIN_RATE = 0.7
LEVEL_COINS = 100
LEVEL_GEMS = 1
LEVEL_COUNT = 180
MERGE_GOAL_S = 120
LITTER_S = 30
STEP_S = 5
# The attraction gauge of a new game.
ATTRACT_POWER = 30
# Tasks that only time in the restaurant moves on: the player stays for them.
BETWEEN_VISITS_S = 90
RESTAURANT_COUNTS = {"ReceivingCustomer", "AttractCustomer", "DisposeRubbish", "ReceivingCustomerTotal",
                     "AttractCustomerTotal", "DisposeRubbishTotal"}
# What a new game starts with (the restaurant's new-game state).
STARTING_COINS = 10000
# What the gems and merge coins that can be earned must stand above everything that costs them: room to spare.
ROOM = 1.2


def read_tsv(path):
    """Sections of a table by name: lists of rows as dicts of their header's columns."""
    sections = collections.OrderedDict()
    header, rows = None, None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("#") or not line.strip():
                continue
            if line.startswith("["):
                rows = sections.setdefault(line.strip("[]"), [])
                header = None
                continue
            cells = line.split("\t")
            if header is None:
                header = cells
                continue
            rows.append({k: (cells[i] if i < len(cells) else "") for i, k in enumerate(header)})
    return sections


def num(text, default=0):
    return int(text) if text.strip() else default


def awards(text):
    out = collections.Counter()
    for part in filter(None, text.split("|")):
        kind, _, count = part.partition("=")
        out[kind] += num(count, 1) if kind != "Role" else 0
        if kind == "Role":
            out["Role:" + count] = 1
    return out


class Tables:
    def __init__(self, root):
        sim = os.path.join(root, "config", "game_sim")
        t = lambda name: read_tsv(os.path.join(sim, name + ".tsv"))
        food = t("food")
        self.food_order = [(r["id"], r["MakingFacility"], num(r["MakingDuration"])) for r in food["Main"]]
        self.food_grades = collections.defaultdict(list)
        for r in food["Grade"]:
            self.food_grades[r["id"]].append(
                dict(money=num(r["Cost_Money"]), money4=num(r["Cost_Money4"]), price=num(r["Price"]),
                     score=num(r["ScoreFood"])))
        build = t("build")
        article = {r["id"]: r for r in t("article")["Main"]}
        self.builds = collections.OrderedDict()
        for r in build["Grade"]:
            self.builds.setdefault(r["id"], []).append(
                dict(cond=num(r["Condition_StoreGrade"]), money=num(r["Cost_Money"]), money2=num(r["Cost_Money2"]),
                     score=num(r["ScoreArticle"]), article=r["ArticleID"],
                     type=article.get(r["ArticleID"], {}).get("Type", "")))
        self.staff = collections.OrderedDict()
        for r in t("role")["Grade"]:
            if r["id"] == "Boss":
                continue
            self.staff.setdefault(r["id"], []).append(
                dict(cond=num(r["Condition_StoreGrade"]), money=num(r["Cost_Money"]), money2=num(r["Cost_Money2"]),
                     score=num(r["ScoreEmployee"]), scale=float(r.get("MakeFoodTimeScale") or 0)))
        self.store = [dict(article=num(r["ScoreArticle"]), food=num(r["ScoreFood"]), staff=num(r["ScoreEmployee"]),
                           attract=num(r["CustomerAttractMax"]), recovery=num(r["CustomerAttractRecoveryDuration"]))
                      for r in t("store_grade")["Main"]]
        self.tasks = t("task_main")["Main"]
        self.achievements = t("task_achievement")["Main"]
        self.auto_income = [(num(r["MoneyPerMin"]), num(r["Max"])) for r in t("auto_income")["Main"]]
        self.merge_goals = [num(r.get("Money4", ""), 1) for r in
                            read_tsv(os.path.join(root, "config", "game_merge", "goal.tsv"))["Main"]]


class Player:
    def __init__(self, tables):
        self.t = tables
        self.time = 0.0
        self.money = STARTING_COINS
        self.money2 = self.money4 = 0
        self.spent = collections.Counter()
        self.earned = collections.Counter()
        self.food = {}
        self.staff = {}
        self.build = {}  # location: set of owned grade indices
        self.served = self.attracted = self.litter = 0
        self.power = ATTRACT_POWER
        self.since = collections.Counter()
        self.task = 0
        self.achievement = collections.Counter()
        self.levels = 0
        self.goals = 0
        self.events = []
        self.visits = []  # time spent in the other two modes
        self.back = -BETWEEN_VISITS_S
        self.store_grade_times = {}
        for loc, grades in tables.builds.items():
            if grades[0]["money"] == 0 and grades[0]["money2"] == 0 and grades[0]["cond"] == 0:
                self.build[loc] = {0}
        self.food[tables.food_order[0][0]] = 0
        self.grade = self.store_grade()

    # What the restaurant has
    def owned_articles(self):
        for loc, owned in self.build.items():
            for i in owned:
                yield self.t.builds[loc][i]

    def store_grade(self):
        a = sum(g["score"] for g in self.owned_articles())
        f = sum(sum(g["score"] for g in self.t.food_grades[i][:k + 1]) for i, k in self.food.items())
        e = sum(sum(g["score"] for g in self.t.staff[i][:k + 1]) for i, k in self.staff.items())
        grade = 1
        for k in range(1, len(self.t.store)):
            s = self.t.store[k]
            if a < s["article"] or f < s["food"] or e < s["staff"]:
                break
            grade = k + 1
        return grade

    def has_device(self, kind):
        return any(g["type"] == kind for g in self.owned_articles())

    def seats(self):
        return 2 * sum(1 for loc in self.build if any(self.t.builds[loc][i]["type"] == "DiningTable"
                                                      for i in self.build[loc]))

    def customers_per_s(self):
        if not self.food:
            return 0
        chefs = [self.t.staff[i][k]["scale"] for i, k in self.staff.items() if self.t.staff[i][k]["scale"]]
        scale = max(chefs) if chefs else 1
        cook = sum(d for i, _, d in self.t.food_order if i in self.food) / len(self.food) / scale
        seats = self.seats() / (MEAL_OVERHEAD_S + cook + EATING_S)
        floor = (1 + sum(1 for i in self.staff if i.startswith("Waiter"))) / ORDER_HANDLING_S
        s = self.t.store[self.grade - 1]
        arrivals = 1 / STREET_ARRIVAL_S + 1 / s["recovery"]
        return min(seats, floor, arrivals)

    def price(self):
        return sum(self.t.food_grades[i][k]["price"] for i, k in self.food.items()) / max(1, len(self.food))

    # What can be bought now
    def offers(self):
        for loc, grades in self.t.builds.items():
            owned = self.build.get(loc, set())
            nxt = (max(owned) + 1) if owned else 0
            if nxt < len(grades) and grades[nxt]["cond"] <= self.grade:
                yield ("build", loc, nxt, grades[nxt]["money"], grades[nxt]["money2"], 0)
        for kind in ("Roaster", "CoffeeMaker", "IceCreamMaker"):
            if not self.has_device(kind) or self.task < self.gate("Menu"):
                continue
            nxt = next((i for i, k, _ in self.t.food_order if k == kind and i not in self.food), None)
            if nxt:
                g = self.t.food_grades[nxt][0]
                yield ("food", nxt, 0, g["money"], 0, g["money4"])
        if self.task >= self.gate("Menu"):
            for i, k in self.food.items():
                if k + 1 < len(self.t.food_grades[i]):
                    g = self.t.food_grades[i][k + 1]
                    yield ("food", i, k + 1, g["money"], 0, g["money4"])
        if self.task >= self.gate("Employee"):
            for i, grades in self.t.staff.items():
                k = self.staff.get(i, -1) + 1
                if k < len(grades) and grades[k]["cond"] <= self.grade:
                    yield ("staff", i, k, grades[k]["money"], grades[k]["money2"], 0)

    def gate(self, guide):
        return next((n + 1 for n, r in enumerate(self.t.tasks) if r["Guide"] == guide), 0)

    def take(self, offer):
        kind, what, idx, money, money2, money4 = offer
        self.money -= money
        self.money2 -= money2
        self.money4 -= money4
        self.spent.update(money=money, money2=money2, money4=money4)
        if kind == "build":
            self.build.setdefault(what, set()).add(idx)
        elif kind == "food":
            self.food[what] = idx
        else:
            self.staff[what] = idx
        self.event(f"{kind} {what} {idx}")

    def event(self, what):
        self.events.append((self.time, what))
        grade = self.store_grade()
        if grade != self.grade:
            self.grade = grade
            self.store_grade_times[grade] = self.time

    def pay(self, award):
        for kind, n in award.items():
            if kind.startswith("Role:"):
                role = kind[5:]
                self.staff.setdefault(role, 0)
            elif kind in ("Money", "Money2", "Money4"):
                setattr(self, kind.lower(), getattr(self, kind.lower()) + n)
                self.earned[kind.lower()] += n

    # Tasks
    def progress(self, row):
        kind, val = row["Type"], row["Val"]
        total = dict(ReceivingCustomerTotal=self.served, AttractCustomerTotal=self.attracted,
                     DisposeRubbishTotal=self.litter, FoodTotal=len(self.food),
                     ArticleTotal=sum(len(o) for o in self.build.values()), EmployeeTotal=len(self.staff))
        since = dict(ReceivingCustomer=self.since["served"], AttractCustomer=self.since["attracted"],
                     DisposeRubbish=self.since["litter"])
        if kind in total:
            return total[kind] >= int(val)
        if kind in since:
            return since[kind] >= int(val)
        if kind == "ArticleGet":
            loc, article = val.split(",")
            return any(self.t.builds[loc][i]["article"] == article for i in self.build.get(loc, ()))
        if kind == "FoodGet":
            return val in self.food
        if kind == "EmployeeGet":
            return val in self.staff
        if kind == "EmployeeGrade":
            n, g = map(int, val.split(","))
            return sum(1 for k in self.staff.values() if k >= g - 1) >= n
        raise ValueError(kind)

    def wanted(self, row):
        """The offer that moves the current task on, if there is one."""
        kind, val = row["Type"], row["Val"]
        offers = list(self.offers())
        pick = None
        if kind == "ArticleGet":
            loc, article = val.split(",")
            pick = [o for o in offers if o[0] == "build" and o[1] == loc]
        elif kind in ("FoodGet", "FoodTotal"):
            device = next((k for i, k, _ in self.t.food_order if i == val), None)
            pick = [o for o in offers if o[0] == "food" and o[2] == 0 and (device is None or
                                                                            self.food_kind(o[1]) == device)]
        elif kind == "EmployeeGet":
            pick = [o for o in offers if o[0] == "staff" and o[1] == val]
        elif kind == "EmployeeGrade":
            n, g = map(int, val.split(","))
            pick = [o for o in offers if o[0] == "staff" and o[2] <= g - 1]
        elif kind == "EmployeeTotal":
            pick = [o for o in offers if o[0] == "staff" and o[2] == 0]
        elif kind == "ArticleTotal":
            pick = [o for o in offers if o[0] == "build"]
        return min(pick, key=lambda o: o[3]) if pick else None

    def income_soon(self):
        """Coins the restaurant earns in a minute, about."""
        return self.customers_per_s() * 60 * self.price()

    def food_kind(self, fid):
        return next(k for i, k, _ in self.t.food_order if i == fid)

    def finish_tasks(self):
        while self.task < len(self.t.tasks) and self.progress(self.t.tasks[self.task]):
            self.pay(awards(self.t.tasks[self.task]["Award"]))
            self.task += 1
            self.since.clear()
            self.event(f"task {self.task}")
        lines = collections.OrderedDict()
        for r in self.t.achievements:
            lines.setdefault(r["Type"], []).append(r)
        for kind, steps in lines.items():
            while self.achievement[kind] < len(steps) and self.progress(steps[self.achievement[kind]]):
                self.pay(awards(steps[self.achievement[kind]]["Award"]))
                self.achievement[kind] += 1

    def done(self):
        return self.task >= len(self.t.tasks) and self.grade >= len(self.t.store)

    def shortfall(self, offer):
        return offer and (self.money2 < offer[4], self.money4 < offer[5])

    def play_level(self):
        self.time += LEVEL_S
        self.levels += 1
        self.visits.append((self.time, "match-three level"))
        self.back = self.time
        wins = LEVEL_WIN_RATE
        self.money += int(LEVEL_COINS * wins)
        self.earned["money"] += int(LEVEL_COINS * wins)
        self.money2 += LEVEL_GEMS * wins
        self.earned["money2"] += LEVEL_GEMS * wins

    def play_goal(self):
        self.time += MERGE_GOAL_S
        self.visits.append((self.time, "merge goal"))
        self.back = self.time
        pay = self.t.merge_goals[self.goals]
        self.goals += 1
        self.money4 += pay
        self.earned["money4"] += pay

    def run(self, limit_h=60):
        acc = collections.Counter()
        auto = 0.0
        while not self.done() and self.time < limit_h * 3600:
            self.finish_tasks()
            row = self.t.tasks[self.task] if self.task < len(self.t.tasks) else None
            want = self.wanted(row) if row else None
            candidates = [o for o in self.offers() if o[3] <= self.money and o[4] <= self.money2 and o[5] <= self.money4]
            if want and want in candidates:
                self.take(want)
                continue
            if candidates and (want is None or self.money - min(candidates, key=lambda o: o[3])[3] >= want[3]
                               or self.money < want[3] <= self.money + self.income_soon()):
                self.take(min(candidates, key=lambda o: o[3]))
                continue
            # Another mode only when nothing here is within reach of coins.
            blocked = want or min(self.offers(), key=lambda o: o[3], default=None)
            # and, while a task wants time in the restaurant, not straight after the last visit.
            if candidates or (row and row["Type"] in RESTAURANT_COUNTS and self.time < self.back + BETWEEN_VISITS_S):
                blocked = None
            if blocked and self.money2 < blocked[4] and self.levels < LEVEL_COUNT / LEVEL_WIN_RATE:
                self.play_level()
                continue
            if blocked and self.money4 < blocked[5] and self.goals < len(self.t.merge_goals):
                self.play_goal()
                continue
            # Run the restaurant for a while.
            self.time += STEP_S
            rate = self.customers_per_s()
            acc["served"] += rate * STEP_S
            acc["litter"] += STEP_S / LITTER_S
            s = self.t.store[self.grade - 1]
            # The attraction gauge: spent on a task that asks for it, or when it is full.
            self.power = min(s["attract"], self.power + STEP_S / s["recovery"])
            if row and row["Type"].startswith("AttractCustomer") or self.power >= s["attract"]:
                acc["attracted"] += int(self.power)
                self.power -= int(self.power)
            n = int(acc["served"])
            if n:
                acc["served"] -= n
                self.served += n
                self.since["served"] += n
                coins = int(n * self.price())
                self.money += coins
                self.earned["money"] += coins
            for key, attr in (("litter", "litter"), ("attracted", "attracted")):
                m = int(acc[key])
                if m:
                    acc[key] -= m
                    setattr(self, attr, getattr(self, attr) + m)
                    self.since[key] += m
            desks = sum(len(o) for loc, o in self.build.items() if loc.endswith("Welcoming_001"))
            if desks:
                per_min, cap = self.t.auto_income[min(desks, len(self.t.auto_income)) - 1]
                auto = min(cap, auto + per_min * STEP_S / 60)
                if auto >= cap / 2:
                    self.money += int(auto)
                    self.earned["money"] += int(auto)
                    auto = 0
        return self.done()


def costs(t):
    c = collections.Counter()
    for grades in t.builds.values():
        for g in grades:
            c.update(money=g["money"], money2=g["money2"])
    for grades in t.food_grades.values():
        for g in grades:
            c.update(money=g["money"], money4=g["money4"])
    # Staff that a main task hands over are never hired: their first grade is not for sale.
    awarded = {k[5:] for r in t.tasks for k in awards(r["Award"]) if k.startswith("Role:")}
    for role, grades in t.staff.items():
        for g in grades[1 if role in awarded else 0:]:
            c.update(money=g["money"], money2=g["money2"])
    return c


def earnable(t):
    c = collections.Counter(money2=LEVEL_COUNT * LEVEL_GEMS, money4=sum(t.merge_goals))
    for r in t.tasks + t.achievements:
        a = awards(r["Award"])
        c.update(money2=a["Money2"], money4=a["Money4"])
    return c


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--content", default=os.path.join(here, "..", "..", "content"))
    parser.add_argument("--verbose", action="store_true")
    args = parser.parse_args()
    t = Tables(args.content)
    p = Player(t)
    finished = p.run()
    hours = p.time / 3600
    print(f"finished: {'yes' if finished else 'no'} after {hours:.1f} h "
          f"(task {p.task} of {len(t.tasks)}, store grade {p.grade} of {len(t.store)})")
    for name, events in (("a purchase or a finished task", p.events),
                         ("that, a won level or a finished merge goal", sorted(p.events + p.visits))):
        gaps = [b[0] - a[0] for a, b in zip([(0, "")] + events, events)]
        early = [g for (when, _), g in zip(events, gaps) if when <= 1800]
        print(f"longest stretch without {name}: {max(gaps) / 60:.1f} min; "
              f"in the first half hour {max(early) / 60:.1f} min")
    print("store grades reached (h): " + ", ".join(f"{g}: {s / 3600:.2f}" for g, s in
                                                   sorted(p.store_grade_times.items())))
    task_times = [w for w, e in p.events if e.startswith("task ")]
    print("main tasks done by (h): " + ", ".join(f"{n}: {task_times[n - 1] / 3600:.2f}" for n in
                                                 range(10, len(task_times) + 1, 10)))
    print(f"levels played {p.levels}, merge goals {p.goals}, customers served {p.served}")
    need, can = costs(t), earnable(t)
    for kind, name in (("money2", "gems"), ("money4", "merge coins")):
        print(f"{name}: everything costs {need[kind]}, {can[kind]} can be earned "
              f"({can[kind] - need[kind]:+d}, x{can[kind] / max(1, need[kind]):.2f}); this road spent {p.spent[kind]}")
    print(f"coins: everything costs {need['money']}, this road earned {p.earned['money']}")
    if args.verbose:
        for when, what in sorted(p.events + p.visits):
            print(f"{when / 60:8.1f} min  {what}")
    return 0 if finished and all(can[k] >= ROOM * need[k] for k in ("money2", "money4")) else 1


if __name__ == "__main__":
    sys.exit(main())
