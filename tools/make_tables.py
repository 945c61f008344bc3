#!/usr/bin/env python3
"""Writes the 18 design tables of resources/TableData from one set of balance curves.

Run it from anywhere: python3 tools/make_tables.py [--check]
--check also plays simulated fights at every map's recommended level with the gear a
player of that level can afford, and prints how often each rarity is landed.
"""
import math
import os
import random
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'resources', 'TableData')

MAX_LEVEL = 110
PLAYER_MAX_EXP = 8806547          # the level-110 total the game caps experience at
MAP_LEVELS = [1, 6, 12, 19, 27, 36, 45, 54, 63, 72, 82, 92, 102]   # recommended level of maps 1..13
MAP_NAMES = ['Willow Pond', 'Reed Lake', 'Stone River', 'Misty Bay', 'Coral Shallows', 'Kelp Forest',
             'Storm Cape', 'Glacier Fjord', 'Volcano Lagoon', 'Sunken Ruins', 'Abyssal Trench',
             'Dragon Strait', 'Leviathan Deep']
GEAR_LEVELS = 33                  # items 0..32 of each tackle kind; 1032 is the last rod
RARITY_OF_SLOT = [1, 1, 1, 2, 2, 2, 3, 3, 4, 5, 5]   # slot 10 is the boss, 11 the wild fish
LEVEL_SHARE_OF_SLOT = [0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0]
MULTI_FISH_MAPS = [1, 2, 3, 4, 5, 6]


# ---------------------------------------------------------------- player curves
def strength(level):
    return 10 + 2 * (level - 1)


def attack(level):
    return level


def max_needles(level):
    return 30 + (level - 1) // 4


def catches_to_pass(level):
    return 4 + 0.45 * level


def gear_for_level(level):
    return min(GEAR_LEVELS - 1, (3 * level) // 10)


# ---------------------------------------------------------------- tackle
def rod_damage(g):
    return round(10 + 14 * g + 0.55 * g * g)


def reel_speed(g):
    return round(14.5 * g, 1)


def lure_strike(g):
    return round(5 + 6 * g, 1)


def line_length(g):
    return 100 + 46 * g


def attack_interval(g):
    return (1000 - math.trunc(reel_speed(g))) / 1000


# ---------------------------------------------------------------- fish
RARITY_COIN = [1.0, 1.3, 1.7, 2.5, 4.0]
RARITY_EXP = [1.0, 1.25, 1.6, 2.2, 3.0]
RARITY_HITS = [1.0, 1.1, 1.25, 1.6, 2.0]
AVERAGE_COIN_FACTOR = 1.7         # rarity mix and the new / record marks
AVERAGE_EXP_FACTOR = 1.4          # rarity mix and the cast grades


def base_coin(fish_level):
    return 10 + 3 * fish_level ** 1.25


RARITY_STRENGTH = [-6, -3, 0, 2, 4]
CHALLENGE_STRENGTH = 0.6          # a challenge chain multiplies it by 1.5, 2, 2.5, 3 and 3.5


def fish_strength(map_id, rarity):
    # Near the strength of a player at the map's level: the line pull grows with the gap
    # times the map id, so a stronger fish is soon out of reach. The challenge fish starts
    # weaker, since every step of its chain makes it stronger.
    player = strength(MAP_LEVELS[map_id - 1])
    if rarity == 4:
        return round(player * CHALLENGE_STRENGTH)
    return player + RARITY_STRENGTH[rarity - 1]


def fish_dexterity(fish_level, rarity):
    return 1 + fish_level // 12 + (1 if rarity >= 4 else 0)


def fish_defence(fish_level, rarity):
    return 5 * fish_level + 25 + 5 * (rarity - 1)


def map_level_span(map_id):
    low = MAP_LEVELS[map_id - 1]
    high = MAP_LEVELS[map_id] - 1 if map_id < len(MAP_LEVELS) else low + 10
    return low, high


def par_damage(map_id, fish_level, defence):
    level = MAP_LEVELS[map_id - 1]
    power = attack(level) + rod_damage(gear_for_level(level))
    return power * 110 / (defence + 100) * (level + 100) / (fish_level + 100) + 4.5


def fish_hp(map_id, fish_level, rarity, defence):
    return max(20, round((map_id + 20) * RARITY_HITS[rarity - 1] * par_damage(map_id, fish_level, defence)))


LENGTH_OF_SLOT = [0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 2.0, 2.4, 3.2, 4.5, 5.0]


def fish_length(map_id, slot):
    return round(2400 * (1 + 0.45 * (map_id - 1)) * LENGTH_OF_SLOT[slot])


# ---------------------------------------------------------------- economy
def exp_scale():
    raw = sum(catches_to_pass(L) * AVERAGE_EXP_FACTOR * L ** 1.5 for L in range(1, MAX_LEVEL + 1))
    return PLAYER_MAX_EXP / raw


EXP_SCALE = exp_scale()


def base_exp(fish_level):
    return EXP_SCALE * fish_level ** 1.5


def level_exp_spans():
    spans = [max(1, round(catches_to_pass(L) * AVERAGE_EXP_FACTOR * EXP_SCALE * L ** 1.5))
             for L in range(1, MAX_LEVEL + 1)]
    spans[-1] += PLAYER_MAX_EXP - sum(spans)
    return spans


def coins_per_level(level):
    return catches_to_pass(level) * AVERAGE_COIN_FACTOR * base_coin(level)


def level_reward(level):
    return 0 if level == 1 else nice(3 * AVERAGE_COIN_FACTOR * base_coin(level))


def income_until(level):
    return sum(coins_per_level(L) + level_reward(L) for L in range(1, level + 1))


def nice(value):
    """Two significant figures, the way prices read."""
    if value < 100:
        return int(round(value / 5) * 5)
    digits = 10 ** (int(math.log10(value)) - 1)
    return int(round(value / digits) * digits)


GEAR_SHARE = 0.55                 # of the income before a gear level is due
KIND_PRICE = {1: 1.2, 2: 1.0, 3: 0.8, 4: 1.0}


def gear_price(kind, g):
    """A share of what the levels between two gear steps bring in: gear level g is due
    at player level 10 g / 3, so each step is paid by about three and a third levels."""
    if g == 0:
        return 0
    due = g * 10 / 3
    low = math.floor(due)
    earned = coins_per_level(low) + level_reward(max(low, 2))
    earned += (due - low) * (coins_per_level(low + 1) - coins_per_level(low))
    return nice(GEAR_SHARE * 10 / 3 * earned / 4 * KIND_PRICE[kind])


# ---------------------------------------------------------------- writing
def write_table(name, header, types, rows):
    path = os.path.join(ROOT, name + '.txt')
    with open(path, 'w', newline='\n') as f:
        f.write('\t'.join(header) + '\n')
        f.write('\t'.join(types) + '\n')
        for row in rows:
            f.write('\t'.join(str(c) for c in row) + '\n')


def fmt(value):
    text = ('%.4f' % value).rstrip('0').rstrip('.')
    return text if text else '0'


FISH_WORDS = {
    1: ['Pond Minnow', 'Reed Perch', 'Mud Loach', 'Willow Carp', 'Silver Dace', 'Bluegill', 'Green Pike',
        'Golden Tench', 'Old Whiskers', 'Pond King', 'Shadow Koi'],
    2: ['Lake Shiner', 'Yellow Perch', 'Rudd', 'Bream', 'Lake Trout', 'Chub', 'Zander', 'Walleye', 'Reed Gar',
        'Lake Sturgeon', 'Ghost Gar'],
    3: ['Stone Loach', 'Gudgeon', 'Grayling', 'Brown Trout', 'Barbel', 'Rainbow Trout', 'River Salmon', 'Asp',
        'Huchen', 'River Catfish', 'Stone Eel'],
    4: ['Sprat', 'Mackerel', 'Herring', 'Sea Bass', 'Mullet', 'Pollock', 'Cod', 'Halibut', 'Conger',
        'Bay Monkfish', 'Mist Wolf Eel'],
    5: ['Clownfish', 'Damselfish', 'Parrotfish', 'Butterflyfish', 'Angelfish', 'Grouper', 'Snapper',
        'Barracuda', 'Moray', 'Napoleon Wrasse', 'Coral Ray'],
    6: ['Kelp Goby', 'Sea Perch', 'Sheepshead', 'Kelp Bass', 'Lingcod', 'Rockfish', 'Cabezon', 'Yellowtail',
        'Sea Lion Shark', 'Giant Sea Bass', 'Kelp Serpent'],
    7: ['Storm Sardine', 'Bonito', 'Bluefish', 'Dorado', 'Wahoo', 'Amberjack', 'Cobia', 'Tarpon',
        'Thresher Shark', 'Storm Marlin', 'Thunder Ray'],
    8: ['Ice Capelin', 'Arctic Char', 'Redfish', 'Ling', 'Wolffish', 'Greenland Halibut', 'Cusk',
        'Arctic Cod', 'Sleeper Shark', 'Glacier Sturgeon', 'Frost Eel'],
    9: ['Ember Tetra', 'Lava Goby', 'Obsidian Bass', 'Ash Snapper', 'Magma Grouper', 'Cinder Jack',
        'Flame Tuna', 'Pumice Ray', 'Lava Shark', 'Volcano King', 'Scorch Serpent'],
    10: ['Ruin Chromis', 'Pillar Wrasse', 'Temple Angel', 'Relic Snapper', 'Statue Grouper', 'Arch Jack',
         'Crown Tuna', 'Gate Ray', 'Ruin Guardian', 'Ancient Coelacanth', 'Cursed Oarfish'],
    11: ['Lantern Fish', 'Hatchetfish', 'Viperfish', 'Dragonfish', 'Fangtooth', 'Gulper Eel', 'Anglerfish',
         'Goblin Shark', 'Frilled Shark', 'Abyss Whale', 'Trench Phantom'],
    12: ['Strait Herring', 'Dragon Mackerel', 'Scale Bream', 'Wing Ray', 'Horn Tuna', 'Claw Grouper',
         'Fire Marlin', 'Dragon Sailfish', 'Wyrm Shark', 'Sea Dragon', 'Storm Wyrm'],
    13: ['Deep Sprat', 'Abyss Cod', 'Pressure Bass', 'Giant Squid', 'Colossal Ray', 'Ancient Sturgeon',
         'Megamouth', 'Whale Shark', 'Great Kraken', 'Leviathan', 'Void Leviathan'],
}
WHALE_FISH = {(10, 10), (11, 10), (12, 10), (13, 10), (13, 11), (13, 8)}


def fish_rows():
    rows = []
    for map_id in range(1, len(MAP_LEVELS) + 1):
        low, high = map_level_span(map_id)
        for slot in range(11):
            fish_id = (map_id - 1) * 11 + slot + 1
            rarity = RARITY_OF_SLOT[slot]
            level = low + round((high - low) * LEVEL_SHARE_OF_SLOT[slot])
            wild = slot == 10
            model = 'f%03d_m%02d' % (fish_id, map_id) + ('_2s9' if wild else '')
            rows.append(fish_row(fish_id, map_id, slot, rarity, level, model))
    for map_id in MULTI_FISH_MAPS:
        low, high = map_level_span(map_id)
        level = high + 2
        defence = fish_defence(level, 5)
        hp = round(320 * par_damage(map_id, level, defence))
        row = fish_row(1000 + map_id, map_id, 9, 5, level, 'm%03d_boss' % map_id)
        row[7] = hp
        row[2] = 'Raid ' + FISH_WORDS[map_id][9]
        rows.append(row)
    return rows


def fish_row(fish_id, map_id, slot, rarity, level, model):
    defence = fish_defence(level, rarity)
    length = fish_length(map_id, slot)
    if (map_id, slot + 1) in WHALE_FISH:
        length = min(290000, length * 3)
    animation = 2 if (map_id, slot + 1) in WHALE_FISH else 1
    name = FISH_WORDS[map_id][slot] if fish_id < 1000 else ''
    book_scale = max(40, min(160, round(9000 / (length ** 0.5))))
    return [fish_id, level, name, map_id, rarity, model, 'old_' + model,
            fish_hp(map_id, level, rarity, defence), length,
            round(base_exp(level) * RARITY_EXP[rarity - 1]), round(base_coin(level) * RARITY_COIN[rarity - 1]),
            fish_strength(map_id, rarity), fish_dexterity(level, rarity), defence,
            0, -20, book_scale, 0, 40, book_scale * 2, animation]


def main():
    os.makedirs(ROOT, exist_ok=True)
    write_all()
    if '--check' in sys.argv:
        import fight_check
        fight_check.report(sys.modules[__name__])


def write_all():
    write_user()
    write_map()
    fish = fish_rows()
    write_fish(fish)
    write_fish_book(fish)
    write_items()
    write_shops()
    write_aquarium()
    write_time()
    write_smelting()
    write_quests()
    write_pool()
    write_tutorial()
    write_unread_tables()


def write_user():
    spans = level_exp_spans()
    rows, total = [], 0
    for level in range(1, MAX_LEVEL + 1):
        total += spans[level - 1]
        rows.append([level, spans[level - 1], total, attack(level), strength(level), level_reward(level),
                     max_needles(level)])
    write_table('tbl_user', ['level', 'exp', 'exp_total', 'attack', 'strength', 'nReward_Money_Amounts',
                             'nMax_Niddle_Amount'],
                ['int', 'int', 'int', 'int', 'int', 'int', 'int'], rows)


def write_map():
    rows = []
    for map_id, level in enumerate(MAP_LEVELS, start=1):
        rows.append([map_id, MAP_NAMES[map_id - 1], level, nice(20 * AVERAGE_COIN_FACTOR * base_coin(level + 3))])
    write_table('tbl_map', ['index', 'name', 'level', 'reward'], ['int', 'text', 'int', 'int'], rows)


FISH_HEADER = ['fishID', 'level', 'name', 'nMap_ID', 'nRarity', 'szResourcePath', 'szResourcePathOld', 'nHp',
               'flength', 'wReward_Exp', 'wReward_Coin', 'wStrength', 'wDexterity', 'wDP', 'fBook_Position_X',
               'fBook_Position_Y', 'fBook_Scale', 'fBook_Pop_Position_X', 'fBook_Pop_Position_Y',
               'fBook_Pop_Scale', 'nType_Fish_Animation']


def write_fish(fish):
    types = ['ushort', 'int', 'text', 'int', 'int', 'text', 'text'] + ['int'] * 14
    write_table('tbl_fishInfo', FISH_HEADER, types, fish)


def write_fish_book(fish):
    rows = []
    for row in fish:
        if row[0] >= 1000:
            continue
        coin = row[10]
        rows.append([row[0], row[3], row[4], 0, nice(3 * coin), nice(5 * coin), nice(8 * coin)])
    write_table('tbl_fishBook', ['fishID', 'nMap_ID', 'wData1', 'nReward_Type', 'nReward_Value_1',
                                 'nReward_Value_2', 'nReward_Value_3'], ['ushort'] + ['int'] * 6, rows)


ITEM_HEADER = ['index', 'name', 'type', 'nPrice_Cost', 'wLevel', 'wAmount', 'wData1', 'wData2', 'wData3', 'wData4',
               'wData5', 'szItemTexturePath', 'szItemIconPath', 'fIncrease_Striking_Time', 'fIncrease_XP',
               'fIncrease_Coin']
GEAR_NAMES = {1: ('Rod', 'rod'), 2: ('Reel', 'reel'), 3: ('Lure', 'lure'), 4: ('Line', 'line')}
BOAT_PRICES = [0, 30, 60, 100, 150, 220, 300]
BOAT_NAMES = ['Rowboat', 'Dinghy', 'Skiff', 'Fishing Boat', 'Trawler', 'Cruiser', 'Sea Yacht']
TREASURE_NAMES = [
    'Bronze Hook', 'Old Compass', 'Captain Pipe', 'Glass Float', 'Brass Bell', 'Pearl Button', 'Rusty Key',
    'Silver Spoon', 'Ship Lantern', 'Sailor Knot', 'Tin Whistle', 'Anchor Charm',
    'Jade Carp', 'Amber Scale', 'Coral Comb', 'Shell Flute', 'Moon Pearl', 'Sea Glass', 'Star Shell',
    'Kelp Crown', 'Turtle Mirror', 'Nautilus Cup', 'Reef Lamp', 'Mermaid Coin',
    'Gold Doubloon', 'Pirate Map', 'Ruby Dagger', 'Emerald Ring', 'Sapphire Idol', 'Crystal Skull', 'Iron Chest',
    'Royal Seal', 'Silver Crown', 'Gilded Sextant', 'Ivory Chess', 'Jeweled Egg',
    'Trident Tip', 'Dragon Scale', 'Kraken Beak', 'Leviathan Tooth', 'Abyss Orb', 'Storm Horn',
    'Frost Gem', 'Lava Heart', 'Ancient Tablet', 'Sun Medallion', 'Void Shard', 'Ocean Star']


def item_row(index, name, kind, price, level, data1=0, data2=0.0, data3=0.0, data4=0, data5=0, icon='null',
             texture='', stk=0, xp=0, coin=0):
    return [index, name, kind, price, level, 1, data1, fmt(data2), fmt(data3), data4, data5, texture, icon, stk, xp,
            coin]


def write_items():
    rows = []
    for kind, (title, word) in GEAR_NAMES.items():
        for g in range(GEAR_LEVELS):
            stats = {1: dict(data1=rod_damage(g)), 2: dict(data2=reel_speed(g)), 3: dict(data3=lure_strike(g)),
                     4: dict(data4=line_length(g))}[kind]
            rows.append(item_row(kind * 1000 + g, '%s Lv.%d' % (title, g), kind, gear_price(kind, g), g,
                                 icon='IC_%s_%02d' % (word, g), texture='Item/%s_%02d' % (word, g), **stats))
    for n in range(7):
        rows.append(item_row(5000 + n, BOAT_NAMES[n], 5, BOAT_PRICES[n], n, data5=5 * n, icon='IC_boat_%d' % n,
                             texture='Boat/B%02dA' % (n + 1)))
    rows.append(item_row(6000, 'Treasure Chest', 21, 0, 0, texture='Treasure/chest'))
    for n, name in enumerate(TREASURE_NAMES, start=1):
        rows.append(item_row(6000 + n, name, 21, n * n * 100, (n - 1) // 12 + 1, icon='IC_treasure_%02d' % n,
                             texture='Treasure/t%02d' % n))
    write_table('tbl_item', ITEM_HEADER, ['int', 'text', 'int', 'int', 'int', 'int', 'int', 'float', 'float', 'int',
                                          'int', 'text', 'text', 'int', 'int', 'int'], rows)


def write_shops():
    # nItem_Type: 0 coins, 1 needles, 2 capsules (nItem_Index 1 strike time, 2 XP, 3 coin), 3 M-coins, 4 feed.
    ad_rows = [[1, 'Free Coins', 0, 0, 900, 1, 10], [2, 'Free Needles', 1, 0, 3, 1, 10],
               [3, 'Strike Time Capsules', 2, 1, 2, 1, 10], [4, 'XP Capsules', 2, 2, 2, 1, 10],
               [5, 'Coin Capsules', 2, 3, 2, 1, 10], [6, 'Free M-Coins', 3, 0, 2, 1, 10], [7, 'Free Feed', 4, 0, 2, 1, 10]]
    write_table('tbl_adShop', ['index', 'name', 'nItem_Type', 'nItem_Index', 'nItem_Amounts', 'nAd_View_Max_Counts',
                               'nAd_View_Cooltime'], ['int', 'text', 'int', 'int', 'int', 'uint', 'uint'], ad_rows)
    # type: 1 coin pack, 2 feed pack, 3 premium pack, 4 needle pack, 5 feed for coins.
    # nType_price: 0 coins, 1 M-coins, 2 store money (US cents).
    shop = [[1, 1, 'coin_10000', 2, 99, 10000, 5000], [2, 1, 'coin_25000', 2, 199, 25000, 20000],
            [3, 1, 'coin_50000', 2, 499, 50000, 100000], [4, 1, 'coin_100000', 2, 999, 100000, 200000],
            [5, 1, 'coin_250000', 2, 1999, 250000, 500000], [6, 1, 'coin_500000', 2, 3999, 500000, 1000000],
            [7, 2, 'feed_100', 2, 99, 100, 100], [8, 2, 'feed_200', 2, 199, 200, 200],
            [9, 3, 'pack_30000', 2, 499, 30000, 0],
            [11, 4, 'Shop_Hook_1', 0, 300, 1, 0], [12, 4, 'Shop_Hook_2', 0, 1000, 5, 0],
            [13, 4, 'Shop_Hook_3', 0, 1900, 10, 0], [14, 4, 'Shop_Hook_4', 0, 3600, 20, 0],
            [15, 4, 'Shop_Hook_5', 0, 7000, 40, 0], [16, 5, 'Shop_Feed_1', 0, 3000, 10, 0]]
    write_table('tbl_shop', ['index', 'type', 'nName', 'nType_price', 'nPrice_Cost', 'nItem_Amounts',
                             'nItem_Bouns_Amounts'], ['int', 'int', 'text', 'int', 'int', 'int', 'int'], shop)


def write_aquarium():
    # Tank n uses row n + 1; tanks 1 to 6 are store products, so their price is informational.
    tanks = [  # id, name, price, growth s, feed s, free-feed cool-down s, touches, coin factors, buffs, slots
        [1, 'Glass Bowl', 0, 14400, 1800, 3600, 10, 20, 1.0, 0.2, 0, 0, 0, 0, 3000],
        [2, 'Coral Tank', 990, 12600, 1800, 3600, 10, 20, 1.2, 0.25, 0, 0, 5, 0, 4000],
        [3, 'Reef Tank', 1990, 10800, 1800, 3600, 10, 20, 1.4, 0.3, 30, 0, 5, 0, 5000],
        [4, 'Kelp Tank', 2990, 9000, 1800, 3600, 10, 20, 1.6, 0.35, 40, 0, 0, 20, 6000],
        [5, 'Deep Tank', 3990, 7200, 1800, 3600, 10, 20, 1.8, 0.4, 0, 20, 0, 30, 7000],
        [6, 'Ocean Tank', 4990, 5400, 1800, 3600, 10, 20, 2.0, 0.45, 50, 0, 10, 40, 8000],
        [7, 'Royal Tank', 5990, 3600, 1800, 3600, 10, 20, 2.5, 0.5, 80, 30, 0, 60, 10000]]
    write_table('tbl_aquarium', ['index', 'name', 'nPrice_Cost', 'fGrowth_Time', 'fFeed_time', 'fFeed_Cooltime',
                                 'fTouch_Count_Min', 'fTouch_Count_Max', 'fGrowth_Complete_Coin', 'fFeed_Plus_Coin',
                                 'wData_Atk', 'wData_RealSpeed', 'wData_StkDmg', 'wData_Line',
                                 'nAdd_Slot_Price_Cost'],
                ['int', 'text'] + ['int'] * 6 + ['float', 'float'] + ['int'] * 5, [
                    t[:8] + [fmt(t[8]), fmt(t[9])] + t[10:] for t in tanks])


def write_time():
    write_table('tbl_time', ['index', 'type', 'name', 'fCool_Time'], ['int', 'int', 'text', 'float'],
                [[1, 1, 'NeedleCharge', 600], [2, 2, 'FreeFeed', 3600]])


SMELT_KINDS = {  # option kind: (lowest value of section 0, growth per section)
    1: (2, 3.5), 2: (1, 1.5), 3: (1, 1.2), 4: (2, 3.0), 5: (0.5, 0.4), 6: (0.5, 0.5), 7: (0.5, 0.5), 8: (0.5, 0.5)}
GRADE_WEIGHTS = [42, 33, 20, 5]


def write_smelting():
    rows = []
    for kind, (base, growth) in SMELT_KINDS.items():
        for section in range(29):
            low = base + growth * section
            high = low + growth * 1.5
            rows.append([kind, section, fmt(round(low, 2)), fmt(round(high, 2)), GRADE_WEIGHTS[section % 4]])
    write_table('tbl_smelting', ['m_wType', 'm_wSection', 'm_wMin', 'm_wMax', 'wProbability'],
                ['int', 'int', 'float', 'float', 'float'], rows)


# Quest kinds sent by the game: 0 land a fish (rairity filter), 1 keep, 2 release, 5 feed, 6 secret mode,
# 7 treasure, 8 open multiplayer, 9 ad boat, 10 perfect cast, 11 aquarium share, 14 book reward,
# 15 sell a grown aquarium fish. Reward kinds: 0 coins, 1 M-coins, 2 feed, 3 needles, 4 XP capsules,
# 5 coin capsules, 6 strike-time capsules. Ids 1, 10, 12, 14, 19, 28, 40, 42, 50 and 60 are skipped by
# the lobby label, so the chain steps over them by id + 1 as well.
QUEST_PLAN = [
    (0, 0, 3, 0, 300), (0, 0, 3, 0, 300), (10, 0, 1, 3, 3), (2, 0, 1, 0, 300), (0, 2, 2, 4, 2),
    (1, 0, 1, 2, 5), (0, 0, 5, 0, 500), (10, 0, 2, 6, 2), (5, 0, 1, 3, 3), (0, 0, 5, 0, 600),
    (0, 3, 2, 5, 2), (2, 0, 3, 0, 700), (0, 0, 6, 3, 5), (9, 0, 1, 1, 3), (0, 345, 2, 0, 900),
    (10, 0, 3, 4, 3), (14, 0, 1, 0, 1000), (0, 0, 8, 6, 3), (1, 0, 2, 2, 10), (8, 0, 1, 1, 5),
    (0, 4, 1, 0, 1500), (5, 0, 3, 5, 3), (0, 0, 10, 3, 8), (6, 0, 1, 1, 5), (7, 0, 1, 0, 2000),
    (10, 0, 5, 4, 4), (0, 345, 5, 0, 2500), (11, 0, 1, 2, 10), (15, 0, 1, 0, 3000), (0, 5, 1, 1, 10),
    (2, 0, 5, 6, 4), (0, 0, 15, 3, 10), (14, 0, 2, 0, 4000), (0, 6, 1, 5, 4), (7, 0, 2, 1, 10),
    (0, 4, 2, 0, 5000), (9, 0, 2, 3, 10), (10, 0, 8, 4, 5), (1, 0, 3, 2, 20), (0, 0, 20, 0, 6000),
    (0, 345, 8, 1, 15), (6, 0, 2, 0, 7000), (5, 0, 5, 2, 20), (0, 5, 2, 6, 6), (15, 0, 2, 0, 8000),
    (0, 0, 25, 3, 15), (14, 0, 3, 1, 20), (10, 0, 10, 5, 6), (7, 0, 3, 0, 10000), (0, 4, 3, 4, 6),
    (2, 0, 10, 0, 10000), (0, 345, 10, 1, 20), (9, 0, 3, 3, 15), (0, 6, 2, 0, 12000), (11, 0, 2, 2, 30),
    (0, 0, 30, 6, 8), (14, 0, 4, 1, 25), (0, 5, 3, 0, 15000), (6, 0, 3, 5, 8), (1, 0, 5, 2, 30),
]
# The last ten quests repeat for good: catch, release, feed and collect, with steady rewards.
QUEST_LOOP = [
    (0, 0, 30, 0, 20000), (10, 0, 10, 4, 8), (0, 345, 10, 1, 20), (2, 0, 10, 0, 15000), (5, 0, 5, 2, 30),
    (0, 4, 3, 6, 8), (7, 0, 3, 1, 25), (0, 5, 3, 0, 25000), (14, 0, 3, 5, 8), (0, 0, 40, 3, 20),
]
QUEST_LABELS = {0: 'Catch fish', 1: 'Keep fish in the aquarium', 2: 'Release fish', 5: 'Feed the aquarium',
                6: 'Open the secret spot', 7: 'Find treasure', 8: 'Visit multiplayer', 9: 'Watch the ad boat',
                10: 'Make perfect casts', 11: 'Share the aquarium', 14: 'Collect fish book rewards',
                15: 'Sell a grown aquarium fish'}


def write_quests():
    plan = QUEST_PLAN + QUEST_LOOP
    rows = []
    loop_start = len(QUEST_PLAN) + 1
    for index, (kind, rarity, count, reward, amount) in enumerate(plan, start=1):
        follow = index + 1 if index < len(plan) else loop_start
        label = QUEST_LABELS[kind]
        if kind == 0 and rarity:
            label = {345: 'Catch rare fish', 6: 'Catch special fish'}.get(rarity, 'Catch rarity-%d fish' % rarity)
        rows.append([index, label, kind, rarity, count, follow, reward, amount, 0])
    write_table('tbl_quest', ['index', 'name', 'type', 'rairity', 'nRequired_Counts', 'nOpen_Quest_Index',
                              'nReward_Type', 'nReward_Amount_1', 'nReward_Amount_2'],
                ['int', 'text', 'int', 'int', 'int', 'int', 'int', 'int', 'int'], rows)


PAGES = ['Aqua_Ui', 'AquaSelect_Ui', 'Base_Ui', 'FishBook_Ui', 'InGame_Ui', 'Language_Ui', 'MapSelect_Ui',
         'Multi_Ui', 'MultiReady_Ui', 'MultiResult_Ui', 'Shop_Ui', 'Smelting_Ui', 'TreasureBook_Ui']
POPUPS = ['MyInfo_Popup', 'Popup_Ui', 'Menu_Popup', 'Setting_Popup']
# Added after the first rows were numbered, so they follow the effects and keep every earlier index.
LATER_SCREENS = ['System_Popup', 'Setting_Ui']


def write_pool():
    rows, index = [], 1
    for name in PAGES + POPUPS:
        rows.append([index, 'Ui', 'Prefabs/UI/', name, 0, 0, 0, 0, 'PoolManager_Ui'])
        index += 1
    rows.append([index, 'Effect', 'Prefabs/Effect/', 'DamageText', 5, 1, 30, 1, 'PoolManager_Effect'])
    for name in LATER_SCREENS:
        index += 1
        rows.append([index, 'Ui', 'Prefabs/UI/', name, 0, 0, 0, 0, 'PoolManager_Ui'])
    write_table('tbl_pool', ['index', 'category', 'path', 'template_Name', 'preloadAmount', 'limitInstances',
                             'limitAmount', 'limitFIFO', 'parentName'],
                ['int', 'text', 'text', 'text', 'int', 'bool', 'int', 'bool', 'text'], rows)


TUTORIAL = ['어서 와! 낚시를 배워 볼까?', '릴 버튼을 아래로 당겨서 캐스팅해!', '게이지가 멈추면 손을 떼!',
            '찌가 흔들리면 바로 당겨!', '텐션이 너무 높거나 낮으면 놓쳐!', '스트라이크 때 당기면 큰 피해!',
            '물고기가 가까워지고 있어!', '거의 다 왔어, 조금만 더!', '잡았다! 결과를 확인해 봐.',
            '팔기, 놓아주기, 보관하기 중에 골라!', '이제 혼자서도 잘할 수 있어!', '튜토리얼 끝! 보상을 받아!',
            '아쉽게도 미끼를 놓쳤어.', '텐션을 지키지 못해서 놓쳤어.', '줄이 다 풀려서 놓쳤어.',
            '새로운 물고기를 처음 잡았어!', '도감에 기록되었어.', '레벨 업! 축하해!', '바늘이 부족해!',
            '상점에서 바늘을 살 수 있어.', '같은 물고기에 다시 도전해 봐!', '도감 보상을 받을 수 있어!',
            '장비를 강화해 봐.', '제련으로 옵션을 바꿀 수 있어!', '행운을 빌어!']


def write_tutorial():
    rows = [[i, 1 if i <= 11 else 2, i % 2, text] for i, text in enumerate(TUTORIAL, start=1)]
    write_table('Tutorial', ['index', 'type', 'npc', 'korean'], ['int', 'int', 'int', 'text'], rows)


def write_unread_tables():
    write_table('tbl_5FishingReward', ['index', 'Icon_Name', 'nReward_Min_Amount', 'nReward_Max_Amount'],
                ['int', 'text', 'int', 'int'],
                [[1, 'IC_coin', 500, 1500], [2, 'IC_needle', 1, 3], [3, 'IC_capsule_xp', 1, 2], [4, 'IC_mcoin', 1, 3]])
    write_table('tbl_buff', ['index', 'type', 'name', 'nBuff_Option_Type', 'fBuff_Option_Value', 'fDuration',
                             'fCool_Time'], ['int', 'int', 'text', 'int', 'float', 'float', 'float'],
                [[1, 1, 'Free Needle', 0, 1, 300, 600], [2, 2, 'Rod Power', 1, 200, 300, 600],
                 [3, 3, 'Reel Speed', 2, 10, 300, 600], [4, 4, 'Long Line', 3, 30, 300, 600]])
    write_table('tbl_package', ['index', 'type', 'nName', 'nPrice_Cash', 'nItem_Type', 'nItem_List', 'nItem_Counts',
                                'nMax_Buy_Counts', 'nMax_Buy_Counts_Reset_Time_Length'],
                ['int', 'int', 'text', 'int', 'intarray', 'intarray', 'intarray', 'int', 'int'],
                [[1, 1, 'Starter Pack', 199, '{0,1,2}', '{0,0,2}', '{20000,20,10}', 1, 0],
                 [2, 2, 'Level Up Pack 1', 499, '{0,3}', '{0,0}', '{50000,50}', 1, 0],
                 [3, 2, 'Level Up Pack 2', 999, '{0,3}', '{0,0}', '{150000,100}', 1, 0],
                 [4, 2, 'Level Up Pack 3', 1999, '{0,3}', '{0,0}', '{400000,200}', 1, 0],
                 [5, 3, 'Feed Pack', 99, '{4}', '{0}', '{100}', 3, 86400]])
    write_table('tbl_questReward', ['index', 'icon_Name', 'nReward_Min_Amounts', 'nReward_Max_Amounts'],
                ['int', 'text', 'int', 'int'],
                [[1, 'IC_coin', 300, 25000], [2, 'IC_mcoin', 1, 30], [3, 'IC_feed', 2, 30], [4, 'IC_needle', 3, 20]])
    rows = []
    for chapter in range(4):
        first = 6001 + 12 * chapter
        rows.append([chapter + 1, 'Chapter %d' % (chapter + 1), first, first + 11, 5,
                     '{2000,5000,10000,20000}', '{12,36,60}', '{%d,%d,%d}' % ((chapter + 1,) * 3), '{2,5,10}'])
    write_table('tbl_treasure', ['index', 'nName', 'nStart_Index', 'nEnd_Index', 'nMax_Collect_Counts',
                                 'nAdd_Treasure_Cost', 'fBuff_Option_Apply_Counts', 'nBuff_Option_Type',
                                 'fBuff_Option_Apply_Value'],
                ['int', 'text', 'int', 'int', 'int', 'intarray', 'intarray', 'intarray', 'intarray'], rows)


if __name__ == '__main__':
    main()
