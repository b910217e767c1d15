#!/usr/bin/env python3
"""Plays a sweep of headless battles in parallel and tables how they went.

Each point of the sweep (scene, skill, seed; skirmish class and difficulty for the skirmish) is
one `vantorra --headless` run with its report read back. The table per scene and skill goes to
the terminal, the whole sweep to balance.json, and a chart to balance.png (when matplotlib is
there). scripts/balance.sh is the entry point; --help lists the options.
"""

import argparse
import concurrent.futures
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

CAMPAIGN = [f"Stage{i}" for i in range(10)]
SKIRMISH_CLASSES = ["bacteria", "virus", "cancer"]
FIRST_JUDGEMENT = 31.0  # a victory before this came at the first judgement (30 s)
LATE = 900.0  # a battle still running at 15 minutes


def seeds_of(text):
    """'1-200' or '1,5,9' or '7' to a list of seeds."""
    out = []
    for part in text.split(","):
        part = part.strip()
        if not part:
            continue
        if "-" in part:
            lo, hi = part.split("-", 1)
            out.extend(range(int(lo), int(hi) + 1))
        else:
            out.append(int(part))
    return out


def words(text):
    return [w for w in text.replace(",", " ").split() if w]


def game_has_skill(game):
    try:
        shown = subprocess.run([game, "--help"], capture_output=True, text=True, timeout=30)
    except OSError:
        return False
    return "--skill" in shown.stdout


def command(game, point, seconds, report, has_skill):
    cmd = [game, "--headless", "--scene", point["scene"], "--seed", str(point["seed"]),
           "--seconds", str(seconds), "--report", report, "--no-frame-ms"]
    if has_skill:
        cmd += ["--skill", point["skill"]]
    else:
        cmd += ["--autoplay"]
    if point.get("skirmish"):
        cmd += ["--skirmish", point["skirmish"], "--difficulty", str(point["difficulty"])]
    return cmd


def first_dose(report):
    """Game time of the first medicine of the battle's kind (antibiotic, antivirotic or
    anticarcinogen), or None."""
    for event in report.get("timeline_events", []):
        if event.get("event") == "medicine_used" and event.get("id") in (
                "Antibiotic", "Antivirotic", "Anticarcinogen"):
            return event.get("t")
    return None


def summarise(point, report):
    """The few figures of one report the tables use."""
    used = report.get("totals", {}).get("medicines_used") or report.get("medicines", {}).get(
        "used", {})
    outcome = report.get("outcome", "running")
    end = report.get("victory_time") or report.get("defeat_time") or report.get("game_time")
    return dict(point,
                outcome=outcome,
                victory_time=report.get("victory_time"),
                defeat_time=report.get("defeat_time"),
                defeat_organ=report.get("defeat_organ"),
                end_time=end,
                medicines={k: v for k, v in used.items() if v},
                first_dose=first_dose(report),
                gestures=report.get("autoplay_gestures"),
                gestures_per_minute=report.get("autoplay_gestures_per_minute"),
                skill_reported=report.get("autoplay_skill"))


def play(game, point, seconds, has_skill, scratch):
    fd, path = tempfile.mkstemp(suffix=".json", dir=scratch)
    os.close(fd)
    try:
        run = subprocess.run(command(game, point, seconds, path, has_skill),
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        try:
            with open(path, encoding="utf-8") as f:
                report = json.load(f)
        except (OSError, ValueError):
            return dict(point, outcome="error", error=(run.stderr or "")[-400:],
                        exit_code=run.returncode)
        return summarise(point, report)
    finally:
        os.unlink(path)


def quartiles(values):
    if not values:
        return None
    if len(values) == 1:
        return [values[0]] * 3
    q = statistics.quantiles(values, n=4, method="inclusive")
    return [q[0], statistics.median(values), q[2]]


def label_of(point):
    if point.get("skirmish"):
        return f"Battlefield {point['skirmish']} {point['difficulty']:.2f}"
    return point["scene"]


def table(results):
    """One row per (scene label, skill), in sweep order."""
    groups = {}
    for r in results:
        groups.setdefault((label_of(r), r["skill"]), []).append(r)
    rows = []
    for (label, skill), runs in groups.items():
        n = len(runs)
        wins = [r for r in runs if r["outcome"] == "victory"]
        times = sorted(r["victory_time"] for r in wins if r["victory_time"] is not None)
        defeats = {}
        for r in runs:
            if r["outcome"] == "defeat":
                organ = r.get("defeat_organ") or "?"
                defeats[organ] = defeats.get(organ, 0) + 1
        medicines = {}
        for r in runs:
            for k, v in r.get("medicines", {}).items():
                medicines[k] = medicines.get(k, 0) + v
        gpm = [r["gestures_per_minute"] for r in runs if r.get("gestures_per_minute") is not None]
        early_dose = [r for r in runs if r.get("first_dose") is not None and r["first_dose"] <= 5]
        late_dose = [r for r in runs if r.get("first_dose") is not None and r["first_dose"] > 30]
        rows.append({
            "scene": label,
            "skill": skill,
            "battles": n,
            "won": len(wins),
            "won_pct": 100.0 * len(wins) / n,
            "victory_quartiles": quartiles(times),
            "wins_at_first_judgement": sum(1 for t in times if t < FIRST_JUDGEMENT),
            "defeats": len([r for r in runs if r["outcome"] == "defeat"]),
            "defeats_by_organ": dict(sorted(defeats.items())),
            "stalemates": len([r for r in runs if r["outcome"] == "running"]),
            "errors": len([r for r in runs if r["outcome"] == "error"]),
            "running_at_15_min": sum(1 for r in runs if (r.get("end_time") or 0) > LATE),
            "medicines_per_battle": {k: v / n for k, v in sorted(medicines.items())},
            "gestures_per_minute_median": statistics.median(gpm) if gpm else None,
            "first_dose_by_5s": [len(early_dose),
                                 sum(1 for r in early_dose if r["outcome"] == "victory")],
            "first_dose_after_30s": [len(late_dose),
                                     sum(1 for r in late_dose if r["outcome"] == "victory")],
        })
    return rows


def fmt_time(t):
    return "-" if t is None else f"{t:.0f}"


def print_table(rows, out=sys.stdout):
    head = ("scene", "skill", "n", "won%", "win q1/med/q3 s", "<31s", "defeats (organ)",
            "stale", ">15m", "medicines/battle", "gest/min", "dose<=5s won", "dose>30s won")
    lines = [head]
    for r in rows:
        q = r["victory_quartiles"]
        lines.append((
            r["scene"], r["skill"], str(r["battles"]), f"{r['won_pct']:.1f}",
            "-" if not q else "/".join(fmt_time(t) for t in q),
            str(r["wins_at_first_judgement"]),
            f"{r['defeats']}" + ("" if not r["defeats_by_organ"] else " (" + ", ".join(
                f"{k} {v}" for k, v in r["defeats_by_organ"].items()) + ")"),
            str(r["stalemates"]), str(r["running_at_15_min"]),
            ", ".join(f"{k} {v:.1f}" for k, v in r["medicines_per_battle"].items()) or "none",
            "-" if r["gestures_per_minute_median"] is None else
            f"{r['gestures_per_minute_median']:.0f}",
            "{1}/{0}".format(*r["first_dose_by_5s"]),
            "{1}/{0}".format(*r["first_dose_after_30s"]),
        ))
    widths = [max(len(line[i]) for line in lines) for i in range(len(head))]
    for k, line in enumerate(lines):
        print("  ".join(cell.ljust(widths[i]) for i, cell in enumerate(line)).rstrip(), file=out)
        if k == 0:
            print("  ".join("-" * w for w in widths), file=out)


def chart(rows, results, path):
    """Win rate per scene per skill (bars) above victory-time boxes; False without
    matplotlib."""
    try:
        import matplotlib
        matplotlib.use("Agg")
        import matplotlib.pyplot as plt
    except ImportError:
        return False
    scenes = list(dict.fromkeys(r["scene"] for r in rows))
    skills = list(dict.fromkeys(r["skill"] for r in rows))
    colours = {"expert": "#3b7dd8", "human": "#e08a1e", "novice": "#4caf50"}
    fig, (top, bottom) = plt.subplots(2, 1, figsize=(max(8, len(scenes) * 0.9), 8))
    width = 0.8 / max(1, len(skills))
    for k, skill in enumerate(skills):
        xs, ys = [], []
        for i, scene in enumerate(scenes):
            for r in rows:
                if r["scene"] == scene and r["skill"] == skill:
                    xs.append(i + (k - (len(skills) - 1) / 2) * width)
                    ys.append(r["won_pct"])
        top.bar(xs, ys, width, label=skill, color=colours.get(skill))
    top.set_xticks(range(len(scenes)), scenes, rotation=30, ha="right", fontsize=8)
    top.set_ylabel("won %")
    top.set_ylim(0, 105)
    top.axhline(90, color="#888", lw=0.6, ls="--")
    top.legend(fontsize=8)
    top.set_title("Battles won")
    for k, skill in enumerate(skills):
        data, xs = [], []
        for i, scene in enumerate(scenes):
            times = [r["victory_time"] for r in results
                     if label_of(r) == scene and r["skill"] == skill and r["victory_time"]]
            if times:
                data.append(times)
                xs.append(i + (k - (len(skills) - 1) / 2) * width)
        if data:
            boxes = bottom.boxplot(data, positions=xs, widths=width * 0.9, patch_artist=True,
                                   showfliers=True, flierprops={"markersize": 2})
            for box in boxes["boxes"]:
                box.set_facecolor(colours.get(skill, "#999"))
    bottom.set_xticks(range(len(scenes)), scenes, rotation=30, ha="right", fontsize=8)
    bottom.set_xlim(-0.6, len(scenes) - 0.4)
    bottom.set_yscale("log")
    bottom.set_ylabel("victory time (s)")
    bottom.set_title("Victory times")
    fig.tight_layout()
    fig.savefig(path, dpi=110)
    plt.close(fig)
    return True


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--game", default="build/release/vantorra", help="the built game")
    parser.add_argument("--scenes", default=" ".join(CAMPAIGN),
                        help="campaign scenes to play (default Stage0..Stage9; '' for none)")
    parser.add_argument("--skills", default="expert human novice",
                        help="autoplayer skills (expert, human, novice)")
    parser.add_argument("--seeds", default="1-20", help="seeds: 1-200, or 1,4,9")
    parser.add_argument("--skirmish", default="",
                        help="skirmish classes to play as well (bacteria virus cancer)")
    parser.add_argument("--difficulties", default="0",
                        help="skirmish difficulties (e.g. '0 0.1 0.2'; 'steps' for 0..1 by 0.1)")
    parser.add_argument("--seconds", type=float, default=1200.0, help="game seconds per battle")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1,
                        help="battles played at once (default: all cores)")
    parser.add_argument("--out", default=os.path.join(tempfile.gettempdir(), "vantorra-balance"),
                        help="folder for balance.json, balance.txt and balance.png")
    parser.add_argument("--quiet", action="store_true", help="no progress line")
    parser.add_argument("--floor", action="append", default=[], metavar="SKILL=PCT",
                        help="fail (exit 1) when a row of SKILL wins less than PCT %% "
                             "(repeatable; for a CI sweep)")
    args = parser.parse_args(argv)

    if not os.access(args.game, os.X_OK):
        print(f"balance: no game at {args.game} (build it first)", file=sys.stderr)
        return 2
    skills = words(args.skills)
    floors = {}
    for item in args.floor:
        skill, _, pct = item.partition("=")
        try:
            floors[skill] = float(pct)
        except ValueError:
            print(f"balance: bad --floor {item} (SKILL=PCT)", file=sys.stderr)
            return 2
    bad = [s for s in skills if s not in ("expert", "human", "novice")]
    if bad:
        print(f"balance: unknown skill {bad[0]}", file=sys.stderr)
        return 2
    has_skill = game_has_skill(args.game)
    if not has_skill and any(s != "expert" for s in skills):
        print("balance: this build has no --skill; playing expert only", file=sys.stderr)
        skills = [s for s in skills if s == "expert"]
    seeds = seeds_of(args.seeds)
    difficulties = ([round(i / 10, 2) for i in range(11)] if args.difficulties == "steps"
                    else [float(d) for d in words(args.difficulties)])
    points = []
    for skill in skills:
        for scene in words(args.scenes):
            points += [{"scene": scene, "skill": skill, "seed": s} for s in seeds]
        for klass in words(args.skirmish):
            if klass not in SKIRMISH_CLASSES:
                print(f"balance: unknown skirmish class {klass}", file=sys.stderr)
                return 2
            for d in difficulties:
                points += [{"scene": "Battlefield", "skill": skill, "seed": s,
                            "skirmish": klass, "difficulty": d} for s in seeds]
    if not points:
        print("balance: nothing to play", file=sys.stderr)
        return 2

    os.makedirs(args.out, exist_ok=True)
    started = time.monotonic()
    results = [None] * len(points)
    done = 0
    interactive = sys.stderr.isatty() and not args.quiet
    with tempfile.TemporaryDirectory(prefix="balance-") as scratch, \
            concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        futures = {pool.submit(play, args.game, p, args.seconds, has_skill, scratch): i
                   for i, p in enumerate(points)}
        last = 0.0
        for future in concurrent.futures.as_completed(futures):
            results[futures[future]] = future.result()
            done += 1
            now = time.monotonic()
            if args.quiet:
                continue
            if interactive or now - last > 10 or done == len(points):
                last = now
                elapsed = now - started
                left = elapsed / done * (len(points) - done)
                won = sum(1 for r in results if r and r["outcome"] == "victory")
                line = (f"balance: {done}/{len(points)} battles, {won} won, "
                        f"{elapsed:.0f} s, about {left:.0f} s left")
                print(("\r" + line) if interactive else line, end="" if interactive else "\n",
                      file=sys.stderr, flush=True)
        if interactive:
            print(file=sys.stderr)

    rows = table(results)
    print_table(rows)
    errors = [r for r in results if r["outcome"] == "error"]
    for r in errors[:5]:
        print(f"balance: {label_of(r)} {r['skill']} seed {r['seed']} failed "
              f"(exit {r.get('exit_code')}): {r.get('error', '').strip()}", file=sys.stderr)
    sweep = {"game": os.path.abspath(args.game), "seconds": args.seconds,
             "seeds": [seeds[0], seeds[-1]] if seeds else [], "skill_flag": has_skill,
             "table": rows, "battles": results}
    with open(os.path.join(args.out, "balance.json"), "w", encoding="utf-8") as f:
        json.dump(sweep, f, indent=1)
    with open(os.path.join(args.out, "balance.txt"), "w", encoding="utf-8") as f:
        print_table(rows, f)
    drawn = chart(rows, results, os.path.join(args.out, "balance.png"))
    print(f"balance: {len(points)} battles in {time.monotonic() - started:.0f} s; "
          f"{args.out}/balance.json" + (", balance.png" if drawn else
                                        " (no chart: python3-matplotlib is missing)"),
          file=sys.stderr)
    below = [r for r in rows if r["skill"] in floors and r["won_pct"] < floors[r["skill"]]]
    for r in below:
        print(f"balance: {r['scene']} {r['skill']} won {r['won_pct']:.1f} %, below the floor of "
              f"{floors[r['skill']]:.0f} %", file=sys.stderr)
    return 1 if errors or below else 0


if __name__ == "__main__":
    sys.exit(main())
