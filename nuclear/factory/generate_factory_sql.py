#!/usr/bin/python3
"""Writes the factory content of the element and isotope database as SQL.

Run by hand (not by the build) when the factory content changes:
    /usr/bin/python3 nuclear/factory/generate_factory_sql.py > nuclear/factory/factory.sql
Atomic masses, isotopic abundances and standard atomic weights come from the
NIST tables that Debian's python3-periodictable carries; half-lives, decay
modes, a few hand-typed masses and mass excesses are listed below. The
committed factory.sql is what the build reads, so building needs no Python.
The relative atomic masses of hydrogen, helium and fluorine are left NULL
here: the database builder computes them from the isotope rows.
"""

import periodictable as pt

# The constants of the binding-energy and mass-excess formulas, in the
# program's own order of operations (see uQMNuclearPhysicsModel.h).
U_KG = 1.6605390666e-27
M_H_KG = 1.67353286206015e-27
M_N_KG = 1.67492749804e-27
K_BE = 5.6098588e35
MEV_PER_U = 1.4924180856015513e-10 / 1.602176634e-19 / 1e6

YEAR_S = 3.1536e7
DAY_S = 86400.0


def binding_energy(z, n, mass_u):
    mass = mass_u * U_KG
    defect = (z * M_H_KG + n * M_N_KG) - mass
    return defect * K_BE / 1e6


def mass_excess(mass_u, a):
    return (mass_u - a) * MEV_PER_U


STABLE = "None - Stable"
ALPHA = "Alpha decay a"
BETA_MINUS = "Electron emission \u00df-"
BETA_PLUS = "Positron emission \u00df+"
CAPTURE = "Electron capture e"
NEUTRON = "Neutron emission"
PROTON = "Proton emission"

# Natural abundances (percent) of the isotopes marked as the stable class.
# Every element listed here has all of its natural isotopes, so the
# abundances add up to 100, except neon, of which only neon-22 is kept.
NATURAL = {
    1: [1, 2], 2: [3, 4], 3: [6, 7], 4: [9], 5: [10, 11], 6: [12, 13], 7: [14, 15],
    8: [16, 17, 18], 9: [19], 10: [22], 12: [24, 25, 26], 13: [27], 19: [39, 40, 41],
    25: [55], 26: [54, 56, 57, 58], 28: [58, 60, 61, 62, 64], 29: [63, 65],
    81: [203, 205], 82: [204, 206, 207, 208], 83: [209], 90: [232], 91: [231],
    92: [234, 235, 238],
}

# Abundances taken from the current standard compositions where they differ
# from the tables' values.
ABUNDANCE = {(1, 1): 99.9855, (1, 2): 0.0145, (92, 234): 0.0054, (92, 235): 0.7204, (92, 238): 99.2742}

# Half-life text, half-life in seconds and main decay mode of every
# radioactive row (natural long-lived ones included).
RADIOACTIVE = {
    (1, 3): ("12,31 year", 390000000.0, BETA_MINUS),
    (2, 5): ("7,0E-22 s", 7.0e-22, NEUTRON),
    (2, 6): ("806,7 ms", 0.8067, BETA_MINUS),
    (3, 4): ("9,1E-23 s", 9.1e-23, PROTON),
    (3, 8): ("839,9 ms", 0.8399, BETA_MINUS),
    (4, 7): ("53,22 d", 53.22 * DAY_S, CAPTURE),
    (4, 10): ("1,51E6 year", 1.51e6 * YEAR_S, BETA_MINUS),
    (5, 6): ("1 ps", 1e-12, PROTON),
    (5, 8): ("770 ms", 0.77, BETA_PLUS),
    (6, 11): ("20,34 min", 1220.4, BETA_PLUS),
    (6, 14): ("5730 year", 5730 * YEAR_S, BETA_MINUS),
    (7, 13): ("9,965 min", 597.9, BETA_PLUS),
    (8, 15): ("122,24 s", 122.24, BETA_PLUS),
    (9, 18): ("109,77 min", 6586.2, BETA_PLUS),
    (10, 19): ("17,22 s", 17.22, BETA_PLUS),
    (10, 24): ("3,38 min", 202.8, BETA_MINUS),
    (12, 28): ("20,915 uur", 75294.0, BETA_MINUS),
    (13, 26): ("7,17E5 year", 7.17e5 * YEAR_S, BETA_PLUS),
    (19, 40): ("1,248E9 year", 1.248e9 * YEAR_S, BETA_MINUS),
    (19, 42): ("12,36 uur", 44496.0, BETA_MINUS),
    (25, 54): ("312,2 d", 312.2 * DAY_S, CAPTURE),
    (26, 55): ("2,744 year", 2.744 * YEAR_S, CAPTURE),
    (26, 59): ("44,5 d", 44.5 * DAY_S, BETA_MINUS),
    (26, 60): ("2,6E6 year", 2.6e6 * YEAR_S, BETA_MINUS),
    (28, 63): ("101,2 year", 101.2 * YEAR_S, BETA_MINUS),
    (29, 64): ("12,7 uur", 45720.0, BETA_PLUS),
    (36, 85): ("10,739 year", 10.739 * YEAR_S, BETA_MINUS),
    (38, 90): ("28,79 year", 28.79 * YEAR_S, BETA_MINUS),
    (54, 135): ("9,14 uur", 32904.0, BETA_MINUS),
    (56, 141): ("18,27 min", 1096.2, BETA_MINUS),
    (81, 208): ("3,053 min", 183.18, BETA_MINUS),
    (82, 210): ("22,2 year", 22.2 * YEAR_S, BETA_MINUS),
    (82, 214): ("26,8 min", 1608.0, BETA_MINUS),
    (83, 209): ("2,01E19 year", 2.01e19 * YEAR_S, ALPHA),
    (83, 210): ("5,012 d", 5.012 * DAY_S, BETA_MINUS),
    (83, 214): ("19,9 min", 1194.0, BETA_MINUS),
    (84, 210): ("138,376 d", 138.376 * DAY_S, ALPHA),
    (84, 218): ("3,098 min", 185.88, ALPHA),
    (86, 222): ("3,8235 d", 3.8235 * DAY_S, ALPHA),
    (88, 226): ("1600 year", 1600 * YEAR_S, ALPHA),
    (90, 232): ("1,40E10 year", 1.40e10 * YEAR_S, ALPHA),
    (90, 234): ("24.1 d", 24.1 * DAY_S, BETA_MINUS),
    (91, 231): ("3,276E4 year", 3.276e4 * YEAR_S, ALPHA),
    (91, 234): ("6,70 uur", 24120.0, BETA_MINUS),
    (92, 233): ("1,592E5 year", 1.592e5 * YEAR_S, ALPHA),
    (92, 234): ("2,455E5 year", 2.455e5 * YEAR_S, ALPHA),
    (92, 235): ("7,04E8 year", 7.04e8 * YEAR_S, ALPHA),
    (92, 236): ("2,342E7 year", 2.342e7 * YEAR_S, ALPHA),
    (92, 238): ("4,47E9 jaar", 1.4096592e17, ALPHA),
    (92, 239): ("23,45 min", 1407.0, BETA_MINUS),
    (94, 238): ("87,7 year", 87.7 * YEAR_S, ALPHA),
    (94, 239): ("24110 year", 24110 * YEAR_S, ALPHA),
    (117, 293): ("22 ms", 0.022, ALPHA),
    (117, 294): ("51 ms", 0.051, ALPHA),
    (118, 294): ("0,7 ms", 0.0007, ALPHA),
}

# Rows whose abundance is unknown (NULL): unbound nuclei.
UNKNOWN_ABUNDANCE = {(5, 6), (3, 4)}

# Masses typed by hand: the rows the screen's documentation quotes, and the
# superheavy nuclides, whose masses are extrapolated estimates.
HAND_MASS = {
    (1, 1): 1.007825032, (1, 2): 2.014101778, (1, 3): 3.01604927767,
    (26, 56): 55.93494, (92, 238): 238.050788, (5, 6): 6.04681,
    (117, 293): 293.20873, (117, 294): 294.21046, (118, 294): 294.21392,
}

# Rows whose mass excess was typed from a table (two decimals) rather than
# computed by the formula.
HAND_EXCESS = {
    (26, 56): -60.61, (92, 238): 47.31, (5, 6): 43.61,
}
HAND_EXCESS_ROUNDED = [
    (3, 6), (3, 7), (6, 13), (8, 17), (8, 18), (12, 25), (28, 61), (29, 65),
    (38, 90), (54, 135), (82, 207), (88, 226), (94, 239), (118, 294),
]

# Rows whose binding energy is kept at full precision; the others are
# rounded to two decimals. Fluorine-18 carries a typed value.
FULL_PRECISION_BE = {(1, 1), (1, 2), (1, 3), (10, 22)}
HAND_BE = {(9, 18): 137.32}

# Hydrogen rows as the documentation quotes them: the same formulas, printed
# from a computation that rounded one place differently.
TELLING = {
    (1, 1): (7.288971159225388, 1.3534768892203197e-05, 1.3534768892203197e-05),
    (1, 2): (13.135723040595945, 2.224686906983337, 1.1123434534916685),
    (1, 3): (14.949807497660244, 8.482221944379003, 2.827407314793001),
}

# Row numbers: rows deleted over time left these gaps, and the rows the
# documentation quotes keep their numbers.
GAPS = {12, 30, 31, 47, 58, 66, 79, 88, 95}
FIXED_ROW = {(1, 1): 1, (1, 3): 3, (26, 56): 21, (92, 238): 24, (5, 6): 44}

IUPAC_NAME = {"aluminum": "Aluminium", "cesium": "Caesium"}

FILLING_ORDER = ["1s", "2s", "2p", "3s", "3p", "4s", "3d", "4p", "5s", "4d", "5p", "6s", "4f",
                 "5d", "6p", "7s", "5f", "6d", "7p", "8s"]
CAPACITY = {"s": 2, "p": 6, "d": 10, "f": 14}
SHELL_LETTERS = "KLMNOPQR"

# Measured ground states that leave the filling order (Z: subshell counts
# that replace the filled ones; 0 removes a subshell).
ANOMALIES = {
    24: {"4s": 1, "3d": 5}, 29: {"4s": 1, "3d": 10}, 41: {"5s": 1, "4d": 4},
    42: {"5s": 1, "4d": 5}, 44: {"5s": 1, "4d": 7}, 45: {"5s": 1, "4d": 8},
    46: {"5s": 0, "4d": 10}, 47: {"5s": 1, "4d": 10}, 57: {"4f": 0, "5d": 1},
    58: {"4f": 1, "5d": 1}, 64: {"4f": 7, "5d": 1}, 78: {"6s": 1, "5d": 9},
    79: {"6s": 1, "5d": 10}, 89: {"5f": 0, "6d": 1}, 90: {"5f": 0, "6d": 2},
    91: {"5f": 2, "6d": 1}, 92: {"5f": 3, "6d": 1}, 93: {"5f": 4, "6d": 1},
    96: {"5f": 7, "6d": 1}, 103: {"6d": 0, "7p": 1},
}


def configuration(z):
    counts = {}
    left = z
    for sub in FILLING_ORDER:
        if left == 0:
            break
        take = min(left, CAPACITY[sub[1]])
        counts[sub] = take
        left -= take
    for sub, count in ANOMALIES.get(z, {}).items():
        counts[sub] = count
    assert sum(counts.values()) == z, z
    return " , ".join(f"{sub}-{counts[sub]}" for sub in FILLING_ORDER if counts.get(sub, 0) > 0)


def sql_text(text):
    return "'" + text.replace("'", "''") + "'"


def sql_real(value):
    return "NULL" if value is None else repr(float(value))


def element_rows():
    rows = []
    for el in pt.elements:
        if el.number == 0:
            continue
        name = IUPAC_NAME.get(el.name, el.name.capitalize())
        weight = None if el.number in (1, 2, 9) else float(el.mass)
        rows.append((el.number, el.symbol, name, weight, configuration(el.number)))
    assert len(rows) == 118
    return rows


def isotope_rows():
    keys = sorted({(z, a) for z, masses in NATURAL.items() for a in masses} | set(RADIOACTIVE)
                  | UNKNOWN_ABUNDANCE)
    rows = []
    for z, a in keys:
        el = pt.elements[z]
        mass = HAND_MASS.get((z, a))
        if mass is None:
            mass = float(el[a].mass)
        assert mass > 0, (z, a)
        n = a - z
        if (z, a) in UNKNOWN_ABUNDANCE:
            abundance = None
        elif a in NATURAL.get(z, []):
            abundance = float(el[a].abundance)
        else:
            abundance = 0.0
        abundance = ABUNDANCE.get((z, a), abundance)
        half_text, seconds, mode = RADIOACTIVE.get((z, a), ("Stable", None, STABLE))
        be = binding_energy(z, n, mass)
        if (z, a) in HAND_BE:
            be = HAND_BE[(z, a)]
        elif (z, a) not in FULL_PRECISION_BE:
            be = round(be, 2)
        per_nucleon = be / a if (z, a) in FULL_PRECISION_BE else round(be / a, 2)
        excess = mass_excess(mass, a)
        if (z, a) in HAND_EXCESS:
            excess = HAND_EXCESS[(z, a)]
        elif (z, a) in HAND_EXCESS_ROUNDED:
            excess = round(excess, 2)
        if (z, a) in TELLING:
            excess, be, per_nucleon = TELLING[(z, a)]
        rows.append({"key": (z, a), "sym": el.symbol, "z": z, "n": n, "a": a, "mass": mass,
                     "excess": excess, "be": be, "ben": per_nucleon, "abundance": abundance,
                     "half": half_text, "seconds": seconds, "mode": mode})
    # Natural abundances of the kept elements add up to 100 (neon aside).
    for z, masses in NATURAL.items():
        total = sum(r["abundance"] for r in rows if r["z"] == z and r["abundance"])
        assert z == 10 or abs(total - 100) < 1e-9, (z, total)
    free = [nr for nr in range(1, 107) if nr not in GAPS and nr not in FIXED_ROW.values()]
    for row in rows:
        row["nr"] = FIXED_ROW.get(row["key"])
    for row in rows:
        if row["nr"] is None:
            row["nr"] = free.pop(0)
    assert not free and len(rows) == 97
    return sorted(rows, key=lambda r: r["nr"])


def main():
    out = []
    out.append("-- Factory content of the element and isotope database (Element.db).")
    out.append("-- Written by generate_factory_sql.py; the build runs these statements in")
    out.append("-- order into a fresh SQLite file. One statement per line group, ending in ';'.")
    out.append("")
    out.append("CREATE TABLE Isotopen (Volgnummer INTEGER NOT NULL PRIMARY KEY ASC AUTOINCREMENT, "
               "Mnemonic CHAR (2) NOT NULL, AantalProtonen INTEGER, AantalNeutronen INTEGER, "
               "Massagetal INTEGER, MassaAtoom DOUBLE, Massaoverschot DOUBLE, Bindingsenergie DOUBLE, "
               "BindingsenergiePerNucleon DOUBLE, Voorkomen DOUBLE, Halfwaardetijd CHAR (15), "
               "HalfwaardetijdSeconden DOUBLE, Vervalmodus CHAR (20));")
    out.append("CREATE TABLE ElementenTabel (AantalProtonen INTEGER PRIMARY KEY NOT NULL, "
               "Mnemonic CHAR (2) NOT NULL, Naam CHAR (30), RelatieveAtoomMassa DOUBLE, "
               "ElektronConfiguratie CHAR (200));")
    out.append("CREATE TABLE Hoofdkwantumgetal (HoofdkwantumgetalN INTEGER NOT NULL PRIMARY KEY UNIQUE, "
               "Schilnaam CHAR (1), AantalToestandenOfElektronen INTEGER);")
    out.append("CREATE TABLE ElektronenSubSchillen (Naam CHAR (2) NOT NULL UNIQUE PRIMARY KEY, "
               "AantalToestandenOfElektronen INTEGER NOT NULL, Schilnaam CHAR (1));")
    out.append("CREATE TABLE ElementaireDeeltjes (Naam CHAR (20) PRIMARY KEY, Symbool CHAR (20));")
    out.append("")
    for z, sym, name, weight, config in element_rows():
        out.append(f"INSERT INTO ElementenTabel VALUES ({z}, {sql_text(sym)}, {sql_text(name)}, "
                   f"{sql_real(weight)}, {sql_text(config)});")
    out.append("")
    for r in isotope_rows():
        out.append(f"INSERT INTO Isotopen VALUES ({r['nr']}, {sql_text(r['sym'])}, {r['z']}, {r['n']}, "
                   f"{r['a']}, {sql_real(r['mass'])}, {sql_real(r['excess'])}, {sql_real(r['be'])}, "
                   f"{sql_real(r['ben'])}, {sql_real(r['abundance'])}, {sql_text(r['half'])}, "
                   f"{sql_real(r['seconds'])}, {sql_text(r['mode'])});")
    out.append("UPDATE sqlite_sequence SET seq = 106 WHERE name = 'Isotopen';")
    out.append("")
    for n in range(1, 9):
        out.append(f"INSERT INTO Hoofdkwantumgetal VALUES ({n}, '{SHELL_LETTERS[n - 1]}', {2 * n * n});")
    out.append("")
    for sub in FILLING_ORDER:
        out.append(f"INSERT INTO ElektronenSubSchillen VALUES ('{sub}', {CAPACITY[sub[1]]}, "
                   f"'{SHELL_LETTERS[int(sub[0]) - 1]}');")
    out.append("")
    for i in range(1, 4):
        out.append(f"INSERT INTO ElementaireDeeltjes VALUES ('Deeltje {i}', 'D{i}');")
    print("\n".join(out))


if __name__ == "__main__":
    main()
