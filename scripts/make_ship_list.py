#!/usr/bin/env python3
"""Writes data/t1-t5.csv, the game's ship list, in Windows-1251.

Names are put together from word lists of our own in the naming habits of the
merchant fleets and navies of the time; tonnages are drawn from ranges that
suit each kind. The same seed always gives the same list. The code page has
no accented Latin letters, so names are written without them.
"""
import random
import sys
from pathlib import Path

rng = random.Random(1939)
used = set()


def pick(make, tries=200):
    for _ in range(tries):
        name = make()
        if name not in used:
            used.add(name)
            return name
    raise SystemExit("ran out of names")


def combo(*parts):
    return lambda: "".join(rng.choice(p) if isinstance(p, list) else p for p in parts)


# Small freighters, coasters and tramps.
BRIT_EMPIRE = ["Heron", "Puffin", "Kestrel", "Otter", "Meadow", "Bramble", "Thistle", "Larch",
               "Rowan", "Moorland", "Heath", "Brook", "Tarn", "Shoal", "Ridge", "Lantern",
               "Drover", "Ferry", "Gannet", "Plover", "Coppice", "Hamlet", "Spinney", "Wharf"]
BRIT_TOWN = ["Ash", "Kings", "Dun", "Holm", "Elm", "Stan", "Brad", "Thorn", "Mill", "Wester",
             "Cal", "Hart", "Lang", "Red", "Whit", "Bourne"]
BRIT_END = ["wood", "bank", "moor", "field", "ford", "ness", "dale", "brook", "combe", "gate"]
NOR_PRE = ["Nord", "Vest", "Sor", "Hav", "Fjell", "Sol", "Stor", "Lys", "Berg", "Ring", "Sand",
           "Aust", "Skog", "Bjorn", "Varg", "Ulv"]
NOR_END = ["vik", "heim", "nes", "dal", "strand", "holm", "sund", "fjell", "haug", "stad"]
DUTCH_PRE = ["Zuider", "Oost", "West", "Noord", "Amstel", "Maas", "Schel", "Eem", "Vecht",
             "Lek", "Waal", "IJssel"]
DUTCH_END = ["kerk", "dijk", "stroom", "land", "haven", "dam", "burg"]
GREEK_SAINT = ["Nikolaos", "Georgios", "Dimitrios", "Spyridon", "Konstantinos", "Ioannis",
               "Markos", "Gerasimos", "Panteleimon"]
GREEK_LADY = ["Eleni", "Kalliopi", "Anastasia", "Marigo", "Evdokia", "Despina", "Irini",
              "Chrysoula", "Vasiliki", "Stamatia"]
SWED_PRE = ["Gote", "Vaster", "Norr", "Sunds", "Karl", "Lin", "Ore", "Hels"]
SWED_END = ["borg", "land", "vall", "hamn", "strom"]
RUS_SMALL = ["Кострома", "Вологда", "Кемь", "Онега", "Печора", "Сухона", "Мезень", "Пинега",
             "Двинск", "Сорока", "Умба", "Кандалакша", "Вытегра", "Белозерск", "Тотьма",
             "Мурманец", "Северянин", "Помор", "Лесовоз-3", "Ударник"]
FR_TOWN = ["Rouen", "Caen", "Dieppe", "Lorient", "Vannes", "Bayonne", "Sete", "Fecamp",
           "Honfleur", "Morlaix"]

small_makers = [
    (combo("Empire ", BRIT_EMPIRE), 20),
    (combo(BRIT_TOWN, BRIT_END), 30),
    (combo(NOR_PRE, NOR_END), 35),
    (combo(DUTCH_PRE, DUTCH_END), 20),
    (combo("Agios ", GREEK_SAINT), 9),
    (combo(GREEK_LADY), 10),
    (combo(SWED_PRE, SWED_END), 12),
    (combo("Ville de ", FR_TOWN), 8),
    (combo(RUS_SMALL), 14),
]

# Large freighters and liners.
BIG_CITY = ["Glasgow", "Cardiff", "Hull", "Bristol", "Leeds", "Exeter", "Perth", "Durban",
            "Bombay", "Auckland", "Halifax", "Quebec", "Adelaide", "Lahore", "Madras",
            "Wellington", "Hobart", "Colombo"]
STARS = ["Arctic", "Tasman", "Pampas", "Andes", "Sierra", "Highland", "Southern", "Pacific",
         "Ionic", "Coral", "Mandarin", "Sultan"]
CLAN = ["MacNeil", "Fraser", "Cameron", "Munro", "Ogilvy", "Ross", "Lamont", "Drummond",
        "Mackay", "Sinclair", "Gunn", "Buchan"]
CASTLE = ["Dunvegan", "Harlech", "Stirling", "Tintagel", "Caerphilly", "Bamburgh", "Alnwick",
          "Conwy", "Raby", "Corfe"]
US_FIRST = ["Samuel", "Josiah", "Nathaniel", "Elias", "Thomas", "Henry", "Amos", "Caleb",
            "Jonas", "Ezra", "Hiram", "Silas"]
US_LAST = ["Harwood", "Prescott", "Whitfield", "Danforth", "Merrill", "Atwater", "Kimball",
           "Hollis", "Pendleton", "Thornton", "Lockwood", "Sumner"]
NOR_BIG = ["Taranger", "Hallanger", "Fernbrook", "Tourcoing", "Brattdal", "Ravnanger",
           "Sorvangen", "Skjelbred", "Hoyanger", "Vindafjord"]
RUS_BIG = ["Архангельск", "Ленинградсовет", "Кузнец Лесов", "Донбасс-2", "Академик Павлов",
           "Революционер", "Север", "Комсомолец Арктики"]

big_makers = [
    (combo("City of ", BIG_CITY), 18),
    (combo(STARS, " Star"), 12),
    (combo("Clan ", CLAN), 12),
    (combo(CASTLE, " Castle"), 10),
    (combo(US_FIRST, " ", US_LAST), 25),
    (combo("Port ", BIG_CITY), 10),
    (combo(NOR_BIG), 10),
    (combo(RUS_BIG), 8),
    (combo(DUTCH_PRE, DUTCH_END), 10),
]

# Tankers.
BTC = ["Virtue", "Harmony", "Courage", "Patience", "Honour", "Fortune", "Splendour", "Vigour",
       "Prudence", "Endurance", "Constancy", "Resolve", "Valiance", "Diligence"]
SAN = ["Felipe", "Alvaro", "Ambrosio", "Casimiro", "Dunstano", "Eliseo", "Fabian", "Gaspar",
       "Hilario", "Leandro", "Modesto", "Rufino", "Teodoro"]
ESSO = ["Bayonne", "Baton Rouge", "Aruba", "Trenton", "Galveston", "Wilmington", "Charleston",
        "Houston", "Tampico", "Curacao"]
NOR_TANK_PRE = ["Bors", "Fjord", "Hav", "Stor", "Vard", "Sol", "Norne", "Kong"]
NOR_TANK_END = ["fonn", "dal", "heim", "anger", "vang"]
DUTCH_TANK = ["Ondina", "Olivia", "Ovula", "Oscilla", "Omala", "Ocana", "Orina", "Oberon"]

tanker_makers = [
    (combo("British ", BTC), 12),
    (combo("San ", SAN), 12),
    (combo("Esso ", ESSO), 9),
    (combo(NOR_TANK_PRE, NOR_TANK_END), 24),
    (combo(DUTCH_TANK), 8),
]

# Warships of the escorts and the fleets; the "*" marks them.
FLOWERS = ["Bluebell", "Gardenia", "Marigold", "Verbena", "Tamarisk", "Foxglove", "Anemone",
           "Campion", "Celandine", "Hyacinth", "Lobelia", "Periwinkle", "Primrose", "Saxifrage",
           "Snowdrop", "Woodruff"]
DESTROYER = ["Wolverine", "Harrier", "Sparrowhawk", "Vanquish", "Intrepid", "Rapier", "Tempest",
             "Warden", "Relentless", "Stalwart", "Gallant", "Fearless", "Vigilant", "Ranger"]
CRUISER = ["Dorset", "Rutland", "Carlisle", "Norwich", "Lancaster", "Warwick", "Salisbury",
           "Gloucester", "Durham", "Chester"]
CANADA = ["Moosejaw", "Trail", "Saskatoon", "Kamloops", "Rimouski", "Battleford", "Nanaimo"]
US_DD = ["Barlow", "Tilden", "Hadley", "Corwin", "Fenwick", "Lathrop", "Merriman"]
POLISH = ["Burza", "Grom", "Piorun", "Huragan"]
NORWAY = ["Sleipner", "Draug", "Troll", "Garm"]
RUS_WAR = ["Гремящий", "Сокрушительный", "Громкий", "Стремительный", "Туман"]

warship_makers = [
    (combo("HMS ", FLOWERS, "*"), 12, (925, 1170)),
    (combo("HMS ", DESTROYER, "*"), 10, (1100, 2050)),
    (combo("HMS ", CRUISER, "*"), 5, (5200, 9900)),
    (combo("HMCS ", CANADA, "*"), 5, (925, 1100)),
    (combo("USS ", US_DD, "*"), 5, (1190, 1630)),
    (combo("ORP ", POLISH, "*"), 2, (1380, 2010)),
    (combo("HNoMS ", NORWAY, "*"), 2, (600, 1300)),
    (combo(RUS_WAR, "*"), 4, (1650, 1700)),
]


def tons(lo, hi):
    return str(rng.randint(lo, hi))


def main():
    rows = []
    for make, count in small_makers:
        rows += [("t1", tons(1000, 5999), pick(make)) for _ in range(count)]
    for make, count in big_makers:
        for _ in range(count):
            # About a quarter of the large freighters are over 10000 tons.
            rows.append(("t2", tons(10000, 14800) if rng.random() < 0.25 else tons(6000, 9999),
                         pick(make)))
    for make, count in tanker_makers:
        for _ in range(count):
            rows.append(("t3", tons(10000, 16500) if rng.random() < 0.4 else tons(5000, 9999),
                         pick(make)))
    for make, count, (lo, hi) in warship_makers:
        rows += [("t5", tons(lo, hi), pick(make)) for _ in range(count)]
    rng.shuffle(rows)
    out = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).parent.parent / "data/t1-t5.csv")
    text = "".join(";".join(r) + "\r\n" for r in rows)
    out.write_bytes(text.encode("cp1251"))


main()
