#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the sample tests of every language from the table below.

English stands in samples/ itself; each other language in samples/<code>/,
under the language code the program uses ("de", "pt_BR"), with the picture
of the labelling sample copied under its own name. The files are written as
Quorrix writes a test: UTF-8 without a byte-order mark, every line ended by
CR LF, the heading as the file's name.

    make-samples.py            writes the folders of the translations
    make-samples.py --check    changes nothing, and fails when a sample
                               (English among them) differs from the table
"""
import sys
from pathlib import Path

SAMPLES = Path(__file__).resolve().parent.parent / "samples"
PICTURE = "plant.bmp"  # the English picture, the one drawn

# Where the four labels of the plant picture stand: X1, X2, Y1, Y2, BoxTop,
# BoxLeft, in twips, as the program's own placement put them.
PLACES = {
    "petal": (4275, 8000, 1275, 900, 757, 8000),
    "stem": (3600, 8000, 2550, 2000, 1857, 8000),
    "leaf": (4650, 8000, 3150, 3100, 2957, 8000),
    "root": (3975, 8000, 5025, 4800, 4657, 8000),
}

# For each language: the three headings, the picture's name, the direct
# questions with their answers, the multiple-choice questions with the right
# answer first, and the labels in the order of PLACES.
LANGUAGES = {
    "en": {
        "names": ("Arithmetic", "General Knowledge", "Plant Parts"),
        "picture": "plant.bmp",
        "direct": [
            ("What is 7 + 8?", "15"), ("What is 12 - 5?", "7"), ("What is 6 x 7?", "42"),
            ("What is 81 / 9?", "9"), ("What is 15 + 27?", "42"), ("What is 100 - 36?", "64"),
            ("What is 9 x 8?", "72"), ("What is half of 50?", "25"),
        ],
        "choice": [
            ("Which planet is closest to the Sun?", "Mercury", "Venus", "Mars", "Jupiter"),
            ("How many continents are there?", "7", "5", "6", "8"),
            ("What is the largest ocean on Earth?", "Pacific", "Atlantic", "Indian", "Arctic"),
            ("Which gas do plants take in from the air?", "carbon dioxide", "oxygen",
             "nitrogen", "helium"),
            ("How many sides has a hexagon?", "6", "5", "7", "8"),
            ("Which is the longest river in Africa?", "Nile", "Congo", "Niger", "Zambezi"),
        ],
        "labels": ("petal", "stem", "leaf", "root"),
    },
    "de": {
        "names": ("Rechnen", "Allgemeinwissen", "Pflanzenteile"),
        "picture": "pflanze.bmp",
        "direct": [
            ("Was ist 7 + 8?", "15"), ("Was ist 12 - 5?", "7"), ("Was ist 6 · 7?", "42"),
            ("Was ist 81 : 9?", "9"), ("Was ist 15 + 27?", "42"), ("Was ist 100 - 36?", "64"),
            ("Was ist 9 · 8?", "72"), ("Was ist die Hälfte von 50?", "25"),
        ],
        "choice": [
            ("Welcher Planet ist der Sonne am nächsten?", "Merkur", "Venus", "Mars", "Jupiter"),
            ("Wie viele Kontinente gibt es?", "7", "5", "6", "8"),
            ("Welcher ist der größte Ozean der Erde?", "Pazifik", "Atlantik",
             "Indischer Ozean", "Nordpolarmeer"),
            ("Welches Gas nehmen Pflanzen aus der Luft auf?", "Kohlendioxid", "Sauerstoff",
             "Stickstoff", "Helium"),
            ("Wie viele Seiten hat ein Sechseck?", "6", "5", "7", "8"),
            ("Welcher ist der längste Fluss Afrikas?", "Nil", "Kongo", "Niger", "Sambesi"),
        ],
        "labels": ("Blütenblatt", "Stängel", "Blatt", "Wurzel"),
    },
    # Where children learn five or six continents, not seven, a spider's legs
    # take the place of that question: its answer is the same everywhere.
    "fr": {
        "names": ("Calcul", "Culture générale", "Parties de la plante"),
        "picture": "plante.bmp",
        "direct": [
            ("Combien font 7 + 8 ?", "15"), ("Combien font 12 - 5 ?", "7"),
            ("Combien font 6 × 7 ?", "42"), ("Combien font 81 : 9 ?", "9"),
            ("Combien font 15 + 27 ?", "42"), ("Combien font 100 - 36 ?", "64"),
            ("Combien font 9 × 8 ?", "72"), ("Quelle est la moitié de 50 ?", "25"),
        ],
        "choice": [
            ("Quelle planète est la plus proche du Soleil ?", "Mercure", "Vénus", "Mars",
             "Jupiter"),
            ("Combien de pattes a une araignée ?", "8", "6", "4", "10"),
            ("Quel est le plus grand océan de la Terre ?", "Pacifique", "Atlantique", "Indien",
             "Arctique"),
            ("Quel gaz les plantes prennent-elles dans l'air ?", "dioxyde de carbone",
             "oxygène", "azote", "hélium"),
            ("Combien de côtés a un hexagone ?", "6", "5", "7", "8"),
            ("Quel est le plus long fleuve d'Afrique ?", "Nil", "Congo", "Niger", "Zambèze"),
        ],
        "labels": ("pétale", "tige", "feuille", "racine"),
    },
    "es": {
        "names": ("Aritmética", "Cultura general", "Partes de la planta"),
        "picture": "planta.bmp",
        "direct": [
            ("¿Cuánto es 7 + 8?", "15"), ("¿Cuánto es 12 - 5?", "7"),
            ("¿Cuánto es 6 × 7?", "42"), ("¿Cuánto es 81 : 9?", "9"),
            ("¿Cuánto es 15 + 27?", "42"), ("¿Cuánto es 100 - 36?", "64"),
            ("¿Cuánto es 9 × 8?", "72"), ("¿Cuánto es la mitad de 50?", "25"),
        ],
        "choice": [
            ("¿Qué planeta está más cerca del Sol?", "Mercurio", "Venus", "Marte", "Júpiter"),
            ("¿Cuántas patas tiene una araña?", "8", "6", "4", "10"),
            ("¿Cuál es el océano más grande de la Tierra?", "Pacífico", "Atlántico", "Índico",
             "Ártico"),
            ("¿Qué gas toman las plantas del aire?", "dióxido de carbono", "oxígeno",
             "nitrógeno", "helio"),
            ("¿Cuántos lados tiene un hexágono?", "6", "5", "7", "8"),
            ("¿Cuál es el río más largo de África?", "Nilo", "Congo", "Níger", "Zambeze"),
        ],
        "labels": ("pétalo", "tallo", "hoja", "raíz"),
    },
    "it": {
        "names": ("Aritmetica", "Cultura generale", "Parti della pianta"),
        "picture": "pianta.bmp",
        "direct": [
            ("Quanto fa 7 + 8?", "15"), ("Quanto fa 12 - 5?", "7"), ("Quanto fa 6 × 7?", "42"),
            ("Quanto fa 81 : 9?", "9"), ("Quanto fa 15 + 27?", "42"),
            ("Quanto fa 100 - 36?", "64"), ("Quanto fa 9 × 8?", "72"),
            ("Quanto fa la metà di 50?", "25"),
        ],
        "choice": [
            ("Quale pianeta è il più vicino al Sole?", "Mercurio", "Venere", "Marte", "Giove"),
            ("Quante zampe ha un ragno?", "8", "6", "4", "10"),
            ("Qual è l'oceano più grande della Terra?", "Pacifico", "Atlantico", "Indiano",
             "Artico"),
            ("Quale gas prendono le piante dall'aria?", "anidride carbonica", "ossigeno",
             "azoto", "elio"),
            ("Quanti lati ha un esagono?", "6", "5", "7", "8"),
            ("Qual è il fiume più lungo dell'Africa?", "Nilo", "Congo", "Niger", "Zambesi"),
        ],
        "labels": ("petalo", "stelo", "foglia", "radice"),
    },
    "nl": {
        "names": ("Rekenen", "Algemene kennis", "Plantdelen"),
        "picture": "plant.bmp",
        "direct": [
            ("Hoeveel is 7 + 8?", "15"), ("Hoeveel is 12 - 5?", "7"),
            ("Hoeveel is 6 × 7?", "42"), ("Hoeveel is 81 : 9?", "9"),
            ("Hoeveel is 15 + 27?", "42"), ("Hoeveel is 100 - 36?", "64"),
            ("Hoeveel is 9 × 8?", "72"), ("Hoeveel is de helft van 50?", "25"),
        ],
        "choice": [
            ("Welke planeet staat het dichtst bij de zon?", "Mercurius", "Venus", "Mars",
             "Jupiter"),
            ("Hoeveel poten heeft een spin?", "8", "6", "4", "10"),
            ("Wat is de grootste oceaan op aarde?", "Stille Oceaan", "Atlantische Oceaan",
             "Indische Oceaan", "Noordelijke IJszee"),
            ("Welk gas halen planten uit de lucht?", "koolstofdioxide", "zuurstof",
             "stikstof", "helium"),
            ("Hoeveel zijden heeft een zeshoek?", "6", "5", "7", "8"),
            ("Wat is de langste rivier van Afrika?", "Nijl", "Kongo", "Niger", "Zambezi"),
        ],
        "labels": ("bloemblad", "stengel", "blad", "wortel"),
    },
    "pt_BR": {
        "names": ("Aritmética", "Conhecimentos gerais", "Partes da planta"),
        "picture": "planta.bmp",
        "direct": [
            ("Quanto é 7 + 8?", "15"), ("Quanto é 12 - 5?", "7"), ("Quanto é 6 × 7?", "42"),
            ("Quanto é 81 ÷ 9?", "9"), ("Quanto é 15 + 27?", "42"),
            ("Quanto é 100 - 36?", "64"), ("Quanto é 9 × 8?", "72"),
            ("Quanto é a metade de 50?", "25"),
        ],
        "choice": [
            ("Qual planeta fica mais perto do Sol?", "Mercúrio", "Vênus", "Marte", "Júpiter"),
            ("Quantas patas tem uma aranha?", "8", "6", "4", "10"),
            ("Qual é o maior oceano da Terra?", "Pacífico", "Atlântico", "Índico", "Ártico"),
            ("Que gás as plantas tiram do ar?", "gás carbônico", "oxigênio", "nitrogênio",
             "hélio"),
            ("Quantos lados tem um hexágono?", "6", "5", "7", "8"),
            ("Qual é o rio mais longo da África?", "Nilo", "Congo", "Níger", "Zambeze"),
        ],
        "labels": ("pétala", "caule", "folha", "raiz"),
    },
    "pl": {
        "names": ("Rachunki", "Wiedza ogólna", "Części rośliny"),
        "picture": "roślina.bmp",
        "direct": [
            ("Ile to jest 7 + 8?", "15"), ("Ile to jest 12 - 5?", "7"),
            ("Ile to jest 6 · 7?", "42"), ("Ile to jest 81 : 9?", "9"),
            ("Ile to jest 15 + 27?", "42"), ("Ile to jest 100 - 36?", "64"),
            ("Ile to jest 9 · 8?", "72"), ("Ile to jest połowa z 50?", "25"),
        ],
        "choice": [
            ("Która planeta jest najbliżej Słońca?", "Merkury", "Wenus", "Mars", "Jowisz"),
            ("Ile jest kontynentów?", "7", "5", "6", "8"),
            ("Który ocean jest największy na Ziemi?", "Ocean Spokojny", "Ocean Atlantycki",
             "Ocean Indyjski", "Ocean Arktyczny"),
            ("Jaki gaz rośliny pobierają z powietrza?", "dwutlenek węgla", "tlen", "azot",
             "hel"),
            ("Ile boków ma sześciokąt?", "6", "5", "7", "8"),
            ("Która rzeka jest najdłuższa w Afryce?", "Nil", "Kongo", "Niger", "Zambezi"),
        ],
        "labels": ("płatek", "łodyga", "liść", "korzeń"),
    },
}


def number(value):
    return f" {value}" if value >= 0 else str(value)


def test_file(count, marks, records):
    """The lines of a whole test saved at its first question."""
    lines = [number(count), number(0), number(marks - 1)]
    for record in records:
        lines += record
    lines.append("||")
    return "".join(line + "\r\n" for line in lines).encode("utf-8")


def samples(language):
    """The sample files of a language: name -> bytes, the picture aside."""
    t = LANGUAGES[language]
    arithmetic, knowledge, plants = t["names"]
    direct = [["DC", q, a] for q, a in t["direct"]]
    choice = [["MC", q, right, *wrong, "|"] for q, right, *wrong in t["choice"]]
    labels = ["L", t["picture"]]
    for text, place in zip(t["labels"], PLACES.values()):
        labels += [text, *map(number, place)]
    labels.append("|")
    return {
        arithmetic + ".tst": test_file(len(direct), len(direct), direct),
        knowledge + ".tst": test_file(len(choice), len(choice), choice),
        # One question of four marks: the marks figure of a test whose
        # last question is not yet counted, as the editor leaves it.
        plants + ".tst": test_file(1, len(t["labels"]), [labels]),
    }


def folder(language):
    return SAMPLES if language == "en" else SAMPLES / language


def main(check):
    picture = (SAMPLES / PICTURE).read_bytes()
    wrong = []
    for language, t in LANGUAGES.items():
        files = samples(language)
        files[t["picture"]] = picture
        where = folder(language)
        if check:
            for name, data in files.items():
                path = where / name
                if not path.is_file() or path.read_bytes() != data:
                    wrong.append(str(path.relative_to(SAMPLES.parent)))
            if language != "en":
                extra = {p.name for p in where.iterdir()} - set(files) if where.is_dir() else set()
                wrong += [f"{where.relative_to(SAMPLES.parent)}/{n} (not in the table)"
                          for n in sorted(extra)]
            continue
        if language == "en":
            continue  # the English samples are the originals, never rewritten
        where.mkdir(exist_ok=True)
        for name, data in files.items():
            (where / name).write_bytes(data)
    if wrong:
        print("samples out of step with scripts/make-samples.py:", *wrong, sep="\n  ",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:] == ["--check"]))
