"""A simulated player for the shipped tables: one fight follows the tension, damage and
line rules of the game (no in-fight events), with a player who reels while the gauge is
below 0.74 and rests until it falls to 0.40. Used by make_tables.py --check."""
import math
import random

DT = 1.0 / 60
MAX_DEPTH = 23.0


def fight(t, fish, player_level, gear, tutorial_done=True, rng=random, challenge=0):
    map_id, rarity, fish_level = fish['map'], fish['rarity'], fish['level']
    D, Q, L = fish['dex'], rarity, fish_level
    S = fish['str'] if not challenge else math.trunc((challenge * 0.5 + 1) * fish['str'])
    player_str = t.strength(player_level)
    A = t.attack_interval(gear)
    rod = t.rod_damage(gear)
    reel = t.reel_speed(gear)
    line = t.line_length(gear)
    hp_max = fish['hp'] if not challenge else math.trunc((challenge * 0.2 + 1) * fish['hp'])
    if not tutorial_done:
        hp_max = math.trunc(hp_max * 0.2)
    hp = hp_max
    start = 0.65 * line + L if line < (L + 5) * 14 else L * 10 + 30
    distance = start
    gauge = 0.5
    reeling = True
    attack_time = 0.0
    game_time = pull_time = 0.0
    T = 1.0
    pull = 1.0
    hp_distance = 0
    die_distance = 0.0
    o = (player_str - S) / 20 * map_id
    u = (player_level - L + 5) / 10
    E = min(map_id, 5)
    R = math.trunc(reel) / 100
    e = 1.5 if Q <= 2 and map_id == 1 else 0
    P = (S + 50) / (player_str + 50)
    LL = (L + 50) / (player_level + 50)
    elapsed = 0.0
    while elapsed < 600:
        elapsed += DT
        pull_time += DT
        if pull_time >= 5:
            pull_time = 0
            pull = rng.randrange(10, 12) * 0.1
        base = ((pull * 20 * P * LL + 130) * (1.1 - hp_distance / 10)) * 0.001 * 0.6 / 60 / A
        if reeling and gauge > 0.74:
            reeling = False
        elif not reeling and gauge < 0.40:
            reeling = True
        if not reeling:
            if gauge <= 0.32:
                gauge -= 0.001 / A * DT * 60
            else:
                gauge -= abs(base) * (hp_distance * 0.2 + 2.5) * DT * 60
        elif hp <= 0:
            pass
        elif gauge >= 0.788:
            gauge += 0.0004 / A * DT * 60
        else:
            gauge += base * DT * 60
        if gauge < 0.2 or gauge > 0.8:
            return False, elapsed, 'tension'
        if reeling:
            attack_time += DT
            if attack_time >= A:
                attack_time = 0
                power = attack(t, player_level) + rod
                dmg = math.trunc(power * 110 / (fish['dp'] + 100) * (player_level + 100) / (L + 100) + rng.randrange(10))
                for limit in (map_id + 19, map_id + 19):
                    if hp_max / limit < dmg:
                        dmg = rng.randrange(10) + math.trunc(hp_max / (map_id + 20))
                if hp >= 1:
                    hp -= max(dmg, 0)
                    if hp <= 0:
                        die_distance = distance
        else:
            attack_time = 0
        game_time += DT
        if game_time > 30:
            game_time = 0
            T += 1
        H = hp / hp_max
        if hp <= 0:
            rate = (die_distance / 3) if reeling else -(0.1 * D)
            hp_distance = 2
        elif H >= 0.9:
            rate = (e + o + 0.5 * D) if reeling else -(T + (Q + 25) / 20 * D - o)
        elif H >= 0.75:
            rate = (e + o + R + (45 - Q) / 20 * D) if reeling else -((Q + 35) / 20 * D - o + T + L / 10)
        elif H >= 0.5:
            rate = (e + o + u + (27 - Q) / 20 * D + R) if reeling else -((Q + 20) / 20 * D - o + L / 10)
        elif H >= 0.3:
            rate = (E + e + o + R + (35 - Q) / 20 * D) if reeling else -((Q + 25) / 20 * D - 2 * o / 3)
        elif H >= 0.1:
            hp_distance = 1
            rate = (5 * E + e + o + u + 1.2 * D + R) if reeling else -((D - o))
        else:
            hp_distance = 2
            rate = (20 * E + e + D) if reeling else -(0.6 * D)
        distance -= rate / A * DT
        if distance < 2.5:
            return True, elapsed, 'landed'
        if distance >= line:
            return False, elapsed, 'line'
    return False, elapsed, 'time'


def attack(t, level):
    return t.attack(level)


def fish_dicts(t):
    out = []
    for row in t.fish_rows():
        out.append(dict(id=row[0], level=row[1], map=row[3], rarity=row[4], hp=row[7], str=row[11], dex=row[12],
                        dp=row[13]))
    return out


def report(t):
    rng = random.Random(7)
    fish = [f for f in fish_dicts(t) if f['id'] < 1000]
    print('map level gear | landed share by rarity 1..5 (20 fights each) | mean seconds | losses')
    for map_id, level in enumerate(t.MAP_LEVELS, start=1):
        for player_level in (max(1, level - 5), level, min(t.MAX_LEVEL, level + 3)):
            gear = t.gear_for_level(player_level)
            rates, times, losses = [], [], {}
            for rarity in range(1, 6):
                won = 0
                for f in (f for f in fish if f['map'] == map_id and f['rarity'] == rarity):
                    for _ in range(20):
                        ok, seconds, why = fight(t, f, player_level, gear, rng=rng)
                        won += ok
                        times.append(seconds)
                        if not ok:
                            losses[why] = losses.get(why, 0) + 1
                n = 20 * sum(1 for f in fish if f['map'] == map_id and f['rarity'] == rarity)
                rates.append(won / n)
            print('%3d %5d %4d | %s | %5.1f | %s' % (map_id, player_level, gear,
                  ' '.join('%.2f' % r for r in rates), sum(times) / len(times), losses))

    print('challenge chain: rarity-4 fish at the recommended level + 3, landed share at counts 1..5')
    for map_id, level in enumerate(t.MAP_LEVELS, start=1):
        player_level = min(t.MAX_LEVEL, level + 3)
        gear = t.gear_for_level(player_level)
        f = next(f for f in fish if f['map'] == map_id and f['rarity'] == 4)
        shares = []
        for count in range(1, 6):
            shares.append(sum(fight(t, f, player_level, gear, rng=rng, challenge=count)[0] for _ in range(20)) / 20)
        print('%3d %5d | %s' % (map_id, player_level, ' '.join('%.2f' % x for x in shares)))
